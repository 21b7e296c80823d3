// The screen set-up of the modality window: for each bank page, a table from the modality code
// to the sub-page, panels, captions and enabled items the code needs, followed by the settings
// every code of that bank gets; then the payee and payer defaults of every line.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "payables/ModalidadesTitulo.h"
#include "platform/db/Field.h"

#include <functional>
#include <vector>

using namespace kv::ui;
using kv::db::DataSetState;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// One setting of a table row, applied in the row's order.
struct Acao
{
    // The kind decides which members count: `valor` for Aba, Visivel and Habilitado, `texto` for
    // So and Legenda, `funcao` for Funcao. `nome` is a control of the window in all kinds but
    // Funcao.
    enum Tipo { So, Ativa, Aba, Visivel, Habilitado, Legenda, Funcao } tipo;
    QString nome;
    bool valor = true;
    QString texto;
    std::function<void(Janela &)> funcao;
};

struct Regra
{
    // The modality codes that share these actions. A code should stand in one row of a table,
    // because aplicaTabela stops at the first row that has it.
    QStringList codigos;
    std::vector<Acao> acoes;
};

// The sub-page made active, its tab shown and every other tab of its control hidden.
Acao so(const QString &aba, const QString &legenda = {})
{
    // A caption that is left out arrives as a null text, which aplica takes as "keep the tab's
    // present caption".
    return {Acao::So, aba, true, legenda, {}};
}
// The sub-page made active (its tab shown), the others left alone.
Acao ativa(const QString &aba)
{
    return {Acao::Ativa, aba, true, {}, {}};
}
Acao aba(const QString &nome, bool visivel)
{
    // Handled exactly like vis: it shows or hides the tab without making it active and without
    // touching its siblings.
    return {Acao::Aba, nome, visivel, {}, {}};
}
Acao vis(const QString &nome, bool visivel)
{
    return {Acao::Visivel, nome, visivel, {}, {}};
}
Acao hab(const QString &nome, bool habilitado)
{
    return {Acao::Habilitado, nome, habilitado, {}, {}};
}
Acao leg(const QString &nome, const QString &legenda)
{
    return {Acao::Legenda, nome, true, legenda, {}};
}
Acao fn(std::function<void(Janela &)> f)
{
    // The functions may capture locals of ConfiguraTela by reference, because the tables are
    // locals too and are applied before it returns. A table that outlived the call would hold
    // dangling references.
    return {Acao::Funcao, {}, true, {}, std::move(f)};
}
Acao grade()
{
    // Placed last in the rows that use it, so the field grid is rebuilt after the boleto tab has
    // been chosen.
    return fn([](Janela &j) { j.MontaGridCamposBoleto(); });
}

enum : signed char { M = -1, O = 0, S = 1 }; // keep, hide, show

// The tax sub-page's panels: FGTS, date, installment, revenue, other entities, state
// registration, active debt, service type.
void tributo(std::vector<Acao> &acoes, const QString &s, std::initializer_list<signed char> estados)
{
    // The order of these names is the order of the state lists in the tables. The "Real" page is
    // the exception: its date panel has no suffix.
    const QString nomes[] = {
        "pnlFGTS" + s, s == QLatin1String("Real") ? QStringLiteral("pnlDataExercicio") : "pnlDataExercicio" + s,
        "pnlParcelaTributo" + s, "pnlReceitaTributo" + s, "pnlValorOutrasEntidades" + s, "pnlIeTributo" + s,
        "pnlDividaAtivaTributo" + s, "pnlTipoServicoTributo" + s,
    };
    int i = 0;
    // With the suffix BB, {O, S, O, O, S, O, O, O} shows pnlDataExercicioBB and
    // pnlValorOutrasEntidadesBB and hides the other six panels. A list must not have more than
    // eight states, as the names end there.
    for (signed char e : estados) {
        if (e != M)
            acoes.push_back(vis(nomes[i], e == S));
        // Counts the states marked M too; otherwise a skipped panel would shift all later states
        // by one name.
        ++i;
    }
}

std::vector<Acao> junta(std::vector<Acao> a, std::initializer_list<signed char> estados, const QString &s,
                        std::vector<Acao> depois = {})
{
    // The tax panels come after the actions of `a` and before those of `depois`, so a setting in
    // `depois` has the last word on a control named twice.
    tributo(a, s, estados);
    for (auto &x : depois)
        a.push_back(std::move(x));
    return a;
}

void aplica(Janela &j, const Acao &a)
{
    switch (a.tipo) {
    case Acao::So: {
        auto &pagina = j.get<TabSheet>(a.nome);
        // The siblings are hidden first, then the page is shown and made active. A row that wants
        // a second tab must therefore list it after `so`, or it would be hidden again here.
        for (TabSheet *outra : pagina.pageControl()->Pages())
            if (outra != &pagina)
                outra->SetVisible(false);
        pagina.SetVisible(true);
        pagina.pageControl()->SetActivePage(&pagina);
        // Tests for null rather than empty: a missing caption keeps the tab's text, while an empty
        // text that is not null would blank it.
        if (!a.texto.isNull())
            pagina.SetCaption(a.texto);
        break;
    }
    case Acao::Ativa: {
        auto &pagina = j.get<TabSheet>(a.nome);
        pagina.SetVisible(true);
        pagina.pageControl()->SetActivePage(&pagina);
        break;
    }
    case Acao::Aba:
    case Acao::Visivel: j.c(a.nome).SetVisible(a.valor); break;
    case Acao::Habilitado: j.c(a.nome).SetEnabled(a.valor); break;
    case Acao::Legenda: j.c(a.nome).SetCaption(a.texto); break;
    case Acao::Funcao: a.funcao(j); break;
    }
}

void aplicaTabela(Janela &j, const std::vector<Regra> &tabela, const QString &codigo)
{
    // The first row with the code is applied from left to right and ends the search. A code
    // without a row changes nothing, so the page keeps what an earlier call set, apart from the
    // settings that follow the table.
    for (const Regra &r : tabela) {
        if (!r.codigos.contains(codigo))
            continue;
        for (const Acao &a : r.acoes)
            aplica(j, a);
        return;
    }
}

// The choice-group items enabled by code: item index and the codes that enable it.
void itensPorCodigo(Janela &j, const QString &grupo, const std::vector<std::pair<int, QStringList>> &itens,
                    const QString &codigo)
{
    auto &g = j.get<RadioGroup>(grupo);
    // Sets each listed item on or off, so choices left by the former code are undone; items not
    // listed stay as they are. With an empty code all the listed items go off.
    for (const auto &[indice, codigos] : itens)
        g.SetItemEnabled(indice, codigos.contains(codigo));
    g.update();
}

bool editando(const kv::db::DataSet &q)
{
    // The two states in which a field of the row may be written. Code that fills in defaults asks
    // this first, so that merely showing a line does not try to change it.
    return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert;
}

bool vazio(const kv::db::Field &f)
{
    // A null and an empty text both count as "not filled in", which is when a default may be put.
    return f.IsNull() || f.AsString().isEmpty();
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTela()
{
    kv::db::Query &q = m_aba.Q_Titulo_Modalidade;
    // The code, the bank and the FGTS flag all come from the current row, so with the query closed
    // there is nothing to set up. The tables below are built anew on each call because they hold
    // values of that row.
    if (!q.Active())
        return;
    kv::db::DataSet *titulo = m_aba.titulo();
    const QString cod = modalidade();
    const int banco = bancoModalidade();
    const bool fgts = campo("PAGAMENTO_FGTS").AsInteger() == 1;
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    // True when the line's code is one of those given. Codes are texts, so "01" and "1" differ.
    auto em = [&](std::initializer_list<const char *> codigos) {
        for (const char *x : codigos)
            if (cod == QLatin1String(x))
                return true;
        return false;
    };
    // Drops the write when the row is not being edited. The table actions can thus run on a line
    // that is only displayed: the screen follows the code and the data stay as they are.
    auto escreve = [&](const char *nome, const QString &valor) {
        if (editando(q))
            campo(nome).setAsString(valor);
    };

    // 1.
    c(QStringLiteral("TabPix")).SetVisible(false);
    // Hidden for all banks at the start. Santander's branch may show this panel again at its end,
    // and Bradesco's codes 45 and 47 show TabPix again, so this reset has to come before the
    // branches.
    c(QStringLiteral("pnlObservacao")).SetVisible(false);

    // 2. The page of the line's bank.
    auto fav = [](const QString &s, bool v) { return vis("pnlFavorecido" + s, v); };
    auto dados = [](const QString &s, bool v) { return vis("pnlDadosFavorecido" + s, v); };
    // Takes `escreve` by reference and the flag by value. FINALIDADE_DOC becomes "98" unless the
    // line pays FGTS, in which case it is left alone.
    auto finalidade98SemFgts = fn([&escreve, fgts](Janela &) {
        if (!fgts)
            escreve("FINALIDADE_DOC", QStringLiteral("98"));
    });

    if (banco == 1) {
        const QString s = QStringLiteral("BB");
        // In the row of code 11 the order matters: `so` hides all tabs but the boleto one, and
        // `aba` then shows TabTributoBB again for a line that pays FGTS. The FGTS panel follows
        // the same flag. The other tax rows differ in their panels and in the date format that the
        // caption asks for.
        const std::vector<Regra> tabela = {
            {{"01", "02", "03", "04", "05", "10"}, {so("TabCreditoCCBB"), fav(s, true), dados(s, true)}},
            {{"30", "31"}, {so("TabDupBancariaBB"), fav(s, true), dados(s, true), grade()}},
            {{"11"},
             junta({so("TabDupBancariaBB"), aba("TabTributoBB", fgts), fav(s, true), dados(s, false)},
                   {fgts ? S : O, O, O, O, O, O, O, O}, s, {finalidade98SemFgts, grade()})},
            {{"16"}, junta({so("TabTributoBB"), fav(s, false), dados(s, false)}, {O, S, O, O, S, O, O, O}, s,
                           {leg("lblExercicioBB", "Exercício (DDMMAAAA)")})},
            {{"17"}, junta({so("TabTributoBB"), fav(s, false), dados(s, false)}, {O, S, O, O, S, O, O, O}, s,
                           {leg("lblExercicioBB", "Exercício (MMAAAA)")})},
            {{"18"}, junta({so("TabTributoBB"), fav(s, false), dados(s, false)}, {O, S, O, S, S, O, O, O}, s,
                           {leg("lblExercicioBB", "Exercício (MMAAAA)")})},
            {{"21"}, junta({so("TabTributoBB"), fav(s, false), dados(s, false)}, {O, S, O, O, O, S, O, O}, s,
                           {leg("lblExercicioBB", "Exercício (MMAAAA) / N° Parcela")})},
            {{"22", "23", "24"}, junta({so("TabTributoBB"), fav(s, false), dados(s, false)},
                                       {O, S, S, O, S, S, S, O}, s, {leg("lblExercicioBB", "Exercício (MMAAAA)")})},
        };
        aplicaTabela(*this, tabela, cod);
        // From here on the settings hold for any code of the bank, with or without a row. Code 10
        // loses the supplier-bank edit; SetaModalidadeBB empties the same field when that code is
        // chosen.
        c(QStringLiteral("dbeCodBancoForn")).SetEnabled(cod != QLatin1String("10"));
        // Codes 02 and 10 take no account, so the agency and account edits are disabled; for the
        // remaining codes they are enabled again, which undoes an earlier choice.
        for (const char *nome : {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"})
            c(QString::fromLatin1(nome)).SetEnabled(!em({"02", "10"}));
        get<RadioGroup>(QStringLiteral("rgTipoServicoBB")).SetItemEnabled(0, cod != QLatin1String("05"));
        c(QStringLiteral("rgTipoServicoDupBB")).SetEnabled(!em({"30", "31"}));
        c(QStringLiteral("pnlTipoServPagBB")).SetVisible(cod != QLatin1String("04"));
        c(QStringLiteral("ckPagFGTSBB")).SetVisible(cod == QLatin1String("11"));
    } else if (banco == 33) {
        const QString s = QStringLiteral("Santander");
        // The tab takes the text of the chosen payment form as its caption. If the combo shows
        // nothing, the line's DESCRICAO_MODALIDADE is used instead.
        QString legenda = get<DBComboBox>(QStringLiteral("dbFormaLancamentoSantander")).Text();
        if (legenda.isEmpty())
            legenda = texto("DESCRICAO_MODALIDADE");
        PageControl1->SetActivePage(&get<TabSheet>(QStringLiteral("TabSantander")));
        const QString tributoLegenda = QStringLiteral("Tributos e Impostos SEM código de barras - ") + legenda;
        // Builds the credit rows. With fgtsOculto false the FGTS panel is not mentioned at all, so
        // it keeps its state instead of being shown. The account-type and clearing-house panels
        // are shown together, for code 03 alone.
        auto credito = [&](bool fgtsOculto, bool contaECamara) {
            std::vector<Acao> a = {so("TabCreditoCCSantander", legenda), fav(s, true), dados(s, true)};
            if (fgtsOculto)
                a.push_back(vis("pnlFGTSSantander", false));
            a.push_back(vis("pnlTipoContaSantander", contaECamara));
            a.push_back(vis("pnlCamaraCompensacaoSantander", contaECamara));
            a.push_back(vis("pnlTipoServicoSantander", true));
            return a;
        };
        const QString ddmm = QStringLiteral("Exercício (\"DDMMAAAA\")");
        const QString mm = QStringLiteral("Exercício (\"MMAAAA\")");
        // Code 11 writes "98" to FINALIDADE_DOC whatever the FGTS flag says, unlike the same code
        // of banks 1 and 356. Codes 16 and 17 share their panels, but the reference edit is
        // enabled for 16 and disabled for 17.
        const std::vector<Regra> tabela = {
            {{"01", "05", "10"}, credito(true, false)},
            {{"03"}, credito(true, true)},
            {{"20", "35"}, credito(false, false)},
            {{"30", "31"}, {so("TabDupBancariaSantander", legenda), fav(s, true), dados(s, true), grade()}},
            {{"11"},
             {so("TabContasTributosComCodigoBarrasSantander", legenda), fav(s, true), dados(s, true),
              fn([](Janela &j) { j.ConfiguraContasTributos(QStringLiteral("B")); }),
              fn([&escreve](Janela &) { escreve("FINALIDADE_DOC", QStringLiteral("98")); }), grade()}},
            {{"16"}, junta({so("TabTributoSantander", tributoLegenda), fav(s, false), dados(s, false)},
                           {O, S, O, O, S, O, O, S}, s,
                           {leg("lblExercicioSantander", ddmm), hab("lblReferenciaTributoSantander", true),
                            hab("dbeReferenciaTributoSantander", true)})},
            {{"17"}, junta({so("TabTributoSantander", tributoLegenda), fav(s, false), dados(s, false)},
                           {O, S, O, O, S, O, O, S}, s,
                           {leg("lblExercicioSantander", mm), hab("lblReferenciaTributoSantander", false),
                            hab("dbeReferenciaTributoSantander", false)})},
            {{"18"}, junta({so("TabTributoSantander", tributoLegenda), fav(s, false), dados(s, false)},
                           {O, S, O, S, S, O, O, S}, s, {leg("lblExercicioSantander", ddmm)})},
            {{"22", "23", "24"}, junta({so("TabTributoSantander", tributoLegenda), fav(s, false), dados(s, false)},
                                       {O, S, S, O, O, S, S, S}, s, {leg("lblExercicioSantander", mm)})},
            {{"25", "26", "27"}, {so("TabIpvaSantander", tributoLegenda), fav(s, false), dados(s, false)}},
        };
        aplicaTabela(*this, tabela, cod);
        // No title, or a title whose CODIGO_FAVORECIDO is 0, counts as having no payee.
        const bool semFavorecido =
            !titulo || titulo->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() == 0;
        // The bank can be changed just when nothing else fixes it: code 01 excludes it, and so
        // does a title with a payee, whose bank padroesFavorecido copies into a new line.
        const bool bancoLivre = cod != QLatin1String("01") && semFavorecido;
        c(QStringLiteral("dbeCodBancoFornSantander")).SetEnabled(bancoLivre);
        c(QStringLiteral("psqBancoSantander1")).SetEnabled(bancoLivre);
        // Has to follow the reset at the top of the method, which hid this panel. Code 35 has a
        // credit row but is not in this list, so the panel stays hidden for it.
        c(QStringLiteral("pnlObservacao")).SetVisible(em({"01", "03", "05", "10", "20"}));
    } else if (banco == 341) {
        const QString s = QStringLiteral("Itau");
        // `ativa` leaves sibling tabs alone, so this list hides three of them by name. Codes 16,
        // 17, 18 and 22 share the list, and the conditions inside it are worked out from the
        // present code.
        std::vector<Acao> impostos = {ativa("TabTributoItau"), aba("TabDupBancariaItau", false),
                                      aba("TabIpvaItau", false), aba("tbPIX", false), fav(s, true), dados(s, false)};
        // For code 18 this shows the date, revenue, other-entities and service-type panels and
        // hides installment, state registration and active debt. For code 22 it shows all of these
        // but revenue and other entities. The FGTS panel is marked M and not touched.
        tributo(impostos, s,
                {M, S, em({"22"}) ? S : O, em({"18"}) ? S : O, em({"16", "17", "18"}) ? S : O, em({"22"}) ? S : O,
                 em({"22"}) ? S : O, S});
        impostos.push_back(vis("pnlHonorarioItau", em({"22"})));
        impostos.push_back(vis("pnlCodigoPagamento", em({"16"})));
        impostos.push_back(vis("pnlNumReferenciaItau", em({"16"})));
        // Codes 16 and 18 ask for a full date; 17 and 22 ask for month and year.
        impostos.push_back(leg("lblExercicioItau", em({"16", "18"}) ? QStringLiteral("Exercício (DDMMAAAA)")
                                                                    : QStringLiteral("Exercício (MMAAAA)")));
        // The two Pix codes are mirror images: 47 enables the QR-code text and disables the key
        // with its type, 45 does the opposite. The radio group is bound to data, so it is moved to
        // item 2 just while MainTable is being edited.
        auto pix = [&](bool qrcode) {
            return std::vector<Acao>{
                aba("tbPIX", true), aba("TabDupBancariaItau", false), aba("TabTributoItau", false),
                aba("TabIpvaItau", false), hab("memoQRCode", qrcode), hab("cxTipoChave", !qrcode),
                hab("memoChave", !qrcode), fn([&escreve](Janela &j) {
                    if (editando(*j.MainTable))
                        j.get<DBRadioGroup>(QStringLiteral("cxDBRG_itau_pix")).SetItemIndex(2);
                    escreve("FINALIDADE_DOC", QStringLiteral("20"));
                })};
        };
        // The payer panel is decided inside the row: codes 30 and 31 show it, while 13, 19 and 28
        // share the row and hide it.
        const std::vector<Regra> tabela = {
            {{"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"},
             {so("TabCreditoCCItau"), fav(s, true), dados(s, true)}},
            {{"13", "19", "28", "30", "31"},
             {so("TabDupBancariaItau"), fav(s, true), dados(s, true), vis("pnlPagadorItau", em({"30", "31"})),
              grade()}},
            {{"16", "17", "18", "22"}, impostos},
            {{"25", "27"}, {so("TabIpvaItau"), fav(s, true), dados(s, false)}},
            {{"45"}, pix(false)},
            {{"47"}, pix(true)},
        };
        aplicaTabela(*this, tabela, cod);
        // The labels are switched with their edits, so a disabled field also looks disabled. Codes
        // 02 and 10 are the two without an account.
        for (const char *nome : {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
                                 "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"})
            c(QString::fromLatin1(nome)).SetEnabled(!em({"02", "10"}));
        const QStringList credito = {"01", "02", "03", "10", "41"};
        const QStringList fornecedores = {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"};
        // Reads by item: code 60 stands in the list of item 4 alone, so the other eight are
        // disabled. Code 01 enables all but item 3, which belongs to the taxes.
        itensPorCodigo(*this, QStringLiteral("rgTipoServicoItau"),
                       {{0, {"01", "02", "03", "05", "10", "41"}},
                        {1, credito},
                        {2, fornecedores},
                        {3, {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}},
                        {4, {"01", "02", "03", "10", "41", "60"}},
                        {5, {"01", "02", "03", "05", "10", "41"}},
                        {6, credito},
                        {7, credito},
                        {8, fornecedores}},
                       cod);
        // Codes 30 and 31 enable items 0 and 1; 19 and 28 enable item 2 alone.
        itensPorCodigo(*this, QStringLiteral("rgTipoServicoDupItau"),
                       {{0, {"13", "30", "31"}}, {1, {"13", "30", "31"}}, {2, {"19", "28"}}}, cod);
    } else if (banco == 356) {
        const QString s = QStringLiteral("Real");
        const QString ddmm = QStringLiteral("Exercício (\"DDMMAAAA\")");
        const QString mm = QStringLiteral("Exercício (\"MMAAAA\")");
        // Some names on this page have no suffix (pnlDataExercicio, lblExercicio,
        // lblReferenciaTributo), so they are written out and cannot be built from `s`. Code 19
        // shows just the service-type panel of the eight.
        const std::vector<Regra> tabela = {
            {{"01", "02", "03", "10"},
             {so("TabCreditoCCReal"), fav(s, true), dados(s, true), vis("pnlDataExercicio", false),
              vis("pnlFGTSReal", false)}},
            {{"20", "41", "43"}, {so("TabCreditoCCReal"), fav(s, true), dados(s, true)}},
            {{"30", "31"}, {so("TabDupBancariaReal"), fav(s, true), dados(s, true), grade()}},
            {{"11"},
             junta({so("TabDupBancariaReal"), aba("TabTributoReal", fgts), fav(s, true), dados(s, false)},
                   {fgts ? S : O, O, O, O, O, O, O, O}, s, {finalidade98SemFgts, grade()})},
            {{"16"}, junta({so("TabTributoReal"), fav(s, false), dados(s, false)}, {O, S, O, O, S, O, O, S}, s,
                           {leg("lblExercicio", ddmm), hab("lblReferenciaTributo", true),
                            hab("dbeReferenciaTributo", true)})},
            {{"17"}, junta({so("TabTributoReal"), fav(s, false), dados(s, false)}, {O, S, O, O, S, O, O, S}, s,
                           {leg("lblExercicio", mm), hab("lblReferenciaTributo", false),
                            hab("dbeReferenciaTributo", false)})},
            {{"18"}, junta({so("TabTributoReal"), fav(s, false), dados(s, false)}, {O, S, O, S, S, O, O, S}, s,
                           {leg("lblExercicio", ddmm)})},
            {{"19"}, junta({so("TabTributoReal"), fav(s, false), dados(s, false)}, {O, O, O, O, O, O, O, S}, s)},
            {{"22", "23", "24"}, junta({so("TabTributoReal"), fav(s, false), dados(s, false)},
                                       {O, S, S, O, O, S, S, S}, s, {leg("lblExercicio", mm)})},
            {{"25", "26", "27"}, {so("TabIpvaReal"), fav(s, false), dados(s, false)}},
        };
        aplicaTabela(*this, tabela, cod);
        // Runs after the table, so it also applies when the vehicle-tax tab is not the one shown.
        // Code 27 is the one that hides the installment panel.
        c(QStringLiteral("pnlParcelaIpvaReal")).SetVisible(cod != QLatin1String("27"));
        c(QStringLiteral("dbeCodBancoFornReal")).SetEnabled(cod != QLatin1String("01"));
        c(QStringLiteral("psqBancoReal1")).SetEnabled(cod != QLatin1String("01"));
        c(QStringLiteral("dbCcFornReal")).SetEnabled(!em({"02", "10"}));
        c(QStringLiteral("dbDigCcFornReal")).SetEnabled(!em({"02", "10"}));
        c(QStringLiteral("rgTipoServicoDupReal")).SetEnabled(!em({"30", "31"}));
        c(QStringLiteral("ckPagFGTSReal")).SetVisible(cod == QLatin1String("11"));
    } else if (banco == 409) {
        const QString s = QStringLiteral("Unb");
        // The three tax codes differ in four points, which are the arguments: revenue panel,
        // reference edit, document-type panel and date caption. Code 05 takes revenue without a
        // reference; 06 and 07 take a reference without revenue, and 07 adds the document type.
        auto imposto = [&](bool receita, bool referencia, bool tipoDocumento, const char *legenda) {
            return junta({so("TabTributoUnb"), fav(s, true), dados(s, false)},
                         {O, S, O, receita ? S : O, S, O, O, S}, s,
                         {vis("pnlTipoDocumentoTribUnb", tipoDocumento), leg("lblExercicioUnb", legenda),
                          hab("lblReferenciaTributoUnb", referencia), hab("dbeReferenciaTributoUnb", referencia)});
        };
        const std::vector<Regra> tabela = {
            {{"01", "02", "03", "04"}, {so("TabCreditoCCUnb"), fav(s, true), dados(s, true)}},
            {{"30", "31"}, {so("TabDupBancariaUnb"), fav(s, true), dados(s, true), grade()}},
            {{"05"}, imposto(true, false, false, "Exercício (AAAAMMDD)")},
            {{"06"}, imposto(false, true, false, "Exercício (AAAAMMDD)")},
            {{"07"}, imposto(false, true, true, "Exercício (AAAAMM)")},
        };
        aplicaTabela(*this, tabela, cod);
        // Set again outside the table, so the panel is also hidden for codes that have no tax row,
        // such as 01.
        c(QStringLiteral("pnlReceitaTributoUnb")).SetVisible(cod == QLatin1String("05"));
        c(QStringLiteral("psqCodPagGPSUnb")).SetVisible(cod == QLatin1String("07"));
        get<RadioGroup>(QStringLiteral("rgCamaraCompensacaoUnb")).SetItemEnabled(2, cod == QLatin1String("01"));
        // Items 0 to 3 belong to codes 01 and 02. Items 4 and 5 belong to code 04 and are also
        // enabled while the line has no code yet.
        auto &servico = get<RadioGroup>(QStringLiteral("rgTipoServicoUnb"));
        for (int i = 0; i < 4; ++i)
            servico.SetItemEnabled(i, em({"01", "02"}));
        for (int i = 4; i < 6; ++i)
            servico.SetItemEnabled(i, cod == QLatin1String("04") || cod.isEmpty());
    } else if (banco == 237 && !cnab240) {
        // The captions are UTF-8 literals with accents, so they are converted with fromUtf8; the
        // control names are plain ASCII.
        auto legenda = [](const char *pagina, const char *texto) {
            return leg(QString::fromLatin1(pagina), QString::fromUtf8(texto));
        };
        // The bank's own page for layouts other than CNAB 240. Code 31 hides the other four tabs
        // by name and shows TabSheet_terceiro without making it active, whereas the other rows use
        // `so`, which does both.
        const std::vector<Regra> tabela = {
            {{"01"},
             {so("TabSheet_cc"), legenda("TabSheet_cc", "Crédito em Conta Corrente"), fn([](Janela &j) {
                  // A default for a new line alone: when a stored line is opened or edited, its
                  // TIPO_DOCUMENTO stays as it was saved.
                  if (j.MainTable->State() == DataSetState::Insert)
                      j.MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).setAsString(QStringLiteral("05"));
              })}},
            {{"02"}, {vis("PageControl2", true), so("TabSheet_ChequeOp")}},
            {{"03"},
             {vis("PageControl2", true), so("TabSheet_doc"),
              legenda("TabSheet_doc", "DOC - Documento de Ordem de Crédito")}},
            {{"05"},
             {vis("PageControl2", true), so("TabSheet_cc"), legenda("TabSheet_cc", "Crédito em Conta Corrente Real Time")}},
            {{"07"},
             {vis("PageControl2", true), so("TabSheet_doc"), legenda("TabSheet_doc", "TED CIP"), fn([](Janela &j) {
                  // Also limited to a new line, so a CAMPO_LIVRE chosen earlier is not overwritten
                  // when the page is set up again.
                  if (j.MainTable->State() == DataSetState::Insert)
                      j.MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE")).setAsString(QStringLiteral("C"));
              })}},
            {{"08"}, {vis("PageControl2", true), so("TabSheet_doc"), legenda("TabSheet_doc", "TED STR")}},
            {{"31"},
             {vis("PageControl2", true), aba("TabSheet_cc", false), aba("TabSheet_doc", false),
              aba("TabSheet_ChequeOp", false), aba("TabDDA", false), aba("TabSheet_terceiro", true)}},
            {{"30"},
             {vis("PageControl2", true), so("TabDDA"), legenda("TabDDA", "Rastreamento de Titulos (DDA)"),
              fn([](Janela &j) {
                  const kv::db::Field &f = j.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                  // The panel is for a supplier bank that is known and is not 237: with 341 it is
                  // shown, with 237 or an empty field it is hidden. The empty test comes first so
                  // that a blank is not read as a number.
                  j.c(QStringLiteral("Panel14")).SetVisible(!vazio(f) && f.AsInteger() != 237);
              })}},
        };
        aplicaTabela(*this, tabela, cod);
    } else if (banco == 237) {
        // Reached for bank 237 when the layout is CNAB 240, since the branch above has taken the
        // other layouts. The order of these two conditions must be kept.
        const QString s = QStringLiteral("Bradesco");
        std::vector<Acao> impostos = {so("TabTributoBradesco"), fav(s, true), dados(s, false)};
        // The same states as on the Itaú page: date and service type are shown for all four tax
        // codes, installment, state registration and active debt for 22, revenue for 18, and other
        // entities for 16, 17 and 18.
        tributo(impostos, s,
                {M, S, em({"22"}) ? S : O, em({"18"}) ? S : O, em({"16", "17", "18"}) ? S : O, em({"22"}) ? S : O,
                 em({"22"}) ? S : O, S});
        impostos.push_back(vis("pnlHonorarioBradesco", em({"22"})));
        impostos.push_back(vis("pnlCodigoPagamentoBradesco", em({"16"})));
        impostos.push_back(vis("pnlNumReferenciaBradesco", em({"16"})));
        impostos.push_back(leg("lblExercicioBradesco", em({"16", "18"}) ? QStringLiteral("Exercício (DDMMAAAA)")
                                                                        : QStringLiteral("Exercício (MMAAAA)")));
        // TabPix was hidden at the top of the method; here it is shown and five other tabs are
        // hidden by name. Code 47 enables the QR-code memo and 45 the key and its type. Item 0 and
        // FINALIDADE_DOC "01" are put just while the data are being edited.
        auto pix = [&](bool qrcode) {
            std::vector<Acao> a = {aba("TabPix", true)};
            for (const char *outra : {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco",
                                      "TabIpvaBradeco", "TabContasTributosComCodigoBarras"})
                a.push_back(aba(QString::fromLatin1(outra), false));
            a.push_back(hab("cxDBRG_tipo_chave_pix", !qrcode));
            a.push_back(hab("DBM_chave_pix", !qrcode));
            a.push_back(hab("DBM_pix_qrcode", qrcode));
            a.push_back(fn([&escreve](Janela &j) {
                if (editando(*j.MainTable))
                    j.get<DBRadioGroup>(QStringLiteral("cxDBRG_tipo_do_pagamento")).SetItemIndex(0);
                escreve("FINALIDADE_DOC", QStringLiteral("01"));
            }));
            return a;
        };
        const std::vector<Regra> tabela = {
            {{"01", "02", "03", "04", "05", "10", "41", "43"},
             {so("TabCreditoCCBradesco"), fav(s, true), dados(s, true)}},
            {{"11"},
             {so("TabContasTributosComCodigoBarras"), fav(s, true), dados(s, true),
              fn([](Janela &j) { j.ConfiguraContasTributos(QStringLiteral("B")); })}},
            {{"19", "30", "31"}, {so("TabDupBancariaBradesco"), fav(s, true), dados(s, true), grade()}},
            {{"16", "17", "18", "22"}, impostos},
            {{"25", "27"}, {so("TabIpvaBradeco"), fav(s, true), dados(s, false)}},
            {{"45"}, pix(false)},
            {{"47"}, pix(true)},
        };
        aplicaTabela(*this, tabela, cod);
        // Eight controls, edits and labels alike, are disabled for codes 02 and 10 and enabled for
        // the others.
        for (const char *nome : {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
                                 "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco",
                                 "lblDigContaFornBradesco"})
            c(QString::fromLatin1(nome)).SetEnabled(!em({"02", "10"}));
        const QStringList outros = {"01", "02", "03", "10", "41"};
        // A code in none of the lists turns off all nine items; the Pix codes 45 and 47 are such
        // codes. Code 16 leaves item 3 alone enabled.
        itensPorCodigo(*this, QStringLiteral("rgTipoServicoBradesco"),
                       {{0, {"01", "02", "03", "05", "10", "41"}},
                        {1, outros},
                        {2, {"01", "02", "03", "05", "10", "30", "31", "41", "43"}},
                        {3, {"16", "17", "18", "19", "21", "22", "25", "27"}},
                        {4, {"01", "02", "03", "04", "10", "41"}},
                        {5, {"01", "02", "03", "05", "10", "41"}},
                        {6, outros},
                        {7, outros},
                        {8, {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}}},
                       cod);
        itensPorCodigo(*this, QStringLiteral("rgTipoServicoDupBradesco"),
                       {{0, {"30", "31"}}, {1, {"13", "30", "31"}}, {2, {"19", "28"}}}, cod);
    } else if (banco == 41) {
        // This bank uses no table here: its own method sets up the page and a second one follows
        // for its fields. Banks 422, 637 and 756 keep the same pair in the same order.
        ConfiguraTelaBanrisul();
        LimpaCamposBanrisul();
    } else if (banco == 422) {
        ConfiguraTelaSafra();
        LimpaCamposSafra();
    } else if (banco == 637) {
        ConfiguraTelaSofisa();
        LimpaCamposSofisa();
    } else if (banco == 745) {
        const QString s = QStringLiteral("Ctb");
        // Codes of this bank have three digits, so a two-digit one matches no row and leaves the
        // tabs as they were.
        const std::vector<Regra> tabela = {
            {{"071", "072", "073", "083"}, {so("TabCreditoCCCtb"), fav(s, true), dados(s, true)}},
            {{"081"}, {so("TabDupBancariaCtb"), fav(s, true), dados(s, true), grade()}},
        };
        aplicaTabela(*this, tabela, cod);
        c(QStringLiteral("pnlFilialCCCtb")).SetVisible(cod == QLatin1String("073"));
        // Asks the tab, not the code, so it must come after the table has shown or hidden it. The
        // branch edit's exit handler is then run as if the user had just left it.
        if (c(QStringLiteral("TabCreditoCCCtb")).Visible())
            dbeFilialCitiBankExit();
    } else if (banco == 756) {
        ConfiguraTelaSicoob();
        LimpaCamposSicoob();
    }

    // 3. Payee and payer defaults.
    padroesFavorecido();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::padroesFavorecido()
{
    kv::db::Query &q = m_aba.Q_Titulo_Modalidade;
    kv::db::DataSet *titulo = m_aba.titulo();
    // Writes only into a row that is being edited and that has a title to copy from. It is called
    // at the end of ConfiguraTela because its last steps read which panels the bank's branch has
    // left visible.
    if (!editando(q) || !titulo)
        return;
    // A new line gets all the steps. An edited one gets just the drawer and payer defaults, and
    // those only where the fields are still empty.
    const bool novo = q.State() == DataSetState::Insert;
    // Reads the title's value as a variant, so a null in the title is written to the line as a
    // null and not as an empty text or a zero.
    auto t = [&](const char *nome) { return titulo->FieldByName(QString::fromLatin1(nome)).Value(); };
    auto poe = [&](const char *nome, const QVariant &v) { campo(nome).setValue(v); };

    // 1.
    if (novo && vazio(campo("RAZAO_SOCIAL_FAVORECIDO")))
        poe("RAZAO_SOCIAL_FAVORECIDO", t("RAZAO_SOCIAL_FORNECEDOR"));
    // 2. The paying company is the title's local company.
    Q_EmpresaLocal.Close();
    // The query is closed before the parameter changes and reopened after it; otherwise it would
    // go on showing the company of the title seen before.
    Q_EmpresaLocal.ParamByName(QStringLiteral("codigo_empresa")).setValue(t("CODIGO_EMPRESA_LOCAL"));
    Q_EmpresaLocal.Open();
    // Uses the payee name that step 1 may have just filled in, so the order of the two matters. It
    // also applies to an edited line whose drawer is empty.
    if (vazio(campo("RAZAO_SOCIAL_SACADOR")))
        poe("RAZAO_SOCIAL_SACADOR", campo("RAZAO_SOCIAL_FAVORECIDO").Value());
    // The name decides for all three payer fields: if one is already there, the person type and
    // document stay with it and are not mixed with another company's.
    if (!Q_EmpresaLocal.IsEmpty() && vazio(campo("RAZAO_SOCIAL_PAGADOR"))) {
        poe("RAZAO_SOCIAL_PAGADOR", Q_EmpresaLocal.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        poe("TIPO_PESSOA_PAGADOR", Q_EmpresaLocal.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
        poe("CNPJ_CPF_PAGADOR", Q_EmpresaLocal.FieldByName(QStringLiteral("CGC")).Value());
    }
    // 3.
    if (novo && vazio(campo("CNPJ_CPF_FAVORECIDO"))) {
        // Type and document are copied from the supplier as a pair, and just when a new line has
        // no payee document yet.
        poe("TIPO_PESSOA_FAVORECIDO", t("TIPO_PESSOA_FORNECEDOR"));
        poe("CNPJ_CPF_FAVORECIDO", t("CGC_FORNECEDOR"));
    }
    // 4.
    if (vazio(campo("CNPJ_CPF_SACADOR"))) {
        // Copied before step 5 replaces the payee. On a blank new line of a title with a payee,
        // the drawer is therefore the supplier, while FAVORECIDO becomes the title's payee;
        // swapping the two steps would put the payee in both.
        poe("TIPO_PESSOA_SACADOR", campo("TIPO_PESSOA_FAVORECIDO").Value());
        poe("CNPJ_CPF_SACADOR", campo("CNPJ_CPF_FAVORECIDO").Value());
    }
    // 5. A title with a payee pays the payee's account.
    if (novo && titulo->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() != 0) {
        // Unlike the earlier steps, these writes do not ask whether the field is empty: on a new
        // line the title's payee replaces the name, document, bank and account.
        poe("TIPO_PESSOA_FAVORECIDO", t("TIPO_PESSOA_FAVORECIDO_CCE"));
        poe("CNPJ_CPF_FAVORECIDO", t("CGC_FAVORECIDO"));
        poe("CODIGO_BANCO_FORNECEDOR", t("CODIGO_BANCO_FAVORECIDO_CCE"));
        poe("CODIGO_AGENCIA_FORNECEDOR", t("AGENCIA_FAVORECIDO_CCE"));
        poe("CONTA_CORRENTE_FORNECEDOR", t("CONTA_FAVORECIDO_CCE"));
        poe("DIGITO_AGENCIA_FORNECEDOR", t("DIGITO_AGENCIA_CCE"));
        poe("DIGITO_CONTA_FORNECEDOR", t("DIGITO_CONTA_FAVORECIDO_CCE"));
        poe("RAZAO_SOCIAL_FAVORECIDO", t("RAZAO_FAVORECIDO"));
    }
    // The clearing below is for new lines alone, so opening a stored line for editing never erases
    // data just because a panel is hidden.
    if (!novo)
        return;
    // 6 and 7. What the bank's page hides is not kept on a new line; the panel's own flag
    // counts, whether or not its sub-page is on screen.
    const int banco = bancoModalidade();
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    QString painelNome;
    QString painelDados;
    // An empty name means "do not clear". Banks 341 and 409 name just the document panel, so their
    // payee name is kept, and bank 237 without CNAB 240 clears nothing.
    switch (banco) {
    case 1: painelNome = QStringLiteral("pnlFavorecidoBB"); painelDados = QStringLiteral("pnlDadosFavorecidoBB"); break;
    case 33:
        painelNome = QStringLiteral("pnlFavorecidoSantander");
        painelDados = QStringLiteral("pnlDadosFavorecidoSantander");
        break;
    case 341: painelDados = QStringLiteral("pnlDadosFavorecidoItau"); break;
    case 356:
        painelNome = QStringLiteral("pnlFavorecidoReal");
        painelDados = QStringLiteral("pnlDadosFavorecidoReal");
        break;
    case 409: painelDados = QStringLiteral("pnlDadosFavorecidoUnb"); break;
    case 237:
        if (cnab240) {
            painelNome = QStringLiteral("pnlDadosFavorecidoBradesco");
            painelDados = QStringLiteral("pnlDadosFavorecidoBradesco");
        }
        break;
    // One panel holds for both, so name and document are kept or cleared together.
    case 41: painelNome = painelDados = QStringLiteral("PnlBanrisulFavorecido"); break;
    case 756: painelNome = painelDados = QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"); break;
    default: break;
    }
    // For bank 1 with code 16 the table hides pnlFavorecidoBB, so the name put in step 1 is
    // removed again here. The drawer's copy of it stays.
    if (!painelNome.isEmpty() && !campo("RAZAO_SOCIAL_FAVORECIDO").IsNull() && !c(painelNome).Visible())
        campo("RAZAO_SOCIAL_FAVORECIDO").Clear();
    // The person type goes with the document, as it has no meaning alone. For Itaú code 16 this
    // clears both and leaves the name.
    if (!painelDados.isEmpty() && !campo("CNPJ_CPF_FAVORECIDO").IsNull() && !c(painelDados).Visible()) {
        campo("TIPO_PESSOA_FAVORECIDO").Clear();
        campo("CNPJ_CPF_FAVORECIDO").Clear();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBB()
{
    kv::db::Query &q = m_aba.Q_Titulo_Modalidade;
    // Runs for bank 1 alone, on a row being edited. It turns the position chosen in
    // dbFormaLancamento into a modality code and sets the fields that depend on it.
    if (!q.Active() || !editando(q) || bancoModalidade() != 1)
        return;
    const bool novo = q.State() == DataSetState::Insert;
    // Cleared on any change of payment form, even when the position turns out to be invalid below,
    // because the reference belongs to the former choice.
    campo("CODIGO_PARAMETRO_PAG_INSS").Clear();
    campo("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
    if (novo) {
        // Starting values for a new line; the switch below may replace "20", for example with "98"
        // for a tax.
        campo("TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("F"));
        campo("FINALIDADE_DOC").setAsString(QStringLiteral("20"));
    }
    const int item = dbFormaLancamento->ItemIndex();
    // The order must be that of the combo's items, because the position is the only link between
    // them: 0 is "01", 5 is "10" and 11 is "18". An item added to the combo needs its code at the
    // same place here.
    const QStringList &lista = [] {
        static QStringList codigos;
        if (codigos.isEmpty())
            for (const char *x : {"01", "02", "03", "04", "05", "10", "30", "31", "11", "16", "17", "18", "21", "22",
                                  "23", "24"})
                codigos << QString::fromLatin1(x);
        return codigos;
    }();
    // With nothing selected the position is -1; the line then keeps its modality.
    if (item < 0 || item >= lista.size())
        return;
    campo("MODALIDADE_PAGAMENTO").setAsString(lista.at(item));
    auto semContribuinte = [&] {
        campo("TIPO_CONTRIBUINTE").Clear();
        campo("ID_CONTRIBUINTE").Clear();
    };
    // The cases are positions in the list above and not modality codes: case 3 is code "04" and
    // case 5 is code "10".
    switch (item) {
    case 0:
        // Code 01 fixes the supplier bank to 1, whatever was there before.
        campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
        semContribuinte();
        break;
    case 1:
        // Code 02 has no account, so its number and digit are emptied; the page disables the same
        // edits. The agency fields are kept.
        campo("CONTA_CORRENTE_FORNECEDOR").Clear();
        campo("DIGITO_CONTA_FORNECEDOR").Clear();
        semContribuinte();
        break;
    case 2: semContribuinte(); break;
    case 3:
        // Not limited to a new line: choosing code 04 replaces the purpose of an edited line as
        // well.
        campo("FINALIDADE_DOC").setAsString(QStringLiteral("30"));
        semContribuinte();
        break;
    case 4:
        if (novo)
            campo("FINALIDADE_DOC").setAsString(QStringLiteral("20"));
        break;
    case 5:
        // Code 10 uses neither bank nor account, so everything that names one is emptied and no
        // earlier supplier account stays behind the disabled edits.
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            campo(nome).Clear();
        break;
    case 11:
        // Position 11 is code "18", the one bank 1 code whose page shows the revenue panel. A new
        // line starts with revenue code 6106 and an accumulated revenue of zero.
        if (novo) {
            campo("FINALIDADE_DOC").setAsString(QStringLiteral("98"));
            campo("CODIGO_RECEITA_TRIBUTO").setAsString(QStringLiteral("6106"));
            campo("VALOR_RECEITA_BRUTA_ACUMULADA").setAsFloat(0);
        }
        break;
    default:
        // Covers positions 6 to 10 and 12 to 15: the boletos, code 11 and the taxes other than 18.
        // Those with no case of their own change just the purpose, and just on a new line.
        if (novo)
            campo("FINALIDADE_DOC").setAsString(QStringLiteral("98"));
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraAberturaPagforHSBC()
{
    kv::db::Query &q = m_aba.Q_Titulo_Modalidade;
    if (!q.Active())
        return;
    const QString cod = modalidade();
    const bool novo = q.State() == DataSetState::Insert;
    // True for a bank number above zero. It guards the exit handlers called below, which are then
    // run just when there is a bank.
    auto bancoFornecedorPositivo = [&] {
        const kv::db::Field &f = campo("CODIGO_BANCO_FORNECEDOR");
        return !f.IsNull() && f.AsFloat() > 0;
    };
    // The page is chosen by which bank tab is visible and not by the line's bank. Bradesco is
    // asked first, and its branch returns, so the HSBC part runs only when this test fails.
    if (c(QStringLiteral("TabBradesco")).Visible() && leiaute_pagfor != QLatin1String("CNAB 240")) {
        // Shows the page and makes it active without hiding its siblings. Without a caption
        // argument the tab keeps the text it has.
        auto pagina = [&](const char *nome, const char *legenda = nullptr) {
            c(QStringLiteral("PageControl2")).SetVisible(true);
            auto &p = get<TabSheet>(QString::fromLatin1(nome));
            p.SetVisible(true);
            p.pageControl()->SetActivePage(&p);
            if (legenda)
                p.SetCaption(QString::fromUtf8(legenda));
        };
        auto valorEditavel = [&](bool editavel) { DBEdit1->SetReadOnly(!editavel); };
        // The common part of codes 03, 07 and 08. The arguments give the differences: 03 has an
        // editable value and no time, 07 a read-only value with a time, 08 an editable value with
        // a time.
        auto doc = [&](const char *legenda, bool valor, bool hora) {
            pagina("TabSheet_doc", legenda);
            c(QStringLiteral("AdrockRadioGroup2")).SetEnabled(true);
            // Called once the page is active and its group enabled, so that what depends on the
            // chosen item is brought up to date as by a click.
            AdrockRadioGroup2Click();
            c(QStringLiteral("AdrockRadioGroup3")).SetEnabled(true);
            c(QStringLiteral("AdrockRadioGroup4")).SetEnabled(true);
            valorEditavel(valor);
            c(QStringLiteral("Label2")).SetVisible(hora);
            c(QStringLiteral("AdrockDBDateTimeEdit4")).SetVisible(hora);
        };
        if (cod == QLatin1String("01")) {
            pagina("TabSheet_cc", "Crédito em Conta Corrente");
            // The edit's text is always emptied, but the INSTRUCAO field behind the line just
            // while the row is being edited.
            get<DBEdit>(QStringLiteral("Edit1")).SetText(QString());
            if (editando(q))
                campo("INSTRUCAO").Clear();
            c(QStringLiteral("Label45")).SetVisible(true);
            c(QStringLiteral("AdrockRadioGroup5")).SetVisible(true);
            valorEditavel(true);
            c(QStringLiteral("Label3")).SetVisible(false);
            c(QStringLiteral("AdrockDBDateTimeEdit1")).SetVisible(false);
            if (novo)
                campo("TIPO_DOCUMENTO").setAsString(QStringLiteral("05"));
        } else if (cod == QLatin1String("02")) {
            pagina("TabSheet_ChequeOp");
            valorEditavel(false);
        } else if (cod == QLatin1String("03")) {
            doc("DOC - Documento de Ordem de Crédito", true, false);
        } else if (cod == QLatin1String("05")) {
            pagina("TabSheet_cc", "Crédito em Conta Corrente Real Time");
            // The reverse of code 01 on the same tab: the radio group and its label give way to
            // the time edit and its label. Both codes must set all four, or switching between them
            // would leave controls of the other.
            c(QStringLiteral("Label45")).SetVisible(false);
            c(QStringLiteral("AdrockRadioGroup5")).SetVisible(false);
            valorEditavel(true);
            c(QStringLiteral("Label3")).SetVisible(true);
            c(QStringLiteral("AdrockDBDateTimeEdit1")).SetVisible(true);
        } else if (cod == QLatin1String("07")) {
            doc("TED CIP", false, true);
        } else if (cod == QLatin1String("08")) {
            doc("TED STR", true, true);
        } else if (cod == QLatin1String("31")) {
            pagina("TabSheet_terceiro");
            // The bank's exit handler is run as if the user had left the edit, and skipped when
            // there is no bank to look at.
            if (bancoFornecedorPositivo())
                edBancoExit();
            valorEditavel(false);
        }
        return;
    }
    if (!c(QStringLiteral("TabHSBC")).Visible())
        return;
    struct Hsbc
    {
        // The match is on this text. In the columns that follow, -1 means "leave these controls
        // alone", which the two TabSheet2 rows use throughout because those controls are not
        // theirs to set.
        const char *codigo;
        const char *pagina;
        const char *legenda;
        int servico;  // 1 editable, 0 read-only
        int agencias; // agency and its digit: 1 editable, 0 read-only
        int contas;   // account and its digit
        int valor;    // DBEdit3: 1 editable, -1 untouched
        int inss;     // INSS controls shown
    };
    // Read across, code 05 makes the service type, the account and the value editable, the agency
    // read-only, and hides the INSS controls. Code 34 is the one row that shows them, with service
    // type, agency and account read-only.
    static const Hsbc tabela[] = {
        {"01", "TabSheet1", "Crédito em Conta Corrente", 1, 1, 1, 1, 0},
        {"02", "TabSheet1", "Crédito Administrativo", 1, 1, 0, 1, 0},
        {"03", "TabSheet1", "DOC - Documento de Ordem de Crédito", 1, 1, 1, 1, 0},
        {"05", "TabSheet1", "Crédito em Conta Poupança", 1, 0, 1, 1, 0},
        {"07", "TabSheet1", "Emissão de Cheque Salário", 1, 0, 0, -1, 0},
        {"34", "TabSheet1", "Arrecadação de Tributos Federeais", 0, 0, 0, -1, 1},
        {"30", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", -1, -1, -1, -1, -1},
        {"31", "TabSheet2", "Liquidação de Títulos em Carteira em outros Bancos", -1, -1, -1, -1, -1},
    };
    for (const Hsbc &h : tabela) {
        if (cod != QLatin1String(h.codigo))
            continue;
        auto &p = get<TabSheet>(QString::fromLatin1(h.pagina));
        // One pass both shows the chosen page and hides the rest, before it is made active.
        for (TabSheet *outra : p.pageControl()->Pages())
            outra->SetVisible(outra == &p);
        p.pageControl()->SetActivePage(&p);
        p.SetCaption(QString::fromUtf8(h.legenda));
        // The colour is set together with the read-only state, so a locked field also looks
        // locked. A negative value returns before either is changed.
        auto leitura = [&](const char *nome, int editavel) {
            if (editavel < 0)
                return;
            Control &e = c(QString::fromLatin1(nome));
            e.SetReadOnly(editavel == 0);
            e.SetColor(editavel == 0 ? colors::menu() : colors::window());
        };
        leitura("AdrockDBRadioGroup12", h.servico);
        leitura("DBEdit7", h.agencias);
        leitura("DBEdit9", h.agencias);
        leitura("DBEdit8", h.contas);
        leitura("DBEdit10", h.contas);
        leitura("DBEdit3", h.valor);
        // The row's flag hides the controls as well as showing them, so going from code 34 to 01
        // removes them again.
        if (h.inss >= 0)
            for (const char *nome : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"})
                c(QString::fromLatin1(nome)).SetVisible(h.inss == 1);
        // The names are wrapped in QLatin1String because comparing two plain char pointers would
        // compare addresses and not text. This applies to codes 30 and 31, and just when the line
        // already has a supplier bank.
        if (QLatin1String(h.pagina) == QLatin1String("TabSheet2") && bancoFornecedorPositivo())
            DBEdit13Exit();
        // Codes are unique in the table, so the search ends with the row applied. A code that is
        // not listed leaves the page unchanged.
        break;
    }
}
