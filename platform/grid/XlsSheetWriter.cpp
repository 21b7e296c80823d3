/*
 * Builds a one-sheet BIFF8 workbook in memory and writes it to disk only in close. Each cell call
 * checks its position and appends a finished record to one buffer, in call order, while styles,
 * number formats, distinct texts, widths and merges are collected in lists. close then composes
 * the workbook-wide part from the complete lists, adds the sheet part and hands the stream to the
 * compound file writer. Cell records hold indexes into the styles and texts, so those lists may
 * only grow, never be reordered.
 */
#include "platform/grid/XlsSheetWriter.h"

#include "platform/grid/CompoundFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kv::grid {

namespace {

// BIFF8 record identifiers.
enum : uint16_t {
    kBof = 0x0809,
    kEof = 0x000A,
    kCodePage = 0x0042,
    kDateMode = 0x0022,
    kWindow1 = 0x003D,
    kFont = 0x0031,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kContinue = 0x003C,
    kDimensions = 0x0200,
    kColInfo = 0x007D,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kBoolErr = 0x0205,
    kWindow2 = 0x023E,
    kMergedCells = 0x00E5,
};

// Counts the body alone, without the four bytes of identifier and length before it.
constexpr int kMaxRecordBody = 8224;
constexpr int kFirstCustomFormat = 164;
// Sixteen XFs come first: the Normal style, fourteen outline styles, the default cell XF.
constexpr int kFirstCellXf = 16;
constexpr int kBoldFont = 5; // font index 4 does not exist in BIFF
constexpr int kMaxTextLength = 32767;

// Appends little-endian values to a byte array owned by the caller, which must outlive this
// object. Each call returns the object, so a record's fields can be chained in file order.
class Bytes
{
public:
    explicit Bytes(QByteArray &out)
        : m_out(out)
    {
    }
    Bytes &u8(uint8_t v)
    {
        m_out.append(char(v));
        return *this;
    }
    Bytes &u16(uint16_t v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_out.append(b, 2);
        return *this;
    }
    Bytes &u32(uint32_t v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_out.append(b, 4);
        return *this;
    }
    Bytes &f64(double v)
    {
        uint64_t bits;
        // Copies the bit pattern; a numeric conversion would lose the fraction.
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        m_out.append(b, 8);
        return *this;
    }
    // Unicode string with a 16-bit (long) or 8-bit (short) length, always stored as UTF-16.
    Bytes &text(const QString &s, bool longLength)
    {
        if (longLength)
            u16(uint16_t(s.size()));
        else
            u8(uint8_t(s.size()));
        // This flags byte announces 16-bit characters; the length before it counts UTF-16 units,
        // not bytes.
        u8(0x01);
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }

private:
    QByteArray &m_out;
};

// Writes identifier, body length and body. Nothing is split here: a caller whose body may pass
// kMaxRecordBody has to divide it itself.
void record(QByteArray &out, uint16_t id, const QByteArray &body)
{
    Bytes(out).u16(id).u16(uint16_t(body.size()));
    out.append(body);
}

QByteArray bof(uint16_t type)
{
    QByteArray b;
    Bytes(b).u16(0x0600).u16(type).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06);
    return b;
}

QByteArray xf(uint16_t font, uint16_t format, bool style)
{
    QByteArray b;
    Bytes(b)
        .u16(font)
        .u16(format)
        .u16(style ? 0xFFF5 : 0x0001) // locked; a style XF has no parent
        .u8(0x20)                     // bottom-aligned
        .u8(0)
        .u8(0)
        .u8(style ? 0x00 : 0xF8) // a cell XF states its own format, font and alignment
        .u32(0)
        .u32(0)
        .u16(0x20C0); // default pattern colours
    return b;
}

// Maps a style number from addStyle to its XF: -1 gives 15, the default cell XF, 0 gives 16 and 1
// gives 17. This holds only while globals writes the XFs in that order.
uint16_t xfIndex(int style)
{
    return uint16_t(style < 0 ? kFirstCellXf - 1 : kFirstCellXf + style);
}

bool fitsLatin1(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
}

} // namespace

XlsSheetWriter::XlsSheetWriter(const QString &fileName, const QString &sheetName)
    : m_fileName(fileName)
    , m_sheetName(sheetName.left(31))
{
}

// Returns the style's position in m_styles. Equal number formats share one entry, but each call
// adds a style of its own, even for a repeated pair.
int XlsSheetWriter::addStyle(const QString &numberFormat, bool bold)
{
    int format = 0;
    if (!numberFormat.isEmpty()) {
        qsizetype at = m_formats.indexOf(numberFormat);
        if (at < 0) {
            m_formats << numberFormat;
            at = m_formats.size() - 1;
        }
        // The first distinct format gets 164 and the second 165; 0 remains for General.
        format = kFirstCustomFormat + int(at);
    }
    m_styles.push_back({format, bold});
    return int(m_styles.size()) - 1;
}

void XlsSheetWriter::setColumnWidth(int column, double characters)
{
    // Row 0 is passed only to have the column checked; a column given a width thereby counts as
    // used even without cells.
    checkCell(0, column);
    m_widths.emplace_back(column, characters);
}

// Throws before anything is recorded, otherwise extends the used range. The counts are one past
// the last index: a cell in row 9 makes m_rowCount at least 10.
void XlsSheetWriter::checkCell(int row, int column)
{
    if (row < 0 || row >= maxRows() || column < 0 || column >= maxColumns())
        throw std::runtime_error("cell outside the limits of the XLS format");
    m_rowCount = std::max(m_rowCount, row + 1);
    m_columnCount = std::max(m_columnCount, column + 1);
}

void XlsSheetWriter::writeText(int row, int column, const QString &text, int style)
{
    checkCell(row, column);
    const QString s = text.left(kMaxTextLength);
    // The lookup uses the shortened text, so texts that differ only past the limit share one
    // entry.
    auto it = m_stringIndex.constFind(s);
    if (it == m_stringIndex.cend()) {
        it = m_stringIndex.insert(s, uint32_t(m_strings.size()));
        m_strings << s;
    }
    // Uses and distinct texts are counted apart because the string table states both: writing A,
    // B, A gives 3 uses and 2 strings.
    ++m_stringUses;
    // Cell records go straight into the buffer, so the body length is given by hand and must match
    // the fields: three 16-bit values and a 32-bit index make 10.
    Bytes(m_cells)
        .u16(kLabelSst)
        .u16(10)
        .u16(uint16_t(row))
        .u16(uint16_t(column))
        .u16(xfIndex(style))
        .u32(*it);
}

void XlsSheetWriter::writeNumber(int row, int column, double value, int style)
{
    checkCell(row, column);
    Bytes(m_cells)
        .u16(kNumber)
        .u16(14)
        .u16(uint16_t(row))
        .u16(uint16_t(column))
        .u16(xfIndex(style))
        .f64(value);
}

void XlsSheetWriter::writeBoolean(int row, int column, bool value, int style)
{
    checkCell(row, column);
    // BOOLERR: the value byte, then 0 to say it is a logical value, not an error code.
    Bytes(m_cells)
        .u16(kBoolErr)
        .u16(8)
        .u16(uint16_t(row))
        .u16(uint16_t(column))
        .u16(xfIndex(style))
        .u8(value ? 1 : 0)
        .u8(0);
}

void XlsSheetWriter::writeMergedText(int row, int firstColumn, int lastColumn,
                                     const QString &text, int style)
{
    writeText(row, firstColumn, text, style);
    if (lastColumn > firstColumn) {
        // writeText has checked only the first column, so the far end is checked before the range
        // is kept. A range of one column stays a plain cell.
        checkCell(row, lastColumn);
        m_merges.push_back({row, firstColumn, lastColumn});
    }
}

QByteArray XlsSheetWriter::sharedStrings() const
{
    // Strings run on into CONTINUE records past 8224 bytes. A string's length and flags never
    // split; its characters may, and each continued part starts again with the flags byte.
    QByteArray out;
    QByteArray body;
    uint16_t id = kSst;
    Bytes(body).u32(m_stringUses).u32(uint32_t(m_strings.size()));
    const auto flush = [&] {
        record(out, id, body);
        body.clear();
        id = kContinue;
    };
    for (const QString &s : m_strings) {
        const bool latin1 = fitsLatin1(s);
        const int charSize = latin1 ? 1 : 2;
        // Keeps the three header bytes and the first character in one record. A Latin-1 string may
        // start at byte 8220 at the latest, a UTF-16 one at 8219.
        if (body.size() + 3 + charSize > kMaxRecordBody)
            flush();
        Bytes(body).u16(uint16_t(s.size())).u8(latin1 ? 0x00 : 0x01);
        qsizetype done = 0;
        while (done < s.size()) {
            // Room is counted in whole characters: with one byte left, a UTF-16 string gets 0 and
            // moves on to a new record, so no character is cut in half.
            qsizetype room = (kMaxRecordBody - body.size()) / charSize;
            if (room == 0) {
                flush();
                Bytes(body).u8(latin1 ? 0x00 : 0x01);
                continue;
            }
            const qsizetype n = std::min(room, s.size() - done);
            if (latin1) {
                body.append(s.mid(done, n).toLatin1());
            } else {
                Bytes b(body);
                for (qsizetype i = done; i < done + n; ++i)
                    b.u16(s[i].unicode());
            }
            done += n;
        }
    }
    // Writes the last part, and also the bare table with its two zero counts when the sheet has no
    // text.
    flush();
    return out;
}

QByteArray XlsSheetWriter::globals(uint32_t sheetOffset) const
{
    QByteArray out;
    record(out, kBof, bof(0x0005));
    {
        QByteArray b;
        Bytes(b).u16(1200); // UTF-16
        record(out, kCodePage, b);
    }
    {
        QByteArray b;
        Bytes(b).u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258);
        record(out, kWindow1, b);
    }
    {
        QByteArray b;
        Bytes(b).u16(0); // dates count from 1900
        record(out, kDateMode, b);
    }
    // Four regular fonts take indexes 0 to 3; as index 4 is skipped, the fifth one answers to
    // kBoldFont.
    for (int i = 0; i < 5; ++i) {
        const bool bold = i == 4; // written fifth, addressed as font 5
        QByteArray b;
        Bytes(b)
            .u16(200)
            .u16(0)
            .u16(0x7FFF)
            .u16(bold ? 700 : 400)
            .u16(0)
            .u8(0)
            .u8(0)
            .u8(0)
            .u8(0)
            .text(QStringLiteral("Arial"), false);
        record(out, kFont, b);
    }
    for (qsizetype i = 0; i < m_formats.size(); ++i) {
        QByteArray b;
        Bytes(b).u16(uint16_t(kFirstCustomFormat + i)).text(m_formats[i], true);
        record(out, kFormat, b);
    }
    // The order fixes the XF numbers: fifteen style XFs are 0 to 14, the default cell XF is 15,
    // and the caller's styles follow from kFirstCellXf.
    for (int i = 0; i < 15; ++i)
        record(out, kXf, xf(0, 0, true));
    record(out, kXf, xf(0, 0, false));
    for (const Style &s : m_styles)
        record(out, kXf, xf(uint16_t(s.bold ? kBoldFont : 0), uint16_t(s.formatIndex), false));
    {
        QByteArray b;
        Bytes(b).u16(0x8000).u8(0).u8(0xFF); // built-in style Normal on XF 0
        record(out, kStyle, b);
    }
    {
        QByteArray b;
        // The offset is where the sheet's BOF record begins, counted from the start of the stream.
        Bytes(b).u32(sheetOffset).u8(0).u8(0).text(m_sheetName, false);
        record(out, kBoundSheet, b);
    }
    out.append(sharedStrings());
    record(out, kEof, {});
    return out;
}

QByteArray XlsSheetWriter::sheet() const
{
    QByteArray out;
    record(out, kBof, bof(0x0010));
    for (const auto &[column, characters] : m_widths) {
        QByteArray b;
        // Widths are stored in 1/256 of a character: 10 characters give 2560. The clamp keeps the
        // value within 16 bits, so 300 characters give 65535 instead of wrapping around.
        const double units = std::clamp(characters * 256.0, 0.0, 65535.0);
        Bytes(b).u16(uint16_t(column)).u16(uint16_t(column)).u16(uint16_t(units)).u16(15).u16(0).u16(0);
        record(out, kColInfo, b);
    }
    {
        QByteArray b;
        Bytes(b).u32(0).u32(uint32_t(m_rowCount)).u16(0).u16(uint16_t(m_columnCount)).u16(0);
        record(out, kDimensions, b);
    }
    // Cells appear in the order they were written, which is why callers must supply rows
    // ascending.
    out.append(m_cells);
    {
        QByteArray b;
        Bytes(b).u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0);
        record(out, kWindow2, b);
    }
    // At most 1027 ranges fit one record.
    for (size_t first = 0; first < m_merges.size(); first += 1027) {
        // A full record takes 2 + 1027 * 8 = 8218 bytes; one more range would make 8226, past the
        // 8224 allowed.
        const size_t last = std::min(m_merges.size(), first + 1027);
        QByteArray b;
        Bytes bytes(b);
        bytes.u16(uint16_t(last - first));
        for (size_t i = first; i < last; ++i) {
            const Merge &m = m_merges[i];
            bytes.u16(uint16_t(m.row)).u16(uint16_t(m.row)).u16(uint16_t(m.firstColumn)).u16(uint16_t(m.lastColumn));
        }
        record(out, kMergedCells, b);
    }
    record(out, kEof, {});
    return out;
}

void XlsSheetWriter::close()
{
    // The sheet's offset equals the size of the globals, which contain that offset. A first pass
    // with 0 measures them; the field always takes four bytes, so the second pass has the same
    // length.
    const qsizetype globalsSize = globals(0).size();
    QByteArray stream = globals(uint32_t(globalsSize));
    stream.append(sheet());
    writeCompoundFile(m_fileName, QStringLiteral("Workbook"), std::move(stream));
}

} // namespace kv::grid
