/*
 * Builds a toolbar strip with an OK and a cancel button and wires the clicks and key presses to
 * the methods below; the two click handlers end in the same Close call.
 */
#include "framework/C_Filter.h"

#include <QVBoxLayout>

using namespace kv::ui;

TFilter::TFilter(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    // The strip comes first because both buttons are created on the ToolBar1 it returns.
    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, false);
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
    SetCaption(QStringLiteral("Filter"));
    B_OK = BotaoToolBar(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, 50);
    B_Cancela = BotaoToolBar(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {}, 60);
    KeyPreview = true;
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

void TFilter::B_OKClick()
{
    Close();
}

void TFilter::B_CancelaClick()
{
    Close();
}

void TFilter::FormKeyPress(QChar &key)
{
    EnterKeyRule(key, true);
}
