/*
 * Shows a browse window over a query its descendant supplies, and filters, orders, prints and
 * refreshes the rows. FormShow fixes the base SQL text, applies the user's rights to the buttons
 * and opens MainTable, so MainTable and any separate filter query have to be set before the window
 * is shown. The dialog and the program's own condition both go through filtra, which starts from
 * that base text and remembers the last criterion, order and extra condition. A title click
 * updates the same remembered order, and AtualizaValueFields wraps the base text to fetch one row
 * again.
 */
#include "framework/C_EntryGrid2.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/C_Global_Form.h"
#include "framework/DireitosUsuario.h"
#include "framework/ImpressaoListagem.h"
#include "framework/OrdenacaoLista.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QCoreApplication>

#include <memory>

using namespace kv::ui;

TF_EntryGrid2::TF_EntryGrid2(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, false);
    Panel_ToolBar = s.Panel_ToolBar;
    ToolBar1 = s.ToolBar1;
    B_Novo = BotaoToolBar(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                          QStringLiteral("Cria um novo registro"), 50);
    B_Altera = BotaoToolBar(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                            QStringLiteral("Altera o registro corrente"), 60);
    B_Exclui = BotaoToolBar(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                            QStringLiteral("Exclui o registro corrente"), 50);
    B_Filtro = BotaoToolBar(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                            QStringLiteral("Filtra os dados"), 50);
    B_Print = BotaoToolBar(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprime relatório de conferência"), 60);
    // Printing starts disabled and FormShow leaves it so: a window that offers a listing has to
    // enable B_Print itself.
    B_Print->SetEnabled(false);
    B_Sair = BotaoToolBar(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                          QStringLiteral("Fechar a tela"), 50);

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = new MenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = new MenuItem(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new MenuItem(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = new MenuItem(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = new MenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = new MenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    Permissoes1 = new MenuItem(PopupMenu1, QStringLiteral("Permissoes1"), QStringLiteral("Permissões"));
    // Menu items act through their buttons, so a handler assigned to a button's OnClick serves the
    // toolbar and the shortcut alike. Permissoes1 has no button behind it.
    Novo1->clicks(*B_Novo);
    Altera1->clicks(*B_Altera);
    Exclui1->clicks(*B_Exclui);
    Filtro1->clicks(*B_Filtro);
    Imprime1->clicks(*B_Print);
    Sair1->clicks(*B_Sair);
    // Qt reports the click in the window's own coordinates and the menu opens at a screen
    // position, hence mapToGlobal. With PopupMenu1 as context object, the connection ends when the
    // menu is destroyed.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    KeyPreview = true;
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnDestroy = [this] { FormDestroy(); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

void TF_EntryGrid2::SetMaintableFiltro(kv::db::Query *query)
{
    MainTableFiltro = query;
}

void TF_EntryGrid2::FormShow()
{
    // Without a filter query of its own, the window filters MainTable itself. The text has to be
    // read before a filter replaces it, because filtra hands it to the dialog as the starting
    // point.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    QCoreApplication::processEvents();
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays enabled and only its caption changes, so the
    // record can still be opened for viewing.
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormDestroy()
{
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QChar &key)
{
    // Enter moves on from every control, a grid included.
    if (key != QLatin1Char('\r'))
        return;
    // The key is cleared to mark Enter as used up; the focus move replaces its usual effect.
    key = QChar();
    SelectNext(true);
}

void TF_EntryGrid2::B_SairClick()
{
    Close();
}

// Runs the filter dialog, or only its logic when oculto is true, and reopens the query if the
// outcome differs from what is shown. The dialog starts from the base text and not from the
// current one, so successive filters replace each other instead of piling up.
void TF_EntryGrid2::filtra(bool oculto, const QString &condicao)
{
    if (!MainTableFiltro)
        return;
    const QString anterior = MainTableFiltro->SQL().Text();
    std::unique_ptr<TF_FiltroGlobal> dialogo(new TF_FiltroGlobal(this));
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = condicao;
    dialogo->SetOrdem(ULTIMO_ORDER_BY_Filtro);
    const QString novo = dialogo->Filtro(*MainTableFiltro, oculto);
    // Everything needed later is copied out here, since the dialog is destroyed before the query
    // is touched.
    const std::vector<ValorLigado> parametros = dialogo->ParametersValues;
    const QString criterio = dialogo->MemoWhere->Text();
    const QString ordem = dialogo->Ordem();
    dialogo.reset();

    // Trailing line breaks do not count as a change: "SELECT 1" and "SELECT 1" followed by two
    // breaks compare equal.
    auto semQuebraFinal = [](QString t) {
        while (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        return t;
    };
    // Values travel bound, so one text serves every value of a criterion: the list stays as
    // it is only when the text and every value it carries are the ones it already shows.
    auto mesmosValores = [&] {
        // If a criterion goes from 10 to 20 the SQL text stays the same, but the bound 10 differs
        // from the new 20, so the result is false and the list reopens. A parameter the query does
        // not have yet also counts as a difference.
        for (const ValorLigado &v : parametros) {
            const kv::db::Param *p = MainTableFiltro->FindParam(v.nome);
            if (!p || p->Value() != v.valor)
                return false;
        }
        return true;
    };
    if (semQuebraFinal(novo).compare(semQuebraFinal(anterior), Qt::CaseInsensitive) == 0
        && mesmosValores())
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only a condition set by the program is remembered here; B_FiltroClick passes it back, so a
    // filter typed by the user still carries it.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicao;
    BusyCursor ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(novo);
    // Parameters are looked up by name once the new text is in place; a value whose name the text
    // lacks is skipped.
    for (const ValorLigado &v : parametros) {
        if (kv::db::Param *p = MainTableFiltro->FindParam(v.nome)) {
            p->setValue(v.valor);
            p->setDataType(v.tipo);
        }
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick()
{
    filtra(false, ULTIMA_CONDICAO_EXTRA);
}

// The condition takes the place of the previous one, while the criterion and order last used still
// go into the dialog through filtra.
void TF_EntryGrid2::AplicaFiltro(const QString &Condicao)
{
    filtra(true, Condicao);
}

void TF_EntryGrid2::OnCliqueTitulo(kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!Column)
        return;
    auto *query = dynamic_cast<kv::db::Query *>(Column->view().dataSet());
    if (!query)
        return;
    const kv::db::Field *field = Column->field();
    query->Close();
    const QString nome = OrdenacaoAlternada(query->SQL(), field ? field->FieldName() : Column->fieldName());
    query->Open();
    // Only the order of the filtered query is kept; a click in a grid over another query must not
    // leak into the next filter.
    if (query == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = nome;
}

// The first grid that is set wins, in the order tested, and with none set nothing is printed. The
// pointers are QPointers, so a destroyed grid counts as not set.
void TF_EntryGrid2::B_PrintClick()
{
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    if (Grid)
        ImprimeListagemDaGrade(ModeloListagem::Listagem, *Grid, titulo);
    else if (cxGridTV)
        ImprimeListagemDaGrade(ModeloListagem::Listagem5, *cxGridTV, titulo);
    else if (cxGridBandTV)
        ImprimeListagemDaGrade(ModeloListagem::Listagem5, *cxGridBandTV, titulo);
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    // The key column is pasted into the text: a name written in the program, checked as such.
    if (!NomeSQLValido(pChaveUnica))
        throw kv::Error(QStringLiteral("Nome de coluna inválido: ") + pChaveUnica);
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"));
    q.SQL().Add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
    // With a base text holding :A and the key column ID, the query ends in WHERE ID =
    // :pChaveUnica. That parameter is recognized by name and takes the current row's key; :A, at
    // position 0, takes the value and type of MainTable's parameter 0. The base text's parameters
    // therefore have to stand in the same positions in MainTable.
    for (int i = 0; i < q.ParamCount(); ++i) {
        kv::db::Param &p = q.Params()[i];
        if (p.Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const kv::db::Field &chave = MainTable->FieldByName(pChaveUnica);
            p.setValue(chave.Value());
            p.setDataType(chave.DataType());
        } else if (i < MainTable->ParamCount()) {
            p.setValue(MainTable->Params()[i].Value());
            p.setDataType(MainTable->Params()[i].DataType());
        }
    }
    q.Open();
    // A row no longer found in the database stays on screen as it was.
    if (q.IsEmpty())
        return;
    // The row as the database now holds it, without a change to apply.
    QList<QPair<QString, QVariant>> valores;
    // Columns are paired by position, so both queries must return them in the same order. Fields
    // of another kind than Data are passed over, as their values are not stored columns.
    for (int i = 0; i < q.FieldCount() && i < MainTable->FieldCount(); ++i) {
        if (MainTable->Fields(i).Kind() == kv::db::FieldKind::Data)
            valores.append({MainTable->Fields(i).FieldName(), q.Fields(i).Value()});
    }
    MainTable->SetFieldsWithoutChange(valores);
}
