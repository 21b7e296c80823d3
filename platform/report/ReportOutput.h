#pragma once

#include <QString>

class QPrinter;

namespace kv::report {

class Document;

// Writes every page of the document into a PDF file; throws kv::Error when it cannot.
void writePdf(const Document &doc, const QString &path);
// Shows the print dialog (through the dialog service) and prints; false when cancelled.
bool printDocument(const Document &doc);
// Prints on a printer already set up (pages as the printer's range asks).
void printTo(const Document &doc, QPrinter &printer);

} // namespace kv::report
