#pragma once

#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace kv::ui {

// Raised by the scripted responder when a dialog appears that the script did not expect, so a
// test stops at once instead of waiting for a click that never comes.
class UnexpectedDialog : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

enum class DialogKind { Warning, Error, Information, Confirmation, Input, OpenFile, SaveFile, Print, Modal };

// One dialog as it was shown.
struct ShownDialog
{
    DialogKind kind;
    QString caption;
    QString text; // message text, input prompt, file dialog title, window class of a modal run
};

QString dialogKindName(DialogKind kind);

// A responder for tests: answers from a queue, in order, and records everything shown. It
// installs itself on construction and puts the previous responder back when destroyed.
//
// Message boxes with only an OK button are acknowledged without a scripted answer unless the
// script is strict; every other dialog needs its answer queued, and an answer of the wrong sort
// (a file name for a message box, Cancel for a Yes/No box) counts as unexpected too.
class ScriptedDialogs : public DialogResponder
{
public:
    // Called with a description of each unexpected dialog before UnexpectedDialog is thrown;
    // tests pass their framework's failure here (see platform/ui/testing/ScriptedDialogsTest.h).
    using FailureReporter = std::function<void(const QString &)>;
    // The action of a modal run: drives the shown window and returns its result (or 0 to take
    // the result the window set for itself).
    using ModalAction = std::function<int(QDialog &)>;

    explicit ScriptedDialogs(FailureReporter reportFailure = {});
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    ScriptedDialogs &answer(ModalResult result);
    ScriptedDialogs &answerInput(std::optional<QString> text);
    ScriptedDialogs &answerFile(const QString &fileName, int filterIndex = 1);
    ScriptedDialogs &answerPrint(bool accepted);
    ScriptedDialogs &answerModal(ModalAction action);
    void setStrict(bool strict) { m_strict = strict; }

    const std::vector<ShownDialog> &shown() const { return m_shown; }
    // "Kind: text" per dialog shown, in order; convenient for one EXPECT_EQ over a whole run.
    QStringList log() const;
    qsizetype pending() const { return qsizetype(m_answers.size()); }
    const QStringList &failures() const { return m_failures; }
    int beeps() const { return m_beeps; }
    // How many times the hourglass was switched on, and whether it is on now.
    int busyCount() const { return m_busyCount; }
    bool busyNow() const { return m_busyNow; }
    // The last requests seen, for tests that check filters or defaults.
    const std::optional<FileRequest> &lastFileRequest() const { return m_lastFile; }
    const std::optional<InputRequest> &lastInputRequest() const { return m_lastInput; }
    const std::optional<MessageRequest> &lastMessageRequest() const { return m_lastMessage; }

    ModalResult message(const MessageRequest &request) override;
    std::optional<QString> input(const InputRequest &request) override;
    FileAnswer file(const FileRequest &request) override;
    bool print(QPrinter &printer, const QString &title) override;
    int modal(QDialog &dialog) override;
    void beep() override { ++m_beeps; }
    void busy(bool on) override;

private:
    struct InputAnswer
    {
        std::optional<QString> text;
    };
    struct PrintAnswer
    {
        bool accepted;
    };
    using Answer = std::variant<ModalResult, InputAnswer, FileAnswer, PrintAnswer, ModalAction>;

    template <class T>
    T take(const ShownDialog &shown);
    [[noreturn]] void unexpected(const ShownDialog &shown, const QString &why);

    FailureReporter m_reportFailure;
    DialogResponder *m_previous = nullptr;
    std::deque<Answer> m_answers;
    std::vector<ShownDialog> m_shown;
    QStringList m_failures;
    std::optional<FileRequest> m_lastFile;
    std::optional<InputRequest> m_lastInput;
    std::optional<MessageRequest> m_lastMessage;
    bool m_strict = false;
    int m_beeps = 0;
    int m_busyCount = 0;
    bool m_busyNow = false;
};

} // namespace kv::ui
