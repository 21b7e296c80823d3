/*
 * Builds the edit window for one allocation line and keeps its codes, descriptions and locks in
 * step. The controls are bound to the allocation's own data source, so typing and look-ups both
 * write into its current row. Leaving a code runs that field's exit handler, which checks the code
 * against the database and fills in the description; the look-up buttons store the chosen code and
 * then call the same handler. Under the unified chart, Q_ContaContabil holds the account last
 * checked, and the cost-object queries depend on it, so it has to be refreshed before they are
 * built.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "payables/CustoTituloPagar.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>
#include <QTextCursor>

using namespace kv::ui;
namespace sl = sql_linha_custo;

namespace {

// Counted in QString units (UTF-16), the measure used by size() and left() in the memo's handler.
constexpr int TamanhoObservacao = 500;

} // namespace

// The allocation is kept by reference and its data sources are bound to the controls, so it must
// outlive this window.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(
    CustoTituloPagar &custo, QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"))
    , m_custo(custo)
{
    SetCaption(QStringLiteral("Distribuição Financeira"));
    auto *corpo = new Panel(this, QStringLiteral("Panel_Custo"));
    auto *g = new QGridLayout(corpo);
    kv::db::DataSource *ds = &custo.DS_Custo_Titulo_Pagar;
    int linhaGrade = 0;
    // Adds a label in column 0 of the current row without moving on. The row advances with the
    // linhaGrade++ of the last widget placed in it: "Valor" takes row 0, the cost object row 1 and
    // the commitment row 2, while the account label below it has row 3 to itself.
    const auto rotulo = [&](const QString &texto) {
        auto *l = new Label(corpo, {}, texto);
        g->addWidget(l, linhaGrade, 0);
        return l;
    };

    rotulo(QStringLiteral("Valor"));
    DBEdit1 = new DBEdit(corpo, QStringLiteral("DBEdit1"));
    DBEdit1->bind(ds, QStringLiteral("VALOR"));
    g->addWidget(DBEdit1, linhaGrade++, 1);

    rotulo(QStringLiteral("Objeto Custo"));
    DBEdit2 = new DBEdit(corpo, QStringLiteral("DBEdit2"));
    DBEdit2->bind(ds, QStringLiteral("CODIGO_OBJETO_CUSTO"));
    b_objeto = new SpeedButton(corpo, QStringLiteral("b_objeto"), QStringLiteral("..."));
    DBText1 = new DBText(corpo, QStringLiteral("DBText1"));
    DBText1->bind(ds, QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    g->addWidget(DBEdit2, linhaGrade, 1);
    g->addWidget(b_objeto, linhaGrade, 2);
    g->addWidget(DBText1, linhaGrade++, 3);

    Label3 = rotulo(QStringLiteral("Empenho"));
    Label3->setObjectName(QStringLiteral("Label3"));
    DBEdit3 = new DBEdit(corpo, QStringLiteral("DBEdit3"));
    DBEdit3->bind(ds, QStringLiteral("CODIGO_EMPENHO"));
    b_empenho = new SpeedButton(corpo, QStringLiteral("b_empenho"), QStringLiteral("..."));
    DBText2 = new DBText(corpo, QStringLiteral("DBText2"));
    DBText2->bind(ds, QStringLiteral("DESCRICAO_EMPENHO"));
    g->addWidget(DBEdit3, linhaGrade, 1);
    g->addWidget(b_empenho, linhaGrade, 2);
    g->addWidget(DBText2, linhaGrade++, 3);
    L_Conta_Contabil = new Label(corpo, QStringLiteral("L_Conta_Contabil"), {});
    g->addWidget(L_Conta_Contabil, linhaGrade++, 1, 1, 3);

    rotulo(QStringLiteral("Observaçâo"));
    DBMemo1 = new DBMemo(corpo, QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("OBSERVACAO"));
    g->addWidget(DBMemo1, linhaGrade++, 1, 1, 3);
    // Cuts text beyond the limit as it is typed or pasted. With 503 characters, setPlainText puts
    // back the first 500 and fires textChanged again; that nested call finds 500 and returns, so
    // the recursion ends there.
    QObject::connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = DBMemo1->toPlainText();
        if (texto.size() <= TamanhoObservacao)
            return;
        DBMemo1->setPlainText(texto.left(TamanhoObservacao));
        // setPlainText leaves the cursor at the start, so without this the next character typed
        // would go in front of the note.
        DBMemo1->moveCursor(QTextCursor::End);
    });

    Panelhistorico = new Panel(corpo, QStringLiteral("Panelhistorico"));
    auto *h = new QGridLayout(Panelhistorico);
    h->addWidget(new Label(Panelhistorico, {}, QStringLiteral("Histórico Contábil")), 0, 0);
    DBEdit4 = new DBEdit(Panelhistorico, QStringLiteral("DBEdit4"));
    DBEdit4->bind(ds, QStringLiteral("CODIGO_HISTORICO"));
    btn_historico =
        new SpeedButton(Panelhistorico, QStringLiteral("btn_historico"), QStringLiteral("..."));
    DBText4 = new DBText(Panelhistorico, QStringLiteral("DBText4"));
    DBText4->bind(ds, QStringLiteral("DESCRICAO_HISTORICO"));
    h->addWidget(DBEdit4, 0, 1);
    h->addWidget(btn_historico, 0, 2);
    h->addWidget(DBText4, 0, 3);
    g->addWidget(Panelhistorico, linhaGrade++, 0, 1, 4);

    rotulo(QStringLiteral("Distribuído"));
    DBText13 = new DBText(corpo, QStringLiteral("DBText13"));
    DBText13->bind(&custo.DS_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"));
    g->addWidget(DBText13, linhaGrade++, 1);
    rotulo(QStringLiteral("A Distribuir"));
    DBText12 = new DBText(corpo, QStringLiteral("DBText12"));
    DBText12->bind(&custo.DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    g->addWidget(DBText12, linhaGrade++, 1);
    clientLayout()->addWidget(corpo);

    DBEdit2->SetLookupButton(b_objeto);
    DBEdit3->SetLookupButton(b_empenho);
    DBEdit4->SetLookupButton(btn_historico);
    FirstTabField = DBEdit1;

    DBEdit2->OnExit = [this] {
        DBEdit2Exit();
    };
    DBEdit3->OnExit = [this] {
        DBEdit3Exit();
    };
    DBEdit4->OnExit = [this] {
        DBEdit4Exit();
    };
    b_objeto->OnClick = [this] {
        b_objetoClick();
    };
    b_empenho->OnClick = [this] {
        b_empenhoClick();
    };
    btn_historico->OnClick = [this] {
        btn_historicoClick();
    };
    B_Grava->OnClick = [this] {
        B_GravaClick();
    };
    OnShow = [this] {
        FormShow();
    };
    OnClose = [this](CloseAction &action) {
        FormClose(action);
    };
}

kv::db::Query &TF_Titulo_Pagar_Detalhe_Custo::linha() const
{
    return m_custo.Q_Custo_Titulo_Pagar;
}

// Gathers the values that the line's SQL is bound with, read afresh from the row at each call. A
// code must therefore already be in its field before a check or look-up runs. The account is
// filled in only while Q_ContaContabil is open with a row; otherwise it keeps its default.
sl::Valores TF_Titulo_Pagar_Detalhe_Custo::valores() const
{
    sl::Valores v;
    v.empenho = linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    v.objetoCusto = linha().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    v.empresa = m_custo.CampoTitulo(QStringLiteral("CODIGO_EMPRESA"));
    if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty())
        v.contaContabil =
            Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    v.usuario = UsuarioAtual();
    return v;
}

// Calling Edit only when the row is not yet being edited or inserted lets handlers ask for this
// freely before they write to a field.
void TF_Titulo_Pagar_Detalhe_Custo::poeLinhaEmEdicao()
{
    if (!kv::db::IsEditing(&linha()))
        linha().Edit();
}

// True only under the unified chart, with the account read and more than one object counted for
// it: 3 gives true, 1 gives false, since verifica_conta_contabil fills in a single object by
// itself.
bool TF_Titulo_Pagar_Detalhe_Custo::soObjetosDaConta() const
{
    return unificado() && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
        && Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
}

// Prepares the window for the current row each time it is shown. The order matters: the chart
// setting and the enabled state come first, because DBEdit2Exit, called further down, branches on
// both.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    TF_DetailGridBase::FormShow();
    for (Control *c : std::initializer_list<Control *> { B_Grava, Grava1, B_Novo })
        c->SetEnabled(true);
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // A line whose ORIGEM is "A" keeps its commitment and cost object: both codes and their
    // look-up buttons are disabled, while the amount, note and history are left alone.
    const bool livre =
        linha().FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    for (Control *c : std::initializer_list<Control *> { DBEdit3, b_empenho, DBEdit2, b_objeto })
        c->SetEnabled(livre);
    // Drops the account read for the line shown before; left open, it would feed valores() and
    // soObjetosDaConta() with another line's account.
    Q_ContaContabil.Close();
    // A new line has no codes to check yet, so only the account caption is cleared.
    if (linha().State() == kv::db::DataSetState::Insert) {
        L_Conta_Contabil->SetCaption({});
    } else {
        DBEdit2Exit();
        // DBEdit2Exit returns before reading the account when the cost object is disabled or
        // blank, so a line being edited gets that reading here.
        if (linha().State() == kv::db::DataSetState::Edit && unificado())
            verifica_conta_contabil(linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    }
    Label3->SetCaption(unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->SetVisible(!unificado());
    kv::db::Query p(QStringLiteral("Data_Base"));
    p.SQL().Add(
        QStringLiteral("SELECT VALOR_N FROM KALVO_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME"));
    p.ParamByName(QStringLiteral("NOME"))
        .setAsString(QStringLiteral("p$_visualiza_historico_titulo_pagar"));
    p.Open();
    // The history panel shows only when the parameter exists and equals 1; a missing row hides it.
    Panelhistorico->SetVisible(
        !p.IsEmpty() && p.FieldByName(QStringLiteral("VALOR_N")).AsInteger() == 1);
}

// The total is opened again after the base class has done its closing work, so the distributed and
// remaining amounts are read last.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(CloseAction &action)
{
    TF_DetailGridBase::FormClose(action);
    m_custo.AbreTotal();
}

// Requires a commitment before the base class saves. Only blank text is refused here, spaces
// included; whether the code exists is checked when its field is left.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    if (DBEdit3->Text().trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("Cadastre um empenho válido!"));
        SetActiveControl(DBEdit3);
        kv::Abort();
    }
    TF_DetailGridBase::B_GravaClick();
}

// Reads the account for the given code and sets the cost object to match. With centre 1 and one
// object, that object is filled in and locked; with centre 1 and four objects, the user may
// choose; with centre 0, the object is cleared and locked. The query stays open afterwards because
// valores() and soObjetosDaConta() read from it.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &codigoEmpenho)
{
    // Closed before valores() is called below, so the previous account does not end up among the
    // values bound to this query.
    Q_ContaContabil.Close();
    Q_ContaContabil.SQL().Assign(sl::ContaContabil().split(QLatin1Char('\n')));
    sl::Valores v = valores();
    // The caller's code takes the place of the one valores() read from the row.
    v.empenho = codigoEmpenho;
    sl::Liga(Q_ContaContabil, v);
    Q_ContaContabil.Open();
    // Two of the three outcomes below write to the row, so it must be in edit state first. The
    // third, which only unlocks the field, leaves it in edit state as well.
    poeLinhaEmEdicao();
    const qint64 centro =
        Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const qint64 objetos =
        Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    kv::db::Field &objeto = linha().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    kv::db::Field &descricao = linha().FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    if (centro == 1 && objetos == 1) {
        // The account's only cost object goes in by itself and stays.
        objeto.setValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.setValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
        return;
    }
    if (centro != 0) {
        // Lines of origin "A" stay as FormShow locked them, even when the account allows a choice.
        if (linha().FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A")) {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
        return;
    }
    // An account without a cost centre takes no cost object, so a code left over from an earlier
    // account is removed with its description.
    objeto.Clear();
    descricao.Clear();
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
}

// Checks the commitment, or the account under the unified chart, and fills in its description. A
// blank code passes without a message; B_GravaClick is what refuses it.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    if (!DBEdit3->Enabled() || DBEdit3->Text().trimmed().isEmpty())
        return;
    const QVariant empenho = linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // Runs before the count below, so that valores() already carries the account of the code just
    // entered.
    if (unificado())
        verifica_conta_contabil(empenho);
    // The statement is the one b_empenhoClick searches with, built with true instead of false and
    // wrapped in a count; zero rows means the code is refused and the focus returns to it.
    const QString existe = QStringLiteral("SELECT COUNT(*) QTDE FROM (\n")
        + sl::Empenhos(unificado(), true) + QStringLiteral("\n) X");
    if (sl::Conta(existe, valores()) == 0) {
        Dialogs::warning(unificado()
                ? QStringLiteral(
                    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                    "estar marcada como visível para o módulo financeiro! Verifique o cadastro "
                    "de Conta Contábil!")
                : QStringLiteral(
                    "Este empenho pode não estar cadastrado ou então não permitido para o "
                    "usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique "
                    "no cadastro de empenho!"));
        SetActiveControl(DBEdit3);
        kv::Abort();
    }
    // The description is built with its code in front: code 45 with "Obras" gives "(45) Obras".
    const QVariant descricao = sl::Primeiro(
        QStringLiteral(
            "SELECT concat('(', trim(CAST(CODIGO_EMPENHO AS varchar)), ') ', trim(DESCRICAO))\n"
            "  FROM KALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        valores());
    poeLinhaEmEdicao();
    linha().FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).setValue(descricao);
}

// A null result turns into an empty string, which clears the label.
void TF_Titulo_Pagar_Detalhe_Custo::mostraConta(const QString &sql)
{
    L_Conta_Contabil->SetCaption(sl::Primeiro(sql, valores()).toString());
}

// Checks the cost object, fills in its description and shows the related account. It runs when the
// field is left, after a look-up, and from FormShow for existing lines.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    // A locked cost object is not checked and the row is not changed; only the account caption is
    // refreshed.
    if (!DBEdit2->Enabled()) {
        mostraConta(sl::ContaPorEmpenhoConta());
        return;
    }
    if (DBEdit2->Text().trimmed().isEmpty())
        return;
    // Must come before the count: soObjetosDaConta() and the account in valores() both depend on
    // the query this opens.
    if (unificado())
        verifica_conta_contabil(linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    const QString existe = QStringLiteral("SELECT COUNT(*) QTDE FROM (\n")
        + sl::ObjetosCusto(unificado(), soObjetosDaConta(), true) + QStringLiteral("\n) X");
    if (sl::Conta(existe, valores()) == 0) {
        Dialogs::warning(unificado()
                ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não "
                                 "permitido para o usuário, pode não estar ativo ou não pertencer "
                                 "a esta conta contábil! Verifique no cadastro de Conta Contábil!")
                : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não "
                                 "permitido para o usuário, pode não estar ativo ou não pertencer "
                                 "a este empenho! Verifique no cadastro de empenho!"));
        SetActiveControl(DBEdit2);
        kv::Abort();
    }
    const QVariant descricao = BuscaValorCampo(QStringLiteral("kalvo_ger.objeto_custo"),
        QStringLiteral("descricao"), QStringLiteral("codigo_objeto_custo"), {},
        linha().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    // FormShow also calls this for a line that is only being shown, and writing to a field needs
    // the row in edit or insert state.
    if (kv::db::IsEditing(&linha()))
        linha().FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(descricao);
    mostraConta(sl::ContaPorFuncao());
}

// Refreshes the history description from its code, and a null code empties it. Unlike the other
// two exits, it shows no warning and does not hold the focus.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    if (!kv::db::IsEditing(&linha()))
        return;
    const QVariant codigo = linha().FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    linha()
        .FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .setValue(codigo.isNull()
                ? QVariant()
                : BuscaValorCampo(QStringLiteral("kalvo_fis.historico"),
                    QStringLiteral("descricao"), QStringLiteral("codigo_historico"), {}, codigo));
}

QVariant TF_Titulo_Pagar_Detalhe_Custo::pesquisa(
    const QString &sql, int resultado, int coluna, int operador)
{
    return sl::Pesquisa(sql, resultado, coluna, operador, valores());
}

// The three look-up buttons share one pattern: focus the code, search, store the choice, then call
// the exit handler. A null result leaves the row untouched, not even put into edit.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    SetActiveControl(DBEdit2);
    const QVariant r = pesquisa(sl::ObjetosCusto(unificado(), soObjetosDaConta(), false), 2, 1, 1);
    if (r.isNull())
        return;
    poeLinhaEmEdicao();
    linha().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(r);
    // Called after the field is set, because the check reads the code from the row; a chosen code
    // goes through the same steps as a typed one.
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    SetActiveControl(DBEdit3);
    const QVariant r = pesquisa(sl::Empenhos(unificado(), false), 2, 1, 1);
    if (r.isNull())
        return;
    poeLinhaEmEdicao();
    linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(r);
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    SetActiveControl(DBEdit4);
    const QVariant r = pesquisa(sl::Historicos(), 1, 2, 3);
    if (r.isNull())
        return;
    poeLinhaEmEdicao();
    linha().FieldByName(QStringLiteral("CODIGO_HISTORICO")).setValue(r);
    // The search returns the history's code, so its id is fetched separately by that code and
    // stored beside it.
    linha()
        .FieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(BuscaValorCampo(QStringLiteral("kalvo_fis.historico"),
            QStringLiteral("id_historico"), QStringLiteral("codigo_historico"), {}, r));
    DBEdit4Exit();
}
