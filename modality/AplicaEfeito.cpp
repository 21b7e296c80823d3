#include "modality/AplicaEfeito.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UiColor.h"
#include "platform/ui/Window.h"
#include "platform/core/Errors.h"

using namespace kv::ui;

namespace {

// The control an effect names; a name the window does not have is a fault of the rule tables
// and stops the effect with an error naming it.
Control *achar(Window &janela, const char *nome)
{
    return nome ? &janela.control(QString::fromLatin1(nome)) : nullptr;
}

// The named control as the kind the effect needs (nullptr when no name is given).
template <class T>
T *acharComo(Window &janela, const char *nome)
{
    Control *c = achar(janela, nome);
    if (!c)
        return nullptr;
    auto *t = dynamic_cast<T *>(c);
    if (!t)
        throw kv::Error(janela.objectName() + QStringLiteral(": controle de outro tipo: ") + QString::fromLatin1(nome));
    return t;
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
        acharComo<TabSheet>(janela, aba)->SetTabVisible(false);
    for (const AjusteControle &a : efeito.ajustes)
        ajusta(*achar(janela, a.controle), a);
    auto *sub = acharComo<PageControl>(janela, efeito.subPaginas);
    if (sub)
        sub->SetVisible(true);
    if (auto *pagina = acharComo<TabSheet>(janela, efeito.pagina)) {
        if (sub)
            mostraSoAPagina(*sub, *pagina);
        if (!efeito.legenda.isEmpty())
            pagina->SetCaption(efeito.legenda);
    }
    if (auto *ativa = acharComo<TabSheet>(janela, efeito.paginaAtiva))
        ativa->pageControl()->SetActivePage(ativa);
    for (const auto &[nome, texto] : efeito.textos)
        escreveTexto(*achar(janela, nome), texto);
    for (const auto &[nome, tamanho] : efeito.tamanhos)
        acharComo<Edit>(janela, nome)->setMaxLength(tamanho);
    for (const auto &[nome, valor] : efeito.valoresGrupo) {
        auto *grupo = acharComo<DBRadioGroup>(janela, nome);
        grupo->SetItemIndex(int(grupo->Values.indexOf(valor)));
        // The chosen entry is the line's value at once, as a click on it would make it.
        grupo->link().updateRecord();
    }
    if (auto *grupo = acharComo<RadioGroup>(janela, efeito.grupo)) {
        grupo->SetItemIndex(efeito.itemGrupo);
        if (auto *dados = dynamic_cast<DBRadioGroup *>(grupo))
            dados->link().updateRecord();
    }
    for (const char *a : efeito.acoes)
        acao(QString::fromLatin1(a));
    if (efeito.configuraTela)
        acao(QStringLiteral("ConfiguraTela"));
}
