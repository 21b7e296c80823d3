// Every control name that a rule, effect table, boleto page, collection page or the reader
// routes to must reach a control of the window: the rules find controls by name, so a name that
// drifted away from the window's would otherwise do nothing without a word.

#include "modality/AplicaEfeito.h"
#include "modality/CodigoBarraBoleto.h"
#include "modality/ContasTributos.h"
#include "modality/LeitorCodBar.h"
#include "modality/ListasBanco.h"
#include "modality/ListasFixas.h"
#include "platform/core/Errors.h"
#include "platform/ui/DBControls.h"
#include "tests/modality/BaseJanela.h"

#include <QLayout>

namespace {

// Opens the window on a title and gives the tests the means to compare names with it. Missing
// names are gathered in a list and compared with an empty one at the end, so a single run reports
// them together instead of stopping at the first.
class NomesJanela : public kvtest::BaseJanela
{
protected:
    // The base is set up first, then a title is made and opened, then its lines; the tests reach
    // the window through w() and the lines through q() and f() after that.
    void SetUp() override
    {
        BaseJanela::SetUp();
        abre(titulo());
        abreLinhas();
    }

    // Records a name that finds no control, as "origin: name". A null name means that the effect
    // addresses nothing there and is passed over; an empty but non-null one is still looked up.
    void falta(QStringList &faltam, const QString &origem, const char *nome)
    {
        if (nome && !w().findControl(QString::fromLatin1(nome)))
            faltam << origem + QStringLiteral(": ") + QString::fromLatin1(nome);
    }
    // The same check for tables that keep their names as QString, where an empty string marks a
    // control that the page does not have.
    void falta(QStringList &faltam, const QString &origem, const QString &nome)
    {
        if (!nome.isEmpty() && !w().findControl(nome))
            faltam << origem + QStringLiteral(": ") + nome;
    }

    // The names an effect addresses, and its actions that the window does not know.
    void confere(QStringList &faltam, const QString &origem, const EfeitoLista &e)
    {
        // Looks the names up without applying the effect, so neither the window nor the line
        // changes. For texts, sizes and group values the name is the first half of the pair; the
        // second half is not looked at.
        falta(faltam, origem, e.subPaginas);
        falta(faltam, origem, e.pagina);
        falta(faltam, origem, e.paginaAtiva);
        falta(faltam, origem, e.grupo);
        for (const char *oculta : e.abasOcultas)
            falta(faltam, origem, oculta);
        for (const AjusteControle &a : e.ajustes)
            falta(faltam, origem, a.controle);
        for (const auto &t : e.textos)
            falta(faltam, origem, t.first);
        for (const auto &t : e.tamanhos)
            falta(faltam, origem, t.first);
        for (const auto &v : e.valoresGrupo)
            falta(faltam, origem, v.first);
        // An action is no control name but a name the window has to know how to run, such as
        // DBEdit6Exit, so it is asked of AcaoConhecida and reported with the word "action".
        for (const char *acao : e.acoes)
            if (!w().AcaoConhecida(QString::fromLatin1(acao)))
                faltam << origem + QStringLiteral(": action ") + QString::fromLatin1(acao);
    }

    // A new line of `banco` with `codigo`, the rules' input.
    void novaLinha(int banco, const QString &codigo)
    {
        // Drops the line that the previous round left pending, so that what one rule wrote cannot
        // reach the next.
        if (q().State() != kv::db::DataSetState::Browse)
            q().Cancel();
        q().Append();
        f("CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        f("MODALIDADE_PAGAMENTO").setAsString(codigo);
    }
};

// Runs the rule of every entry of the eight fixed lists on a fresh line and checks the effect it
// returns. The bank of each row goes onto the line; Pagfor and Bradesco240 share 237 and differ in
// the rule function alone.
TEST_F(NomesJanela, EveryNameOfTheFixedListRulesIsAControlOfTheWindow)
{
    struct Lista
    {
        ListaFixa lista;
        int banco;
        const char *nome;
    };
    const Lista listas[] = {
        {ListaFixa::Pagfor, 237, "Pagfor"},      {ListaFixa::HSBC, 399, "HSBC"},
        {ListaFixa::Real, 356, "Real"},          {ListaFixa::Unibanco, 409, "Unibanco"},
        {ListaFixa::Citibank, 745, "Citibank"},  {ListaFixa::Itau, 341, "Itau"},
        {ListaFixa::Santander, 33, "Santander"}, {ListaFixa::Bradesco240, 237, "Bradesco240"},
    };
    // A title with a note, so that rules which look at the note also take that path.
    const TituloDaLinha titulo{QVariant(500), QStringLiteral("observação")};
    QStringList faltam;
    for (const Lista &l : listas) {
        const int itens = int(ItensLista(l.lista).size());
        // Starts at -1, the position of a list with nothing chosen, to include what a rule returns
        // for it.
        for (int pos = -1; pos < itens; ++pos) {
            novaLinha(l.banco, QString());
            // Rules may show messages here, such as the warning about the title's note; this test
            // is about names, not about dialogs.
            dialogos->setStrict(false);
            const LinhaModalidade linha(q());
            EfeitoLista e;
            try {
                switch (l.lista) {
                case ListaFixa::Pagfor: e = RegraListaPagfor(linha, pos); break;
                case ListaFixa::HSBC: e = RegraListaHSBC(linha, pos); break;
                case ListaFixa::Real: e = RegraListaReal(linha, pos); break;
                case ListaFixa::Unibanco: e = RegraListaUnibanco(linha, pos); break;
                case ListaFixa::Citibank: e = RegraListaCitibank(linha, pos); break;
                case ListaFixa::Itau: e = RegraListaItau(linha, pos, titulo); break;
                case ListaFixa::Santander: e = RegraListaSantander(linha, pos, titulo); break;
                case ListaFixa::Bradesco240: e = RegraListaBradesco240(linha, pos, titulo); break;
                }
            } catch (const kv::EAbort &) {
                // A rule that aborts returns no effect, so there is nothing to check. The pending
                // line is dropped by the next novaLinha or by the Cancel after the loops. Another
                // kind of exception still fails the test.
                continue;
            }
            // The origin reads like "Santander[6]", list name and position, which leads straight
            // to the entry in the rule.
            confere(faltam, QStringLiteral("%1[%2]").arg(QLatin1String(l.nome)).arg(pos), e);
        }
    }
    q().Cancel();
    EXPECT_EQ(faltam, QStringList());
}

// Tries each code of four banks with four remembered codes and two screen states: 49 codes x 4 x 2
// = 392 rounds. Both the screen rule and the clearing rule of the bank are checked in each round.
TEST_F(NomesJanela, EveryNameOfTheDatabaseListBanksIsAControlOfTheWindow)
{
    struct Banco
    {
        int banco;
        QStringList codigos;
    };
    const Banco bancos[] = {
        {listas_banco::Banrisul, {"01", "03", "05", "10", "41", "43", "45", "20", "30", "31", "11", "16", "17", "18"}},
        {listas_banco::Safra, {"CC", "DOC", "TED", "CHQ", "CAB", "COB"}},
        {listas_banco::Sofisa,
         {"01", "03", "04", "05", "41", "43", "44", "50", "70", "30", "31", "11", "16", "17", "20", "27", "45", "47"}},
        {listas_banco::Sicoob, {"01", "03", "05", "41", "43", "30", "31", "11", "16", "17", "18"}},
    };
    QStringList faltam;
    for (const Banco &b : bancos) {
        // The code handled before matters only to the clearing of a new line's boleto type.
        for (const QString &anterior : {QString(), b.codigos.front(), b.codigos.back(), QStringLiteral("30")}) {
            for (const QString &codigo : b.codigos) {
                // Flips the four screen flags together, two of them inverted, so each flag is seen
                // both on and off without trying all sixteen combinations.
                for (const bool variante : {false, true}) {
                    listas_banco::EstadoTela tela;
                    tela.layoutTributosLinhaDigitavel = variante;
                    tela.chaveDadosBancarios = variante;
                    tela.safraTipoDocumentoTTVazio = !variante;
                    tela.safraOcorrenciaTTVazia = !variante;
                    novaLinha(b.banco, codigo);
                    f("CODIGO_BANCO_FORNECEDOR").setAsInteger(341);
                    const LinhaModalidade linha(q());
                    // Each round hands over its own copy, so whatever the clearing rule does to it
                    // cannot reach the next round.
                    QString lembrada = anterior;
                    const QString origem = QStringLiteral("%1").arg(b.banco);
                    switch (b.banco) {
                    case listas_banco::Banrisul:
                        // The screen rule comes first and sees the line as it was just filled; the
                        // clearing rule then works on the same line.
                        confere(faltam, origem, listas_banco::ConfiguraTelaBanrisul(linha, tela));
                        confere(faltam, origem, listas_banco::LimpaCamposBanrisul(linha, lembrada, tela, QVariant(500)));
                        break;
                    case listas_banco::Safra:
                        confere(faltam, origem, listas_banco::ConfiguraTelaSafra(linha, tela));
                        confere(faltam, origem, listas_banco::LimpaCamposSafra(linha, lembrada));
                        break;
                    case listas_banco::Sofisa:
                        confere(faltam, origem, listas_banco::ConfiguraTelaSofisa(linha, tela));
                        confere(faltam, origem, listas_banco::LimpaCamposSofisa(linha, lembrada));
                        break;
                    // Stands for Sicoob. A bank added to the table above needs its own case, or it
                    // would be checked against the Sicoob rules.
                    default:
                        confere(faltam, origem, listas_banco::ConfiguraTelaSicoob(linha, tela));
                        confere(faltam, origem, listas_banco::LimpaCamposSicoob(linha, lembrada));
                        break;
                    }
                }
            }
        }
    }
    q().Cancel();
    // The origin is just the bank number, so one missing name turns up again in many rounds; this
    // leaves it once per bank.
    faltam.removeDuplicates();
    EXPECT_EQ(faltam, QStringList());
}

// These names come from tables and not from effects, so the tables are read directly: boleto
// pages, collection pages, the reader's lamps, and the field that a scan goes to.
TEST_F(NomesJanela, BoletoCollectionAndReaderNamesAreControlsOfTheWindow)
{
    QStringList faltam;
    for (const PaginaBoleto &p : PaginasBoleto()) {
        const QString origem = QStringLiteral("boleto %1").arg(p.banco);
        // Pointers to the members let one loop cover the names without copying them. A name that
        // the page leaves empty is passed over by falta.
        for (const QString *nome : {&p.editCodigo, &p.grupoLayout, &p.subPagina, &p.editBanco, &p.rotuloBanco,
                                    &p.pesquisaBanco, &p.editTipo, &p.rotuloTipo, &p.pesquisaTipo, &p.rotuloCodigo,
                                    &p.limpaCodigo, &p.editValorGrid, &p.cadastraBancos, &p.gridCampos})
            falta(faltam, origem, *nome);
    }
    for (const PaginaContasTributos &p : PaginasContasTributos()) {
        const QString origem = QStringLiteral("collection %1").arg(p.banco);
        for (const QString *nome : {&p.subPagina, &p.grupoLayout, &p.editCodigo, &p.editVencimento, &p.editValor,
                                    &p.limpaCodigo, &p.limpaBlocos})
            falta(faltam, origem, *nome);
        for (const QString &bloco : p.editBlocos)
            falta(faltam, origem, bloco);
    }
    for (const LampadaLeitor &l : LampadasLeitor()) {
        falta(faltam, QStringLiteral("lamp"), l.lampada);
        falta(faltam, QStringLiteral("lamp"), l.rotulo);
    }
    // A scan goes to an entry field of the bank's page, whatever the code.
    for (const auto &p : TF_Titulo_Pagar_Detalhe_Modalidade::Paginas()) {
        for (const char *codigo : {"01", "11", "30", "31", "CAB"}) {
            // The layout is given for this one page. Bank 237 has two lists in the test above, so
            // the bank number alone does not say which of its pages is meant.
            const QString leiaute = QLatin1String(p.pagina) == QLatin1String("TabBradescoCNAB240")
                                        ? QStringLiteral("CNAB 240")
                                        : QString();
            const QString campo = CampoCodBarLeitor(p.banco, QLatin1String(codigo), leiaute);
            // Stricter than falta: the control must also be an Edit. dynamic_cast turns both a
            // missing control and one of another kind into null, so either is reported.
            if (!dynamic_cast<kv::ui::Edit *>(w().findControl(campo)))
                faltam << QStringLiteral("reader %1/%2: %3").arg(p.banco).arg(QLatin1String(codigo), campo);
        }
    }
    faltam.removeDuplicates();
    EXPECT_EQ(faltam, QStringList());
}

// Pins the data source, the column and the value list of each group. The order of the values is
// part of the check: the same codes 700 and 018 stand in one order for HSBC and in the other, with
// more between and after them, for Santander.
TEST_F(NomesJanela, CreditPageGroupsAreBoundWithTheirValueLists)
{
    struct Caso
    {
        const char *grupo;
        const char *coluna;
        QStringList valores;
    };
    const Caso casos[] = {
        {"rgCamaraCompensacaoHSBC", "CODIGO_COMPENSACAO", {"700", "018"}},
        {"rgCamaraCompensacaoBB", "CODIGO_COMPENSACAO", {"700", "018"}},
        {"rgCamaraCompensacaoReal", "CODIGO_COMPENSACAO", {"700", "018"}},
        {"rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", {"018", "810", "700", "888"}},
        {"cxDBRadioGroup28", "CODIGO_COMPENSACAO", {"700", "018"}},
        {"rgpSofisaCamaraCompensacao", "CODIGO_COMPENSACAO", {"700", "018"}},
        {"rgpSafraCamaraCompensacao", "CODIGO_COMPENSACAO", {"01", "02", "03"}},
        {"rgTipoContaHSBC", "TIPO_CONTA", {"1", "2"}},
        {"AdrockRadioGroup1", "TIPO_CONTA", {"01", "02", "03", "11", "12"}},
        {"rgTipoContaSantander", "TIPO_CONTA", {"CC", "PP"}},
        {"ckb_Banrisul_tipo_conta_pix", "TIPO_CONTA", {"01", "02", "03"}},
        {"rgTipoServicoSantander", "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29"}},
        {"rgTipoServicoBB", "FINALIDADE_DOC", {"20", "30", "50", "60", "70", "75"}},
        {"AdrockRadioGroup5", "TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}},
        {"rgSafraTipoDocumento", "TIPO_DOCUMENTO", {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}},
        {"rgIndicativoFormaPagamentoSicoob", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"}},
        {"rgIndicativoFormaPagamentoSofisa", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"}},
        {"rgSafraCodigoOcorrenciaTT", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03", "04", "05", "06"}},
    };
    for (const Caso &c : casos) {
        auto &g = w().get<kv::ui::DBRadioGroup>(QString::fromLatin1(c.grupo));
        EXPECT_EQ(g.link().DataSource(), &aba->DS_Titulo_Modalidade) << c.grupo;
        EXPECT_EQ(g.link().DataField(), QString::fromLatin1(c.coluna)) << c.grupo;
        EXPECT_EQ(g.Values, c.valores) << c.grupo;
    }
    // The DOC page's finality for a DOC to the same holder is the title's own.
    auto &titulo = w().get<kv::ui::DBRadioGroup>(QStringLiteral("AdrockRadioGroup4"));
    EXPECT_EQ(titulo.link().DataSource(), &aba->DS_Titulo);
    EXPECT_EQ(titulo.link().DataField(), QStringLiteral("FINALIDADE_DOC"));
    EXPECT_EQ(titulo.Values, QStringList({"1", "12"}));
}

// The key is put on a TED line by hand, where it belongs to another form of payment. Clicking the
// group has to leave both key columns null, not just empty the key.
TEST_F(NomesJanela, SafraClearingHouseClickClearsThePixKeyOfAnotherForm)
{
    prepara(422, QString(), QStringLiteral("TED"), false);
    f("TIPO_CHAVE").setAsString(QStringLiteral("01"));
    f("CHAVE_PIX").setAsString(QStringLiteral("+5511999990000"));
    w().c(QStringLiteral("rgpSafraCamaraCompensacao")).Click();
    EXPECT_TRUE(f("TIPO_CHAVE").IsNull());
    EXPECT_TRUE(f("CHAVE_PIX").IsNull());
    q().Cancel();
}

TEST_F(NomesJanela, BancoDoBrasilAndRealPagesShowTheirPersonTypeInARegularFont)
{
    for (const auto &[banco, grupo] : {std::pair{1, "rgTipoPessoaBB"}, std::pair{356, "rgTipoPessoaReal"}}) {
        QWidget *g = w().c(QString::fromLatin1(grupo)).widget();
        // The font is made bold first. Without this, a group that was regular from the start would
        // pass even if prepara did nothing to it.
        QFont negrito = g->font();
        negrito.setBold(true);
        g->setFont(negrito);
        prepara(banco, QString(), QStringLiteral("01"));
        EXPECT_FALSE(g->font().bold()) << grupo;
        q().Cancel();
    }
}

// Whether `layout` or one of its nested layouts holds `w`.
bool seguraWidget(QLayout *layout, QWidget *w)
{
    // Ends the recursion, as item->layout() is null for an item that holds a widget or a spacer.
    // It also makes a container without a layout count as holding nothing, so its children are
    // reported.
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Goes down into nested layouts but not into the layouts of child widgets, which is why
        // the caller starts from the direct parent of each control.
        if (item->widget() == w || seguraWidget(item->layout(), w))
            return true;
    }
    return false;
}

TEST_F(NomesJanela, EveryControlOfThePagesHasAPlaceInItsContainersLayout)
{
    // A control left out of its container's layout sits at the container's corner, over others.
    QStringList soltos;
    for (kv::ui::Control *ctl : w().components()) {
        QWidget *wdg = ctl->widget();
        // Tab sheets are placed by their page control, not by a layout. Controls outside
        // PageControl1 are not part of this check, and those inside it have a parent widget, which
        // the next step relies on.
        if (dynamic_cast<kv::ui::TabSheet *>(ctl) || !w().PageControl1->isAncestorOf(wdg))
            continue;
        if (!seguraWidget(wdg->parentWidget()->layout(), wdg))
            soltos << ctl->Name();
    }
    EXPECT_EQ(soltos, QStringList());
}

// Panel names are built from a role and a bank suffix, such as "pnlFGTS" + "BB", giving 8 x 6 = 48
// panels. Each must hold an edit bound to the column of its role, so a panel with a field of
// another column is reported like an empty one.
TEST_F(NomesJanela, EveryTaxPanelHoldsAFieldOfItsColumn)
{
    const std::pair<const char *, const char *> papeis[] = {
        {"pnlFGTS", "ID_FGTS"},
        {"pnlDataExercicio", "EXERCICIO"},
        {"pnlParcelaTributo", "NUMERO_PARCELA_NOTIFICACAO"},
        {"pnlReceitaTributo", "VALOR_RECEITA_BRUTA_ACUMULADA"},
        {"pnlValorOutrasEntidades", "VALOR_OUTRAS_ENTIDADES"},
        {"pnlIeTributo", "INSCRICAO_ESTADUAL"},
        {"pnlDividaAtivaTributo", "CODIGO_DIVIDA_ATIVA"},
        {"pnlTipoServicoTributo", "FINALIDADE_DOC"},
    };
    QStringList vazios;
    for (const char *banco : {"BB", "Real", "Unb", "Itau", "Santander", "Bradesco"}) {
        for (const auto &[papel, coluna] : papeis) {
            QString painel = QLatin1String(papel) + QLatin1String(banco);
            // This one panel carries no bank suffix in the window, so the built name is replaced
            // before the lookup.
            if (painel == QLatin1String("pnlDataExercicioReal"))
                painel = QStringLiteral("pnlDataExercicio");
            bool achou = false;
            // findChildren searches at any depth, so the edit may sit inside a nested container.
            for (auto *edit : w().c(painel).widget()->findChildren<kv::ui::DBEdit *>())
                achou = achou || edit->link().DataField() == QLatin1String(coluna);
            if (!achou)
                vazios << painel;
        }
    }
    // For these containers no column is fixed; one bound edit of any column is enough.
    for (const char *painel : {"pnlHonorarioItau", "pnlNumReferenciaItau", "pnlHonorarioBradesco",
                               "pnlNumReferenciaBradesco", "pnlParcelaIpvaReal", "TabIpvaSantander", "TabIpvaItau",
                               "TabIpvaReal", "TabIpvaBradeco"})
        if (w().c(QString::fromLatin1(painel)).widget()->findChildren<kv::ui::DBEdit *>().isEmpty())
            vazios << QString::fromLatin1(painel);
    EXPECT_EQ(vazios, QStringList());
}

TEST_F(NomesJanela, ThePagforDocPageCarriesTheAccountItCredits)
{
    // A DOC or TED line shows the DOC page alone: the account must be on it.
    QStringList colunas;
    // Gathers the columns of the bound edits on this page alone, so an account field on another
    // page does not count.
    for (auto *edit : w().c(QStringLiteral("TabSheet_doc")).widget()->findChildren<kv::ui::DBEdit *>())
        colunas << edit->link().DataField();
    for (const char *coluna : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        EXPECT_TRUE(colunas.contains(QLatin1String(coluna))) << coluna;
}

TEST_F(NomesJanela, CreditPagesOfTheListBanksOfferTheBanksFinalitiesAndServiceComplements)
{
    // The row for bank 41 is there to be left out: the list for 637 must show its own entry and
    // nothing else. The rows go in before prepara, as the lists are read right after it.
    exec("INSERT INTO kalvo_fin.finalidade_doc_pagto VALUES (637, '20', 'Pagamento Fornecedor'), (41, '10', 'Outro banco')");
    exec("INSERT INTO kalvo_fin.comp_tipo_servico_pagto VALUES (637, '01', 'Crédito em Conta')");
    exec("INSERT INTO kalvo_fin.finalidade_ted_pagto VALUES (637, '5', 'Pagamento a Fornecedor')");
    prepara(637, QString(), QStringLiteral("01"), false);
    // Reads the texts of a combo box in the order shown, so the comparisons cover both the entries
    // and their number.
    const auto itens = [this](const char *nome) {
        auto &lista = w().get<kv::ui::ComboBox>(QString::fromLatin1(nome));
        QStringList r;
        for (int i = 0; i < lista.count(); ++i)
            r << lista.itemText(i);
        return r;
    };
    EXPECT_EQ(itens("cmbFinalidadeDocSofisa"), QStringList{"Pagamento Fornecedor"});
    EXPECT_EQ(itens("cmbCompTipoServicoSofisa"), QStringList{"Crédito em Conta"});
    EXPECT_EQ(itens("cmbFinalidadeTedSofisa"), QStringList{"Pagamento a Fornecedor"});
    // Choosing an entry writes its code into the line.
    w().get<kv::ui::ComboBox>(QStringLiteral("cmbFinalidadeTedSofisa")).SetItemIndex(0);
    // The code is checked after the combo box is left, as a user would do it: the entry shows
    // "Pagamento a Fornecedor", but the line must receive its code "5".
    w().c(QStringLiteral("cmbFinalidadeTedSofisa")).DoExit();
    EXPECT_EQ(f("FINALIDADE_TED").AsString(), QStringLiteral("5"));
    q().Cancel();
}

// Exactly one: a second button fails as much as a missing one.
TEST_F(NomesJanela, TheDdaPageHasOneBankLookUp)
{
    EXPECT_EQ(w().c(QStringLiteral("TabDDA")).widget()->findChildren<kv::ui::SpeedButton *>().size(), 1);
}

// The counterpart to the tests above: applying an effect with an unknown control throws instead of
// passing it over. The two AcaoConhecida checks show that the question confere asks can be
// answered both ways.
TEST_F(NomesJanela, AnEffectNamingAControlTheWindowLacksFails)
{
    EfeitoLista e;
    const char *nome = "pnlQueNaoExiste";
    e.ajustes.push_back({nome, AjusteControle::Visivel, true});
    EXPECT_THROW(AplicaEfeito(w(), e, [](const QString &) {}), kv::Error);
    EXPECT_FALSE(w().AcaoConhecida(QStringLiteral("edtQueNaoExisteExit")));
    EXPECT_TRUE(w().AcaoConhecida(QStringLiteral("DBEdit6Exit")));
}

} // namespace
