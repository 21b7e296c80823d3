/*
 * Edits a filter as rows of Q_Criterio, one condition per row, and rewrites the where part of a
 * list query from them. Filtro loads field names and parameters, shows the dialog and, after OK,
 * calls aplica. That posts the row being edited, translates the rows, opens a test query and only
 * then closes, rewrites and reopens the caller's query. Meanwhile ajustaValores keeps the two
 * value editors in step with the operator of the current row.
 */
#include "framework/C_FiltroGlobal2.h"

#include "framework/C_Global_Form.h"
#include "framework/ClausulaSQL.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// A marker on the very first line counts as absent.
int marcador(const QStringList &linhas, const QString &texto)
{
    // Going upward returns the last line that holds the marker when several do; -1 means none was
    // found.
    for (int i = int(linhas.size()) - 1; i > 0; --i) {
        if (linhas.at(i).contains(texto))
            return i;
    }
    return -1;
}

// Blanks are trimmed because ajustaValores compares the result with exact words such as NULO and
// ENTRE.
QString operadorDaLinha(const kv::db::DataSet &q)
{
    return q.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner)
    : Window(owner, QStringLiteral("F_FiltroGlobal2"))
{
    SetCaption(QStringLiteral("Filtro"));
    PreparaQueryCriterios(Q_Criterio, UPD_Criterio);
    DS_Criterio.setDataSet(&Q_Criterio);

    auto *layout = new QVBoxLayout(this);
    ToolBar1 = new Panel(this, QStringLiteral("ToolBar1"), kinds::ToolBar);
    ToolBar1->setFixedHeight(30);
    B_OK = BotaoToolBar(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, 50);
    B_Cancela = BotaoToolBar(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {}, 60);
    layout->addWidget(ToolBar1);
    layout->addWidget(new Label(this, QStringLiteral("Label1"), QStringLiteral("Critério de Seleção")));

    DBNavigator1 = new Panel(this, QStringLiteral("DBNavigator1"));
    nbInsert = new SpeedButton(DBNavigator1, QStringLiteral("nbInsert"), QStringLiteral("+"));
    nbDelete = new SpeedButton(DBNavigator1, QStringLiteral("nbDelete"), QStringLiteral("-"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->addWidget(nbInsert);
    nav->addWidget(nbDelete);
    nav->addStretch();
    layout->addWidget(DBNavigator1);
    // No confirmation on delete.
    nbInsert->OnClick = [this] { Q_Criterio.Append(); };
    nbDelete->OnClick = [this] {
        if (Q_Criterio.Active() && !Q_Criterio.IsEmpty())
            Q_Criterio.Delete();
    };

    auto *linha = new QGridLayout;
    linha->addWidget(new Label(this, QStringLiteral("Label2"), QStringLiteral("Campo")), 0, 1);
    linha->addWidget(new Label(this, QStringLiteral("Label3"), QStringLiteral("Operador")), 0, 2);
    linha->addWidget(new Label(this, QStringLiteral("Label4"), QStringLiteral("Valor")), 0, 3);
    DBComboBox3 = new DBComboBox(this, QStringLiteral("DBComboBox3"));
    DBComboBox3->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new DBComboBox(this, QStringLiteral("DBComboBox1"));
    DBComboBox2 = new DBComboBox(this, QStringLiteral("DBComboBox2"));
    DBComboBox2->SetItems(OperadoresCriterio());
    DBEdit1 = new DBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit2 = new DBEdit(this, QStringLiteral("DBEdit2"));
    DBComboBox3->bind(&DS_Criterio, QStringLiteral("CONECTOR"));
    DBComboBox1->bind(&DS_Criterio, QStringLiteral("CAMPO"));
    DBComboBox2->bind(&DS_Criterio, QStringLiteral("OPERADOR"));
    DBEdit1->bind(&DS_Criterio, QStringLiteral("VALOR1"));
    DBEdit2->bind(&DS_Criterio, QStringLiteral("VALOR2"));
    linha->addWidget(DBComboBox3, 1, 0);
    linha->addWidget(DBComboBox1, 1, 1);
    linha->addWidget(DBComboBox2, 1, 2);
    linha->addWidget(DBEdit1, 1, 3);
    linha->addWidget(DBEdit2, 1, 4);
    layout->addLayout(linha);

    DBCtrlGrid1 = new GridControl(this, QStringLiteral("DBCtrlGrid1"), GridControl::Kind::Table);
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setRowSelect(true);
    DBCtrlGrid1->setDataSource(&DS_Criterio);
    for (const char *f : {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"})
        DBCtrlGrid1->addColumn(QString::fromLatin1(f));
    layout->addWidget(DBCtrlGrid1, 1);

    // A new row starts as a condition on the first field with only the value left to type. CAMPO
    // is filled only while it is blank, so a field already put there is kept.
    Q_Criterio.OnNewRecord = [this](kv::db::DataSet &q) {
        q.FieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
        q.FieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
        if (q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().isEmpty())
            q.FieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
    };
    // The handler is attached after opening, when the field can be found, so that a new operator
    // adjusts the value editors at once, without leaving the row.
    Q_Criterio.AfterOpen = [this](kv::db::DataSet &q) {
        q.FieldByName(QStringLiteral("OPERADOR")).OnChange = [this](kv::db::Field &) {
            ajustaValores();
        };
    };
    Q_Criterio.AfterScroll = [this](kv::db::DataSet &) { ajustaValores(); };
    // VALOR1 stays read-only under NULO, VALOR2 is open only under ENTRE.
    DBEdit1->OnEnter = [this] { ajustaValores(); };
    DBEdit2->OnEnter = [this] { ajustaValores(); };

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    resize(640, 360);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The grid and the editors read the rows while they go.
    delete DBCtrlGrid1;
    // This runs before the members are destroyed, so DS_Criterio no longer points at Q_Criterio
    // when the query goes.
    DS_Criterio.setDataSet(nullptr);
}

// Under IGUAL, VALOR1 is open and VALOR2 is cleared and locked; ENTRE opens both; NULO clears and
// locks both. Values are cleared only while the row is being edited or inserted, so scrolling over
// stored rows writes nothing, but the locks are set in every state.
void TF_FiltroGlobal2::ajustaValores()
{
    if (!Q_Criterio.Active())
        return;
    const QString operador = operadorDaLinha(Q_Criterio);
    const bool editando = Q_Criterio.State() == kv::db::DataSetState::Edit
        || Q_Criterio.State() == kv::db::DataSetState::Insert;
    if (editando && operador == QLatin1String("NULO"))
        Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
    if (editando && operador != QLatin1String("ENTRE"))
        Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
    DBEdit1->SetReadOnly(operador == QLatin1String("NULO"));
    DBEdit1->setCursor(operador == QLatin1String("NULO") ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit2->SetReadOnly(operador != QLatin1String("ENTRE"));
}

void TF_FiltroGlobal2::Filtro(kv::db::Query &MTable)
{
    QStringList campos;
    for (const kv::db::Field *f : MTable.FieldList())
        campos << f->FieldName();
    DBComboBox1->SetItems(campos);
    // value(0) gives an empty string when the query has no fields, so no check is needed here.
    CampoDefault = campos.value(0);
    m_parametros.clear();
    for (int i = 0; i < MTable.ParamCount(); ++i) {
        const kv::db::Param &p = MTable.Params()[i];
        m_parametros.push_back({p.Name(), p.Value(), p.DataType()});
    }
    // An open Q_Criterio is left as it is, so the rows of the previous filter are there again when
    // the dialog is shown.
    if (!Q_Criterio.Active())
        Q_Criterio.Open();
    Q_Criterio.First();
    // Turns true only at the end of aplica, so it tells an applied filter from a refused one,
    // which the modal result cannot do.
    OK = false;
    if (ShowModal() != toInt(ModalResult::OK))
        return;
    aplica(MTable);
}

void TF_FiltroGlobal2::aplica(kv::db::Query &MTable)
{
    // The loop below moves through the rows, so one still being edited or inserted is posted
    // first.
    if (Q_Criterio.State() != kv::db::DataSetState::Browse)
        Q_Criterio.Post();
    std::vector<LinhaCriterio> linhas;
    for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
        auto texto = [this](const char *campo) {
            return Q_Criterio.FieldByName(QString::fromLatin1(campo)).AsString();
        };
        linhas.push_back({texto("CONECTOR"), texto("CAMPO"), texto("OPERADOR"), texto("VALOR1"),
                          texto("VALOR2")});
    }
    CriteriosTraduzidos traduzido;
    try {
        // Translation happens before MTable is touched: the failures caught here show a message
        // and leave the list with its old text and rows.
        traduzido = TraduzCriterios(linhas, CamposCriterio(MTable));
        ConfereNumerosDigitados(traduzido.valores);
    } catch (const ErroDataCriterio &) {
        Dialogs::error(QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA"));
        return;
    } catch (const ErroNumeroCriterio &e) {
        Dialogs::error(e.mensagem());
        return;
    } catch (const ErroCriterio &) {
        Dialogs::error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    } catch (const kv::db::EDatabaseError &) {
        Dialogs::error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }

    QStringList texto = MTable.SQL().lines();
    const int where = marcador(texto, MarcadorWhere);
    const int ordem = marcador(texto, MarcadorOrderBy);
    QStringList aparte;
    if (ordem >= 0) {
        aparte = texto.mid(ordem);
        texto = texto.mid(0, ordem);
    }
    if (where >= 0 && where < texto.size())
        texto = texto.mid(0, where);
    // Without rows no where part is added, so deleting every row and pressing OK removes the
    // filter.
    if (!linhas.empty())
        texto << MarcadorWhere << traduzido.linhas;

    std::vector<ValorLigado> valores = m_parametros;
    valores.insert(valores.end(), traduzido.valores.begin(), traduzido.valores.end());
    // Shared by the test and the real query, so both get the same values. It must run after the
    // text is assigned, because it looks up the parameters named in that text and skips the
    // others.
    auto liga = [&valores](kv::db::Query &q) {
        for (const ValorLigado &v : valores) {
            if (kv::db::Param *p = q.FindParam(v.nome)) {
                p->setValue(v.valor);
                p->setDataType(v.tipo);
            }
        }
    };
    try {
        kv::db::Query teste(QStringLiteral("Data_Base"));
        QStringList linhasTeste = texto;
        // With rows the text already ends in a condition and is continued with AND; without rows
        // it needs a WHERE of its own. The order part in aparte is not included in the test.
        linhasTeste << (linhas.empty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
        teste.SQL().Assign(linhasTeste);
        liga(teste);
        teste.Open();
        teste.Close();
    } catch (const kv::db::EDatabaseError &) {
        Dialogs::error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }
    // Reached only once the test query has opened. An exception from the Open below is not caught
    // here and goes to the caller with OK still false.
    MTable.Close();
    MTable.SQL().Assign(texto + aparte);
    liga(MTable);
    MTable.Open();
    OK = true;
}

void TF_FiltroGlobal2::B_OKClick()
{
    // The editor being typed in writes its row first.
    SetActiveControl(nullptr);
    // This only ends the dialog. Filtro calls aplica after ShowModal returns, so a message about a
    // refused criterion appears after the dialog has ended.
    SetModalResult(ModalResult::OK);
}

void TF_FiltroGlobal2::B_CancelaClick()
{
    SetModalResult(ModalResult::Cancel);
}
