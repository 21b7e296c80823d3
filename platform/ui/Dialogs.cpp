/*
 * Sends every message, input, file, print and modal dialog, the beep and the busy state through
 * one DialogResponder, so that replacing it changes how all of them are answered. The functions in
 * Dialogs build a request, pass it to dialogResponder() and turn the answer into a simple result.
 * File names also get a default extension on the way back. Both the installed responder and the
 * depth of nested BusyCursor objects are state shared by the whole process, kept without a lock.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogResponder.h"

#include <QDialog>
#include <QFileInfo>

namespace kv::ui {

namespace {

// Returns a reference to the pointer so that setDialogResponder() can replace it. As a local
// static it is ready even for a call made while other globals are being built.
DialogResponder *&installedResponder()
{
    static DialogResponder *responder = nullptr;
    return responder;
}

int &busyDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

DialogResponder *setDialogResponder(DialogResponder *responder)
{
    // Hands back the previous responder so the caller can restore it later; null brings back the
    // Qt one. Only the pointer is kept, so the responder must outlive its use here.
    return std::exchange(installedResponder(), responder);
}

DialogResponder &dialogResponder()
{
    if (DialogResponder *r = installedResponder())
        return *r;
    static QtDialogResponder qtResponder;
    return qtResponder;
}

QString defaultCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Aviso");
    case MessageKind::Error:
        return QStringLiteral("Erro");
    case MessageKind::Information:
        return QStringLiteral("Informação");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmação");
    }
    return {};
}

// Turns "Texto|*.txt;*.log" into "Texto (*.txt *.log)" and joins several entries with ";;", as Qt
// expects. Parts are read in pairs, so a last description without patterns is dropped.
QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString description = parts.at(i).trimmed();
        const QString shown = QStringLiteral("(") + patterns + QLatin1Char(')');
        // A description that already ends in its pattern, as in "Texto (*.txt)|*.txt", is kept as
        // it is instead of showing the pattern twice.
        if (description.endsWith(shown, Qt::CaseInsensitive))
            entries << description;
        else
            entries << description + QLatin1Char(' ') + shown;
    }
    return entries.join(QStringLiteral(";;"));
}

QString applyDefaultExtension(const FileRequest &request, const FileAnswer &answer)
{
    // An empty name, an extension typed by the user or a request without a default extension
    // leaves the name unchanged. "nota.v2" counts as having one.
    if (answer.fileName.isEmpty() || request.defaultExt.isEmpty()
        || !QFileInfo(answer.fileName).suffix().isEmpty())
        return answer.fileName;
    QString ext = request.defaultExt;
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    // filterIndex counts from 1 and patterns stand at the odd places: filter 1 is part 1, filter 2
    // is part 3. An index of 0 gives -1 and falls back to the default extension.
    const qsizetype patternAt = qsizetype(answer.filterIndex - 1) * 2 + 1;
    if (patternAt > 0 && patternAt < parts.size()) {
        const QString first = parts.at(patternAt).section(QLatin1Char(';'), 0, 0).trimmed();
        const QString suffix = first.mid(2);
        // Only a plain pattern names an extension. "*.*" leaves "*" as suffix, so the default
        // extension is used.
        if (first.startsWith(QStringLiteral("*.")) && !suffix.isEmpty()
            && !suffix.contains(QLatin1Char('*')) && !suffix.contains(QLatin1Char('?')))
            ext = suffix.toLower(); // "*.XLSX" names the type; files are named in lower case
    }
    return answer.fileName + QLatin1Char('.') + ext;
}

namespace Dialogs {

ModalResult messageBox(const MessageRequest &request)
{
    return dialogResponder().message(request);
}

ModalResult messageBox(MessageKind kind, const QString &text, MessageButtons buttons,
                       const QString &caption)
{
    return messageBox(MessageRequest{kind, text, caption, buttons});
}

void warning(const QString &text, const QString &caption)
{
    messageBox(MessageKind::Warning, text, MessageButtons::OK, caption);
}

void error(const QString &text, const QString &caption)
{
    messageBox(MessageKind::Error, text, MessageButtons::OK, caption);
}

void information(const QString &text, const QString &caption)
{
    messageBox(MessageKind::Information, text, MessageButtons::OK, caption);
}

bool confirm(const QString &text, const QString &caption)
{
    // Any answer other than Yes counts as a refusal.
    return messageBox(MessageKind::Confirmation, text, MessageButtons::YesNo, caption)
           == ModalResult::Yes;
}

bool confirm(const QString &text, ModalResult defaultButton, const QString &caption)
{
    MessageRequest request{MessageKind::Confirmation, text, caption, MessageButtons::YesNo};
    request.defaultButton = defaultButton;
    return messageBox(request) == ModalResult::Yes;
}

ModalResult confirmYesNoCancel(const QString &text, const QString &caption)
{
    return messageBox(MessageKind::Confirmation, text, MessageButtons::YesNoCancel, caption);
}

QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    QString value = defaultValue;
    // The result can be ignored: a cancelled query leaves value alone, so the default comes back.
    inputQuery(caption, prompt, value);
    return value;
}

bool inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    // No value means cancelled, which differs from an empty text that was confirmed.
    const std::optional<QString> typed = dialogResponder().input(InputRequest{caption, prompt, value});
    if (!typed)
        return false;
    value = *typed;
    return true;
}

FileAnswer fileDialog(const FileRequest &request)
{
    FileAnswer answer = dialogResponder().file(request);
    answer.fileName = applyDefaultExtension(request, answer);
    return answer;
}

QString openFileName(FileRequest request)
{
    // The request is a copy, so whatever mode the caller had set is overridden without changing
    // the caller's object.
    request.mode = FileRequest::Mode::Open;
    return fileDialog(request).fileName;
}

QString saveFileName(FileRequest request)
{
    request.mode = FileRequest::Mode::Save;
    return fileDialog(request).fileName;
}

bool printDialog(QPrinter &printer, const QString &title)
{
    return dialogResponder().print(printer, title);
}

int execModal(QDialog &dialog)
{
    return dialogResponder().modal(dialog);
}

void beep()
{
    dialogResponder().beep();
}

} // namespace Dialogs

BusyCursor::BusyCursor()
{
    // Only the outermost object switches the busy state on, and only the last one to go switches
    // it off; those nested in between just count.
    if (busyDepth()++ == 0)
        dialogResponder().busy(true);
}

BusyCursor::~BusyCursor()
{
    if (--busyDepth() == 0) {
        // A destructor must not let an exception out: it would end the program, also when the
        // object goes away because of another exception.
        try {
            dialogResponder().busy(false);
        } catch (...) {
        }
    }
}

} // namespace kv::ui
