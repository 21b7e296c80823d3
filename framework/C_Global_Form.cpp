/*
 * Lays out the white tool bar strip at the top of a window and adds buttons to it. Both root
 * window classes create their vertical layout first, have the strip built into it and then copy
 * the resulting pointers into their own members, so descendants reach the panels without knowing
 * the struct. Buttons come later and one at a time, each placed by looking at what already stands
 * on the bar.
 */
#include "framework/C_Global_Form.h"

#include "framework/C_Global_Form5.h"

#include <QFontMetrics>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

const QString TituloPadrao = QStringLiteral("<Inserir um Título>");

void pintaDeBranco(Panel *panel)
{
    panel->SetColor(colors::white());
    panel->setAutoFillBackground(true);
}

} // namespace

// The fixed heights 5, 30 and 2 add up to the 37 of the outer panel; with zero margins and spacing
// nothing is cut off, so change them together. The panels belong to their Qt parents, and the
// returned struct only carries pointers.
ToolBarStrip ToolBarStrip::build(Window &window, QVBoxLayout *layout, bool separator)
{
    ToolBarStrip s;
    s.Panel_ToolBar = new Panel(&window, QStringLiteral("Panel_ToolBar"));
    s.Panel_ToolBar->setFixedHeight(37);
    pintaDeBranco(s.Panel_ToolBar);
    s.Panel_TopToolBar = new Panel(s.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    s.Panel_TopToolBar->setFixedHeight(5);
    pintaDeBranco(s.Panel_TopToolBar);
    s.ToolBar1 = new Panel(s.Panel_ToolBar, QStringLiteral("ToolBar1"), kinds::ToolBar);
    s.ToolBar1->setFixedHeight(30);
    pintaDeBranco(s.ToolBar1);
    if (separator) {
        s.Panel_Separator_1 = new Panel(s.ToolBar1, QStringLiteral("Panel_Separator_1"));
        // One pixel wide at position 0, so the first button of a bar with a separator starts at x
        // = 1 instead of 0.
        s.Panel_Separator_1->setGeometry(0, 0, 1, 26);
        pintaDeBranco(s.Panel_Separator_1);
    }
    s.Bevel_Panel = new Panel(s.Panel_ToolBar, QStringLiteral("Bevel_Panel"), kinds::Bevel);
    s.Bevel_Panel->setFixedHeight(2);
    s.Bevel_Panel->setFrameShape(QFrame::HLine);
    s.Bevel_Panel->setFrameShadow(QFrame::Sunken);

    auto *strip = new QVBoxLayout(s.Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addWidget(s.Panel_TopToolBar);
    strip->addWidget(s.ToolBar1);
    strip->addWidget(s.Bevel_Panel);

    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(s.Panel_ToolBar);
    // A window that sets no caption of its own keeps showing this placeholder.
    window.SetCaption(TituloPadrao);
    return s;
}

SpeedButton *BotaoToolBar(Panel *toolBar, const QString &name, const QString &caption,
                          const QString &hint, int width)
{
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a button at x = 0 that
    // is 65 wide has right() 64, and the next one starts at 65. The search must come before the
    // new button is created, or that button's default geometry would be counted as well.
    int x = 0;
    for (QObject *child : toolBar->children()) {
        if (auto *w = qobject_cast<QWidget *>(child))
            x = std::max(x, w->geometry().right() + 1);
    }
    auto *button = new SpeedButton(toolBar, name, caption);
    button->SetHint(hint);
    button->setAutoRaise(true);
    // Decided by the width the caller asked for, before long captions widen the button: 40 gives
    // text only even if the text later needs more than 65 pixels.
    button->setToolButtonStyle(width >= 65 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    QPalette p = button->palette();
    // Navy while usable; a disabled button keeps the style's grey so that it looks disabled.
    p.setColor(QPalette::Active, QPalette::ButtonText, colors::navy().rgb);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, colors::navy().rgb);
    button->setPalette(p);
    // A caption never hides behind the next button: bold text can outgrow the width the window asks for.
    QString text = caption;
    // The ampersand marks the access key and is not drawn, so it must not count in the measured
    // width.
    text.remove(QLatin1Char('&'));
    width = std::max(width, QFontMetrics(f).horizontalAdvance(text) + 12);
    button->setGeometry(x, 2, width, 26);
    return button;
}

TF_Global_Form::TF_Global_Form(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, false);
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
}

void TF_Global_Form::B_SairClick()
{
    Close();
}

TF_Global_Form5::TF_Global_Form5(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, true);
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Panel_Separator_1 = s.Panel_Separator_1;
    Bevel_Panel = s.Bevel_Panel;
}
