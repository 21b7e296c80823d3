#pragma once

#include <QString>

// Reads a PDF back with poppler's command-line tools.
namespace kvtest {

// The text of the file (pdftotext -layout), pages separated by form feeds.
QString pdfText(const QString &path);
// A field of pdfinfo's report ("Pages", "Page size", "Title"); empty when missing.
QString pdfInfo(const QString &path, const QString &field);

} // namespace kvtest
