#pragma once

#include "framework/C_Global_Form.h"

// A small OK/Cancel dialog with the toolbar strip. Both buttons only close it; a descendant
// that must tell them apart sets the modal result in its own OK handler.
class TFilter : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TFilter(QWidget *owner = nullptr, const QString &name = {});

    kv::ui::Panel *Panel_ToolBar;
    kv::ui::Panel *Panel_TopToolBar;
    kv::ui::Panel *ToolBar1;
    kv::ui::Panel *Bevel_Panel;
    kv::ui::SpeedButton *B_OK;
    kv::ui::SpeedButton *B_Cancela;

    void B_OKClick();
    void B_CancelaClick();
    void FormKeyPress(QChar &key);

    QVBoxLayout *clientLayout() const { return m_layout; }

protected:
    QVBoxLayout *m_layout;
};
