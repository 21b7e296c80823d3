#pragma once

#include "platform/ui/ModalResult.h"

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QPrinter;

namespace kv::ui {

// Every message box, input box, file dialog, print dialog and modal exec() of the module goes
// through here, so that tests can answer them from a script instead of blocking on them.

enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };

struct MessageRequest
{
    MessageKind kind = MessageKind::Information;
    QString text;
    // Empty: the kind's own caption ("Aviso", "Erro", "Informação", "Confirmação").
    QString caption;
    MessageButtons buttons = MessageButtons::OK;
    // The button Enter presses; None: the first one.
    ModalResult defaultButton = ModalResult::None;
};

struct InputRequest
{
    QString caption;
    QString prompt;
    QString value; // the default shown in the box
};

// Filters are written as the module's windows give them: "Description|*.ext|Other|*.a;*.b".
struct FileRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString filter;
    int filterIndex = 1; // 1-based, as the filter list is numbered
    QString defaultExt;  // non-empty: a name typed without extension gets the selected filter's
    QString initialDir;
    QString fileName;
};

struct FileAnswer
{
    QString fileName; // empty: cancelled
    int filterIndex = 1;
};

// What actually shows the dialogs: the Qt implementation by default, a script in tests.
class DialogResponder
{
public:
    virtual ~DialogResponder() = default;
    virtual ModalResult message(const MessageRequest &request) = 0;
    // nullopt: cancelled.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
    virtual FileAnswer file(const FileRequest &request) = 0;
    // True when the user confirmed printing on the printer (which the dialog may reconfigure).
    virtual bool print(QPrinter &printer, const QString &title) = 0;
    // Runs a window modally and returns its result code.
    virtual int modal(QDialog &dialog) = 0;
    virtual void beep() = 0;
    // The hourglass: true when the first busy scope opens, false when the last one closes.
    virtual void busy(bool on) = 0;
};

// Installs a responder (nullptr: the Qt one) and returns the one it replaces.
DialogResponder *setDialogResponder(DialogResponder *responder);
DialogResponder &dialogResponder();

// The caption each kind shows when the caller gives none.
QString defaultCaption(MessageKind kind);

// Converts "Desc|*.a|Other|*.b" into Qt's "Desc (*.a);;Other (*.b)"; a description that
// already ends in its patterns ("Arquivos Texto (*.ret)|*.ret") keeps them once.
QString qtFileFilter(const QString &filter);
// The name with the extension of the selected filter when it has none and defaultExt is set
// (the habit of the system file dialog the windows were written for).
QString applyDefaultExtension(const FileRequest &request, const FileAnswer &answer);

namespace Dialogs {

ModalResult messageBox(const MessageRequest &request);
ModalResult messageBox(MessageKind kind, const QString &text, MessageButtons buttons,
                       const QString &caption = {});
void warning(const QString &text, const QString &caption = {});
void error(const QString &text, const QString &caption = {});
void information(const QString &text, const QString &caption = {});
// Confirmation with Yes and No; true for Yes.
bool confirm(const QString &text, const QString &caption = {});
// The same with the button Enter presses: ModalResult::No where "Sim" would destroy something.
bool confirm(const QString &text, ModalResult defaultButton, const QString &caption = {});
// Confirmation with Yes, No and Cancel.
ModalResult confirmYesNoCancel(const QString &text, const QString &caption = {});

// Input box: the typed text, or the default when cancelled.
QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
// Input query: false when cancelled (value untouched), otherwise value is the typed text.
bool inputQuery(const QString &caption, const QString &prompt, QString &value);

// Empty text when cancelled.
QString openFileName(FileRequest request);
QString saveFileName(FileRequest request);
// The full answer (selected filter included), empty name when cancelled.
FileAnswer fileDialog(const FileRequest &request);

bool printDialog(QPrinter &printer, const QString &title = {});
int execModal(QDialog &dialog);
void beep();

} // namespace Dialogs

// Shows the hourglass while it lives; nested scopes keep it until the outermost ends.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace kv::ui
