/*
 * Runs the boleto pages of the payment line's window: adds the controls a bank's page lacks,
 * connects their events and passes codes on to m_campos, which works on the field grid's dataset.
 * criaControles has to come first, as the handlers look controls up by name. A PaginaBoleto record
 * names the controls of one page; a handler reads the code and the layout choice from them, checks
 * them, and gives m_campos the current line through setLinha before using it. A refusal shows a
 * message and leaves the handler through kv::Abort, which throws.
 */
#include "modality/BoletoJanelaModalidade.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/GridControl.h"
#include "modality/BoletoJanelaModalidadeComum.h"
#include "modality/FiltroDigitos.h"
#include "modality/LarguraCodigo.h"
#include "modality/RecusaNoEnter.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"

#include <QBoxLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::db::DataSetState;
using namespace boleto_janela;

namespace {

// An SQL comment that opens both search statements; the database ignores it.
const QString Tag = QStringLiteral("/*PRG #6018 */");

} // namespace

// Moves the named controls from the column layout of pai into one horizontal row. A name is
// skipped when its control is missing, has another parent or is not in that column, and with fewer
// than two left the layout stays as it was. A parent whose layout is not a QBoxLayout is left
// alone.
void PoeEmLinha(kv::ui::Window &janela, QWidget *pai, const QStringList &nomes)
{
    auto *coluna = qobject_cast<QBoxLayout *>(pai->layout());
    if (!coluna)
        return;
    std::vector<QWidget *> widgets;
    int posicao = -1;
    for (const QString &nome : nomes) {
        kv::ui::Control *ctl = janela.findControl(nome);
        QWidget *w = ctl ? ctl->widget() : nullptr;
        const int i = w && w->parentWidget() == pai ? coluna->indexOf(w) : -1;
        if (i < 0)
            continue;
        widgets.push_back(w);
        // Keeps the smallest index, so controls found at 5, 3 and 4 give a row at 3. Removing them
        // cannot shift that place, because none of them stood before it.
        posicao = posicao < 0 ? i : std::min(posicao, i);
    }
    if (widgets.size() < 2)
        return;
    auto *linha = new QHBoxLayout;
    for (QWidget *w : widgets) {
        coluna->removeWidget(w);
        linha->addWidget(w);
    }
    // The stretch takes the spare width, so the controls stay together instead of spreading over
    // the row.
    linha->addStretch();
    coluna->insertLayout(posicao, linha);
}

namespace boleto_janela {

void emLinha(kv::ui::Window &janela, QWidget *pai, const QStringList &nomes)
{
    PoeEmLinha(janela, pai, nomes);
}

bool editando(const kv::db::DataSet *ds)
{
    // A null dataset counts as not editing, so a handler can pass on what m_ligacao.linha returned
    // without testing it.
    return ds && (ds->State() == DataSetState::Edit || ds->State() == DataSetState::Insert);
}

// The position is the layout index: 0 is the bar code, 1 the typed line. The handlers test for
// index 1, so the order must not change.
const QStringList ItensLayout = {QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")};

} // namespace boleto_janela

namespace {

// The FGTS ticks of the collection sub-pages (the boleto-liquidation ones are the window's own).
struct TickFGTS
{
    // Name of the tick box, also used to see whether the window already has one.
    const char *nome;
    const char *pagina;
    // Ends the names of the three data edits, so that each sub-page has its own: "edtIdFGTS" with
    // "Sofisa" gives "edtIdFGTSSofisa".
    const char *sufixo;
};
constexpr TickFGTS TicksFGTS[] = {
    {"CkBPgtoFGTSSicoob", "TbSContasTributosComCodigoBarrasSicoob", "Sicoob"},
    {"cxDBCheckBox1", "tabSofisaContasTributosComCodigoBarras", "Sofisa"},
    {"cxDBCheckBox2", "tabBanrisulContasTributosComCodigoBarras", "Banrisul"},
};

} // namespace

BoletoJanelaModalidade::BoletoJanelaModalidade(Ligacao ligacao, const QString &sqlBoleto)
    : m_ligacao(std::move(ligacao))
    , m_campos(Q_Grid, sqlBoleto)
{
    // m_campos works on this same Q_Grid, so its rows show in the controls bound to DS_Grid.
    DS_Grid.setDataSet(&Q_Grid);
}

// Gives null for a name the window does not have; c() is for controls that must exist.
Control *BoletoJanelaModalidade::acha(const QString &nome) const
{
    return m_ligacao.janela->findControl(nome);
}

Control &BoletoJanelaModalidade::c(const QString &nome) const
{
    return m_ligacao.janela->control(nome);
}

// For handlers that cannot go on without a line: when there is none, the abort ends them here.
// Code that can do without a line calls m_ligacao.linha itself and tests the result.
kv::db::DataSet &BoletoJanelaModalidade::linha() const
{
    kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
    if (!l)
        kv::Abort();
    return *l;
}

void BoletoJanelaModalidade::foca(const QString &nome)
{
    // Moved once the handler that refused has ended and the focus went back where it was, so
    // the control being left does not run its exit again.
    QPointer<QWidget> alvo = c(nome).widget();
    // The widget is also the timer's context, so the call is dropped if the widget is destroyed
    // first.
    QTimer::singleShot(0, alvo, [alvo] {
        if (!alvo)
            return;
        KeyRouter::FocusSuppressor quieto;
        alvo->setFocus(Qt::OtherFocusReason);
    });
}

int BoletoJanelaModalidade::indiceLayout(const PaginaBoleto &p) const
{
    return m_ligacao.janela->get<RadioGroup>(p.grupoLayout).ItemIndex();
}

// The page follows from the line's modality bank and the layout name, not from the tab on show. A
// null bank is looked up as 0.
const PaginaBoleto *BoletoJanelaModalidade::paginaAtual() const
{
    kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
    if (!l || !l->Active())
        return nullptr;
    const kv::db::Field &banco = l->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const PaginaBoleto *p = PaginaBoletoDoBanco(banco.IsNull() ? 0 : banco.AsInteger(),
                                                m_ligacao.leiaute ? m_ligacao.leiaute() : QString());
    // A page the window does not have counts as no page.
    return p && acha(p->grupoLayout) && acha(p->editCodigo) ? p : nullptr;
}

void BoletoJanelaModalidade::criaControles()
{
    for (const PaginaBoleto &p : PaginasBoleto()) {
        // Without the sub-page there is no parent for the controls, and c() in the two calls below
        // would fail on its name.
        if (!acha(p.subPagina))
            continue;
        // Creation goes first, because ligaPagina asks for each control by name.
        criaPagina(p);
        ligaPagina(p);
    }
    // Each build of the field grid fits its columns to the captions and values it shows (once
    // the grids have read the new rows).
    QObject::connect(&DS_Grid, &kv::db::DataSource::dataSetChanged, m_ligacao.janela, [this] {
        // One dataset feeds the grids of all the pages, so each grid is refitted whichever page is
        // showing. A page the window lacks gives null and is passed over.
        for (const PaginaBoleto &p : PaginasBoleto())
            if (auto *grade = dynamic_cast<GridControl *>(acha(p.gridCampos)))
                grade->bestFit();
    });
    for (const PaginaContasTributos &p : PaginasContasTributos()) {
        if (!acha(p.subPagina))
            continue;
        criaContasTributos(p);
        ligaContasTributos(p);
    }
    if (acha(QStringLiteral("TabDDA")))
        criaRastreamentoDDA();
    for (const TickFGTS &t : TicksFGTS) {
        const QString nome = QString::fromLatin1(t.nome);
        Control *pagina = acha(QString::fromLatin1(t.pagina));
        // The tick and its three data edits are made together, where the sub-page exists and the
        // window has no tick of that name yet.
        if (!acha(nome) && pagina) {
            auto *ck = poe(new DBCheckBox(pagina->widget(), nome, QStringLiteral("Pagamento de FGTS")));
            // The same two texts that the click handler below writes into PAGAMENTO_FGTS.
            ck->ValueChecked = QStringLiteral("1");
            ck->ValueUnchecked = QStringLiteral("0");
            ck->bind(m_ligacao.dsLinha, QStringLiteral("PAGAMENTO_FGTS"));
            // The FGTS guide's own data, always shown on these sub-pages.
            const QString s = QString::fromLatin1(t.sufixo);
            const std::pair<QString, const char *> campos[] = {
                {"edtIdFGTS" + s, "ID_FGTS"},
                {"edtLacreFGTS" + s, "NUMERO_LACRE_CONECT_SOCIAL"},
                {"edtDigitoLacreFGTS" + s, "DIGITO_LACRE_CONECT_SOCIAL"},
            };
            const char *legendas[] = {"Identificação do FGTS", "Lacre Conectividade Social", "Dígito"};
            // The index pairs each edit with its caption, so both arrays must keep the same order
            // and length.
            for (std::size_t i = 0; i < 3; ++i) {
                poe(new Label(pagina->widget(), "lbl" + campos[i].first, QString::fromUtf8(legendas[i])));
                poe(new DBEdit(pagina->widget(), campos[i].first))
                    ->bind(m_ligacao.dsLinha, QString::fromLatin1(campos[i].second));
            }
        }
    }
    // Wider than TicksFGTS: ckPagFGTSReal and ckPagFGTSBB are not created above and are connected
    // only if the window has them.
    for (const char *nome : {"CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2", "ckPagFGTSReal", "ckPagFGTSBB"}) {
        if (Control *ck = acha(QString::fromLatin1(nome)))
            ck->OnClick = [this, ck] {
                // Writing the column shows it in the box again: that is no second tick.
                if (m_marcandoFGTS)
                    return;
                // Restored on leaving the handler, also by an exception. Left at true, it would
                // make every later tick be ignored.
                const QScopedValueRollback<bool> marcando(m_marcandoFGTS, true);
                kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
                auto *caixa = dynamic_cast<CheckBox *>(ck);
                // The tick reaches the column at once, before the set-up reads it.
                if (editando(l) && caixa)
                    l->FieldByName(QStringLiteral("PAGAMENTO_FGTS"))
                        .setAsString(caixa->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
                fgtsChange();
            };
    }
}

// Adds to the sub-page the boleto controls the window does not have yet. Each one is tested by
// name, so those already there are kept, and afterwards every name that ligaPagina asks for
// exists.
void BoletoJanelaModalidade::criaPagina(const PaginaBoleto &p)
{
    QWidget *pai = c(p.subPagina).widget();
    const auto falta = [this](const QString &nome) { return !acha(nome); };
    if (falta(p.editBanco)) {
        poe(new Label(pai, "lbl" + p.editBanco, QStringLiteral("Banco do Fornecedor")));
        poe(new DBEdit(pai, p.editBanco))->bind(m_ligacao.dsLinha, QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    }
    if (falta(p.pesquisaBanco))
        poe(new SpeedButton(pai, p.pesquisaBanco, QStringLiteral("...")))->SetHint(QStringLiteral("Pesquisa Banco"));
    if (falta(p.rotuloBanco))
        poe(new Label(pai, p.rotuloBanco));
    if (falta(p.cadastraBancos))
        poe(new SpeedButton(pai, p.cadastraBancos, QStringLiteral("Bancos")))
            ->SetHint(QStringLiteral("Cadastrar Bancos"));
    if (falta(p.editTipo)) {
        poe(new Label(pai, "lbl" + p.editTipo, QStringLiteral("Tipo do Código de Barras")));
        poe(new DBEdit(pai, p.editTipo))->bind(m_ligacao.dsLinha, QStringLiteral("ID_TIPO_CODBAR"));
    }
    if (falta(p.pesquisaTipo))
        poe(new SpeedButton(pai, p.pesquisaTipo, QStringLiteral("...")))->SetHint(QStringLiteral("Pesquisa Banco"));
    if (falta(p.rotuloTipo))
        poe(new Label(pai, p.rotuloTipo));
    if (falta(p.grupoLayout)) {
        auto *grupo = poe(new RadioGroup(pai, p.grupoLayout, QStringLiteral(" Tipo Lay-Out ")));
        grupo->SetItems(ItensLayout);
        grupo->SetItemIndex(0);
    } else {
        // The window's own group keeps its items, which must therefore stand in the order of
        // ItensLayout: index 1 is read as the typed line.
        c(p.grupoLayout).SetCaption(QStringLiteral(" Tipo Lay-Out "));
    }
    if (falta(p.rotuloCodigo))
        poe(new Label(pai, p.rotuloCodigo, QStringLiteral("Código de Barra")));
    if (falta(p.editCodigo))
        poe(new Edit(pai, p.editCodigo));
    // A boleto code is digits: what users paste with it (the dots and blanks a typed line is
    // printed with) is dropped, and at most the 47 digits of a typed line are taken. The edit
    // itself has no shorter limit, or a pasted line would be cut before its marks are dropped.
    Edit &codigo = m_ligacao.janela->get<Edit>(p.editCodigo);
    codigo.setMaxLength(32767);
    codigo.setValidator(new FiltroDigitos(&codigo, 47));
    LarguraParaDigitos(codigo, 47);
    if (falta(p.limpaCodigo))
        poe(new SpeedButton(pai, p.limpaCodigo, QStringLiteral("Limpar")));
    if (falta(p.gridCampos)) {
        auto *grade = poe(new GridControl(pai, p.gridCampos));
        grade->setDataSource(&DS_Grid);
        grade->addColumn(QStringLiteral("DESCRICAO_CAMPO"), QStringLiteral("Campo")).setEditable(false);
        grade->addColumn(QStringLiteral("VALOR_CAMPO"), QStringLiteral("Valor"));
    }
    if (falta(p.editValorGrid)) {
        poe(new Label(pai, "lbl" + p.editValorGrid, QStringLiteral("Valor do Campo")));
        poe(new DBEdit(pai, p.editValorGrid))->bind(&DS_Grid, QStringLiteral("VALOR_CAMPO"));
    }
    // Santander's boleto page has its own service types.
    if (p.banco == 33 && falta(QStringLiteral("rgTipoServicoDupSantander"))) {
        auto *servico =
            poe(new DBRadioGroup(pai, QStringLiteral("rgTipoServicoDupSantander"), QStringLiteral("Tipo de Serviço")));
        servico->SetItems({QStringLiteral("Bloqueto Eletrônico"), QStringLiteral("Pagamento Dividendos"),
                           QStringLiteral("Consulta de Tributos a Pagar"), QStringLiteral("Pagamento Fornecedor"),
                           QStringLiteral("Pagamento de Contas, Tributos e Impostos"),
                           QStringLiteral("Alegação do Sacado")});
        // Runs parallel to the items above: "Pagamento Fornecedor" is the fourth item, so choosing
        // it stores the fourth value, "20".
        servico->Values = {QStringLiteral("03"), QStringLiteral("10"), QStringLiteral("14"),
                           QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("29")};
        servico->bind(m_ligacao.dsLinha, QStringLiteral("FINALIDADE_DOC"));
    }
    // Each caption beside its field, each look-up beside what it looks up.
    Window &j = *m_ligacao.janela;
    // A control that already sat under another parent is passed over here and keeps its place.
    emLinha(j, pai, {"lbl" + p.editBanco, p.editBanco, p.pesquisaBanco, p.rotuloBanco, p.cadastraBancos});
    emLinha(j, pai, {"lbl" + p.editTipo, p.editTipo, p.pesquisaTipo, p.rotuloTipo});
    emLinha(j, pai, {p.rotuloCodigo, p.editCodigo, p.limpaCodigo});
    emLinha(j, pai, {"lbl" + p.editValorGrid, p.editValorGrid});
}

// Connects one page's controls, the window's own as well as those made by criaPagina.
void BoletoJanelaModalidade::ligaPagina(const PaginaBoleto &p)
{
    // The handlers keep this pointer after the call, so the records from PaginasBoleto must live
    // as long as the window's controls.
    const PaginaBoleto *pp = &p;
    Control &codigo = c(p.editCodigo);
    codigo.OnKeyDown = [this, pp](int &key, Qt::KeyboardModifiers) { codigoKeyDown(*pp, key); };
    codigo.OnExit = [this, pp] { codigoExit(*pp); };
    c(p.grupoLayout).OnClick = [this, pp] { layoutClick(*pp); };
    Control &banco = c(p.editBanco);
    Control &pesquisaBanco = c(p.pesquisaBanco);
    Control &tipo = c(p.editTipo);
    Control &pesquisaTipo = c(p.pesquisaTipo);
    banco.OnExit = [this, pp] { bancoFornecedorExit(*pp); };
    pesquisaBanco.OnClick = [this, pp] { pesquisaBancoClick(*pp); };
    tipo.OnExit = [this, pp] { tipoCodBarExit(*pp); };
    pesquisaTipo.OnClick = [this, pp] { pesquisaTipoClick(*pp); };

    // F3 clicks the look-up button, each page with its own guard.
    const auto f3 = [](Control &botao, std::function<bool()> pode) {
        // The captured reference is to the control itself, so it stays valid after f3 returns. The
        // key is set to 0 before the click, so it is already consumed when the search opens.
        return [&botao, pode](int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && pode()) {
                key = 0;
                botao.Click();
            }
        };
    };
    // These pages and those marked geracaoNova take F3 in the bank edit at any time; the others
    // take it only while the edit is enabled.
    const bool pagforOuHSBC = p.banco == 399 || (p.banco == 237 && !p.cnab240);
    if (p.geracaoNova || pagforOuHSBC)
        banco.OnKeyDown = f3(pesquisaBanco, [] { return true; });
    else
        banco.OnKeyDown = f3(pesquisaBanco, [&banco] { return banco.Enabled(); });
    // The order of the tests matters: banks 1 and 756 are settled before geracaoNova is looked at,
    // so they keep their own rule whatever that flag says. The remaining pages go by the search
    // button: visible when geracaoNova is set, enabled otherwise.
    if (p.banco == 1)
        tipo.OnKeyDown = f3(pesquisaTipo, [&tipo] { return tipo.Enabled(); });
    else if (p.banco == 756)
        tipo.OnKeyDown = nullptr; // SICOOB's type edit has no F3
    else if (p.geracaoNova)
        tipo.OnKeyDown = f3(pesquisaTipo, [&pesquisaTipo] { return pesquisaTipo.Visible(); });
    else
        tipo.OnKeyDown = f3(pesquisaTipo, [&pesquisaTipo] { return pesquisaTipo.Enabled(); });
    c(p.limpaCodigo).OnClick = [this, pp] { limpaCodigoClick(*pp); };
    c(p.cadastraBancos).OnClick = [this] {
        if (m_ligacao.cadastraBancos)
            m_ligacao.cadastraBancos();
    };
    c(p.editValorGrid).OnExit = [this] { SetaValorCampoBoleto(false); };
}

// Passes on the code in the current page's edit without waiting for Enter or for the exit of the
// edit. It does nothing when the line has no boleto page in this window.
void BoletoJanelaModalidade::SetarCodBarraBoleto()
{
    const PaginaBoleto *p = paginaAtual();
    if (!p)
        return;
    const QString codigo = m_ligacao.janela->get<Edit>(p->editCodigo).Text();
    // The type is asked for only once there is a code; without one, the call goes on to m_campos
    // with no warning.
    if (CodigoBoletoInformado(codigo))
        exigeTipoCodBar(*p);
    // Given again before each use, because m_ligacao.linha is asked for the line anew each time
    // and m_campos must not go on with an earlier one.
    m_campos.setLinha(&linha());
    m_campos.SetarCodBarraBoleto(codigo, indiceLayout(*p));
}

// Returns only when the line has a type that is more than blanks. Otherwise the abort also stops
// the caller, so whatever it does after this call can count on a type being there.
void BoletoJanelaModalidade::exigeTipoCodBar(const PaginaBoleto &p)
{
    const kv::db::Field &tipo = linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    if (!tipo.IsNull() && !tipo.AsString().trimmed().isEmpty())
        return;
    Dialogs::warning(AvisoTipoCodBar, TituloAdvertencia);
    foca(p.editTipo);
    kv::Abort();
}

void BoletoJanelaModalidade::MontaGridCamposBoleto()
{
    const PaginaBoleto *p = paginaAtual();
    if (!p)
        return;
    m_campos.setLinha(&linha());
    m_campos.MontaGridCamposBoleto(indiceLayout(*p));
}

// A null line is passed on as it is, so leaving the value edit without a line does not abort here.
void BoletoJanelaModalidade::SetaValorCampoBoleto(bool todosCampos)
{
    kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
    m_campos.setLinha(l);
    m_campos.SetaValorCampoBoleto(todosCampos);
}

// Enter cuts the code without leaving the edit. The refusal for the modality comes first, then the
// demand for a type, and only after both is the code handed to m_campos. The key is not set to 0,
// so Enter can still go on to other handling.
void BoletoJanelaModalidade::codigoKeyDown(const PaginaBoleto &p, int &key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // No value means this text gives nothing to cut, and Enter then has no effect here.
    const auto codigo = CodigoParaCorte(p, m_ligacao.janela->get<Edit>(p.editCodigo).Text());
    if (!codigo)
        return;
    const int indice = indiceLayout(p);
    // Only index 1 is taken as the typed line; any other index, also when no item is chosen,
    // counts as the bar code.
    const QString recusa =
        RecusaNoEnter(p, linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), *codigo,
                      indice == 1 ? TipoCodigoBoleto::LinhaDigitavel : TipoCodigoBoleto::CodigoBarra);
    if (!recusa.isEmpty()) {
        // The focus stays in the code edit, the line as it was.
        Dialogs::error(recusa);
        kv::Abort();
    }
    exigeTipoCodBar(p);
    m_campos.setLinha(&linha());
    m_campos.SetarCodBarraBoleto(*codigo, indice);
}

// SaiCodigoBoleto judges the code by page, modality, layout and the text of the supplier bank
// edit; this method carries out its answer. A line that is not being edited or inserted is left
// alone, with no message.
void BoletoJanelaModalidade::codigoExit(const PaginaBoleto &p)
{
    kv::db::DataSet &l = linha();
    if (!editando(&l))
        return;
    const QString codigo = m_ligacao.janela->get<Edit>(p.editCodigo).Text();
    const int indice = indiceLayout(p);
    const SaidaCodigoBoleto s = SaiCodigoBoleto(
        p, l.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), codigo,
        indice == 1 ? TipoCodigoBoleto::LinhaDigitavel : TipoCodigoBoleto::CodigoBarra,
        m_ligacao.janela->get<Edit>(p.editBanco).Text());
    switch (s.acao) {
    case SaidaCodigoBoleto::Acao::AvisaBanco:
        Dialogs::warning(s.mensagem, TituloAdvertencia);
        foca(p.editBanco);
        // The abort throws, so control does not run on into the next case.
        kv::Abort();
    case SaidaCodigoBoleto::Acao::RecusaCodigo:
        // The focus stays in the code edit.
        Dialogs::error(s.mensagem);
        kv::Abort();
    case SaidaCodigoBoleto::Acao::Segue:
        break;
    }
    // No value here means the column keeps what it has. The write comes before the demand for a
    // type below, so when that one aborts the code is already in the line.
    if (s.codigoBarraBoleto)
        l.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(*s.codigoBarraBoleto);
    if (s.corta) {
        exigeTipoCodBar(p);
        m_campos.setLinha(&l);
        m_campos.SetarCodBarraBoleto(*CodigoParaCorte(p, codigo), indice);
    }
}

// Refreshes the name beside the supplier bank and then lets m_campos react to the bank; the text
// it returns becomes the caption for the type. The bank search and layoutClick call this too, so
// it must not depend on the focus really leaving the edit.
void BoletoJanelaModalidade::bancoFornecedorExit(const PaginaBoleto &p)
{
    kv::db::DataSet &l = linha();
    const kv::db::Field &banco = l.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    Control &rotulo = c(p.rotuloBanco);
    const auto nomeDoBanco = [&] {
        // A null code skips the look-up and empties the label, as does a bank that is not found.
        const QVariant nome = banco.IsNull() ? QVariant()
                                             : BuscaValorCampo(QStringLiteral("KALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                               QStringLiteral("CODIGO_BANCO"), QString(), banco.AsInteger());
        rotulo.SetCaption(nome.isNull() ? QString() : nome.toString());
    };
    if (p.geracaoNova) {
        nomeDoBanco();
    } else {
        try {
            nomeDoBanco();
        } catch (const kv::EAbort &) {
            // An abort is an order to stop and not a failed look-up, so it is not swallowed with
            // the other errors.
            throw;
        } catch (...) { // NOLINT(bugprone-empty-catch): the older pages keep the label's text
        }
    }
    // Only the 237 page with cnab240 reports a code that has no name. There is no abort, so the
    // steps below still run, and foca moves the focus only after the handler has ended.
    if (p.banco == 237 && p.cnab240 && rotulo.Caption().isEmpty() && !banco.IsNull()) {
        Dialogs::error(QStringLiteral("Banco não encontrado. Verifique!"));
        foca(p.editBanco);
    }
    m_campos.setLinha(&l);
    // Tests the text on screen and not the column; an edit holding only blanks counts as empty.
    const bool bancoVazio = RemoveEspacos(m_ligacao.janela->get<Edit>(p.editBanco).Text()).isEmpty();
    // The callback lets m_campos send the focus to the bank edit without knowing which page it
    // serves.
    const QString descricao = m_campos.SaiBancoFornecedor(bancoVazio, indiceLayout(p), [this, &p] { foca(p.editBanco); });
    c(p.rotuloTipo).SetCaption(descricao);
}

void BoletoJanelaModalidade::tipoCodBarExit(const PaginaBoleto &p)
{
    m_campos.setLinha(&linha());
    // The focus callback leads to the bank edit, not to the type edit being left.
    c(p.rotuloTipo).SetCaption(m_campos.SaiTipoCodBar(indiceLayout(p), [this, &p] { foca(p.editBanco); }));
}

void BoletoJanelaModalidade::layoutClick(const PaginaBoleto &p)
{
    const int indice = indiceLayout(p);
    // An index outside the list falls back to the first caption, so -1 shows "Código de Barra", in
    // line with the handlers that read anything but 1 as the bar code. The caption changes even
    // when there is no line.
    c(p.rotuloCodigo).SetCaption(ItensLayout.value(indice, ItensLayout.first()));
    kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
    if (!l || !l->Active())
        return;
    m_campos.setLinha(l);
    // On the 237 page without cnab240, a line with a supplier bank goes through the whole bank
    // exit, which passes the layout to m_campos itself. That is why the plain rebuild of the grid
    // below is skipped for it.
    const bool pagfor = p.banco == 237 && !p.cnab240;
    if (pagfor && !l->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).IsNull()) {
        bancoFornecedorExit(p);
        return;
    }
    m_campos.MontaGridCamposBoleto(indice);
}

// Returns the code of the chosen bank as text. It is empty both for a cancelled search and when
// there is no search window, so the caller needs a single test.
QString BoletoJanelaModalidade::pesquisaBanco()
{
    if (!F_PesquisaGlobal)
        return QString();
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    // The search window is shared, so the statement left by an earlier search is closed and
    // cleared before a new one is put in.
    pesquisa.Query.Close();
    pesquisa.Query.SQL().Clear();
    pesquisa.Query.SQL().Add(Tag);
    pesquisa.Query.SQL().Add(QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KALVO_FIN.BANCO"));
    pesquisa.Query.SQL().Add(QStringLiteral(" WHERE UPPER(NOME) LIKE :WordSearch"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula WHERE */"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
    // Columns count from 1: NOME is 1 and CODIGO_BANCO is 2.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant escolhido = pesquisa.Open();
    return escolhido.isNull() ? QString() : escolhido.toString();
}

void BoletoJanelaModalidade::pesquisaBancoClick(const PaginaBoleto &p)
{
    m_ligacao.janela->SetActiveControl(c(p.editBanco));
    const QString escolhido = pesquisaBanco();
    // Tested after the search, so banks can be looked up while the line is not being edited; the
    // choice is then dropped.
    if (escolhido.isEmpty() || !editando(&linha()))
        return;
    linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsString(escolhido);
    // The choice came from the search and not from leaving the edit, so the exit is run by hand to
    // bring the labels in step with the new code.
    bancoFornecedorExit(p);
}

void BoletoJanelaModalidade::pesquisaTipoClick(const PaginaBoleto &p)
{
    m_ligacao.janela->SetActiveControl(c(p.editTipo));
    const kv::db::Field &banco = linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // The types belong to a bank. On the page of bank 1 a missing supplier bank stops the search
    // and puts the user on the bank edit.
    if (p.banco == 1 && banco.IsNull()) {
        m_ligacao.janela->SetActiveControl(c(p.editBanco));
        kv::Abort();
    }
    if (!F_PesquisaGlobal)
        return;
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    pesquisa.Query.Close();
    pesquisa.Query.SQL().Clear();
    pesquisa.Query.SQL().Add(Tag);
    pesquisa.Query.SQL().Add(QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\""));
    pesquisa.Query.SQL().Add(QStringLiteral("  FROM KALVO_FIN.TIPO_CODBAR"));
    pesquisa.Query.SQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"));
    pesquisa.Query.SQL().Add(QStringLiteral("   AND UPPER(DESCRICAO) LIKE :WordSearch"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula WHERE */"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
    // On the other pages a null bank is sent as null. In SQL a comparison with null is not true
    // for any row, so the search then lists no types.
    if (banco.IsNull())
        pesquisa.Query.ParamByName(QStringLiteral("CODIGO_BANCO")).Clear();
    else
        pesquisa.Query.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco.AsInteger());
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant escolhido = pesquisa.Open();
    // As in the bank search, a choice made while the line is not being edited is dropped.
    if (escolhido.isNull() || !editando(&linha()))
        return;
    linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(escolhido);
    tipoCodBarExit(p);
}

void BoletoJanelaModalidade::limpaCodigoClick(const PaginaBoleto &p)
{
    auto &codigo = m_ligacao.janela->get<Edit>(p.editCodigo);
    // Empties the edit alone and leaves the line's columns untouched. With the focus put in the
    // edit, its exit handler deals with the empty text when the user moves on.
    codigo.SetText(QString());
    m_ligacao.janela->SetActiveControl(codigo);
}
