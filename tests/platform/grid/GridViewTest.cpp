#include "GridFixture.h"

#include "platform/core/Errors.h"
#include "platform/grid/GridView.h"
#include "tests/support/ErroEsperado.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

using kv::grid::EditorKind;
using kv::grid::GridColumn;
using kv::grid::GridView;
using kv::grid::SortOrder;
using kv::grid::SummaryKind;

namespace {

QStringList fieldsOf(const std::vector<GridColumn *> &columns)
{
    QStringList names;
    for (const GridColumn *c : columns)
        names << c->fieldName();
    return names;
}

void pressKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST_F(GridFixture, BandedViewShowsEachBandsFieldsUnderItsCaption)
{
    // Given columns added out of band order, one of them hidden
    GridView &v = makeView(GridView::Kind::Banded);
    const int dda = v.addBand(QStringLiteral("Dados DDA"));
    const int titulo = v.addBand(QStringLiteral("Dados Título a Pagar"));
    v.addColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave"), titulo);
    v.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), dda);
    v.addColumn(QStringLiteral("ID"), {}, dda).setVisible(false);
    v.addColumn(QStringLiteral("ATUALIZADO"), {}, titulo);
    v.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), dda);
    query.Open();
    v.resize(800, 300);
    v.show();

    // Then each band holds its visible fields, and the bands stand side by side in order
    EXPECT_EQ(fieldsOf(v.bandColumns(dda)), QStringList({"NOME", "VALOR"}));
    EXPECT_EQ(fieldsOf(v.bandColumns(titulo)), QStringList({"CHAVE", "ATUALIZADO"}));
    EXPECT_EQ(fieldsOf(v.visibleColumns()), QStringList({"NOME", "VALOR", "CHAVE", "ATUALIZADO"}));
    // and every column's header lies under its own band's caption
    const QHeaderView *header = v.tableView()->horizontalHeader();
    for (int b : {dda, titulo}) {
        const QRect band = v.bandRect(b);
        for (GridColumn *c : v.bandColumns(b)) {
            const int section = v.modelColumn(c);
            const int left = v.bandRect(dda).left() + header->sectionViewportPosition(section)
                - header->sectionViewportPosition(v.modelColumn(v.bandColumns(dda).front()));
            EXPECT_GE(left, band.left()) << c->fieldName().toStdString();
            EXPECT_LE(left + header->sectionSize(section), band.right() + 1) << c->fieldName().toStdString();
        }
    }
    EXPECT_LE(v.bandRect(dda).right(), v.bandRect(titulo).left());
    // Columns are bound by field name ignoring case
    EXPECT_EQ(v.displayText(0, *v.columnByField(QStringLiteral("nome"))), QStringLiteral("Beta"));
}

TEST_F(GridFixture, BandCaptionStaysInViewWhileAnyOfItsColumnsDoes)
{
    // Given a band several times wider than the view, and a narrow one after it
    GridView &v = makeView(GridView::Kind::Banded);
    const int largo = v.addBand(QStringLiteral("Dados DDA"));
    const int estreito = v.addBand(QStringLiteral("Dados PAGFOR"));
    for (const char *campo : {"ID", "NOME", "QTD", "VALOR"})
        v.addColumn(QString::fromLatin1(campo), {}, largo).setWidth(300);
    v.addColumn(QStringLiteral("CHAVE"), {}, estreito).setWidth(100);
    query.Open();
    v.resize(400, 300);
    v.show();
    QApplication::processEvents();
    QScrollBar *barra = v.tableView()->horizontalScrollBar();
    const int visivel = v.tableView()->viewport()->width();
    const int inicio = v.tableView()->viewport()->mapTo(&v, QPoint(0, 0)).x();

    // At the start the wide band's caption stands over the part of it in view
    QRect legenda = v.bandCaptionRect(largo);
    EXPECT_GE(legenda.left(), inicio);
    EXPECT_LE(legenda.right(), inicio + visivel);
    EXPECT_GT(legenda.width(), visivel / 2);
    EXPECT_TRUE(v.bandCaptionRect(estreito).isEmpty());

    // Scrolled to the end, it follows its last column; the narrow band has its own in view
    barra->setValue(barra->maximum());
    QApplication::processEvents();
    legenda = v.bandCaptionRect(largo);
    EXPECT_FALSE(legenda.isEmpty());
    EXPECT_GE(legenda.left(), inicio);
    EXPECT_EQ(legenda.right(), v.bandRect(largo).right());
    EXPECT_EQ(v.bandCaptionRect(estreito), v.bandRect(estreito));
}

TEST_F(GridFixture, HeaderAlignmentLeftOrOverTheCells)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"));
    GridColumn &valor = v.addColumn(QStringLiteral("VALOR"));
    GridColumn &venc = v.addColumn(QStringLiteral("VENC"));
    query.Open();
    const auto cabecalho = [&](GridColumn &c) {
        return v.tableView()->model()->headerData(v.modelColumn(&c), Qt::Horizontal, Qt::TextAlignmentRole)
            .value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    // Left by default, as the grid pack's headers are
    EXPECT_EQ(cabecalho(valor), Qt::AlignLeft);
    // Asked to follow the cells: numbers and dates to the right, text to the left
    for (GridColumn *c : {&nome, &valor, &venc})
        c->setHeaderAlignment({});
    EXPECT_EQ(cabecalho(nome), Qt::AlignLeft);
    EXPECT_EQ(cabecalho(valor), Qt::AlignRight);
    EXPECT_EQ(cabecalho(venc), Qt::AlignRight);
}

TEST_F(GridFixture, CheckBoxColumnStoresItsValuesThroughTheDataSetsPost)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &check = v.addColumn(QStringLiteral("ATUALIZADO"));
    check.setEditor(EditorKind::CheckBox);
    v.addColumn(QStringLiteral("NOME"));
    QStringList posted;
    query.BeforePost = [&](kv::db::DataSet &ds) {
        posted << ds.FieldByName(QStringLiteral("ID")).AsString() + u'='
                + ds.FieldByName(QStringLiteral("ATUALIZADO")).AsString();
    };
    int changes = 0;
    check.onChange = [&](GridColumn &) { ++changes; };
    query.Open();

    // When the first row's box is clicked (the model path a mouse click takes)
    QAbstractItemModel *model = v.tableView()->model();
    const QModelIndex box = model->index(0, v.modelColumn(&check));
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(model->setData(box, Qt::Checked, Qt::CheckStateRole));
    // Then the row is being edited with "1", and the change handler ran
    EXPECT_EQ(query.State(), kv::db::DataSetState::Edit);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // When the user moves to the second row, the first is posted with "1"
    v.setFocusedRow(1);
    EXPECT_EQ(posted, QStringList({"1=1"}));
    // and unticking the second one posts "0"
    v.toggleCheck(check);
    v.post();
    EXPECT_EQ(posted, QStringList({"1=1", "2=0"}));
    EXPECT_EQ(query.valueAt(1, query.FieldByName(QStringLiteral("ATUALIZADO")).Index()).toString(),
              QStringLiteral("0"));

    // Then applying the cache writes them to the table
    query.ApplyUpdates();
    query.CommitUpdates();
    kv::db::Query check2;
    check2.SQL().Add(QStringLiteral("SELECT string_agg(atualizado, ',' ORDER BY id) FROM grid_item"));
    check2.Open();
    EXPECT_EQ(check2.Fields(0).AsString(), QStringLiteral("1,0,0"));
}

TEST_F(GridFixture, ATextCellHoldsNoMoreThanItsColumnTakes)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"));
    GridColumn &obs = v.addColumn(QStringLiteral("OBS"));
    GridColumn &chave = v.addColumn(QStringLiteral("CHAVE"));
    chave.setEditor(EditorKind::ButtonEdit);
    query.Open();
    v.show();
    // The editor each column opens, and what 45 typed characters leave in it
    auto editor = [&](GridColumn &c) {
        QTableView *t = v.tableView();
        const QModelIndex cell = t->model()->index(0, v.modelColumn(&c));
        t->setCurrentIndex(cell);
        t->edit(cell);
        auto *line = t->findChild<QLineEdit *>();
        EXPECT_NE(line, nullptr);
        if (!line)
            return QString();
        line->selectAll();
        line->insert(QString(45, u'x'));
        const QString r = QString::number(line->maxLength()) + u':' + QString::number(line->text().size());
        t->closePersistentEditor(cell);
        t->setCurrentIndex(QModelIndex());
        delete line;
        return r;
    };
    EXPECT_EQ(editor(nome), QStringLiteral("40:40"));
    // Text without a length and numbers keep the editor's own limit.
    EXPECT_EQ(editor(obs), QStringLiteral("32767:45"));
    EXPECT_EQ(editor(chave), QStringLiteral("32767:45"));
}

TEST_F(GridFixture, FooterSummariesFollowEditsAndPosts)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &valor = v.addColumn(QStringLiteral("VALOR"));
    valor.setSummary(SummaryKind::Sum, QStringLiteral("##,###,##0.00"));
    GridColumn &count = v.addColumn(QStringLiteral("ID"));
    count.setSummary(SummaryKind::Count, QStringLiteral("Total:,0"));
    GridColumn &qtd = v.addColumn(QStringLiteral("QTD"));
    qtd.setSummary(SummaryKind::Sum);
    v.setShowFooter(true);
    query.Open();

    EXPECT_EQ(v.footerText(valor), QStringLiteral("1.234,50"));
    EXPECT_EQ(v.footerText(count), QStringLiteral("Total:3"));
    EXPECT_EQ(v.footerText(qtd), QStringLiteral("15")); // the null quantity adds nothing

    // When a value is typed in pt-BR form into the second row
    v.setFocusedRow(1);
    v.commitText(valor, QStringLiteral("1.200,25"));
    EXPECT_EQ(v.footerText(valor), QStringLiteral("2.234,75"));
    v.post();
    EXPECT_EQ(v.footerText(valor), QStringLiteral("2.234,75"));
    EXPECT_EQ(v.footerValue(valor).value<kv::Money>(), kv::Money::fromCents(223475));

    // Reopening with fewer rows recounts
    query.Close();
    query.SQL().Set(1, QStringLiteral("FROM grid_item WHERE id > 2"));
    query.Open();
    EXPECT_EQ(v.footerText(count), QStringLiteral("Total:1"));
    EXPECT_EQ(v.footerText(valor), QStringLiteral("34,00"));
}

TEST_F(GridFixture, TitleClickSortsTheViewAndKeepsTheStateForTheWindow)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"));
    GridColumn &venc = v.addColumn(QStringLiteral("VENC"));
    std::vector<GridColumn *> clicked;
    std::vector<SortOrder> heard; // the order a window sees when it hears the click
    QObject::connect(&v, &GridView::titleClicked, [&](GridColumn *c) {
        clicked.push_back(c);
        heard.push_back(c->sortOrder());
    });
    query.Open();
    QHeaderView *header = v.tableView()->horizontalHeader();

    // A click on the title header (as the mouse does) sorts ascending, ignoring case
    QMetaObject::invokeMethod(header, "sectionClicked", Q_ARG(int, v.modelColumn(&nome)));
    EXPECT_EQ(nome.sortOrder(), SortOrder::Ascending);
    EXPECT_EQ(v.sortedColumn(), &nome);
    EXPECT_EQ(columnTexts(nome), QStringList({"alfa", "Beta", "Gama"}));
    EXPECT_EQ(clicked, std::vector<GridColumn *>({&nome}));
    // the next click turns it round
    v.clickTitle(nome);
    EXPECT_EQ(nome.sortOrder(), SortOrder::Descending);
    EXPECT_EQ(columnTexts(nome), QStringList({"Gama", "Beta", "alfa"}));
    EXPECT_EQ(heard, std::vector<SortOrder>({SortOrder::None, SortOrder::Ascending}));
    // another column takes the sort over; null dates come first
    v.clickTitle(venc);
    EXPECT_EQ(nome.sortOrder(), SortOrder::None);
    EXPECT_EQ(columnTexts(venc), QStringList({"", "02/01/2024", "15/03/2024"}));
    // Ctrl clears it: the dataset's own order again
    v.clickTitle(venc, Qt::ControlModifier);
    EXPECT_EQ(v.sortedColumn(), nullptr);
    EXPECT_EQ(columnTexts(nome), QStringList({"Beta", "alfa", "Gama"}));

    // Rows are visited in the view's order and the focused row follows the dataset
    v.setSortOrder(nome, SortOrder::Ascending);
    v.setFocusedRow(0);
    EXPECT_EQ(query.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("alfa"));
    query.Last();
    EXPECT_EQ(v.focusedRow(), 2);
}

TEST_F(GridFixture, DataGridTitleClickOnlyReports)
{
    GridView &v = makeView(GridView::Kind::DataGrid);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"));
    int clicks = 0;
    QObject::connect(&v, &GridView::titleClicked, [&] { ++clicks; });
    query.Open();
    v.clickTitle(nome);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(nome.sortOrder(), SortOrder::None);
    EXPECT_EQ(columnTexts(nome), QStringList({"Beta", "alfa", "Gama"}));
}

TEST_F(GridFixture, ButtonKeyOnAButtonColumnCallsItsHandlerOnTheFocusedRow)
{
    GridView &v = makeView(GridView::Kind::Table);
    v.addColumn(QStringLiteral("NOME"));
    GridColumn &chave = v.addColumn(QStringLiteral("CHAVE"));
    chave.setEditor(EditorKind::ButtonEdit);
    QStringList calls;
    chave.onButtonClick = [&](GridColumn &) {
        calls << query.FieldByName(QStringLiteral("NOME")).AsString();
    };
    query.Open();
    v.show();
    v.setFocusedRow(1);

    // F3 on another column does nothing
    pressKey(v.tableView(), Qt::Key_F3);
    EXPECT_TRUE(calls.isEmpty());
    // F3 with the button column focused clicks its button for the focused row
    v.setFocusedColumn(&chave);
    pressKey(v.tableView(), Qt::Key_F3);
    EXPECT_EQ(calls, QStringList({"alfa"}));
    // A read-only view has no button to click
    v.setReadOnly(true);
    pressKey(v.tableView(), Qt::Key_F3);
    EXPECT_EQ(calls.size(), 1);
}

TEST_F(GridFixture, ValidationHandlerSeesTheEditedRowAndMayRefuse)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &chave = v.addColumn(QStringLiteral("CHAVE"));
    chave.setEditor(EditorKind::ButtonEdit);
    chave.onValidate = [&](GridColumn &, QVariant &value, QString &errorText, bool &error) {
        EXPECT_EQ(query.State(), kv::db::DataSetState::Edit);
        if (value.toString() == u"13") {
            error = true;
            errorText = QStringLiteral("Título não encontrado");
        } else {
            value = QString(value.toString() + u'0');
        }
    };
    query.Open();

    v.commitText(chave, QStringLiteral("4"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("CHAVE")).AsInteger(), 40);
    EXPECT_EQ(kvtest::mensagemDoErro<kv::Error>([&] { v.commitText(chave, QStringLiteral("13")); }),
              QStringLiteral("Título não encontrado"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("CHAVE")).AsInteger(), 40);
}

TEST_F(GridFixture, CustomDrawingAndKeyDownReachTheWindow)
{
    GridView &v = makeView(GridView::Kind::Banded);
    const int band = v.addBand(QStringLiteral("Dados"));
    v.band(band).color = QColor(219, 219, 183);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"), {}, band);
    v.onCustomDrawCell = [&](kv::grid::CellStyle &s) {
        if (v.value(s.row, QStringLiteral("QTD")).isNull())
            s.foreground = Qt::red;
        if (s.selected)
            s.background = QColor(10, 36, 106);
    };
    int seen = 0;
    v.onKeyDown = [&](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete) {
            ++seen;
            key = 0;
        }
    };
    query.Open();

    // The row without quantity is drawn red on the band's colour; a selected row takes the
    // handler's colours
    EXPECT_EQ(v.cellStyle(2, nome, false).foreground, QColor(Qt::red));
    EXPECT_EQ(v.cellStyle(2, nome, false).background, QColor(219, 219, 183));
    EXPECT_FALSE(v.cellStyle(0, nome, false).foreground.isValid());
    EXPECT_EQ(v.cellStyle(0, nome, true).background, QColor(10, 36, 106));
    // Keys reach the window first, which may swallow them
    pressKey(v.tableView(), Qt::Key_Delete);
    EXPECT_EQ(seen, 1);
}

TEST_F(GridFixture, WidenToFitMakesRoomForCaptionsAndBoldRowsUpToTheLimit)
{
    GridView &v = makeView(GridView::Kind::Table);
    GridColumn &nome = v.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome do item cadastrado"));
    GridColumn &obs = v.addColumn(QStringLiteral("OBS"), QStringLiteral("Obs"));
    GridColumn &id = v.addColumn(QStringLiteral("ID"), QStringLiteral("Id"));
    id.setWidth(300);
    v.onCustomDrawCell = [](kv::grid::CellStyle &s) {
        if (s.row == 0)
            s.font.setBold(true);
    };
    query.Open();
    query.First();
    query.Edit();
    query.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    query.FieldByName(QStringLiteral("OBS")).setAsString(QString(400, QLatin1Char('W')));
    query.Post();
    v.widenToFit(360);
    QFont negrito = v.tableView()->font();
    negrito.setBold(true);
    const QFontMetrics cabecalho(v.tableView()->horizontalHeader()->font());
    // The caption, and the first row in bold, fit.
    EXPECT_GE(nome.width(), cabecalho.horizontalAdvance(nome.caption()) + 16);
    EXPECT_GE(nome.width(), QFontMetrics(negrito).horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWWWWWW")));
    // A long text stops at the limit; a column already wider keeps its width.
    EXPECT_EQ(obs.width(), 360);
    EXPECT_EQ(id.width(), 300);
}

} // namespace
