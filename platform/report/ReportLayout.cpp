// Report::generate: pagination of the bands into a Document.

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <optional>

namespace kv::report {

namespace {

// Texts are measured at one fixed resolution so that a layout never depends on the screen.
constexpr double kMeasureDpi = 1200.0;
// Tolerance in millimetres for added heights: floating point makes 0.1 + 0.2 slightly more than
// 0.3, and without it a band that fits exactly could be sent to the next page.
constexpr double kEpsilon = 1e-6;

// QFontMetricsF takes its resolution from a paint device, and one pixel is enough to carry it.
// QImage stores whole dots per metre: 1200 / 0.0254 is 47244.09, kept as 47244. The image is built
// once, on first use.
const QImage &measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

double wrappedHeightMm(const QFont &font, double widthMm, const QString &text)
{
    const QFontMetricsF metrics(font, &measureDevice());
    const double widthPx = mmToDevice(widthMm, kMeasureDpi);
    // The rectangle is 1e9 pixels high so that only the width limits the text and the box shows
    // its full height. A box 300 pixels high gives 300 * 25.4 / 1200 = 6.35 mm.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, widthPx, 1e9),
                                            int(Qt::AlignLeft | Qt::TextWordWrap), text);
    return box.height() * kMmPerInch / kMeasureDpi;
}

QString defaultFormat(SysDataKind kind)
{
    switch (kind) {
    case SysDataKind::Date:
        return QStringLiteral("dd/MM/yyyy");
    case SysDataKind::Time:
        return QStringLiteral("HH:mm:ss");
    default:
        return QStringLiteral("dd/MM/yyyy HH:mm:ss");
    }
}

// Puts the dataset back on its row and lets its controls follow again, however the walk ends.
class DataSetWalk
{
public:
    explicit DataSetWalk(kv::db::DataSet &ds)
        : m_frozen(ds)
        , m_ds(ds)
        , m_mark(ds.GetBookmark())
    {
    }
    DataSetWalk(const DataSetWalk &) = delete;
    DataSetWalk &operator=(const DataSetWalk &) = delete;
    ~DataSetWalk()
    {
        // The walk may be ending because an event threw, and an exception leaving a destructor
        // would end the program. The checks cover a dataset closed during the walk and a row that
        // can no longer be found.
        try {
            if (m_mark.isValid() && m_ds.Active() && m_ds.BookmarkValid(m_mark))
                m_ds.GotoBookmark(m_mark);
        } catch (...) { // NOLINT(bugprone-empty-catch): the position is a courtesy
        }
    }

private:
    kv::db::ControlsFrozen m_frozen; // let go last, after the row is back
    kv::db::DataSet &m_ds;
    kv::db::Bookmark m_mark;
};

// Working state of one generation: the cursor m_y moves down the current page, in millimetres from
// the top of the sheet, while bands become PageOps in the document. Body bands go between
// m_bodyTop and m_bodyBottom; startPage sets both, so it has to run before the first of them. The
// report and the document are held by reference and must outlive this object.
class Layout
{
public:
    Layout(Report &report, Document &doc)
        : m_report(report)
        , m_doc(doc)
        , m_page(report.page())
        , m_printed(QDateTime::currentDateTime())
    {
        // Each list keeps the order in which the bands were added; for group headers that order is
        // also the nesting, outermost first. The lists are filled before run() raises BeforePrint,
        // so a band added by that event is not in them.
        for (const auto &b : report.bands())
            m_byType[size_t(b->type())].push_back(b.get());
    }

    void run();

private:
    const std::vector<Band *> &bands(BandType type) const { return m_byType[size_t(type)]; }
    void startPage();
    void finishPage(bool last);
    // Runs the band's event and prints it, breaking the page first when it does not fit.
    void printBand(Band &band, bool mayBreak = true);
    void printGroupFooters(size_t fromGroup);
    void printSubDetails();
    double stretchedHeight(const Band &band) const;
    void emitBand(const Band &band, double top, double height);
    void emitItem(const Item &item, double bandTop, double bandHeight);
    PageOp textOp(const Item &item, const QRectF &rect, const QString &text, int extraFlags);
    double footerHeight() const;
    bool atPageTop() const { return m_y <= m_bodyTop + kEpsilon; }

    Report &m_report;
    Document &m_doc;
    const PageSetup &m_page;
    QDateTime m_printed;
    // Indexed by the value of BandType, so each value has to stay below 8.
    std::array<std::vector<Band *>, 8> m_byType;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
};

// A footer vetoed by its event still counts here, because startPage fixes the end of the body
// before finishPage runs the footer events.
double Layout::footerHeight() const
{
    double height = 0;
    for (const Band *b : bands(BandType::PageFooter)) {
        if (b->enabled())
            height += b->height();
    }
    return height;
}

void Layout::startPage()
{
    m_doc.pages.emplace_back();
    m_y = m_page.topMm;
    m_bodyBottom = m_page.pageHeightMm() - m_page.bottomMm - footerHeight();
    const bool first = m_doc.pages.size() == 1;
    for (Band *b : bands(BandType::PageHeader)) {
        if (first && !b->printOnFirstPage())
            continue;
        // Headers must not break the page: a break calls startPage, which prints the headers again
        // and could recurse without end.
        printBand(*b, false);
    }
    for (Band *b : bands(BandType::ColumnHeader))
        printBand(*b, false);
    m_bodyTop = m_y;
}

void Layout::finishPage(bool last)
{
    // Footers are placed up from the bottom margin, wherever m_y stopped, and use their set height
    // without stretching. One that is vetoed or kept off the last page leaves its slot blank, so
    // those below it keep their place.
    double y = m_page.pageHeightMm() - m_page.bottomMm - footerHeight();
    for (Band *b : bands(BandType::PageFooter)) {
        if (!b->enabled())
            continue;
        const double slot = b->height();
        if (!last || b->printOnLastPage()) {
            bool print = true;
            if (b->BeforePrint)
                b->BeforePrint(*b, print);
            if (print)
                emitBand(*b, y, slot);
        }
        y += slot;
    }
}

void Layout::printBand(Band &band, bool mayBreak)
{
    if (!band.enabled())
        return;
    bool print = true;
    if (band.BeforePrint)
        band.BeforePrint(band, print);
    if (!print)
        return;
    // Measured after the event, which receives the band and may have changed its height or its
    // items.
    const double height = stretchedHeight(band);
    // With the cursor at 270 and the body ending at 277, a band of 10 mm breaks the page first. At
    // the top of a page it prints even when too tall, since a new page would give it no more room.
    // The band's event is not run again after the break.
    if (mayBreak && m_y + height > m_bodyBottom + kEpsilon && !atPageTop()) {
        finishPage(false);
        startPage();
    }
    emitBand(band, m_y, height);
    m_y += height;
}

double Layout::stretchedHeight(const Band &band) const
{
    double height = band.height();
    for (const auto &item : band.items()) {
        if (!item->enabled() || item->type() != ItemType::DBMemo)
            continue;
        const auto &memo = static_cast<const DBMemo &>(*item);
        if (!memo.stretch())
            continue;
        const double needed = wrappedHeightMm(memo.font(), memo.width(), memo.text());
        // The memo that reaches lowest decides, and the band never gets less than its set height.
        // In a band of 10 mm, a memo at top 2 with height 5 whose text needs 20 gives 2 + 20 = 22.
        height = std::max(height, memo.top() + std::max(memo.height(), needed));
    }
    return height;
}

PageOp Layout::textOp(const Item &item, const QRectF &rect, const QString &text, int extraFlags)
{
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.rect = rect;
    op.text = text;
    op.font = quint16(m_doc.fontIndex(item.font()));
    op.align = int(item.alignment()) | extraFlags;
    op.color = item.textColor().rgba();
    return op;
}

void Layout::emitBand(const Band &band, double top, double height)
{
    if (band.color().isValid()) {
        PageOp fill;
        fill.kind = PageOp::Kind::Fill;
        fill.rect = QRectF(m_page.leftMm, top, band.width(), height);
        fill.color = band.color().rgba();
        m_doc.pages.back().ops.push_back(fill);
    }
    for (const auto &item : band.items()) {
        if (item->enabled())
            emitItem(*item, top, height);
    }
}

void Layout::emitItem(const Item &item, double bandTop, double bandHeight)
{
    std::vector<PageOp> &ops = m_doc.pages.back().ops;
    // Millimetres on the sheet: a left margin of 10 and an item at 5 give 15. The two helpers
    // below use this rect by reference, so an item is widened before its background is added;
    // otherwise the fill would not reach the end of the text.
    QRectF rect(m_page.leftMm + item.left(), bandTop + item.top(), item.width(), item.height());
    const auto widenTo = [&](const QString &text) {
        if (item.autoSize())
            rect.setWidth(std::max(rect.width(), textWidthMm(item.font(), text)));
    };
    const auto fillBackground = [&] {
        if (item.transparent())
            return;
        PageOp fill;
        fill.kind = PageOp::Kind::Fill;
        fill.rect = rect;
        fill.color = item.background().rgba();
        ops.push_back(fill);
    };
    switch (item.type()) {
    case ItemType::Label: {
        const auto &label = static_cast<const Label &>(item);
        if (!label.wordWrap())
            widenTo(label.caption());
        fillBackground();
        ops.push_back(textOp(item, rect, label.caption(),
                             label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine));
        break;
    }
    case ItemType::DBText: {
        const QString text = static_cast<const DBText &>(item).text();
        widenTo(text);
        fillBackground();
        ops.push_back(textOp(item, rect, text, Qt::TextSingleLine));
        break;
    }
    case ItemType::DBMemo: {
        const auto &memo = static_cast<const DBMemo &>(item);
        // The frame runs down to the bottom of the stretched band: with a band of 30 mm and the
        // memo at 2 it is 28 high, so stretched memos side by side end on the same line.
        if (memo.stretch())
            rect.setHeight(std::max(rect.height(), bandHeight - item.top()));
        fillBackground();
        ops.push_back(textOp(item, rect, memo.text(), Qt::TextWordWrap));
        break;
    }
    case ItemType::Image: {
        const auto &image = static_cast<const Image &>(item);
        if (image.picture().isNull())
            break;
        // Added while rect is still the whole frame, before it shrinks to the picture. Without
        // Stretch, a 400 x 200 picture in a 40 x 40 frame becomes 40 x 20 at the top-left corner.
        fillBackground();
        if (!image.stretch()) {
            QSizeF fitted = QSizeF(image.picture().size()).scaled(rect.size(), Qt::KeepAspectRatio);
            rect = QRectF(rect.topLeft(), fitted);
        }
        PageOp op;
        op.kind = PageOp::Kind::Picture;
        op.rect = rect;
        op.picture = m_doc.pictureIndex(image.picture());
        ops.push_back(op);
        break;
    }
    case ItemType::Shape: {
        const auto &shape = static_cast<const Shape &>(item);
        PageOp op;
        op.pen = shape.penWidth();
        op.color = shape.penColor().rgba();
        switch (shape.shape()) {
        case ShapeKind::HorizontalLine:
            op.kind = PageOp::Kind::Line;
            op.rect = QRectF(QPointF(rect.left(), rect.center().y()),
                             QPointF(rect.right(), rect.center().y()));
            break;
        case ShapeKind::VerticalLine:
            op.kind = PageOp::Kind::Line;
            op.rect = QRectF(QPointF(rect.center().x(), rect.top()),
                             QPointF(rect.center().x(), rect.bottom()));
            break;
        case ShapeKind::Rectangle:
            fillBackground();
            op.kind = PageOp::Kind::Frame;
            op.rect = rect;
            break;
        }
        ops.push_back(op);
        break;
    }
    case ItemType::SysData: {
        const auto &sys = static_cast<const SysData &>(item);
        PageOp op = textOp(item, rect, sys.text(), Qt::TextSingleLine);
        // For the page kinds the op holds just the prefix, and late tells which number is still
        // due. The page count cannot be known while pages are being laid out.
        switch (sys.data()) {
        case SysDataKind::PageNumber:
            op.late = PageOp::Late::PageNumber;
            break;
        case SysDataKind::PageCount:
            op.late = PageOp::Late::PageCount;
            break;
        default:
            op.text += m_printed.toString(sys.format().isEmpty() ? defaultFormat(sys.data())
                                                                 : sys.format());
            break;
        }
        if (item.autoSize()) {
            // A number not yet in the text gets room for four digits. The op holds its own copy of
            // the rect from textOp, so the widened one is stored again.
            const QString widest = op.late == PageOp::Late::None ? op.text
                                                                 : sys.text() + QStringLiteral("9999");
            rect.setWidth(std::max(rect.width(), textWidthMm(item.font(), widest)));
            op.rect = rect;
        }
        fillBackground();
        ops.push_back(op);
        break;
    }
    case ItemType::CheckBox: {
        const auto &box = static_cast<const CheckBox &>(item);
        // The largest square that fits, at the left edge and centred in height: a frame of 3.5 x
        // 4.5 gives a side of 3.5, set 0.5 lower.
        const double side = std::min(rect.width(), rect.height());
        PageOp op;
        op.kind = PageOp::Kind::Check;
        op.rect = QRectF(rect.left(), rect.top() + (rect.height() - side) / 2, side, side);
        op.flag = box.isChecked();
        op.pen = 0.2;
        op.color = item.textColor().rgba();
        ops.push_back(op);
        break;
    }
    }
}

void Layout::printGroupFooters(size_t fromGroup)
{
    const std::vector<Band *> &headers = bands(BandType::GroupHeader);
    // Inner groups close before outer ones. The test runs before the decrement takes effect, so
    // three groups with fromGroup 1 visit 2 and then 1, and an empty list is left at once.
    for (size_t g = headers.size(); g-- > fromGroup;) {
        for (Band *footer : bands(BandType::GroupFooter)) {
            if (footer->groupHeader() == headers[g])
                printBand(*footer);
        }
    }
}

void Layout::printSubDetails()
{
    for (Band *sub : bands(BandType::SubDetail)) {
        kv::db::DataSet *ds = sub->dataSet();
        if (!sub->enabled() || !ds || !ds->Active() || ds->IsEmpty())
            continue;
        // Made before First() moves the row and undone before the next band starts, so two bands
        // may share one dataset.
        DataSetWalk walk(*ds);
        for (ds->First(); !ds->Eof(); ds->Next())
            printBand(*sub);
    }
}

void Layout::run()
{
    if (m_report.BeforePrint)
        m_report.BeforePrint(m_report);
    kv::db::DataSet *ds = m_report.dataSet();
    const bool hasRows = ds && ds->Active() && !ds->IsEmpty();
    // Leaving before startPage keeps the document without pages, which is what exportToPdf and
    // print test for.
    if (ds && !hasRows && !m_report.printIfEmpty())
        return;

    startPage();
    if (hasRows) {
        const std::vector<Band *> &groups = bands(BandType::GroupHeader);
        std::vector<std::optional<QVariant>> groupValues(groups.size());
        DataSetWalk walk(*ds);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            size_t changed = groups.size();
            for (size_t g = 0; g < groups.size(); ++g) {
                const QVariant value = groups[g]->groupField().isEmpty()
                    ? QVariant()
                    : ds->FieldByName(groups[g]->groupField()).Value();
                // An unset value counts as a change, so the first row opens every group, even one
                // whose value is null. After that a group without a field compares null with null
                // and reopens only along with an outer group.
                if (!groupValues[g] || *groupValues[g] != value) {
                    changed = std::min(changed, g);
                }
                groupValues[g] = value;
            }
            // A change reopens the inner groups too: with three groups and a new value in the
            // second, the footers of the third and second print, then the headers of the second
            // and third. The first row has nothing to close.
            if (changed < groups.size()) {
                if (ds->RecNo() > 1)
                    printGroupFooters(changed);
                for (size_t g = changed; g < groups.size(); ++g) {
                    // A page that so far holds only its headers is used as it is; breaking there
                    // would leave an empty page behind.
                    if (groups[g]->enabled() && groups[g]->forceNewPage() && !atPageTop()) {
                        finishPage(false);
                        startPage();
                    }
                    printBand(*groups[g]);
                }
            }
            for (Band *detail : bands(BandType::Detail))
                printBand(*detail);
            printSubDetails();
        }
        printGroupFooters(0);
    } else if (!ds) {
        // Without a dataset the detail bands print once. A dataset that has no rows prints none of
        // them, just the headers, the summary and the footers.
        for (Band *detail : bands(BandType::Detail))
            printBand(*detail);
        printSubDetails();
    }
    for (Band *summary : bands(BandType::Summary))
        printBand(*summary);
    // The summary can still break the page, so only now is the current page known to be the last.
    finishPage(true);
}

} // namespace

std::unique_ptr<Document> Report::generate()
{
    auto doc = std::make_unique<Document>();
    doc->page = page();
    doc->title = title();
    // When an event throws, the partly built document is released here and the caller gets just
    // the exception.
    Layout(*this, *doc).run();
    return doc;
}

double textWidthMm(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font, &measureDevice());
    return metrics.horizontalAdvance(text) * kMmPerInch / kMeasureDpi;
}

} // namespace kv::report
