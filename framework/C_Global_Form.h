#pragma once

#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QVBoxLayout>

// The toolbar strip shared by both generations of windows: a white panel on top holding a thin
// top panel, the tool bar and a bottom line. Buttons on the tool bar are placed by position
// (OrganizaToolBar moves them by Tag), so the tool bar has no layout of its own.
struct ToolBarStrip
{
    kv::ui::Panel *Panel_ToolBar = nullptr;
    kv::ui::Panel *Panel_TopToolBar = nullptr;
    kv::ui::Panel *ToolBar1 = nullptr;
    kv::ui::Panel *Bevel_Panel = nullptr;
    // Only in the "5" generation.
    kv::ui::Panel *Panel_Separator_1 = nullptr;

    // Builds the strip at the top of the window's vertical layout.
    static ToolBarStrip build(kv::ui::Window &window, QVBoxLayout *layout, bool separator);
};

// A flat toolbar button after the last control of the tool bar (65 pixels wide, glyph above the
// caption, in the "5" generation).
kv::ui::SpeedButton *BotaoToolBar(kv::ui::Panel *toolBar, const QString &name,
                                  const QString &caption, const QString &hint, int width);

// Root of the "2" generation: the toolbar strip and a close handler.
class TF_Global_Form : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Global_Form(QWidget *owner = nullptr, const QString &name = {});

    kv::ui::Panel *Panel_ToolBar;
    kv::ui::Panel *Panel_TopToolBar;
    kv::ui::Panel *ToolBar1;
    kv::ui::Panel *Bevel_Panel;

    void B_SairClick();

    // The window's vertical layout: the strip, then whatever a descendant adds.
    QVBoxLayout *clientLayout() const { return m_layout; }

protected:
    QVBoxLayout *m_layout;
};
