#pragma once

#include "framework/C_Global_Form.h"
#include "platform/ui/MenuItem.h"

// A single window of the "2" generation: a close button, Esc anywhere closes through it, and
// Enter moves to the next control (also out of a memo).
class TF_Single_Form : public TF_Global_Form
{
    Q_OBJECT

public:
    explicit TF_Single_Form(QWidget *owner = nullptr, const QString &name = {});

    kv::ui::SpeedButton *B_Sair;
    kv::ui::PopupMenu *PopupMenu3;
    kv::ui::MenuItem *Sair1;

    void B_SairClick();
    void Sair1Click();
    void FormCreate();
    void FormShow() {}
    void FormDestroy() {}
    void FormKeyPress(QChar &key);
};
