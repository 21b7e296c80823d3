/*
 * Shows a modal look-up over the caller's query and returns the chosen column's values as text.
 * The caller fills parametrosPesquisa and calls Open, which hands over to abreDialogo: reabre
 * wraps and opens the text, montaGrade builds the grid for its columns, and localiza runs the
 * first search before the window is shown. Later searches from the button, the menu or the two
 * check boxes go through localiza as well. When m_multipla is set, the query's first column holds
 * the ticks, which shifts the column numbers, and resultado collects the ticked rows.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QHBoxLayout>

using namespace kv::ui;

namespace {

TF_PesquisaPredicado::Geracao geracaoReport()
{
    // The three flags say, in order: ROWID is treated like any other column, one hit chooses
    // itself, and the search button needs a text. The names after them are given to the button and
    // the menu item that the base constructor creates.
    return {QStringList{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                        QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                        QStringLiteral("<>")},
            false, true, true, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
            QStringLiteral("Localizar1")};
}

const QString Sel = QStringLiteral("SEL");

} // namespace

// B_Localiza is a second name for the base's BotaoBusca, not a button of its own. The handlers set
// here for that button and for OnShow replace those of the base constructor, so Pesquisa and
// FormShow are not run by them in this dialog.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *owner)
    : TF_PesquisaPredicado(owner, QStringLiteral("F_PesquisaGlobal5Report"), geracaoReport())
    , B_Localiza(BotaoBusca)
{
    // Ticks are edits kept in memory: the update statements are never applied.
    m_update.ModifySQL().Assign({QStringLiteral("/* marcação em memória */")});
    Query.setCachedUpdates(true);
    Query.setUpdateObject(&m_update);

    pnlAtivo = new Panel(this, QStringLiteral("pnlAtivo"));
    chkAtivos = new CheckBox(pnlAtivo, QStringLiteral("chkAtivos"), QStringLiteral("Ativos"));
    chkInativos = new CheckBox(pnlAtivo, QStringLiteral("chkInativos"), QStringLiteral("Inativos"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();
    pnlMultiplasSelecao = new Panel(this, QStringLiteral("pnlMultiplasSelecao"));
    b_SelecionarTodos = new Button(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"));
    b_SelecionarTodos->SetHint(QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new Button(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"));
    b_DesmarcarTodos->SetHint(QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = new Button(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"));
    b_InverterSelecao->SetHint(QStringLiteral("Inverter Seleção"));
    auto *selecao = new QHBoxLayout(pnlMultiplasSelecao);
    selecao->addWidget(b_SelecionarTodos);
    selecao->addWidget(b_DesmarcarTodos);
    selecao->addWidget(b_InverterSelecao);
    selecao->addStretch();
    // The base constructor put Panel1 at index 0, so 1 and 2 place these panels right below the
    // search panel.
    m_layout->insertWidget(1, pnlAtivo);
    m_layout->insertWidget(2, pnlMultiplasSelecao);

    // F3 and Enter also end in this handler, because the base's menu items click the button
    // instead of calling a search themselves.
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    chkAtivos->OnClick = [this] { B_LocalizaClick(); };
    chkInativos->OnClick = [this] { B_LocalizaClick(); };
    b_SelecionarTodos->OnClick = [this] { b_SelecionarTodosClick(); };
    b_DesmarcarTodos->OnClick = [this] { b_DesmarcarTodosClick(); };
    b_InverterSelecao->OnClick = [this] { b_InverterSelecaoClick(); };
    // Selecting the old text lets the user type over it. The boxes return to active rows only, the
    // same state abreDialogo used for the search that has already run.
    OnShow = [this] {
        SetActiveControl(*Word_Search);
        Word_Search->selectAll();
        // The boxes search when clicked; set them quietly, then search once.
        const Handler a = std::exchange(chkAtivos->OnClick, nullptr);
        const Handler i = std::exchange(chkInativos->OnClick, nullptr);
        chkAtivos->SetChecked(true);
        chkInativos->SetChecked(false);
        chkAtivos->OnClick = a;
        chkInativos->OnClick = i;
    };
}

// Builds the text anew from the caller's SQL, so an earlier predicate or title ordering is gone
// afterwards. Both markers must close the text: TrocaPredicado throws without them. The caller's
// text is split because the marker functions work line by line.
void TF_PesquisaGlobal5Report::reabre()
{
    Query.Close();
    QStringList linhas{QStringLiteral("SELECT T.*  FROM (")};
    linhas += parametrosPesquisa.Sql.split(QLatin1Char('\n'));
    linhas += {QStringLiteral(") T "), MarcadorWhere, MarcadorOrderBy};
    Query.SQL().Assign(linhas);
    Query.Open();
}

// Needs the query open, since the columns come from its fields. For SEL, ID, NOME, ATIVO with
// multiple selection, dados holds ID and NOME: grdColuna1 and grdColuna2 are shown, grdColuna3 to
// grdColuna9 exist without a field name and stay hidden.
void TF_PesquisaGlobal5Report::montaGrade()
{
    delete DBGrid1;
    DBGrid1 = new GridControl(this, QStringLiteral("cxGrid1"));
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(&DataSource1);
    QStringList campos;
    for (int i = 0; i < Query.FieldCount(); ++i)
        campos << Query.Fields(i).FieldName();
    const int inicio = m_multipla ? 1 : 0;
    grdColunSelecionado = &DBGrid1->addColumn(m_multipla ? campos.value(0) : QString(), QString());
    grdColunSelecionado->setName(QStringLiteral("grdColunSelecionado"));
    grdColunSelecionado->setEditor(kv::grid::EditorKind::CheckBox);
    grdColunSelecionado->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    grdColunSelecionado->setVisible(m_multipla);
    // The data columns after SEL and before the active flag; the grid has nine and is never
    // addressed beyond them.
    QStringList dados;
    for (int i = inicio; i < campos.size(); ++i) {
        if (campos.at(i).compare(parametrosPesquisa.nomeCampoAtivo, Qt::CaseInsensitive) != 0)
            dados << campos.at(i);
    }
    for (int i = 0; i < ColunasDeDados; ++i) {
        kv::grid::GridColumn &c = DBGrid1->addColumn(dados.value(i));
        c.setName(QStringLiteral("grdColuna%1").arg(i + 1));
        c.setEditable(false);
        c.setHeaderAlignment(Qt::AlignCenter);
        c.setVisible(i < dados.size());
    }
    grdAtivo = &DBGrid1->addColumn(parametrosPesquisa.nomeCampoAtivo);
    grdAtivo->setName(QStringLiteral("grdAtivo"));
    grdAtivo->setVisible(false);
    // The count takes in the tick and flag columns: ID, NOME and ATIVO are three and get the
    // automatic width, while one column more switches to bestFit.
    if (campos.size() > 3)
        DBGrid1->bestFit();
    else
        DBGrid1->setColumnAutoWidth(true);

    const bool painelAtivo = !parametrosPesquisa.nomeCampoAtivo.isEmpty();
    const QString campoAtivo = parametrosPesquisa.nomeCampoAtivo;
    // The flag's name is captured by value because Open resets parametrosPesquisa while this grid
    // lives on until the next montaGrade. A selected row returns early and keeps its white text;
    // in the others anything but "1", an empty flag included, is drawn in red.
    DBGrid1->onCustomDrawCell = [this, painelAtivo, campoAtivo](kv::grid::CellStyle &s) {
        if (s.selected) {
            s.background = QColor(10, 36, 106);
            s.foreground = Qt::white;
            return;
        }
        s.foreground = Qt::black;
        if (painelAtivo
            && DBGrid1->value(s.row, campoAtivo).toString().trimmed() != QLatin1String("1"))
            s.foreground = Qt::red;
    };
    // Inserting at count() - 1 keeps the layout's last item below the grid, and the stretch of 1
    // lets the grid take the spare room.
    m_layout->insertWidget(m_layout->count() - 1, DBGrid1, 1);
    connect(DBGrid1, &kv::grid::GridView::doubleClicked, this, guarded([this] { duploClique(); }));
    connect(DBGrid1, &kv::grid::GridView::titleClicked, this,
            guarded([this](kv::grid::GridColumn *c) { CliqueTitulo(c); }));
}

// Each way out closes the query and puts the record back to its defaults, so the caller must fill
// it before each call. An exception gives the same empty optional as a cancel. An empty list is
// another answer: the dialog was confirmed but there was no row, or none was ticked.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> r;
    try {
        r = abreDialogo();
    } catch (...) {
        r.reset();
    }
    Query.Close();
    parametrosPesquisa = TParametrosPesquisa{};
    return r;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::abreDialogo()
{
    m_multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(m_multipla);
    // The flag's name must be settled before montaGrade and localiza, which both depend on it. If
    // the caller gives none, the text ATIVO in the SQL, in either case, makes ATIVO the flag; with
    // no name at all the situation panel stays hidden.
    if (parametrosPesquisa.nomeCampoAtivo.isEmpty()
        && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
        parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    // The flag's name is pasted into the search: a name of the program, checked as such.
    if (!parametrosPesquisa.nomeCampoAtivo.isEmpty() && !NomeSQLValido(parametrosPesquisa.nomeCampoAtivo))
        throw kv::Error(QStringLiteral("Nome de coluna inválido"));
    pnlAtivo->SetVisible(!parametrosPesquisa.nomeCampoAtivo.isEmpty());

    reabre();
    m_painelEmUso = true;
    Panel1->SetVisible(true);
    B_Localiza->SetVisible(true);
    Pesquisar1->SetEnabled(true);
    montaGrade();
    QStringList colunas;
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const QString nome = Query.Fields(i).FieldName();
        if (nome.compare(parametrosPesquisa.nomeCampoAtivo, Qt::CaseInsensitive) == 0)
            continue;
        // With multiple selection the tick column must come first in the caller's query and be
        // named SEL: here and in montaGrade it is found by position, elsewhere by name.
        if (m_multipla && i == 0)
            continue;
        colunas << nome;
    }
    ComboBox1->SetItems(colunas);
    // Defaults count from 1 in the list just built, without the tick and flag columns. For SEL,
    // ID, NOME, ATIVO a DefaultField of 2 gives index 1, NOME. A DefaultOperator of 3 gives
    // "Contendo". A number out of range, or a value that is not a number, selects nothing.
    const int campo = parametrosPesquisa.DefaultField.toInt();
    ComboBox1->SetItemIndex(campo >= 1 && campo <= colunas.size() ? campo - 1 : -1);
    const int operador = parametrosPesquisa.DefaultOperator.toInt();
    ComboBox2->SetItemIndex(operador >= 1 && operador <= ComboBox2->count() ? operador - 1 : -1);
    // The base updates the button only when the text changes, so a text left from the last showing
    // has to be looked at here.
    B_Localiza->SetEnabled(!Word_Search->Text().isEmpty());

    // The search of the showing runs before the window appears, so that a single hit ends the
    // dialog at once; its errors reach the exception window and the dialog still shows.
    chkAtivos->OnClick.swap(m_cliqueAtivos);
    chkInativos->OnClick.swap(m_cliqueInativos);
    // With their handlers parked in the two members, the boxes can change without each starting a
    // search; the second pair of swaps puts the handlers back.
    chkAtivos->SetChecked(true);
    chkInativos->SetChecked(false);
    chkAtivos->OnClick.swap(m_cliqueAtivos);
    chkInativos->OnClick.swap(m_cliqueInativos);
    // localiza closes only a dialog that is already modal, so a single hit found before ShowModal
    // has to be tested here. Active is asked as well because the query may not be open after a
    // search.
    if (runGuarded([this] { localiza(); }) && Query.Active() && Query.RecordCount() == 1)
        return resultado();
    if (ShowModal() != toInt(ModalResult::OK))
        return std::nullopt;
    return resultado();
}

QStringList TF_PesquisaGlobal5Report::resultado()
{
    QStringList valores;
    if (!Query.Active() || Query.IsEmpty())
        return valores;
    // A tick still being edited is posted first, so that the loop below reads its new value.
    if (Query.State() != kv::db::DataSetState::Browse)
        Query.Post();
    // ResultField counts from 1 without the tick column: 1 means index 1 when SEL is in front and
    // index 0 when it is not. Unlike DefaultField it does count the flag: in ID, ATIVO, NOME the
    // column NOME is ResultField 3 but DefaultField 2.
    const int coluna = parametrosPesquisa.ResultField.toInt() - (m_multipla ? 0 : 1);
    if (coluna < 0 || coluna >= Query.FieldCount())
        throw kv::Error(QStringLiteral("Coluna de resultado inválida"));
    // A single row is the answer whether it is ticked or not, which is what lets a search with one
    // hit end the dialog.
    if (!m_multipla || Query.RecordCount() == 1) {
        valores << Query.Fields(coluna).AsString();
        return valores;
    }
    for (Query.First(); !Query.Eof(); Query.Next()) {
        if (Query.FieldByName(Sel).AsString().trimmed() == QLatin1String("1"))
            valores << Query.Fields(coluna).AsString();
    }
    return valores;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    localiza();
}

// Takes the place of the base's Pesquisa here and adds the situation filter. With neither box
// ticked it stops before touching the query, so the rows on screen stay.
void TF_PesquisaGlobal5Report::localiza()
{
    const bool painelAtivo = pnlAtivo->Visible();
    if (painelAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        Dialogs::information(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    BusyCursor ampulheta;
    // The query is open again when ExpressaoColuna looks up the searched column's field. This also
    // drops an ordering chosen by a title click.
    reabre();
    const QString operador = ComboBox2->Text();
    QString valor = Word_Search->Text();
    // ExpressaoColuna may change the case of valor, so it must run before Predicado, which keeps
    // valor for binding.
    const QString expressao = ExpressaoColuna(operador, valor);
    const QString predicado = Predicado(operador, valor);
    Query.Close();
    QString linha = QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado;
    // The situation joins the predicate, so that a title click (which rewrites the lines after
    // the ORDER BY marker) keeps it.
    if (painelAtivo && chkAtivos->Checked() != chkInativos->Checked()) {
        // Compared as text, the flag may be a number or a text column alike.
        linha += QStringLiteral(" AND CAST(") + NomeEntreAspas(parametrosPesquisa.nomeCampoAtivo)
            + (chkAtivos->Checked() ? QStringLiteral(" AS text) = '1' ")
                                    : QStringLiteral(" AS text) = '0' "));
    }
    // With identical case, "=", column NOME and only active rows, the line reads WHERE "nome" =
    // :VALOR_PESQUISA AND CAST("ativo" AS text) = '1'. With both boxes ticked no condition is
    // added, so rows with a null flag appear too. The parameter exists only in this new text, so
    // it is bound after the swap.
    TrocaPredicado(Query.SQL(), linha);
    Query.ParamByName(ParametroPesquisa).setValue(ValorLigado());
    Query.Open();
    if (Query.RecordCount() == 1 && Modal())
        SetModalResult(ModalResult::OK);
    else if (Query.RecordCount() > 1)
        Query.First();
}

// modo 1 ticks, 0 clears and 2 inverts the rows of the current result; in an inversion a null or
// any value but "1" counts as not ticked. The bookmark brings the user back to the row left by the
// loop.
void TF_PesquisaGlobal5Report::marcaTodos(int modo)
{
    if (!Query.Active() || Query.IsEmpty() || !m_multipla)
        return;
    const kv::db::Bookmark marca = Query.GetBookmark();
    kv::db::ControlsFrozen quietos(Query);
    for (Query.First(); !Query.Eof(); Query.Next()) {
        kv::db::Field &sel = Query.FieldByName(Sel);
        const bool marcado = sel.AsString().trimmed() == QLatin1String("1");
        const bool novo = modo == 1 || (modo == 2 && !marcado);
        Query.Edit();
        sel.setAsString(novo ? QStringLiteral("1") : QStringLiteral("0"));
        Query.Post();
    }
    if (Query.BookmarkValid(marca))
        Query.GotoBookmark(marca);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    marcaTodos(1);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    marcaTodos(0);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    marcaTodos(2);
}

// Ticks the current row and confirms. The tick is set, never toggled, so a row already ticked
// stays chosen and joins the other ticked ones in the result.
void TF_PesquisaGlobal5Report::duploClique()
{
    if (m_multipla && Query.Active() && !Query.IsEmpty()) {
        Query.Edit();
        Query.FieldByName(Sel).setAsString(QStringLiteral("1"));
        Query.Post();
    }
    B_OK->Click();
}
