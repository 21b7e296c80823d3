/*
 * Edits one row of a bank's boleto layout in a dialog whose controls are bound, through DS_Linha,
 * to the MainTable it was opened on. FormShow attaches that table and loads the bar-code types of
 * the row's bank. The column name can be typed or picked from a search, and it is checked against
 * the catalogue on leaving the edit and again before saving. On closing, the rows are read again
 * so that the caller shows what is stored.
 */
#include "banks/U_BancoConfigBoleto.h"

#include "banks/Maiusculas.h"
#include "banks/U_BancoDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>

using namespace kv::ui;

namespace {

// Serves both as the search dialog's list and as the base of the check in CampoDoTitulo(), which
// appends one more AND. It must therefore keep ending inside its WHERE clause.
const QString ColunasDoTitulo = QStringLiteral(
    "SELECT COLUMN_NAME AS \"Nome do Campo\"\n"
    "  FROM KALVO.ALL_TAB_COLUMNS\n"
    " WHERE OWNER = 'KALVO_FIN'\n"
    "   AND TABLE_NAME = 'TITULO_PAGAR'");

} // namespace

TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(QWidget *owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_BancoConfigBoleto"))
{
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    auto *dados = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(dados);
    DBEdit1 = new DBEdit(dados, QStringLiteral("DBEdit1"));
    DBEdit2 = new DBEdit(dados, QStringLiteral("DBEdit2"));
    // A column name of the title takes up to 30 capitals: all of it stays in view.
    DBEdit2->setMinimumWidth(DBEdit2->fontMetrics().horizontalAdvance(QString(30, u'N')) + 12);
    B_Campo = new SpeedButton(dados, QStringLiteral("B_Campo"), QStringLiteral("..."));
    B_Campo->SetHint(QStringLiteral("Pesquisa Proprietário"));
    DBEdit3 = new DBEdit(dados, QStringLiteral("DBEdit3"));
    DBEdit4 = new DBEdit(dados, QStringLiteral("DBEdit4"));
    DBEdit5 = new DBEdit(dados, QStringLiteral("DBEdit5"));
    DBRadioGroup1 = new DBRadioGroup(dados, QStringLiteral("DBRadioGroup1"), QStringLiteral(" Tipo "));
    DBRadioGroup1->SetItems({QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")});
    // Values pair with the items by position and match TipoCodigoBoleto: 0 for the bar code, 1 for
    // the typed line.
    DBRadioGroup1->Values = {QStringLiteral("0"), QStringLiteral("1")};
    DBLookupComboBox1 = new DBLookupComboBox(dados, QStringLiteral("DBLookupComboBox1"));
    int linha = 0;
    // Puts a label in the current grid row without moving on; the last widget added to a row
    // advances linha. That is why B_Campo, and not DBEdit2, carries the increment in the first
    // row.
    auto rotulo = [&](const QString &nome, const QString &texto) {
        grade->addWidget(new Label(dados, nome, texto), linha, 0);
    };
    rotulo(QStringLiteral("Label2"), QStringLiteral("Campo"));
    grade->addWidget(DBEdit2, linha, 1);
    grade->addWidget(B_Campo, linha++, 2);
    rotulo(QStringLiteral("Label1"), QStringLiteral("Ordem"));
    grade->addWidget(DBEdit1, linha++, 1);
    rotulo(QStringLiteral("Label3"), QStringLiteral("Descrição"));
    grade->addWidget(DBEdit3, linha++, 1, 1, 2);
    rotulo(QStringLiteral("Label4"), QStringLiteral("Posição"));
    grade->addWidget(DBEdit4, linha++, 1);
    rotulo(QStringLiteral("Label5"), QStringLiteral("Tamanho"));
    grade->addWidget(DBEdit5, linha++, 1);
    rotulo(QStringLiteral("Label6"), QStringLiteral("Tipo Código de Barras"));
    grade->addWidget(DBLookupComboBox1, linha++, 1, 1, 2);
    grade->addWidget(DBRadioGroup1, linha++, 0, 1, 3);
    clientLayout()->addWidget(dados, 1);
}

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QWidget *owner)
    : TCF_BancoConfigBoleto(owner)
{
    DigitaMaiusculas(DBEdit3);
    DBEdit2->SetLookupButton(B_Campo);
    B_Campo->OnClick = [this] { B_CampoClick(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    Q_TipoCodbar.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT ID_TIPO_CODBAR, DESCRICAO FROM KALVO_FIN.TIPO_CODBAR"));
    Q_TipoCodbar.SQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY DESCRICAO"));
    DS_TipoCodbar.setDataSet(&Q_TipoCodbar);
    DBLookupComboBox1->setList(&DS_TipoCodbar, QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("DESCRICAO"));
    DBEdit1->bind(&DS_Linha, QStringLiteral("ORDEM"));
    DBEdit2->bind(&DS_Linha, QStringLiteral("NOME_CAMPO"));
    DBEdit3->bind(&DS_Linha, QStringLiteral("DESCRICAO"));
    DBEdit4->bind(&DS_Linha, QStringLiteral("POSICAO"));
    DBEdit5->bind(&DS_Linha, QStringLiteral("TAMANHO"));
    DBRadioGroup1->bind(&DS_Linha, QStringLiteral("TIPO"));
    DBLookupComboBox1->bind(&DS_Linha, QStringLiteral("ID_TIPO_CODBAR"));

    const auto criaBase = OnCreate;
    OnCreate = [this, criaBase] {
        criaBase();
        FirstTabField = DBEdit2;
    };
    const auto mostraBase = OnShow;
    // FormShow goes first so that the controls already have their data when the base handler runs.
    // That handler may be empty, hence the test.
    OnShow = [this, mostraBase] {
        FormShow();
        if (mostraBase)
            mostraBase();
    };
    OnClose = [this](CloseAction &action) { FormClose(action); };
}

// The sources and the query are members and are destroyed before the controls, which Qt deletes
// later as child widgets. Detaching here keeps the controls from reaching a source that no longer
// exists.
TF_BancoConfigBoleto::~TF_BancoConfigBoleto()
{
    DBLookupComboBox1->setList(nullptr, {}, {});
    DS_Linha.setDataSet(nullptr);
}

// Runs at each showing, since the dialog may be opened on another table or another bank's row. The
// query is closed before its parameter changes and the combo is reloaded after it opens. Without a
// MainTable the parameter is null, which equals no CODIGO_BANCO, so the list comes out empty.
void TF_BancoConfigBoleto::FormShow()
{
    if (DS_Linha.dataSet() != MainTable)
        DS_Linha.setDataSet(MainTable);
    Q_TipoCodbar.Close();
    Q_TipoCodbar.ParamByName(QStringLiteral("CODIGO_BANCO"))
        .setValue(MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
    Q_TipoCodbar.Open();
    DBLookupComboBox1->reloadList();
}

void TF_BancoConfigBoleto::FormClose(CloseAction &action)
{
    TF_DetailGridBase::FormClose(action);
    // The base handler can refuse the close by setting None; the dialog then stays open and
    // nothing is read again.
    if (action == CloseAction::None || !MainTable)
        return;
    // The record window lists what is stored now.
    if (auto *detalhe = dynamic_cast<TF_BancoDetalhe *>(parent())) {
        detalhe->ListaConfigBoleto();
        return;
    }
    MainTable->Close();
    MainTable->Open();
}

// An empty name is refused without a query. Otherwise the name is valid when the catalogue query,
// narrowed to it, returns a row.
bool TF_BancoConfigBoleto::CampoDoTitulo(const QString &nome)
{
    if (nome.isEmpty())
        return false;
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(ColunasDoTitulo);
    q.SQL().Add(QStringLiteral("   AND COLUMN_NAME = :NOME_CAMPO"));
    q.ParamByName(QStringLiteral("NOME_CAMPO")).setAsString(nome);
    q.Open();
    return !q.IsEmpty();
}

void TF_BancoConfigBoleto::recusaCampo()
{
    Dialogs::error(MensagemCampoInvalido);
    SetActiveControl(DBEdit2);
    // Throws, so callers never continue past a refusal; the message and the focus have to come
    // before it.
    kv::Abort();
}

void TF_BancoConfigBoleto::DBEdit2Exit()
{
    if (!MainTable || !MainTable->Active())
        return;
    // Checks the value held by the record, not the text in the edit.
    if (!CampoDoTitulo(MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
        recusaCampo();
}

// Repeats the check made on leaving the edit, because a save may come while the focus is still in
// it. A refusal throws before the base method is reached, so nothing is written.
void TF_BancoConfigBoleto::gravaDaGeracao()
{
    // A row whose column the readers cannot fill is never stored.
    if (MainTable && MainTable->Active()
        && !CampoDoTitulo(MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
        recusaCampo();
    TF_DetailGrid5::gravaDaGeracao();
}

void TF_BancoConfigBoleto::B_CampoClick()
{
    SetActiveControl(DBEdit2);
    if (!F_PesquisaGlobal5)
        throw kv::Error(QStringLiteral("O diálogo de pesquisa não está disponível."));
    // A null answer means nothing was chosen, and the row is left untouched.
    const QVariant nome = F_PesquisaGlobal5->Open(ColunasDoTitulo, 1, 1, 1, pgSingle);
    if (nome.isNull() || !MainTable)
        return;
    // A field can be set only while the row is being edited or inserted. A row in Insert must stay
    // there, so Edit() is called just for the other states.
    if (MainTable->State() != kv::db::DataSetState::Edit
        && MainTable->State() != kv::db::DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).setValue(nome);
}
