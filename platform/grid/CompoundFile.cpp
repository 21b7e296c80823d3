/*
 * Builds a compound document in memory and writes it in one go. The sizes come first, because the
 * allocation table has to describe its own sectors too; then the table, the header and the body
 * are filled from the same sector numbers. Sector 0 starts right after the 512-byte header, so
 * sector n lies at byte (n + 1) * 512. The order in which parts are appended to the body must
 * therefore match the numbering worked out before it.
 */
#include "platform/grid/CompoundFile.h"

#include <QSaveFile>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kv::grid {

namespace {

constexpr int kSectorSize = 512;
// An id takes four bytes, so one sector of the table describes 128 sectors.
constexpr int kIdsPerSector = kSectorSize / 4;
// The header's list starts at byte 76, and 109 ids of four bytes fill it exactly to 512.
constexpr int kHeaderDifatEntries = 109;
constexpr int kMiniStreamCutoff = 4096;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

// Writes the low byte first whatever the machine's own order; the array must already be long
// enough.
void put16(QByteArray &out, qsizetype at, uint16_t v)
{
    out[at] = char(v & 0xFF);
    out[at + 1] = char(v >> 8);
}

void put32(QByteArray &out, qsizetype at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xFF);
}

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// An entry is 128 bytes, so four of them fill the directory's one sector.
QByteArray directoryEntry(const QString &name, uint8_t type, uint32_t child, uint32_t start,
                          uint32_t size)
{
    QByteArray e(128, '\0');
    if (type != 0) {
        // The name field has 64 bytes: 31 UTF-16 units and a closing zero. Longer names are cut.
        const QString n = name.left(31);
        for (qsizetype i = 0; i < n.size(); ++i)
            put16(e, i * 2, n[i].unicode());
        // The length is in bytes and counts the closing zero: "Root Entry" gives 22.
        put16(e, 64, uint16_t((n.size() + 1) * 2));
    }
    e[66] = char(type);
    e[67] = char(1); // black: a tree of one node per level is trivially balanced
    put32(e, 68, kNoStream);
    put32(e, 72, kNoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

} // namespace

void writeCompoundFile(const QString &fileName, const QString &streamName, QByteArray stream)
{
    if (stream.size() < kMiniStreamCutoff)
        stream.append(QByteArray(kMiniStreamCutoff - stream.size(), '\0'));
    if (stream.size() > 0x7FFFFFFF)
        throw std::runtime_error("workbook stream too large");
    // Taken after the padding, so the directory records the padded length.
    const uint32_t streamSize = uint32_t(stream.size());

    // Sectors in file order: stream, directory (one sector: root, stream, two unused), the
    // allocation table, then the extra allocation-table index sectors when more than 109.
    const int streamSectors = ceilDiv(int(stream.size()), kSectorSize);
    int fatSectors = 0;
    int difatSectors = 0;
    // Table sectors take entries in the table themselves, so the counts are repeated until they
    // hold still. With 127 stream sectors the total of 128 needs one table sector, that makes 129
    // and needs two, and 130 still needs two.
    for (;;) {
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        const int needFat = ceilDiv(total, kIdsPerSector);
        // An index sector lists 127 table sectors and keeps its last id as a link to the next
        // index sector.
        const int needDifat = needFat > kHeaderDifatEntries
            ? ceilDiv(needFat - kHeaderDifatEntries, kIdsPerSector - 1)
            : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const uint32_t dirSector = uint32_t(streamSectors);
    const uint32_t firstFat = dirSector + 1;
    const uint32_t firstDifat = firstFat + uint32_t(fatSectors);

    // Entries beyond the last sector of the file stay marked free.
    std::vector<uint32_t> fat(size_t(fatSectors) * kIdsPerSector, kFreeSector);
    // Each entry names the sector that follows it, and the last one ends the chain.
    for (int i = 0; i < streamSectors; ++i)
        fat[size_t(i)] = i + 1 < streamSectors ? uint32_t(i + 1) : kEndOfChain;
    fat[dirSector] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[firstFat + uint32_t(i)] = kFatSector;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + uint32_t(i)] = kDifatSector;

    QByteArray header(kSectorSize, '\0');
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = char(signature[i]);
    put16(header, 24, 0x003E); // minor version
    put16(header, 26, 0x0003); // major version 3: 512-byte sectors
    put16(header, 28, 0xFFFE); // little-endian
    put16(header, 30, 9);      // sector size 2^9
    put16(header, 32, 6);      // mini sector size 2^6
    put32(header, 44, uint32_t(fatSectors));
    put32(header, 48, dirSector);
    put32(header, 56, kMiniStreamCutoff);
    put32(header, 60, kEndOfChain); // no mini allocation table
    put32(header, 64, 0);
    put32(header, 68, difatSectors ? firstDifat : kEndOfChain);
    put32(header, 72, uint32_t(difatSectors));
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? firstFat + uint32_t(i) : kFreeSector);

    QByteArray body;
    body.reserve(qsizetype(streamSectors + 1 + fatSectors + difatSectors) * kSectorSize);
    body.append(stream);
    // Fills the stream's last sector so the directory starts on a boundary: 4100 bytes take 9
    // sectors and get 508 zeros.
    body.append(QByteArray(qsizetype(streamSectors) * kSectorSize - stream.size(), '\0'));
    // Child 1 is the position of the stream's entry in this directory. The root has no data of its
    // own, as there is no mini stream.
    body.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0));
    body.append(directoryEntry(streamName, 2, kNoStream, 0, streamSize));
    body.append(directoryEntry({}, 0, kNoStream, 0, 0));
    body.append(directoryEntry({}, 0, kNoStream, 0, 0));
    QByteArray fatBytes(qsizetype(fat.size()) * 4, '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, qsizetype(i) * 4, fat[i]);
    body.append(fatBytes);
    for (int d = 0; d < difatSectors; ++d) {
        QByteArray sector(kSectorSize, '\0');
        for (int i = 0; i < kIdsPerSector - 1; ++i) {
            // Continues where the header's list stops: the first index sector begins at table
            // sector 109, the second at 236.
            const int fatIndex = kHeaderDifatEntries + d * (kIdsPerSector - 1) + i;
            put32(sector, i * 4, fatIndex < fatSectors ? firstFat + uint32_t(fatIndex) : kFreeSector);
        }
        put32(sector, kSectorSize - 4, d + 1 < difatSectors ? firstDifat + uint32_t(d + 1) : kEndOfChain);
        body.append(sector);
    }

    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any of these steps leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size()
        || file.write(body) != body.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + fileName.toStdString() + ": "
                                 + file.errorString().toStdString());
    }
}

} // namespace kv::grid
