/*
 * Generates installments of a payable title by inserting copies of it, each with its own key,
 * number, due date and value, plus a copy of its cost lines. b_parcelaClick saves the title,
 * presets the modal window and shows it; B_OKClick then checks the invoice total, saves again if
 * needed, reads the source into m_fonte and calls geraParcela once per installment. The title and
 * its costs are written in separate ExecutaNaTransacao calls, so no transaction opened here spans
 * the whole run. v_new_sequencial carries the last generated key back to b_parcelaClick, which
 * reopens the title window on it.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include "framework/C_Global_Form.h"
#include "framework/NumEdit.h"
#include "payables/CustoTituloPagar.h"
#include "payables/ParcelasTituloPagar.h"
#include "payables/SQLLinhaCusto.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditData.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>

using namespace kv::ui;
using kv::Money;

namespace {

const QString FormatoValor = QStringLiteral("##,###,##0.00");

// The text as a whole number, or the conversion error the exception window shows.
int inteiro(const QString &texto)
{
    // toInt also returns 0 on failure, so the flag is what tells a typed "0" from text that is no
    // number. Empty text and values too large for an int take the error path; surrounding spaces
    // are accepted.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw kv::Error(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return n;
}

// Looks the connection up on each call instead of keeping a pointer, and throws rather than hand a
// null reference to the transaction code.
kv::db::Database &banco()
{
    kv::db::Database *db = kv::db::Database::byName(QStringLiteral("Data_Base"));
    if (!db)
        throw kv::Error("Database Data_Base não está aberto");
    return *db;
}

} // namespace

// Controls are created first and the handlers attached at the end, so presets made while building,
// such as the 30 days in Edit2, do not run them. Custo is still to be set when this returns:
// CriaGerarParcelas does it.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QWidget *owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarParcelasContasPagar"))
{
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    B_OK = BotaoToolBar(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"),
        QStringLiteral("Grava e fecha a tela"), 50);

    auto *corpo = new Panel(this, QStringLiteral("Panel1"));
    auto *g = new QGridLayout(corpo);
    g->addWidget(new Label(corpo, QStringLiteral("Label1"), QStringLiteral("Parcelas")), 0, 0);
    Edit1 = new Edit(corpo, QStringLiteral("Edit1"));
    g->addWidget(Edit1, 0, 1);
    AdrockRadioGroup1 = new RadioGroup(corpo, QStringLiteral("AdrockRadioGroup1"));
    // The order of these items has to match DataFixa, DiaFixo and ProjecaoDias, since ItemIndex is
    // compared directly with those constants.
    AdrockRadioGroup1->SetItems({ QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"),
        QStringLiteral("Projeção Dias") });
    g->addWidget(AdrockRadioGroup1, 1, 0, 1, 2);
    g->addWidget(new Label(corpo, QStringLiteral("Label2"), QStringLiteral("Prazo")), 2, 0);
    cxDateEdit1 = new EditData(corpo, QStringLiteral("cxDateEdit1"));
    g->addWidget(cxDateEdit1, 2, 1);
    Edit2 = new Edit(corpo, QStringLiteral("Edit2"));
    Edit2->SetText(QStringLiteral("30"));
    g->addWidget(Edit2, 3, 1);
    edtDiaFixo = new TNumEdit(corpo, QStringLiteral("edtDiaFixo"));
    edtDiaFixo->SetDecimals(0);
    g->addWidget(edtDiaFixo, 4, 1);
    Label4 = new Label(corpo, QStringLiteral("Label4"), QStringLiteral("Valor Parcela"));
    Label7 = new Label(corpo, QStringLiteral("Label7"), {});
    g->addWidget(Label4, 5, 0);
    g->addWidget(Label7, 5, 1);
    cxRadioGroup1 = new RadioGroup(corpo, QStringLiteral("cxRadioGroup1"));
    // Position 1 is the forecast choice. The click handler, the invoice check, the origin and the
    // insert all test for index 1, so reordering the items would change what gets generated.
    cxRadioGroup1->SetItems({ QStringLiteral("Manter  Origem"), QStringLiteral("Previsão") });
    g->addWidget(cxRadioGroup1, 6, 0, 1, 2);

    Panel2 = new Panel(corpo, QStringLiteral("Panel2"));
    auto *p = new QGridLayout(Panel2);
    p->addWidget(new Label(Panel2, QStringLiteral("Label9"), QStringLiteral("Local")), 0, 0);
    EditEmpresaLocal = new Edit(Panel2, QStringLiteral("EditEmpresaLocal"));
    B_Local = new SpeedButton(Panel2, QStringLiteral("B_Local"), QStringLiteral("..."));
    Label10 = new Label(Panel2, QStringLiteral("Label10"), {});
    p->addWidget(EditEmpresaLocal, 0, 1);
    p->addWidget(B_Local, 0, 2);
    p->addWidget(Label10, 0, 3);
    p->addWidget(new Label(Panel2, QStringLiteral("Label11"), QStringLiteral("Emissão")), 1, 0);
    cxDateEdit2 = new EditData(Panel2, QStringLiteral("cxDateEdit2"));
    p->addWidget(cxDateEdit2, 1, 1);
    g->addWidget(Panel2, 7, 0, 1, 2);
    Panel2->SetVisible(false);

    // The contract's total is never shown here.
    Label5 = new Label(corpo, QStringLiteral("Label5"), QStringLiteral("Valor Total Parcela"));
    Label6 = new Label(corpo, QStringLiteral("Label6"), QStringLiteral("Valor Contrato"));
    Label8 = new Label(corpo, QStringLiteral("Label8"), QStringLiteral("-"));
    DBText1 = new Label(corpo, QStringLiteral("DBText1"), {});
    for (Label *l : { Label5, Label6, Label8, DBText1 })
        l->SetVisible(false);
    clientLayout()->addWidget(corpo);

    EditEmpresaLocal->SetLookupButton(B_Local);
    B_OK->OnClick = [this] {
        B_OKClick();
    };
    B_Local->OnClick = [this] {
        B_LocalClick();
    };
    EditEmpresaLocal->OnExit = [this] {
        EditEmpresaLocalExit();
    };
    Edit1->OnExit = [this] {
        Edit1Exit();
    };
    AdrockRadioGroup1->OnClick = [this] {
        AdrockRadioGroup1Click();
    };
    cxRadioGroup1->OnClick = [this] {
        cxRadioGroup1Click();
    };
    OnShow = [this] {
        FormShow();
    };
}

void TF_GerarParcelasContasPagar::FormShow()
{
    TF_Single_Form::FormShow();
    bool ok = false;
    const int n = Edit1->Text().trimmed().toInt(&ok);
    // A preset such as "007" becomes "7", while "0" or text that is no number becomes empty, which
    // Edit1Exit then asks the user to fill.
    Edit1->SetText(ok && n != 0 ? QString::number(n) : QString());
    // Cleared on each showing so that closing without generating leaves 0, and b_parcelaClick
    // falls back to the source title. A key left from an earlier run would reopen the wrong title.
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
}

// Shows the input that belongs to the chosen mode. Choosing the fixed date also reloads
// cxDateEdit1 from the title window, replacing a date typed here. In the other two modes the edit
// is hidden but its date is still the base that B_OKClick starts from.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click()
{
    const int modo = AdrockRadioGroup1->ItemIndex();
    if (modo == DataFixa && Custo && Custo->hospedeiro().DataVencimentoOriginalTela)
        cxDateEdit1->SetDate(Custo->hospedeiro().DataVencimentoOriginalTela());
    cxDateEdit1->SetVisible(modo == DataFixa);
    edtDiaFixo->SetVisible(modo == DiaFixo);
    Edit2->SetVisible(modo == ProjecaoDias);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    // Worked out before the panel is shown, because afterwards it would look visible in either
    // case. Defaults are loaded only on the change from hidden to visible, so a second click on
    // the forecast option keeps what the user typed.
    const bool aparece = previsao && !Panel2->Visible();
    Panel2->SetVisible(previsao);
    if (!aparece || !Custo)
        return;
    EditEmpresaLocal->SetText(
        Custo->CampoTitulo(QStringLiteral("CODIGO_EMPRESA_LOCAL")).toString());
    Label10->SetCaption(Custo->CampoTitulo(QStringLiteral("RAZAO_SOCIAL_LOCAL")).toString());
    cxDateEdit2->SetDate(Custo->CampoTitulo(QStringLiteral("DATA_EMISSAO")).toDate());
}

// Offers the companies listed in EMPRESAS_PERMITIDAS. A null answer leaves the field as it was;
// otherwise the exit handler is called directly so that the name in Label10 follows the new code.
void TF_GerarParcelasContasPagar::B_LocalClick()
{
    SetActiveControl(EditEmpresaLocal);
    const QVariant r = sql_linha_custo::Pesquisa(
        QStringLiteral(
            "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
            "  FROM KALVO_FIS.EMPRESA E\n"
            " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALVO.EMPRESAS_PERMITIDAS "
            "P)"),
        1, 2, 1, {});
    if (r.isNull())
        return;
    EditEmpresaLocal->SetText(r.toString());
    EditEmpresaLocalExit();
}

// Refreshes the company name beside the code. An empty code returns without a query; geraParcela
// is where a forecast is refused for lacking one.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    const QString empresa = EditEmpresaLocal->Text().trimmed();
    if (empresa.isEmpty())
        return;
    Label10->SetCaption(BuscaValorCampo(QStringLiteral("kalvo_fis.empresa"),
        QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"), {}, empresa)
                            .toString());
}

// Tests for emptiness alone. Whether the text is a whole number of at least 1 is decided in
// B_OKClick.
void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (Edit1->Text().trimmed().isEmpty()) {
        Dialogs::error(QStringLiteral("Digite a quantidade de parcelas !"));
        SetActiveControl(Edit1);
        kv::Abort();
    }
    Label4->SetVisible(true);
}

// Takes a snapshot of the stored source row that serves the whole run: number, origin, value and
// the fields of the duplicate test. It must run after the source is saved, or the copies would be
// based on values older than those on screen.
void TF_GerarParcelasContasPagar::leFonte(qint64 chave)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(
        "SELECT VALOR, ORIGEM, NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO,"));
    q.SQL().Add(QStringLiteral(
        "       CODIGO_FORNECEDOR, SEQUENCIAL_NOTA_ENTRADA FROM KALVO_FIN.TITULO_PAGAR"));
    q.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
    q.OpenSingleRow();
    // Starts from a blank structure so that nothing from a previously read title survives.
    m_fonte = Fonte {};
    m_fonte.chave = chave;
    m_fonte.valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    m_fonte.origem = q.FieldByName(QStringLiteral("ORIGEM")).AsString();
    m_fonte.numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    // The codes are kept as variants instead of typed values so that NULL stays distinguishable;
    // valorDaParcela relies on that to tell a title without an invoice.
    m_fonte.empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    m_fonte.especie = q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value();
    m_fonte.fornecedor = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    m_fonte.nota = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
}

// The order matters: the count and confirmation come first, then the invoice check, and only then
// the save and the inserts. Each refusal therefore happens before this method has written
// anything.
void TF_GerarParcelasContasPagar::B_OKClick()
{
    const int n = inteiro(Edit1->Text());
    if (n < 1) {
        Dialogs::error(QStringLiteral("Digite a quantidade de parcelas !"));
        SetActiveControl(Edit1);
        kv::Abort();
    }
    if (Dialogs::messageBox(MessageKind::Information,
            QStringLiteral("Confirma a criação das parcelas?"), MessageButtons::YesNo)
        != ModalResult::Yes) {
        SetActiveControl(Edit1);
        return;
    }
    if (!Custo)
        throw kv::Error("Título não informado");
    if (cxRadioGroup1->ItemIndex() != 1)
        verificaTotalNota(n);
    const TituloPagarHospedeiro &host = Custo->hospedeiro();
    const bool emUso = host.AtivaOuDesativa && host.AtivaOuDesativa();
    // Saves pending edits only when the window is open for editing, the title has no DATA_BAIXA
    // and its record is being edited or inserted. Otherwise the run works from the row as it is
    // stored. This is grava, which has its own transaction, not Gravar.
    if (emUso && Custo->CampoTitulo(QStringLiteral("DATA_BAIXA")).isNull()
        && (Custo->TituloEditando() || Custo->TituloInserindo()) && host.grava)
        host.grava();
    leFonte(Custo->ChaveTitulo());

    // Both dates live across the loop. geraParcela overwrites vencimento with each new due date,
    // while ancora stays invalid until the monthly mode sets it.
    QDate vencimento = cxDateEdit1->Date();
    QDate ancora;
    int geradas = 0;
    for (int i = 1; i <= n; ++i) {
        // False means the number already exists. The run ends there without the success message,
        // and nothing here removes installments inserted in earlier rounds.
        if (!geraParcela(i, n, vencimento, ancora))
            return;
        ++geradas;
    }
    if (geradas > 0)
        Dialogs::information(QStringLiteral("Parcelas geradas com sucesso !"));
    SetActiveControl(Edit1);
}

void TF_GerarParcelasContasPagar::verificaTotalNota(int parcelas)
{
    // Installments that stay the invoice's titles never take them past the invoice: refused
    // before the source is saved or anything is inserted. The source counts with the value it
    // has on screen, which the generation saves first.
    const QVariant nota = Custo->CampoTitulo(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull())
        return;
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(
        "SELECT N.VALOR_TOTAL, COALESCE((SELECT SUM(T.VALOR) FROM KALVO_FIN.TITULO_PAGAR T"));
    q.SQL().Add(QStringLiteral("        WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"));
    // The source is left out of the sum because its stored value may differ from the one on
    // screen, which is added below. With 300 in other titles, 100 stored and 120 typed, soma is
    // 420; counting the stored row too would give 520.
    q.SQL().Add(QStringLiteral(
        "          AND T.SEQUENCIAL_TITULO_PAGAR <> CAST(:FONTE AS numeric)), 0) OUTROS"));
    q.SQL().Add(QStringLiteral("  FROM KALVO_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = "
                               "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)"));
    q.ParamByName(QStringLiteral("FONTE")).setAsInteger(Custo->ChaveTitulo());
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    q.Open();
    // Without an invoice row or an invoice total there is no limit to compare with, so the
    // generation goes on.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("VALOR_TOTAL")).IsNull())
        return;
    const Money total = q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
    const Money valor = Custo->ValorTitulo();
    const Money soma = q.FieldByName(QStringLiteral("OUTROS")).AsCurrency() + valor;
    const Money depois = SomaTitulosNotaAposParcelas(total, soma, valor, parcelas);
    // Reaching the invoice total exactly is accepted; only going above it is refused.
    if (depois <= total)
        return;
    Dialogs::error(QStringLiteral("Operação não permitida! Com estas parcelas os títulos da Nota de "
                                  "Entrada somariam %1, acima do valor total da nota (%2). "
                                  "Nenhuma parcela foi gerada.")
                       .arg(depois.format(FormatoValor), total.format(FormatoValor)));
    SetActiveControl(Edit1);
    // Leaves B_OKClick as well, which is what keeps the save and the loop from running after the
    // message.
    kv::Abort();
}

// Gives the due date of one installment from the previous one, or from the base date in the first
// round. Even the first installment is moved forward in the day and monthly modes.
QDate TF_GerarParcelasContasPagar::proximoVencimento(
    int parcela, const QDate &vencimento, QDate &ancora) const
{
    switch (AdrockRadioGroup1->ItemIndex()) {
    case ProjecaoDias:
        // Adds up from round to round, because vencimento is the previous result. From 10 January
        // with 30 days, a non-leap year gives 9 February and then 11 March.
        return vencimento.addDays(inteiro(Edit2->Text()));
    case DiaFixo: {
        // Each month counted from the base date, by the database's end-of-month rule.
        if (!ancora.isValid())
            ancora = vencimento;
        kv::db::Query q(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral(
            "SELECT CAST(ADD_MONTHS(CAST(:ANCORA AS date), :MESES) AS date) VENCIMENTO FROM DUAL"));
        q.ParamByName(QStringLiteral("ANCORA")).setAsDate(ancora);
        q.ParamByName(QStringLiteral("MESES")).setAsInteger(parcela);
        q.OpenSingleRow();
        return q.FieldByName(QStringLiteral("VENCIMENTO")).AsDate();
    }
    // The fixed date gives each installment the same due date; having no mode selected ends here
    // too.
    default:
        return vencimento;
    }
}

// An installment repeats the source's full value, not a share of it. The exception is the last one
// of an invoice title that is not a forecast. With an invoice of 350, a source of 100 as its only
// title and three installments, the first two take 100 each and the last takes 350 - 300 = 50.
Money TF_GerarParcelasContasPagar::valorDaParcela(int parcela, int total, bool previsao)
{
    if (parcela != total || previsao || m_fonte.nota.isNull())
        return m_fonte.valor;
    // The last installment of an invoice title takes what is left of the invoice.
    kv::db::Query q(QStringLiteral("Data_Base"));
    // This sum includes the source and the installments inserted in earlier rounds. It has to run
    // before the current one is inserted, or that title would be subtracted from its own value.
    q.SQL().Add(QStringLiteral(
        "SELECT N.VALOR_TOTAL - COALESCE((SELECT SUM(T.VALOR) FROM KALVO_FIN.TITULO_PAGAR T"));
    q.SQL().Add(QStringLiteral(
        "        WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) RESTO"));
    q.SQL().Add(QStringLiteral("  FROM KALVO_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = "
                               ":SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(m_fonte.nota);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("RESTO")).IsNull())
        return m_fonte.valor;
    const Money resto = q.FieldByName(QStringLiteral("RESTO")).AsCurrency();
    // A remainder of zero or less cannot be a title's value, so the source's value is used.
    if (resto <= Money())
        return m_fonte.valor;
    Label7->SetCaption(resto.format(QStringLiteral("0.00")));
    return resto;
}

// Compares v_numero_titulo within the source's company, kind and supplier, so geraParcela must set
// the new number before calling this. The same number under another supplier does not count as a
// repeat.
bool TF_GerarParcelasContasPagar::numeroRepetido() const
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_FIN.TITULO_PAGAR"));
    q.SQL().Add(QStringLiteral(
        " WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.SQL().Add(QStringLiteral("   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO"));
    q.SQL().Add(QStringLiteral("   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).setAsString(v_numero_titulo);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_fonte.empresa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).setValue(m_fonte.especie);
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(m_fonte.fornecedor);
    q.OpenSingleRow();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// Creates one installment: due date, allocation check, forecast requirements, key, value, number,
// then the inserts. Returns false for a repeated number and leaves by exception for other refusals
// or failures. vencimento and ancora are updated for the next round.
bool TF_GerarParcelasContasPagar::geraParcela(
    int parcela, int total, QDate &vencimento, QDate &ancora)
{
    vencimento = proximoVencimento(parcela, vencimento, ancora);
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    // A forecast is marked with origin "P"; otherwise the copy keeps the source's origin.
    const QString origem = previsao ? QStringLiteral("P") : m_fonte.origem;
    Custo->Verifica_Rateio();
    if (previsao) {
        if (EditEmpresaLocal->Text().trimmed().isEmpty()) {
            Dialogs::error(QStringLiteral("É necessário informar a Empresa Local!  "));
            kv::Abort();
        }
        if (!cxDateEdit2->Date().isValid()) {
            Dialogs::error(QStringLiteral("É necessário informar data de Emissão!  "));
            kv::Abort();
        }
    }
    // The key is taken now, but only becomes the window's last title once it was inserted.
    const qint64 chave = ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_TITULO_PAGAR"));
    const Money valor = valorDaParcela(parcela, total, previsao);
    // Derived from the source's number in each round, not from the previous installment's, so the
    // result depends on the source and the position alone.
    v_numero_titulo = NumeracaoParcela::de(m_fonte.numero).numero(parcela);
    if (numeroRepetido()) {
        Dialogs::warning(
            QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo "
                           "número, fornecedor, espécie e empresa!"));
        return false;
    }
    try {
        insereTitulo(chave, vencimento, valor, origem);
        // Set between the two writes, so a failure in either ends with 0. b_parcelaClick then
        // returns to the source title, even if earlier rounds had generated installments.
        v_new_sequencial = chave;
        copiaCustos(chave, valor);
    } catch (...) {
        v_new_sequencial = 0;
        throw;
    }
    return true;
}

// Copies the source row inside the database with INSERT ... SELECT, replacing the key, number, due
// dates, value, origin and user. The SELECT expressions must stay in the order of the column list,
// as SQL pairs them by position.
void TF_GerarParcelasContasPagar::insereTitulo(
    qint64 chave, const QDate &vencimento, const Money &valor, const QString &origem)
{
    // Used for both the column list and the SELECT list, so a column added here is copied without
    // touching the rest. SEQUENCIAL_NOTA_ENTRADA being among them ties the copies to the invoice,
    // which is how valorDaParcela counts them.
    static const char *const copiadas =
        "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, "
        "DATA_DESCONTO, "
        "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, "
        "NUMERO_TITULO_BANCO, "
        "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, "
        "JUROS_MORA, "
        "ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, "
        "CODIGO_AGENCIA_FORNECEDOR, "
        "DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, "
        "DIGITO_CONTA_FORNECEDOR, "
        "TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, "
        "DIGITO_CODIGO_BARRA, "
        "NOSSO_NUMERO";
    kv::db::Database &db = banco();
    ExecutaNaTransacao(db, [&] {
        kv::db::Query q(db);
        q.SQL().Add(QStringLiteral(
            "INSERT INTO KALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO,"));
        q.SQL().Add(QStringLiteral(
            "       DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ORIGEM, DATA_EMISSAO,"));
        q.SQL().Add(QStringLiteral("       CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO, ")
            + QLatin1String(copiadas) + QStringLiteral(")"));
        // One parameter fills both the original and the current due date, so a new installment
        // starts with the two equal.
        q.SQL().Add(QStringLiteral(
            "SELECT :NOVO, :NUMERO_TITULO, CAST(:VENCIMENTO AS date), CAST(:VENCIMENTO AS date),"));
        q.SQL().Add(QStringLiteral("       CAST(:VALOR AS numeric), :ORIGEM,"));
        q.SQL().Add(QStringLiteral("       CASE WHEN CAST(:PREVISAO AS integer) = 1 THEN "
                                   "CAST(:DATA_EMISSAO AS date) ELSE T.DATA_EMISSAO END,"));
        q.SQL().Add(QStringLiteral(
            "       CASE WHEN CAST(:PREVISAO AS integer) = 1 THEN CAST(:CODIGO_EMPRESA_LOCAL AS "
            "numeric) ELSE T.CODIGO_EMPRESA_LOCAL END,"));
        // The copy records the user generating it, not the one who created the source.
        q.SQL().Add(QStringLiteral("       kalvo.uid(), session_user, ") + QLatin1String(copiadas));
        q.SQL().Add(QStringLiteral(
            "  FROM KALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :FONTE"));
        q.ParamByName(QStringLiteral("NOVO")).setAsInteger(chave);
        q.ParamByName(QStringLiteral("NUMERO_TITULO")).setAsString(v_numero_titulo);
        q.ParamByName(QStringLiteral("VENCIMENTO")).setAsDate(vencimento);
        q.ParamByName(QStringLiteral("VALOR")).setAsCurrency(valor);
        q.ParamByName(QStringLiteral("ORIGEM")).setAsString(origem);
        // A forecast source kept as it is ("Manter  Origem") keeps its own issue date and
        // local company: only "Previsão" takes the window's.
        q.ParamByName(QStringLiteral("PREVISAO")).setAsInteger(cxRadioGroup1->ItemIndex() == 1 ? 1 : 0);
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).setAsDate(cxDateEdit2->Date());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
            .setAsString(EditEmpresaLocal->Text().trimmed());
        q.ParamByName(QStringLiteral("FONTE")).setAsInteger(m_fonte.chave);
        q.ExecSQL();
    });
}

// Gives the new title a copy of the source's cost lines, with values worked out for the title's
// own value. A source without lines yields none, as both passes then do nothing.
void TF_GerarParcelasContasPagar::copiaCustos(qint64 chave, const Money &valor)
{
    kv::db::Database &db = banco();
    ExecutaNaTransacao(db, [&] {
        kv::db::Query existe(db);
        existe.SQL().Add(QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_FIN.CUSTO_TITULO_PAGAR"));
        existe.SQL().Add(
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
        existe.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
        existe.OpenSingleRow();
        // Lines already present on the new title are left alone, so the allocation is not doubled.
        if (existe.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0)
            return;
        kv::db::Query linhas(db);
        linhas.SQL().Add(QStringLiteral(
            "SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR"));
        linhas.SQL().Add(QStringLiteral(
            "  FROM KALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :FONTE"));
        linhas.SQL().Add(QStringLiteral(" ORDER BY ID_CUSTO_TITULO_PAGAR"));
        linhas.ParamByName(QStringLiteral("FONTE")).setAsInteger(m_fonte.chave);
        linhas.Open();
        // Two passes are needed: ValoresCopiados takes the complete set of source values together
        // with the new title's value, so no line can be written until all have been read.
        std::vector<Money> valores;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            valores.push_back(linhas.FieldByName(QStringLiteral("VALOR")).AsCurrency());
        const std::vector<Money> copiados = ValoresCopiados(valores, valor);
        kv::db::Query insere(db);
        insere.SQL().Add(
            QStringLiteral("INSERT INTO KALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR,"));
        insere.SQL().Add(QStringLiteral("       SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, "
                                        "CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR)"));
        insere.SQL().Add(QStringLiteral(
            "VALUES (nextval('kalvo_fin.sq_custo_titulo_pagar'), :SEQUENCIAL_TITULO_PAGAR,"));
        insere.SQL().Add(QStringLiteral("        :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :ORIGEM, "
                                        ":ID_HISTORICO, CAST(:VALOR AS numeric))"));
        // Walks in step with the dataset, pairing each line with its value. ValoresCopiados must
        // return one value per source line in the same order, since copiados[i] is not
        // range-checked.
        std::size_t i = 0;
        for (linhas.First(); !linhas.Eof(); linhas.Next(), ++i) {
            insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
            for (const char *campo :
                { "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ORIGEM", "ID_HISTORICO" })
                insere.ParamByName(QLatin1String(campo))
                    .setValue(linhas.FieldByName(QLatin1String(campo)).Value());
            insere.ParamByName(QStringLiteral("VALOR")).setAsCurrency(copiados[i]);
            insere.ExecSQL();
        }
    });
}

// Creates the window and links it to the allocation in both directions. Neither side keeps the
// other alive, so each link below covers one of them being destroyed first.
TF_GerarParcelasContasPagar *CriaGerarParcelas(CustoTituloPagar &custo)
{
    auto *janela = createWindow<TF_GerarParcelasContasPagar>();
    janela->Custo = &custo;
    // Owned by no window, it is freed by its title window's destroy handler; a title window
    // deleted outright would leave it behind pointing at a freed allocation, so it goes with
    // the allocation it serves.
    QObject::connect(&custo, &QObject::destroyed, janela, [janela] { delete janela; });
    // The callback is stored in the allocation, which can outlive the window. QPointer turns null
    // when the window is deleted, and the callback then does nothing.
    QPointer<TF_GerarParcelasContasPagar> guarda = janela;
    custo.ZeraNovoSequencialParcela = [guarda] {
        if (guarda)
            guarda->v_new_sequencial = 0;
    };
    return janela;
}

// Runs the whole exchange with the title window: requires a value, settles and saves the title,
// shows the modal window and reopens the title on the outcome.
void b_parcelaClick(CustoTituloPagar &custo, TF_GerarParcelasContasPagar &janela)
{
    const TituloPagarHospedeiro &host = custo.hospedeiro();
    // Asks the edit on screen when the host offers that, since typed text may not have reached the
    // record yet; the record's VALOR is the fallback.
    const bool comValor = host.ValorDigitado ? host.ValorDigitado()
                                             : !custo.CampoTitulo(QStringLiteral("VALOR")).isNull();
    if (!comValor) {
        Dialogs::error(QStringLiteral("Valor deve ser digitado !"));
        if (host.FocaMoeda)
            host.FocaMoeda();
        return;
    }
    // Comes before the save, so the allocation step has run by the time the title is written.
    custo.GeraCustoTituloPagar();
    if (host.AtivaOuDesativa && host.AtivaOuDesativa()
        && custo.CampoTitulo(QStringLiteral("DATA_BAIXA")).isNull()
        && (custo.TituloEditando() || custo.TituloInserindo()) && host.grava)
        host.grava();
    // Read after the save and before the window opens, because it is the key to return to if
    // nothing is generated.
    const qint64 fonte = custo.ChaveTitulo();

    janela.Custo = &custo;
    // The presets must precede ShowModal: FormShow keeps this count of 1 but resets the forecast
    // choice and v_new_sequencial.
    janela.Edit1->SetText(QStringLiteral("1"));
    janela.Label7->SetCaption(custo.ValorTitulo().format(FormatoValor));
    janela.cxDateEdit1->SetDate(host.DataVencimentoOriginalTela
            ? host.DataVencimentoOriginalTela()
            : custo.CampoTitulo(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).toDate());
    janela.AdrockRadioGroup1->SetItemIndex(TF_GerarParcelasContasPagar::ProjecaoDias);
    for (Label *l : { janela.Label5, janela.Label6, janela.Label8, janela.DBText1 })
        l->SetVisible(false);
    janela.ShowModal();

    // The window continues on the last installment generated, or on the title itself.
    const qint64 chave = janela.v_new_sequencial != 0 ? janela.v_new_sequencial : fonte;
    if (host.ReabreTitulo)
        host.ReabreTitulo(chave);
    // The title is reopened first and its cost lines then loaded for the same key, so both show
    // the same title when AposGerarParcelas runs.
    custo.AbreCustos(chave);
    if (host.AposGerarParcelas)
        host.AposGerarParcelas();
}
