/*
 * Shows the list of banks and sends new, change and delete to the record window, which works on
 * the list's own MainTable. The constructor builds the SELECT and the write statements from one
 * list of cheque columns, then connects the buttons, the grid and the events. The record window is
 * made in FormCreate, which has to run before the button handlers because they use F_BancoDetalhe
 * without testing it. Before a row is posted, the typed account number is turned into the account
 * key that BANCO stores.
 */
#include "banks/U_Banco.h"

#include "banks/ContaCorrenteBanco.h"
#include "banks/U_BancoDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"

using namespace kv::ui;

namespace {

// Prefixes each column and joins them with commas: LARGURA and LINHA_VALOR with "B." give
// "B.LARGURA, B.LINHA_VALOR".
QString lista(const QStringList &colunas, const QString &prefixo)
{
    QStringList r;
    for (const QString &c : colunas)
        r << prefixo + c;
    return r.join(QStringLiteral(", "));
}

} // namespace

TCF_Banco::TCF_Banco(QWidget *owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Banco"))
{
    SetCaption(QStringLiteral("Banco"));
    DBGrid1 = new GridControl(this, QStringLiteral("DBGrid1"));
    DBGrid1->addColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código")).setWidth(60);
    DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome")).setWidth(260);
    DBGrid1->addColumn(QStringLiteral("HOME_PAGE"), QStringLiteral("Home Page")).setWidth(220);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(&DS_MainTable);
    clientLayout()->addWidget(DBGrid1, 1);
    Grid = DBGrid1;
    resize(640, 420);
}

// The SELECT, the UPDATE and both halves of the INSERT are built from this list. A name added here
// must therefore be a real column of BANCO, and it reaches all of them at once.
const QStringList &TF_Banco::ColunasCheque()
{
    static const QStringList colunas{
        QStringLiteral("QUANTIDADE_LINHAS"), QStringLiteral("LARGURA"),
        QStringLiteral("IMPRESSAO_OITAVOS"), QStringLiteral("QUANTIDADE_CHEQUES"),
        QStringLiteral("LINHA_VALOR"), QStringLiteral("LINHA_EXTENSO1"),
        QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("LINHA_NOMINAL"),
        QStringLiteral("LINHA_DATA"), QStringLiteral("LINHA_ANO"),
        QStringLiteral("COLUNA_VALOR"), QStringLiteral("COLUNA_EXTENSO1"),
        QStringLiteral("COLUNA_EXTENSO2"), QStringLiteral("COLUNA_NOMINAL"),
        QStringLiteral("COLUNA_DATA"), QStringLiteral("COLUNA_ANO"),
        QStringLiteral("COLUNA_VALOR_CHEQUE2"), QStringLiteral("COLUNA_EXTENSO1_CHEQUE2"),
        QStringLiteral("COLUNA_EXTENSO2_CHEQUE2"), QStringLiteral("COLUNA_NOMINAL_CHEQUE2"),
        QStringLiteral("COLUNA_DATA_CHEQUE2"), QStringLiteral("COLUNA_ANO_CHEQUE2"),
        QStringLiteral("COLUNA_VALOR_CHEQUE3"), QStringLiteral("COLUNA_EXTENSO1_CHEQUE3"),
        QStringLiteral("COLUNA_EXTENSO2_CHEQUE3"), QStringLiteral("COLUNA_NOMINAL_CHEQUE3"),
        QStringLiteral("COLUNA_DATA_CHEQUE3"), QStringLiteral("COLUNA_ANO_CHEQUE3")};
    return colunas;
}

TF_Banco::TF_Banco(QWidget *owner)
    : TCF_Banco(owner)
{
    const QStringList &cheque = ColunasCheque();
    MainTable.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, ")
                        + lista(cheque, QStringLiteral("B.")) + QStringLiteral(","));
    MainTable.SQL().Add(QStringLiteral("       B.SEQUENCIAL_CONTA_CORRENTE, B.TAXA, B.ENDERECO, B.CIDADE, B.CEP, "
                                       "B.SEQUENCIAL_CONTA_GARANTIDA, B.INCIDE_FLUXO, "
                                       "B.SEQUENCIAL_CONTA_COBRANCA, B.PROCEDURE_IMPRIME_BOLETO,"));
    // NUMERO_CONTA and NOME_CONTA_CORRENTE come from the joined account and are not among the
    // columns the statements below write. xmin is PostgreSQL's own column, which changes whenever
    // a new version of the row is stored.
    MainTable.SQL().Add(QStringLiteral("       C.NUMERO_CONTA, C.NOME AS NOME_CONTA_CORRENTE, B.xmin VERSAO_REGISTRO"));
    MainTable.SQL().Add(QStringLiteral("  FROM KALVO_FIN.BANCO B"));
    // A left join, so banks without a default account stay in the list.
    MainTable.SQL().Add(QStringLiteral("  LEFT JOIN KALVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"));
    MainTable.SQL().Add(QStringLiteral("/* Clausula WHERE */"));
    MainTable.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
    MainTable.SQL().Add(QStringLiteral(" ORDER BY B.CODIGO_BANCO"));

    // A null position is stored as 0, and a form holds at least one cheque.
    QStringList valores;
    // LARGURA becomes COALESCE(CAST(:LARGURA AS numeric), 0), while QUANTIDADE_CHEQUES falls back
    // to 1. The expressions are made in the order of the column list, which keeps each value of
    // the INSERT under its own column.
    for (const QString &c : cheque) {
        valores << QStringLiteral("COALESCE(CAST(:%1 AS numeric), %2)")
                       .arg(c, c == QLatin1String("QUANTIDADE_CHEQUES") ? QStringLiteral("1")
                                                                        : QStringLiteral("0"));
    }
    QStringList sets{QStringLiteral("CODIGO_BANCO = :CODIGO_BANCO"), QStringLiteral("NOME = :NOME"),
                     QStringLiteral("HOME_PAGE = :HOME_PAGE")};
    for (const QString &c : cheque)
        sets << c + QStringLiteral(" = :") + c;
    sets << QStringLiteral("SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE")
         << QStringLiteral("PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO");
    UPD_MainTable.ModifySQL().Add(QStringLiteral("/*PRG #4044*/ UPDATE KALVO_FIN.BANCO SET ")
                                  + sets.join(QStringLiteral(", ")));
    // The code itself can be changed by this UPDATE, so the row is found by the code it had before
    // the edit.
    UPD_MainTable.ModifySQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    UPD_MainTable.InsertSQL().Add(QStringLiteral("/*PRG #4044*/ INSERT INTO KALVO_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, ")
                                  + cheque.join(QStringLiteral(", "))
                                  + QStringLiteral(", SEQUENCIAL_CONTA_CORRENTE, PROCEDURE_IMPRIME_BOLETO)"));
    UPD_MainTable.InsertSQL().Add(QStringLiteral(" VALUES (:CODIGO_BANCO, :NOME, :HOME_PAGE, ")
                                  + valores.join(QStringLiteral(", "))
                                  + QStringLiteral(", :SEQUENCIAL_CONTA_CORRENTE, :PROCEDURE_IMPRIME_BOLETO)"));
    UPD_MainTable.DeleteSQL().Add(QStringLiteral("/*PRG #4044*/ DELETE FROM KALVO_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));

    B_Filtro->SetVisible(false);
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    MainTable.BeforePost = [this](kv::db::DataSet &) { MainTableBeforePost(); };
    connect(DBGrid1, &kv::grid::GridView::doubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &kv::grid::GridView::titleClicked, this,
            guarded([this](kv::grid::GridColumn *c) { CliqueTitulo(c); }));
    // The base handler is copied before OnCreate is replaced, otherwise its work would be lost. It
    // runs first on creation and last on destruction, so the record window exists only while the
    // base set-up is in place.
    const auto criaBase = OnCreate;
    OnCreate = [this, criaBase] {
        criaBase();
        FormCreate();
    };
    const auto destroiBase = OnDestroy;
    OnDestroy = [this, destroiBase] {
        FormDestroy();
        destroiBase();
    };
}

// The body runs before the base classes are destroyed, whereas Qt would delete a child window only
// in the QWidget destructor, after the list's own members are gone. The QPointer is null if the
// window has already been deleted, and the parent test leaves alone a window that belongs to
// another list.
TF_Banco::~TF_Banco()
{
    if (F_BancoDetalhe && F_BancoDetalhe->parent() == this)
        delete F_BancoDetalhe.data();
}

void TF_Banco::FormCreate()
{
    F_BancoDetalhe = createWindow<TF_BancoDetalhe>(this);
}

void TF_Banco::FormDestroy()
{
    if (F_BancoDetalhe)
        F_BancoDetalhe->Release();
}

void TF_Banco::B_NovoClick()
{
    F_BancoDetalhe->NovoRegistro(MainTable);
}

void TF_Banco::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_BancoDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// Closing and opening the table after the base handler runs the SELECT again, so the list shows
// the rows as they are stored now.
void TF_Banco::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Close();
    MainTable.Open();
}

// Runs before each post of MainTable, whichever window started it. The account number is only a
// joined column, so the key is what has to be set for the choice to be saved. When the search
// finds nothing, SEQUENCIAL_CONTA_CORRENTE keeps the value the row already has.
void TF_Banco::MainTableBeforePost()
{
    // The default account is one of this bank's accounts: the same number may exist at
    // another bank.
    const ContaCorrenteBanco conta = ContaCorrenteBanco::busca(
        MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
        MainTable.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    if (!conta.sequencial.isNull())
        MainTable.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta.sequencial);
}

// Returns null when no list is given and the registry is not open, so callers must test the
// result.
kv::db::DataSource *DadosDoBanco(TF_Banco *lista)
{
    TF_Banco *banco = lista ? lista : F_Banco.data();
    return banco ? &banco->DS_MainTable : nullptr;
}

void AbreCadastroBancos(QWidget *owner)
{
    F_Banco = createWindow<TF_Banco>(owner);
    // A local object does the release so that it also happens when ShowModal() throws. F_Banco is
    // tested first because the QPointer turns null if the window was destroyed in the meantime.
    struct Libera
    {
        ~Libera()
        {
            if (F_Banco)
                F_Banco->Release();
            F_Banco = nullptr;
        }
    } libera;
    F_Banco->ShowModal();
}
