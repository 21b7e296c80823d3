#pragma once

#include <QByteArray>
#include <QString>

namespace kv::grid {

// Writes a compound document (the container of .xls files: sectors of 512 bytes, an
// allocation table, a directory) holding one stream. Streams shorter than the 4096-byte
// mini-stream cut-off are padded with zeros to it, so no mini stream is ever needed; the
// BIFF reader stops at the workbook's end record and never sees the padding.
// Throws std::runtime_error when the file cannot be written.
void writeCompoundFile(const QString &fileName, const QString &streamName, QByteArray stream);

} // namespace kv::grid
