#include "modality/AplicaEfeito.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UiColor.h"
#include "platform/ui/Window.h"

using namespace kv::ui;

namespace {

Control *achar(Window &janela, const char *nome)
{
    return nome ? janela.findControl(QString::fromLatin1(nome)) : nullptr;
}

void mostraSoAPagina(PageControl &sub, TabSheet &pagina)
{
    sub.SetVisible(true);
    for (TabSheet *aba : sub.Pages())
        aba->SetTabVisible(aba == &pagina);
    sub.SetActivePage(&pagina);
}

void ajusta(Control &c, const AjusteControle &a)
{
    switch (a.propriedade) {
    case AjusteControle::Visivel:
        c.SetVisible(a.valor);
        break;
    case AjusteControle::Habilitado:
        c.SetEnabled(a.valor);
        break;
    case AjusteControle::SomenteLeitura:
        c.SetReadOnly(a.valor);
        // Locked editors take the menu colour, editable ones the window colour.
        if (dynamic_cast<Edit *>(&c))
            c.SetColor(a.valor ? colors::menu() : colors::window());
        break;
    }
}

void escreveTexto(Control &c, const QString &texto)
{
    if (auto *edit = dynamic_cast<Edit *>(&c))
        edit->SetText(texto);
    else
        c.SetCaption(texto);
}

} // namespace

void AplicaEfeito(Window &janela, const EfeitoLista &efeito,
                  const std::function<void(const QString &acao)> &acao)
{
    for (const char *aba : efeito.abasOcultas)
        if (auto *t = dynamic_cast<TabSheet *>(achar(janela, aba)))
            t->SetTabVisible(false);
    for (const AjusteControle &a : efeito.ajustes)
        if (Control *c = achar(janela, a.controle))
            ajusta(*c, a);
    auto *sub = dynamic_cast<PageControl *>(achar(janela, efeito.subPaginas));
    if (sub)
        sub->SetVisible(true);
    if (auto *pagina = dynamic_cast<TabSheet *>(achar(janela, efeito.pagina))) {
        if (sub)
            mostraSoAPagina(*sub, *pagina);
        if (!efeito.legenda.isEmpty())
            pagina->SetCaption(efeito.legenda);
    }
    if (auto *ativa = dynamic_cast<TabSheet *>(achar(janela, efeito.paginaAtiva)))
        ativa->pageControl()->SetActivePage(ativa);
    for (const auto &[nome, texto] : efeito.textos)
        if (Control *c = achar(janela, nome))
            escreveTexto(*c, texto);
    for (const auto &[nome, tamanho] : efeito.tamanhos)
        if (auto *edit = dynamic_cast<Edit *>(achar(janela, nome)))
            edit->setMaxLength(tamanho);
    for (const auto &[nome, valor] : efeito.valoresGrupo)
        if (auto *grupo = dynamic_cast<DBRadioGroup *>(achar(janela, nome))) {
            grupo->SetItemIndex(int(grupo->Values.indexOf(valor)));
            // The chosen entry is the line's value at once, as a click on it would make it.
            grupo->link().updateRecord();
        }
    if (auto *grupo = dynamic_cast<RadioGroup *>(achar(janela, efeito.grupo))) {
        grupo->SetItemIndex(efeito.itemGrupo);
        if (auto *dados = dynamic_cast<DBRadioGroup *>(grupo))
            dados->link().updateRecord();
    }
    for (const char *a : efeito.acoes)
        acao(QString::fromLatin1(a));
    if (efeito.configuraTela)
        acao(QStringLiteral("ConfiguraTela"));
}
