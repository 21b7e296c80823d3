/*
 * Stands in for real dialogs in tests: a test queues answers, and each dialog request then records
 * itself and takes the answer at the front of the queue. The variant type of that answer must
 * match the kind of dialog. A missing, mismatched or unoffered answer goes through unexpected(),
 * which records it, reports it and throws. Modal runs are different in that their answer is a
 * function that operates the window.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <QDialog>

#include <algorithm>

namespace kv::ui {

namespace {

DialogKind kindOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return DialogKind::Warning;
    case MessageKind::Error:
        return DialogKind::Error;
    case MessageKind::Information:
        return DialogKind::Information;
    case MessageKind::Confirmation:
        return DialogKind::Confirmation;
    }
    return DialogKind::Information;
}

// The answers a real box with these buttons could give, used by message() to reject impossible
// ones. It has to stay in step with the choices in QtDialogResponder::message().
std::vector<ModalResult> offered(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
        return {ModalResult::OK};
    case MessageButtons::OKCancel:
        return {ModalResult::OK, ModalResult::Cancel};
    case MessageButtons::YesNo:
        return {ModalResult::Yes, ModalResult::No};
    case MessageButtons::YesNoCancel:
        return {ModalResult::Yes, ModalResult::No, ModalResult::Cancel};
    }
    return {};
}

} // namespace

// These names appear in log() and in failure texts, so changing one changes the strings that tests
// compare.
QString dialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning:
        return QStringLiteral("Warning");
    case DialogKind::Error:
        return QStringLiteral("Error");
    case DialogKind::Information:
        return QStringLiteral("Information");
    case DialogKind::Confirmation:
        return QStringLiteral("Confirmation");
    case DialogKind::Input:
        return QStringLiteral("Input");
    case DialogKind::OpenFile:
        return QStringLiteral("OpenFile");
    case DialogKind::SaveFile:
        return QStringLiteral("SaveFile");
    case DialogKind::Print:
        return QStringLiteral("Print");
    case DialogKind::Modal:
        return QStringLiteral("Modal");
    }
    return {};
}

ScriptedDialogs::ScriptedDialogs(FailureReporter reportFailure)
    : m_reportFailure(std::move(reportFailure))
    , m_previous(setDialogResponder(this))
{
}

// Instances must be destroyed in the reverse order of their construction, since each puts back the
// responder it found.
ScriptedDialogs::~ScriptedDialogs()
{
    setDialogResponder(m_previous);
}

// The answer calls return the object so that a script can be chained, as in
// answer(ModalResult::Yes).answerInput(text).
ScriptedDialogs &ScriptedDialogs::answer(ModalResult result)
{
    m_answers.emplace_back(result);
    return *this;
}

// Passing nullopt scripts a cancelled input. The InputAnswer wrapper gives the queue a distinct
// type for take() to match.
ScriptedDialogs &ScriptedDialogs::answerInput(std::optional<QString> text)
{
    m_answers.emplace_back(InputAnswer{std::move(text)});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFile(const QString &fileName, int filterIndex)
{
    m_answers.emplace_back(FileAnswer{fileName, filterIndex});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerPrint(bool accepted)
{
    m_answers.emplace_back(PrintAnswer{accepted});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerModal(ModalAction action)
{
    m_answers.emplace_back(std::move(action));
    return *this;
}

// A warning with the text "Disk full" becomes "Warning: Disk full". Captions are left out.
QStringList ScriptedDialogs::log() const
{
    QStringList lines;
    for (const ShownDialog &d : m_shown)
        lines << dialogKindName(d.kind) + QStringLiteral(": ") + d.text;
    return lines;
}

// Builds a text such as: unexpected dialog (no answer left): Input "Name?". It is stored and
// reported before the throw, so the failure stays visible in failures() even if code in between
// catches the exception.
void ScriptedDialogs::unexpected(const ShownDialog &shown, const QString &why)
{
    const QString text = QStringLiteral("unexpected dialog (") + why + QStringLiteral("): ")
                         + dialogKindName(shown.kind) + QStringLiteral(" \"") + shown.text
                         + QStringLiteral("\"");
    m_failures << text;
    if (m_reportFailure)
        m_reportFailure(text);
    throw UnexpectedDialog(text.toStdString());
}

template <class T>
T ScriptedDialogs::take(const ShownDialog &shown)
{
    if (m_answers.empty())
        unexpected(shown, QStringLiteral("no answer left"));
    // Only the front answer is considered, and one of another type stays in the queue. The value
    // is moved out before pop_front() destroys its element.
    if (T *answer = std::get_if<T>(&m_answers.front())) {
        T value = std::move(*answer);
        m_answers.pop_front();
        return value;
    }
    unexpected(shown, QStringLiteral("the next answer is for another kind of dialog"));
}

ModalResult ScriptedDialogs::message(const MessageRequest &request)
{
    const ShownDialog shown{kindOf(request.kind),
                            request.caption.isEmpty() ? defaultCaption(request.kind) : request.caption,
                            request.text};
    // Recorded before an answer is sought, so the log also holds the dialog that made the script
    // fail.
    m_shown.push_back(shown);
    m_lastMessage = request;
    // An OK-only box consumes a queued OK but leaves anything else alone. With Yes at the front,
    // the box returns OK and Yes waits for the next question.
    if (request.buttons == MessageButtons::OK && !m_strict) {
        const bool scriptedOk = !m_answers.empty()
                                && std::holds_alternative<ModalResult>(m_answers.front())
                                && std::get<ModalResult>(m_answers.front()) == ModalResult::OK;
        if (scriptedOk)
            m_answers.pop_front();
        return ModalResult::OK;
    }
    const ModalResult result = take<ModalResult>(shown);
    // The answer has already left the queue here, so a rejected one is not offered to a later
    // dialog.
    const std::vector<ModalResult> buttons = offered(request.buttons);
    if (std::find(buttons.begin(), buttons.end(), result) == buttons.end())
        unexpected(shown, QStringLiteral("the scripted answer is not one of its buttons"));
    return result;
}

std::optional<QString> ScriptedDialogs::input(const InputRequest &request)
{
    m_lastInput = request;
    const ShownDialog shown{DialogKind::Input, request.caption, request.prompt};
    m_shown.push_back(shown);
    return take<InputAnswer>(shown).text;
}

FileAnswer ScriptedDialogs::file(const FileRequest &request)
{
    m_lastFile = request;
    const ShownDialog shown{request.mode == FileRequest::Mode::Open ? DialogKind::OpenFile
                                                                    : DialogKind::SaveFile,
                            request.title, request.title};
    m_shown.push_back(shown);
    return take<FileAnswer>(shown);
}

// The printer is left untouched; only acceptance or refusal is scripted.
bool ScriptedDialogs::print(QPrinter &, const QString &title)
{
    const ShownDialog shown{DialogKind::Print, title, title};
    m_shown.push_back(shown);
    return take<PrintAnswer>(shown).accepted;
}

int ScriptedDialogs::modal(QDialog &dialog)
{
    const ShownDialog shown{DialogKind::Modal, dialog.windowTitle(),
                            QString::fromLatin1(dialog.metaObject()->className())};
    m_shown.push_back(shown);
    // The action leaves the queue before it runs, so dialogs opened from inside it take the
    // answers queued after it.
    ModalAction action = take<ModalAction>(shown);
    // The window is shown for real (offscreen) so that its show and activate handlers run
    // as they would under exec().
    dialog.setResult(0);
    // Unlike exec(), show() returns at once, which lets the action work on the visible window. The
    // result was cleared first so that one from an earlier run cannot be mistaken for this one.
    dialog.show();
    int result = 0;
    try {
        result = action(dialog);
    } catch (...) {
        // Keeps a window from staying on screen when the action throws, for example because of an
        // unexpected nested dialog.
        dialog.hide();
        throw;
    }
    // An action that calls dialog.accept() and returns 0 gives 1, the dialog's own result. A
    // nonzero return value wins over whatever the dialog holds.
    if (result == 0)
        result = dialog.result();
    if (dialog.isVisible())
        dialog.hide();
    return result;
}

// The state is a plain flag, not a stack: on, on, off leaves busyNow() false and busyCount() at 2.
void ScriptedDialogs::busy(bool on)
{
    if (on)
        ++m_busyCount;
    m_busyNow = on;
}

} // namespace kv::ui
