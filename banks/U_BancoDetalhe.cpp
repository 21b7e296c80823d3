/*
 * Runs the window for one bank record together with the grid of its boleto layout rows. The bank's
 * fields are bound to the list's data source, while the rows come from Q_Config_Boleto, which
 * reads a view and writes to the table behind it through Upd_Config_Boleto. The layout buttons
 * hand that query to the F_BancoConfigBoleto dialog, which FormCreate makes, so FormCreate must
 * run before they are used. Except for the copy, they first save a bank that is being edited.
 * Inserted rows get their key, order and bar-code type in Q_Config_BoletoAfterInsert.
 */
#include "banks/U_BancoDetalhe.h"

#include "banks/ContaCorrenteBanco.h"
#include "banks/JanelaPorClique.h"
#include "banks/Maiusculas.h"
#include "banks/U_Banco.h"
#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoNomeProcedureBoleto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>


using namespace kv::ui;

// Builds and places the controls only; the derived constructor binds them to data and gives them
// handlers, so each control it touches must exist by the end of this one.
TCF_BancoDetalhe::TCF_BancoDetalhe(QWidget *owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_BancoDetalhe"))
{
    SetCaption(QStringLiteral("Banco Detalhe"));
    auto *dados = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(dados);
    DBEdit1 = new DBEdit(dados, QStringLiteral("DBEdit1"));
    DBEdit2 = new DBEdit(dados, QStringLiteral("DBEdit2"));
    DBEdit3 = new DBEdit(dados, QStringLiteral("DBEdit3"));
    DBEdit4 = new DBEdit(dados, QStringLiteral("DBEdit4"));
    b_conta = new SpeedButton(dados, QStringLiteral("b_conta"), QStringLiteral("..."));
    b_conta->SetHint(QStringLiteral("Pesquisa Número das Contas"));
    DBText3 = new DBText(dados, QStringLiteral("DBText3"));
    grade->addWidget(new Label(dados, QStringLiteral("Label1"), QStringLiteral("Banco")), 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    grade->addWidget(new Label(dados, QStringLiteral("Label2"), QStringLiteral("Nome")), 1, 0);
    grade->addWidget(DBEdit2, 1, 1, 1, 3);
    grade->addWidget(new Label(dados, QStringLiteral("Label3"), QStringLiteral("Página Web")), 2, 0);
    grade->addWidget(DBEdit3, 2, 1, 1, 3);
    grade->addWidget(new Label(dados, QStringLiteral("Label4"), QStringLiteral("Conta Corrente Default")), 3, 0);
    grade->addWidget(DBEdit4, 3, 1);
    grade->addWidget(b_conta, 3, 2);
    grade->addWidget(DBText3, 3, 3);
    grade->setColumnStretch(3, 1);
    clientLayout()->addWidget(dados);

    PageControl1 = new PageControl(this, QStringLiteral("PageControl1"));
    TabSheet1 = new TabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Pagamento Eletrônico"));
    auto *pagina1 = new QVBoxLayout(TabSheet1);
    auto *botoes = new Panel(TabSheet1, QStringLiteral("Panel2"));
    auto *linhaBotoes = new QHBoxLayout(botoes);
    linhaBotoes->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = new SpeedButton(botoes, QStringLiteral("SpeedButton2"), QStringLiteral("Adiciona"));
    SpeedButton2->SetHint(QStringLiteral("Adiciona Pagamento Eletrônico"));
    SpeedButton3 = new SpeedButton(botoes, QStringLiteral("SpeedButton3"), QStringLiteral("Modifica"));
    SpeedButton3->SetHint(QStringLiteral("Modifica Pagamento Eletrônico"));
    SpeedButton4 = new SpeedButton(botoes, QStringLiteral("SpeedButton4"), QStringLiteral("Exclui"));
    SpeedButton4->SetHint(QStringLiteral("Exclui Pagamento Eletrônico"));
    SpeedButton6 = new SpeedButton(botoes, QStringLiteral("SpeedButton6"), QStringLiteral("Cópia"));
    SpeedButton6->SetHint(QStringLiteral("Cópia"));
    for (SpeedButton *b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        linhaBotoes->addWidget(b);
    linhaBotoes->addStretch(1);
    pagina1->addWidget(botoes);
    DBGrid1 = new GridControl(TabSheet1, QStringLiteral("DBGrid1"));
    pagina1->addWidget(DBGrid1, 1);

    TabSheet2 = new TabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Modelos"));
    auto *pagina2 = new QHBoxLayout(TabSheet2);
    B_Cheque = new Button(TabSheet2, QStringLiteral("B_Cheque"), QStringLiteral("C&heque"));
    B_Boleto = new Button(TabSheet2, QStringLiteral("B_Boleto"), QStringLiteral("&Boleto"));
    pagina2->addWidget(B_Cheque);
    pagina2->addWidget(B_Boleto);
    pagina2->addStretch(1);
    clientLayout()->addWidget(PageControl1, 1);
    resize(720, 480);
}

// With no list given, the owner falls back to F_Banco. DS_Banco belongs to the list side and is
// only pointed to here, so it has to outlive this window's use of it.
TF_BancoDetalhe::TF_BancoDetalhe(TF_Banco *lista)
    : TCF_BancoDetalhe(lista ? lista : F_Banco.data())
    , DS_Banco(DadosDoBanco(lista))
{
    DBEdit1->bind(DS_Banco, QStringLiteral("CODIGO_BANCO"));
    DBEdit2->bind(DS_Banco, QStringLiteral("NOME"));
    DigitaMaiusculas(DBEdit2);
    DBEdit3->bind(DS_Banco, QStringLiteral("HOME_PAGE"));
    DBEdit4->bind(DS_Banco, QStringLiteral("NUMERO_CONTA"));
    DBEdit4->SetLookupButton(b_conta);
    DBText3->bind(DS_Banco, QStringLiteral("NOME_CONTA_CORRENTE"));

    // With each line's version, read from the table behind the view.
    Q_Config_Boleto.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT V.*,"));
    // In PostgreSQL xmin is the id of the transaction that wrote the current version of a row, so
    // it changes with each update. A view has no such system column, hence the subselect by key on
    // the table itself. VERSAO_REGISTRO is for reading: the three write statements below leave it
    // out.
    Q_Config_Boleto.SQL().Add(QStringLiteral(
        "       (SELECT C.xmin FROM KALVO_FIN.CONFIG_BOLETO C"
        " WHERE C.SEQUENCIAL_CONFIG_BOLETO = V.SEQUENCIAL_CONFIG_BOLETO) VERSAO_REGISTRO"));
    Q_Config_Boleto.SQL().Add(QStringLiteral("  FROM KALVO_FIN.V_CONFIG_BOLETO V"));
    Q_Config_Boleto.SQL().Add(QStringLiteral(" WHERE V.CODIGO_BANCO = :CODIGO_BANCO"));
    Q_Config_Boleto.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
    Q_Config_Boleto.SQL().Add(QStringLiteral(" ORDER BY TIPO, ORDEM"));
    // The insert uses this list for its columns, and its VALUES must name the parameters in the
    // same order. A new column has to go into both, and into the update as well.
    const QString colunas = QStringLiteral(
        "SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, "
        "TIPO, ID_TIPO_CODBAR");
    Upd_Config_Boleto.ModifySQL().Add(QStringLiteral(
        "/*PRG #4044*/ UPDATE KALVO_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = "
        ":SEQUENCIAL_CONFIG_BOLETO, ORDEM = :ORDEM, CODIGO_BANCO = :CODIGO_BANCO, NOME_CAMPO = "
        ":NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, DESCRICAO = :DESCRICAO, TIPO = :TIPO, "
        "ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    // The update also assigns the key, so the row is looked up by the OLD_ parameter and not by
    // the new value.
    Upd_Config_Boleto.ModifySQL().Add(QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"));
    Upd_Config_Boleto.InsertSQL().Add(QStringLiteral("/*PRG #4044*/ INSERT INTO KALVO_FIN.CONFIG_BOLETO (") + colunas
                                      + QStringLiteral(")"));
    Upd_Config_Boleto.InsertSQL().Add(QStringLiteral(
        " VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO, "
        ":DESCRICAO, :TIPO, :ID_TIPO_CODBAR)"));
    Upd_Config_Boleto.DeleteSQL().Add(QStringLiteral(
        "/*PRG #4044*/ DELETE FROM KALVO_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = "
        ":OLD_SEQUENCIAL_CONFIG_BOLETO"));
    // The query selects from a view with an extra computed column, so its edits are cached and
    // written by the explicit statements of Upd_Config_Boleto.
    Q_Config_Boleto.setCachedUpdates(true);
    Q_Config_Boleto.setUpdateObject(&Upd_Config_Boleto);
    // Attached before the query is first opened, so no insert can miss its defaults.
    Q_Config_Boleto.AfterInsert = [this](kv::db::DataSet &) { Q_Config_BoletoAfterInsert(); };
    DS_Config_Boleto.setDataSet(&Q_Config_Boleto);

    // One entry per grid column: the field, the heading and the width. Another entry is enough to
    // show another column, provided the view returns that field.
    const struct
    {
        const char *campo;
        const char *titulo;
        int largura;
    } colunasGrade[] = {{"ORDEM", "Ordem", 50},     {"DESCRICAO", "Descrição", 220},
                        {"NOME_CAMPO", "Campo", 240}, {"POSICAO", "Posição", 60},
                        {"TAMANHO", "Tamanho", 60},   {"TIPO", "Tipo", 40}};
    // Field names are plain ASCII, but headings such as "Descrição" hold accented letters and must
    // be decoded as UTF-8; Latin-1 would show each accented letter as two characters.
    for (const auto &c : colunasGrade)
        DBGrid1->addColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo)).setWidth(c.largura);
    // Rows are not typed into the grid; they are changed through the dialog, which the buttons
    // open after saving the bank.
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(&DS_Config_Boleto);
    AssociaMenuDetalhe(DBGrid1);

    b_conta->OnClick = [this] { b_contaClick(); };
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    Adiciona1->clicks(*SpeedButton2);
    Modifica1->clicks(*SpeedButton3);
    Exclui1->clicks(*SpeedButton4);
    // A double click presses the button instead of calling the dialog, so both ways go through
    // SpeedButton3Click and its checks.
    connect(DBGrid1, &kv::grid::GridView::doubleClicked, this, guarded([this] { SpeedButton3->Click(); }));
    connect(DBGrid1, &kv::grid::GridView::titleClicked, this,
            guarded([this](kv::grid::GridColumn *c) { CliqueTitulo(c); }));
    // Saving, its short-cut and the cheque button share one handler.
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Cheque->OnClick = [this] { B_GravaClick(); };
    B_Boleto->OnClick = [this] { B_BoletoClick(); };

    // The handler set so far is kept and run first, because assigning OnCreate replaces it. It is
    // called without a test, so the base class must have set one; the OnShow handler below may be
    // empty and is tested.
    const auto criaBase = OnCreate;
    OnCreate = [this, criaBase] {
        criaBase();
        FormCreate();
    };
    const auto mostraBase = OnShow;
    OnShow = [this, mostraBase] {
        if (mostraBase)
            mostraBase();
        FormShow();
    };
    OnDestroy = [this] { FormDestroy(); };
}

TF_BancoDetalhe::~TF_BancoDetalhe()
{
    // DS_Config_Boleto is a member and is destroyed before the base class deletes its child
    // widgets. Without this line the grid would still point at a data source that no longer
    // exists.
    DBGrid1->setDataSource(nullptr);
}

void TF_BancoDetalhe::FormCreate()
{
    FirstTabField = DBEdit1;
    // The layout buttons use this global without testing it, so it has to be filled before the
    // first click.
    F_BancoConfigBoleto = createWindow<TF_BancoConfigBoleto>(this);
}

void TF_BancoDetalhe::FormDestroy()
{
    // The global is a QPointer and turns null by itself if the dialog has already been deleted, so
    // Release is not called on a dead window.
    if (F_BancoConfigBoleto)
        F_BancoConfigBoleto->Release();
}

// The rows are read again at each showing, because the bank may differ from the one shown before.
void TF_BancoDetalhe::FormShow()
{
    ListaConfigBoleto();
    PageControl1->SetActivePage(TabSheet1);
}

// Reads the rows again for the current bank: the query is closed, given the new code and reopened.
void TF_BancoDetalhe::ListaConfigBoleto()
{
    Q_Config_Boleto.Close();
    const kv::db::DataSet *banco = DS_Banco ? DS_Banco->dataSet() : nullptr;
    const QVariant codigo = banco && banco->Active()
        ? banco->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()
        : QVariant();
    // Without an active bank dataset the code is null. In SQL a comparison with null matches no
    // row, so the query still opens and the grid is simply empty.
    Q_Config_Boleto.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
    Q_Config_Boleto.Open();
}

// Shared by new layout rows and by the copy dialog, which asks for the destination's type. A null
// bank is answered without a query.
QVariant TF_BancoDetalhe::TipoCodBarPadrao(const QVariant &codigoBanco)
{
    if (codigoBanco.isNull())
        return {};
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT ID_TIPO_CODBAR FROM KALVO_FIN.TIPO_CODBAR"));
    q.SQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1"));
    // Should several types be marked as default, the lowest id wins: of 4 and 9, the answer is 4
    // at each call.
    q.SQL().Add(QStringLiteral(" ORDER BY ID_TIPO_CODBAR LIMIT 1"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

void TF_BancoDetalhe::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    if (kv::db::IsEditing(MainTable)) {
        Grava();
        Altera();
    }
    // ShowModal holds this handler until the cheque window is left. That window works on DS_Banco,
    // the same source the edits here are bound to.
    CriaJanelaPorClique<TF_BancoDetalheCheque>(this, DS_Banco)->ShowModal();
    // Closing comes last: the close question then also covers the positions just typed in
    // the cheque window, which edit this bank.
    Close();
}

// Lets the user pick one of this bank's accounts and puts its number into the record. Accounts
// carry no bank code in this query, so the join goes through the agency to filter by bank.
void TF_BancoDetalhe::b_contaClick()
{
    SetActiveControl(DBEdit4);
    if (!F_PesquisaGlobal5)
        throw kv::Error(QStringLiteral("O diálogo de pesquisa não está disponível."));
    const QString sql = QStringLiteral(
        "SELECT C.Nome AS \"Conta Corrente\", C.Numero_Conta AS \"Número Conta\"\n"
        "  FROM KALVO_FIN.CONTA_CORRENTE C\n"
        "  JOIN KALVO_FIN.AGENCIA A ON A.Sequencial_Agencia = C.Sequencial_Agencia\n"
        " WHERE A.Codigo_Banco = :CODIGO_BANCO");
    // The dialog keeps a parameter's value across its own rewrites of the text.
    F_PesquisaGlobal5->Query.Close();
    // The text must be set before the parameter, which exists only once the statement names it;
    // the same text is then handed to Open.
    F_PesquisaGlobal5->Query.SQL().SetText(sql);
    F_PesquisaGlobal5->Query.ParamByName(QStringLiteral("CODIGO_BANCO"))
        .setValue(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    const QVariant conta = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    // A null result ends here, before the record is put into edit, so a cancelled search does not
    // leave the bank in edit state.
    if (conta.isNull())
        return;
    if (!kv::db::IsEditing(MainTable))
        MainTable->Edit();
    // The field can be written only while the dataset is editing, hence the test and Edit just
    // above.
    MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).setValue(conta);
    // Called directly because setting the field in code is not the same as leaving the edit; it
    // fills in the account name.
    DBEdit4Exit();
}

// Refreshes the account name shown by DBText3 from the bank code and the account number. It does
// nothing while the bank is only being viewed, as storing the name needs a dataset in edit.
void TF_BancoDetalhe::DBEdit4Exit()
{
    if (!kv::db::IsEditing(MainTable))
        return;
    const ContaCorrenteBanco conta = ContaCorrenteBanco::busca(
        MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
        MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    MainTable->FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).setValue(conta.nome);
}

void TF_BancoDetalhe::gravaBancoEmEdicao()
{
    // A bank that is only being viewed is neither saved nor put into edit.
    if (!kv::db::IsEditing(MainTable))
        return;
    ExecutaOnExit();
    Grava();
    Altera();
}

// A new row needs an open query to go into, so the list is opened here if it is closed. Modify and
// delete need an existing row and simply return when there is none.
void TF_BancoDetalhe::SpeedButton2Click()
{
    gravaBancoEmEdicao();
    if (!Q_Config_Boleto.Active())
        ListaConfigBoleto();
    F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton3Click()
{
    gravaBancoEmEdicao();
    if (!Q_Config_Boleto.Active() || Q_Config_Boleto.IsEmpty())
        return;
    F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton4Click()
{
    gravaBancoEmEdicao();
    if (!Q_Config_Boleto.Active() || Q_Config_Boleto.IsEmpty())
        return;
    F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto, true, 0);
}

// Opens the copy dialog with the bank shown here as source. The dialog refuses that same bank as
// destination, so the grid here needs no fresh read afterwards.
void TF_BancoDetalhe::SpeedButton6Click()
{
    const auto copia = CriaJanelaPorClique<TF_BancoCopiaConfigBoleto>(this);
    // Clears the global on each way out, an exception from ShowModal included. Declared after
    // copia, it is destroyed first, so the global is already null when the window goes.
    struct Esquece
    {
        ~Esquece() { F_BancoCopiaConfigBoleto = nullptr; }
    } esquece;
    F_BancoCopiaConfigBoleto = copia.get();
    // The source has to be set before ShowModal, which returns only when the dialog is done.
    copia->DefineOrigem(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                        MainTable->FieldByName(QStringLiteral("NOME")).AsString());
    copia->ShowModal();
}

void TF_BancoDetalhe::B_BoletoClick()
{
    // The bank is saved first because the window opened next works on the same DS_Banco.
    gravaBancoEmEdicao();
    CriaJanelaPorClique<TF_BancoNomeProcedureBoleto>(this, DS_Banco)->ShowModal();
}

// Fills a freshly inserted row. The values set here are only starting values in the cached row and
// reach the table through InsertSQL.
void TF_BancoDetalhe::Q_Config_BoletoAfterInsert()
{
    const QVariant banco = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()
                                     : QVariant();
    kv::db::Query maior(QStringLiteral("Data_Base"));
    maior.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT MAX(ORDEM) + 1 FROM KALVO_FIN.CONFIG_BOLETO"));
    maior.Open();
    // InsertSQL passes the key as a parameter, so it is drawn from the sequence before the row is
    // written.
    Q_Config_Boleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .setValue(ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_CONFIG_BOLETO")));
    // TIPO 0 is the bar-code kind, the same value the copy dialog uses for its first box.
    Q_Config_Boleto.FieldByName(QStringLiteral("TIPO")).setValue(0);
    Q_Config_Boleto.FieldByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    Q_Config_Boleto.FieldByName(QStringLiteral("ORDEM")).setValue(maior.Fields(0).Value());
    // For a bank without a default type this stays null.
    Q_Config_Boleto.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(TipoCodBarPadrao(banco));
}
