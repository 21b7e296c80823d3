/*
 * Runs poppler's tools as child processes and returns their standard output as text. Failures do
 * not throw: run() returns a "<program failed: ...>" text instead, which pdfText passes on to its
 * caller.
 */
#include "PdfReader.h"

#include <QProcess>
#include <QStringList>

namespace kvtest {

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program,
                                                     QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString pdfInfo(const QString &path, const QString &field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(u'\n')) {
        // The colon makes the match cover the whole field name, so "Page" does not pick up
        // "Pages:". For "Pages:   3" the first six characters are cut and trimming leaves "3".
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

} // namespace kvtest
