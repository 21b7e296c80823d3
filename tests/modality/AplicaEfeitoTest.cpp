/*
 * Applies an EfeitoLista to a small window and checks what became of its controls. An effect names
 * controls by text, so the fixture creates them under the names used in the tests, and
 * AplicaEfeito finds them through the window. Actions are not run by the window: they go by name
 * to a callback, which the first test uses to record their order. The last test covers names that
 * cannot be resolved.
 */
#include "modality/AplicaEfeito.h"
#include "platform/core/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

// A bare window with the controls of a sub-page control, as a bank page carries them.
class AplicaEfeitoTeste : public ::testing::Test
{
protected:
    // The controls are created under the window, the tabs under the page control, and nothing here
    // deletes them; the raw pointers are meant for use while janela lives.
    void SetUp() override
    {
        janela = std::make_unique<kv::ui::Window>(nullptr, QStringLiteral("janela"));
        sub = new kv::ui::PageControl(janela.get(), QStringLiteral("PageControl2"));
        for (const char *aba : {"TabSheet_cc", "TabSheet_doc", "TabDDA"})
            new kv::ui::TabSheet(sub, QString::fromLatin1(aba), QStringLiteral("x"));
        valor = new kv::ui::Edit(janela.get(), QStringLiteral("DBEdit1"));
        grupo = new kv::ui::RadioGroup(janela.get(), QStringLiteral("cxDBRG_itau_pix"));
        grupo->SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Fornecedores")});
        rotulo = new kv::ui::Label(janela.get(), QStringLiteral("LblExercicioBanrisul"), QString());
        painel = new kv::ui::Panel(janela.get(), QStringLiteral("Panel14"));
    }

    // Looks the tab up by name on each call. Being a reference cast, it throws when the control is
    // of another type.
    kv::ui::TabSheet &aba(const char *nome)
    {
        return dynamic_cast<kv::ui::TabSheet &>(janela->control(QString::fromLatin1(nome)));
    }

    std::unique_ptr<kv::ui::Window> janela;
    kv::ui::PageControl *sub = nullptr;
    kv::ui::Edit *valor = nullptr;
    kv::ui::RadioGroup *grupo = nullptr;
    kv::ui::Label *rotulo = nullptr;
    kv::ui::Panel *painel = nullptr;
};

TEST_F(AplicaEfeitoTeste, MostraSoAPaginaAjustaControlesERodaAsAcoesNaOrdem)
{
    EfeitoLista e;
    e.subPaginas = "PageControl2";
    e.pagina = "TabSheet_doc";
    e.legenda = QStringLiteral("TED CIP");
    e.ajustes = {{"DBEdit1", AjusteControle::SomenteLeitura, true},
                 {"Panel14", AjusteControle::Visivel, false}};
    e.textos = {{"LblExercicioBanrisul", QStringLiteral("Exercício (MMAAAA)")}};
    e.tamanhos = {{"DBEdit1", 6}};
    e.grupo = "cxDBRG_itau_pix";
    // Counted from 0, so 2 selects the third item, Fornecedores.
    e.itemGrupo = 2;
    e.acoes = {"AdrockRadioGroup2Click"};
    e.configuraTela = true;
    QStringList acoes;
    AplicaEfeito(*janela, e, [&acoes](const QString &a) { acoes << a; });

    EXPECT_TRUE(sub->Visible());
    EXPECT_FALSE(aba("TabSheet_cc").TabVisible());
    EXPECT_TRUE(aba("TabSheet_doc").TabVisible());
    EXPECT_FALSE(aba("TabDDA").TabVisible());
    EXPECT_EQ(sub->ActivePage(), &aba("TabSheet_doc"));
    EXPECT_EQ(aba("TabSheet_doc").Caption(), QStringLiteral("TED CIP"));
    EXPECT_TRUE(valor->ReadOnly());
    // Making the edit read-only also gives it the menu colour, although the effect asks for no
    // colour.
    EXPECT_EQ(valor->Color(), kv::ui::colors::menu());
    EXPECT_EQ(valor->maxLength(), 6);
    EXPECT_FALSE(painel->Visible());
    EXPECT_EQ(rotulo->Caption(), QStringLiteral("Exercício (MMAAAA)"));
    EXPECT_EQ(grupo->ItemIndex(), 2);
    // The effect's own actions come first; the configuraTela flag adds ConfiguraTela after them.
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("AdrockRadioGroup2Click"), QStringLiteral("ConfiguraTela")}));
}

TEST_F(AplicaEfeitoTeste, PaginaAtivaSemOcultarAsOutras)
{
    EfeitoLista e;
    // Unlike pagina, paginaAtiva brings a tab to the front and leaves the others as they are;
    // those to be hidden are listed one by one in abasOcultas.
    e.paginaAtiva = "TabDDA";
    e.abasOcultas = {"TabSheet_cc"};
    AplicaEfeito(*janela, e, [](const QString &) {});
    EXPECT_EQ(sub->ActivePage(), &aba("TabDDA"));
    EXPECT_FALSE(aba("TabSheet_cc").TabVisible());
    EXPECT_TRUE(aba("TabSheet_doc").TabVisible());
}

TEST_F(AplicaEfeitoTeste, UmNomeQueAJanelaNaoTemOuDeOutroTipoPara)
{
    EfeitoLista falta;
    falta.ajustes = {{"pnlQueNaoExiste", AjusteControle::Visivel, true}};
    EXPECT_THROW(AplicaEfeito(*janela, falta, [](const QString &) {}), kv::Error);
    EfeitoLista tipo;
    // This control exists but is an edit, not a tab, so a wrong type has to raise the same error
    // as an unknown name.
    tipo.pagina = "DBEdit1";
    EXPECT_THROW(AplicaEfeito(*janela, tipo, [](const QString &) {}), kv::Error);
}

} // namespace
