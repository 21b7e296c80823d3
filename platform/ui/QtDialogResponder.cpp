/*
 * Each request becomes a Qt dialog run over the application's active window, and the user's choice
 * is translated back into the request's own answer type. The dialogs are built, run and destroyed
 * inside one call, so nothing is remembered between requests. The exception is the wait cursor,
 * which lives on Qt's application-wide stack and needs balanced calls.
 */
#include "platform/ui/QtDialogResponder.h"

#include "platform/ui/FileListTexts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>

namespace kv::ui {

namespace {

// A value that matches no case falls through the switch and shows a box without an icon.
QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

ModalResult QtDialogResponder::message(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.kind),
                    request.caption.isEmpty() ? defaultCaption(request.kind) : request.caption,
                    request.text, QMessageBox::NoButton, QApplication::activeWindow());
    struct Choice
    {
        ModalResult result;
        const char *text;
        QMessageBox::ButtonRole role;
    };
    // Order matters here: the first entry is the fallback default button, and the last one is the
    // answer when an OK or Yes/No box closes without a click on a button.
    std::vector<Choice> choices;
    switch (request.buttons) {
    case MessageButtons::OK:
        choices = {{ModalResult::OK, "OK", QMessageBox::AcceptRole}};
        break;
    case MessageButtons::OKCancel:
        choices = {{ModalResult::OK, "OK", QMessageBox::AcceptRole},
                   {ModalResult::Cancel, "Cancelar", QMessageBox::RejectRole}};
        break;
    case MessageButtons::YesNo:
        choices = {{ModalResult::Yes, "&Sim", QMessageBox::YesRole},
                   {ModalResult::No, "&Não", QMessageBox::NoRole}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{ModalResult::Yes, "&Sim", QMessageBox::YesRole},
                   {ModalResult::No, "&Não", QMessageBox::NoRole},
                   {ModalResult::Cancel, "Cancelar", QMessageBox::RejectRole}};
        break;
    }
    std::vector<std::pair<QPushButton *, ModalResult>> buttons;
    // The texts hold accented letters such as "ã", so they are decoded as UTF-8. The box owns the
    // buttons it creates; the list only pairs each with its result.
    for (const Choice &c : choices)
        buttons.emplace_back(box.addButton(QString::fromUtf8(c.text), c.role), c.result);
    // The first button is the default unless the requested one is among those shown. A Yes/No box
    // asked to default to Cancel therefore keeps "&Sim".
    box.setDefaultButton(buttons.front().first);
    for (const auto &[button, result] : buttons)
        if (result == request.defaultButton)
            box.setDefaultButton(button);
    box.exec();
    for (const auto &[button, result] : buttons) {
        if (box.clickedButton() == button)
            return result;
    }
    // Closed from the title bar: the box's escape answer.
    return request.buttons == MessageButtons::OK || request.buttons == MessageButtons::YesNo
               ? buttons.back().second
               : ModalResult::Cancel;
}

std::optional<QString> QtDialogResponder::input(const InputRequest &request)
{
    // This flag tells a cancelled dialog from an accepted empty text: the first returns nullopt,
    // the second an empty string.
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), request.caption,
                                         request.prompt, QLineEdit::Normal, request.value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

FileAnswer QtDialogResponder::file(const FileRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir,
                       qtFileFilter(request.filter));
    const bool save = request.mode == FileRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The windows ask about replacing a file themselves where they want to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The dialog is the proxy's parent, so the proxy is destroyed together with it.
    dialog.setProxyModel(new FileListTexts(&dialog));
    // The list is laid out for English texts ("mp3Folder", "10/29/81 02:02PM"); the session's
    // are longer ("Documento de texto simples", "17/12/2024 10:30"). The type column follows what
    // it shows, and the date, the last one, takes what the others leave of a dialog wide enough.
    if (auto *lista = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        lista->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        lista->header()->setStretchLastSection(true);
    }
    // Width and height are raised separately: a hint of 640x480 becomes 800x480, while a hint
    // already larger than 800x440 stays as it is.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(800, 440)));
    // Filter indexes in requests and answers count from 1. With three filters, index 2 selects
    // filters.at(1); 0 or 4 leaves the dialog's own initial choice.
    const QStringList filters = dialog.nameFilters();
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancelling yields a default-constructed FileAnswer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Adding 1 turns the list position back into the 1-based index. A selected filter not found in
    // the list gives -1 + 1 = 0.
    return FileAnswer{dialog.selectedFiles().constFirst(),
                      int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

// The dialog works on the caller's printer, so the settings chosen by the user are in that object
// when this returns true. An empty title keeps Qt's own window title.
bool QtDialogResponder::print(QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogResponder::modal(QDialog &dialog)
{
    return dialog.exec();
}

void QtDialogResponder::beep()
{
    QApplication::beep();
}

// Override cursors stack: after two calls with true, one call with false still leaves the wait
// cursor showing. Each true needs its matching false, also on error paths.
void QtDialogResponder::busy(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace kv::ui
