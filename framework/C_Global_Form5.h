#pragma once

#include "framework/C_Global_Form.h"

// Root of the "5" generation: the toolbar strip with a separator panel at the start of the bar.
class TF_Global_Form5 : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget *owner = nullptr, const QString &name = {});

    kv::ui::Panel *Panel_ToolBar;
    kv::ui::Panel *Panel_TopToolBar;
    kv::ui::Panel *ToolBar1;
    kv::ui::Panel *Panel_Separator_1;
    kv::ui::Panel *Bevel_Panel;

    QVBoxLayout *clientLayout() const { return m_layout; }

protected:
    QVBoxLayout *m_layout;
};
