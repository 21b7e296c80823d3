/*
 * Builds the two kinds of simple closable window through one template, so the close button, the
 * popup menu with its Escape short-cut and the key handling are wired the same way in both. Every
 * closing route ends in the button's click: the menu item clicks the button, whose handler calls
 * Close. The constructor of each class runs after its base has built the tool bar, which the
 * template needs in order to place the button.
 */
#include "framework/C_Form.h"

#include "framework/C_Form5.h"

#include <QCoreApplication>

using namespace kv::ui;

namespace {

// What both generations of single windows share; the texts and the memo habit differ.
template <class Form>
void montaJanelaSimples(Form &form, const QString &hint, const QString &sairMenu, int largura)
{
    // setWindowFlags replaces the whole set of flags, so the maximise button stays out because it
    // is not listed here.
    form.setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                        | Qt::WindowCloseButtonHint);
    form.B_Sair = BotaoToolBar(form.ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               hint, largura);
    form.PopupMenu3 = new PopupMenu(&form, QStringLiteral("PopupMenu3"));
    form.Sair1 = new MenuItem(form.PopupMenu3, QStringLiteral("Sair1"), sairMenu,
                              QKeySequence(Qt::Key_Escape));
    form.KeyPreview = true;
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&form, &QWidget::customContextMenuRequested, form.PopupMenu3,
                     [menu = form.PopupMenu3, w = &form](const QPoint &p) {
                         // The request carries a point in the form's own coordinates, while a
                         // popup is placed in screen coordinates.
                         menu->popup(w->mapToGlobal(p));
                     });
    // Handlers bound by name; a descendant rebinds B_Sair->OnClick and both ways follow.
    form.B_Sair->OnClick = [f = &form] { f->B_SairClick(); };
    form.Sair1->OnClick = [f = &form] { f->Sair1Click(); };
    form.OnCreate = [f = &form] { f->FormCreate(); };
    form.OnKeyPress = [f = &form](QChar &key) { f->FormKeyPress(key); };
}

} // namespace

TF_Single_Form::TF_Single_Form(QWidget *owner, const QString &name)
    : TF_Global_Form(owner, name)
{
    montaJanelaSimples(*this, QStringLiteral("Cerra la pantalla"), QStringLiteral("&Salir"), 40);
}

void TF_Single_Form::B_SairClick()
{
    Close();
}

void TF_Single_Form::Sair1Click()
{
    B_Sair->Click();
}

void TF_Single_Form::FormCreate()
{
    // Handles the events already queued before creation goes on, so other handlers can run inside
    // this call.
    QCoreApplication::processEvents();
}

void TF_Single_Form::FormKeyPress(QChar &key)
{
    EnterKeyRule(key, false);
}

TF_Single_Form5::TF_Single_Form5(QWidget *owner, const QString &name)
    : TF_Global_Form5(owner, name)
{
    montaJanelaSimples(*this, QStringLiteral("Fechar a tela"), QStringLiteral("&Sair"), 65);
}

void TF_Single_Form5::B_SairClick()
{
    Close();
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->Click();
}

void TF_Single_Form5::FormCreate()
{
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormKeyPress(QChar &key)
{
    // The flag is the memo habit, the opposite of the value TF_Single_Form passes.
    EnterKeyRule(key, true);
}
