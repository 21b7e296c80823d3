#pragma once

#include "platform/ui/Dialogs.h"

namespace kv::ui {

// The responder that shows real Qt dialogs, with Portuguese button texts.
class QtDialogResponder final : public DialogResponder
{
public:
    ModalResult message(const MessageRequest &request) override;
    std::optional<QString> input(const InputRequest &request) override;
    FileAnswer file(const FileRequest &request) override;
    bool print(QPrinter &printer, const QString &title) override;
    int modal(QDialog &dialog) override;
    void beep() override;
    void busy(bool on) override;
};

} // namespace kv::ui
