/*
 * Checks the dialog functions against two kinds of responder. Most tests install a scripted one:
 * answers are queued first, the code under test calls a dialog function, and the log, failures and
 * counters are read afterwards. The last two use the real Qt boxes, where a timer set beforehand
 * acts once the blocking call has started its event loop. A dialog with no fitting answer must
 * throw at once, because a waiting box would hang the run.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/QtDialogResponder.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

// A routine of the kind the windows have: a question decides what happens next.
QString deleteIfConfirmed()
{
    if (!Dialogs::confirm(QStringLiteral("Deseja excluir registro?")))
        return QStringLiteral("mantido");
    Dialogs::information(QStringLiteral("Registro excluído."));
    return QStringLiteral("excluído");
}

} // namespace

TEST(Dialogs, ScriptedAnswerDrivesTheYesNoBranch)
{
    TestDialogs dialogs;
    // The first question takes Yes and the second takes No. The information box between them uses
    // no answer, which is why none is pending at the end.
    dialogs.answer(ModalResult::Yes).answer(ModalResult::No);

    EXPECT_EQ(deleteIfConfirmed(), "excluído");
    EXPECT_EQ(deleteIfConfirmed(), "mantido");
    EXPECT_EQ(dialogs.log(), QStringList({"Confirmation: Deseja excluir registro?",
                                          "Information: Registro excluído.",
                                          "Confirmation: Deseja excluir registro?"}));
    EXPECT_EQ(dialogs.shown().front().caption, "Confirmação");
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(Dialogs, UnexpectedDialogFailsAtOnceInsteadOfWaiting)
{
    ScriptedDialogs dialogs; // no failure reporter: this test expects the failure
    QElapsedTimer clock;
    clock.start();
    // Nothing has been queued yet, so the question has no answer to take.
    EXPECT_THROW(Dialogs::confirm(QStringLiteral("Sem resposta?")), UnexpectedDialog);
    // An answer of the wrong sort or a button the box does not have is unexpected too.
    dialogs.answerFile(QStringLiteral("/tmp/a.txt"));
    EXPECT_THROW(Dialogs::confirm(QStringLiteral("Arquivo?")), UnexpectedDialog);
    // Cancel is an answer of the right sort, but this question offers just Yes and No.
    dialogs.answer(ModalResult::Cancel);
    EXPECT_THROW(Dialogs::confirm(QStringLiteral("Cancelar?")), UnexpectedDialog);
    QDialog window;
    EXPECT_THROW(Dialogs::execModal(window), UnexpectedDialog);
    // The time covers all four refused dialogs, so one that waited for a user would show here.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(dialogs.failures().size(), 4);
}

TEST(Dialogs, UnexpectedDialogInsideAGuardedHandlerIsReportedToTheTest)
{
    QStringList failures;
    // The callback is how a failure reaches the test when the exception itself does not.
    ScriptedDialogs dialogs([&](const QString &text) { failures << text; });
    RecordingExceptionHandler handler;
    // The warning passes without an answer and the question throws. The guard catches that
    // exception and gives it to the handler, so without the reporter the test could pass
    // unnoticed.
    runGuarded([] { Dialogs::warning(QStringLiteral("a")); Dialogs::confirm(QStringLiteral("b")); });
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(handler.messages().size(), 1);
    EXPECT_EQ(dialogs.log(), QStringList({"Warning: a", "Confirmation: b"}));
}

TEST(Dialogs, OkOnlyBoxesNeedNoAnswerUnlessStrict)
{
    ScriptedDialogs dialogs;
    Dialogs::error(QStringLiteral("Extensão de arquivo não suportada!"));
    // From here an OK-only box needs a queued answer like any other dialog.
    dialogs.setStrict(true);
    EXPECT_THROW(Dialogs::warning(QStringLiteral("x")), UnexpectedDialog);
    dialogs.answer(ModalResult::OK);
    EXPECT_NO_THROW(Dialogs::warning(QStringLiteral("y")));
}

TEST(Dialogs, InputBoxGivesTheDefaultWhenCancelled)
{
    TestDialogs dialogs;
    // An empty optional stands for the user cancelling the input.
    dialogs.answerInput(QStringLiteral("123")).answerInput(std::nullopt).answerInput(std::nullopt);

    EXPECT_EQ(Dialogs::inputBox("Maior que", "Valor", ""), "123");
    // The two input functions cancel differently: inputBox gives its default text, while
    // inputQuery returns false and leaves the caller's variable untouched.
    EXPECT_EQ(Dialogs::inputBox("Maior que", "Valor", "padrão"), "padrão");
    QString value = QStringLiteral("antes");
    EXPECT_FALSE(Dialogs::inputQuery("Período", "Valor Inicial", value));
    EXPECT_EQ(value, "antes");
    EXPECT_EQ(dialogs.lastInputRequest()->caption, "Período");
}

TEST(Dialogs, SaveDialogAddsTheSelectedFiltersExtensionToABareName)
{
    // Descriptions and patterns alternate between the bars, and the filters are counted from 1.
    const QString filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    struct Case
    {
        QString typed;
        int filterIndex;
        // With "Null" a bare name takes the extension of the selected filter, in lower case: index
        // 2 turns /tmp/dados into /tmp/dados.xls. With an empty text nothing is added. A name that
        // has an extension keeps it, and an empty name stays empty.
        QString defaultExt;
        QString expected;
    } cases[] = {
        {"/tmp/dados", 1, "Null", "/tmp/dados.xlsx"},
        {"/tmp/dados", 2, "Null", "/tmp/dados.xls"},
        {"/tmp/dados.csv", 1, "Null", "/tmp/dados.csv"},
        {"/tmp/dados", 1, "", "/tmp/dados"},
        {"", 1, "Null", ""},
    };
    for (const Case &c : cases) {
        // A new responder for each case keeps the log down to that case's single entry.
        TestDialogs dialogs;
        dialogs.answerFile(c.typed, c.filterIndex);
        FileRequest request;
        request.title = QStringLiteral("Exportar dados do grid");
        request.filter = filter;
        request.defaultExt = c.defaultExt;
        EXPECT_EQ(Dialogs::saveFileName(request), c.expected) << c.typed.toStdString();
        EXPECT_EQ(dialogs.log(), QStringList({"SaveFile: Exportar dados do grid"}));
    }
    // A description that already shows its patterns shows them once.
    EXPECT_EQ(qtFileFilter(filter), "Excel XLSX (*.xlsx);;Excel XLS (*.xls)");
    EXPECT_EQ(qtFileFilter(QStringLiteral("Arquivos Texto (*.ret)|*.ret|Todos|*.*|Imagens|*.png;*.jpg")),
              "Arquivos Texto (*.ret);;Todos (*.*);;Imagens (*.png *.jpg)");
}

TEST(Dialogs, ModalRunShowsTheWindowAndReturnsItsResult)
{
    TestDialogs dialogs;
    QDialog window;
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    // Any number would do, as long as it differs from the usual accepted and rejected results and
    // from the 0 returned below.
    QObject::connect(ok, &QPushButton::clicked, &window, [&] { window.done(6); });
    bool wasVisible = false;
    // The callback runs while the window is shown. Its click ends the window with 6, and that
    // result wins over the callback's own 0.
    dialogs.answerModal([&](QDialog &shown) {
        wasVisible = shown.isVisible();
        ok->click();
        return 0;
    });
    EXPECT_EQ(Dialogs::execModal(window), 6);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(window.isVisible());
}

TEST(Dialogs, BeepsAndHourglassAreCounted)
{
    TestDialogs dialogs;
    Dialogs::beep();
    {
        // Nested cursors make one busy period: the count below is 1, and the cursor is released
        // when the outer one goes out of scope.
        BusyCursor outer;
        BusyCursor inner;
        EXPECT_TRUE(dialogs.busyNow());
    }
    EXPECT_FALSE(dialogs.busyNow());
    EXPECT_EQ(dialogs.busyCount(), 1);
    EXPECT_EQ(dialogs.beeps(), 1);
}

// The real box: Enter presses the button the request names, the first one otherwise.
TEST(Dialogs, QtBoxEnterPressesTheRequestedDefault)
{
    // With None the box falls back to its first button, Yes; naming No moves the default there.
    for (const ModalResult padrao : {ModalResult::None, ModalResult::No}) {
        QtDialogResponder qt;
        MessageRequest request{MessageKind::Confirmation, QStringLiteral("Deseja sobrepor?"), {},
                               MessageButtons::YesNo};
        request.defaultButton = padrao;
        // The call to message blocks, so the key press is scheduled first and fires inside the
        // box's own event loop.
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(qt.message(request), padrao == ModalResult::No ? ModalResult::No : ModalResult::Yes);
    }
}

// The file dialog lists a folder and a file with their kind, size and date of change in the
// session's language (Portuguese: Qt's catalogue and the pt-BR locale), not the system's.
TEST(Dialogs, QtFileDialogListsInTheSessionsLanguage)
{
    QTranslator catalogo;
    ASSERT_TRUE(catalogo.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's translations are missing (qt6-translations-l10n)";
    // Installed for the whole application, so it is removed again after the dialog closes to keep
    // it from other tests.
    QCoreApplication::installTranslator(&catalogo);
    QTemporaryDir pasta;
    // One folder and one file make the two rows that the timer waits for.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("remessas")));
    QFile texto(pasta.filePath(QStringLiteral("leia.txt")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("abc");
    texto.close();
    // Dated once written: closing a written file dates it anew.
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    // A fixed date lets the listed text be compared exactly.
    ASSERT_TRUE(texto.setFileTime(QDateTime(QDate(2024, 12, 17), QTime(10, 30)), QFileDevice::FileModificationTime));
    texto.close();

    // Filled by the timer while the dialog is open and checked after it has closed, so a failed
    // expectation cannot leave the dialog waiting.
    QStringList cabecalho;
    QMap<QString, QStringList> linhas;
    QStringList apertadas;
    bool listada = false;
    QTimer leitor;
    // The dialog lists its folder in the background, so the view is polled until both entries are
    // there.
    leitor.setInterval(20);
    QObject::connect(&leitor, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Looks up the detail view inside Qt's own dialog by its object name; until it is found,
        // the timer simply tries again.
        auto *lista = dialogo ? dialogo->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        if (!lista || lista->model()->rowCount(lista->rootIndex()) < 2)
            return;
        // Once listed, the columns are laid out for what they show.
        if (!std::exchange(listada, true))
            return;
        const QAbstractItemModel *m = lista->model();
        for (int c = 0; c < 4; ++c)
            cabecalho << m->headerData(c, Qt::Horizontal).toString();
        // The type and the date, where the dialog opens, have room for their captions and values.
        const QHeaderView *titulos = lista->header();
        // Columns 2 and 3 are the type and the date; the name and the size are not measured.
        for (int c : {2, 3}) {
            // The needed width starts at the caption's and grows to the widest value in the
            // column.
            int precisa = titulos->fontMetrics().horizontalAdvance(cabecalho[c]);
            for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
                precisa = std::max(precisa, lista->fontMetrics().horizontalAdvance(
                                                m->index(r, c, lista->rootIndex()).data().toString()));
            // A column partly outside the view has just its visible part: one 120 wide that starts
            // at 300 in a view 380 wide has 80.
            const int tem = std::min(titulos->sectionSize(c),
                                     lista->viewport()->width() - titulos->sectionViewportPosition(c));
            // The item delegate keeps 3 pixels either side of a text.
            if (tem < precisa + 6)
                apertadas << QStringLiteral("%1: %2 < %3").arg(cabecalho[c]).arg(tem).arg(precisa + 6);
        }
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r) {
            QStringList colunas;
            for (int c = 0; c < 4; ++c)
                colunas << m->index(r, c, lista->rootIndex()).data().toString();
            // takeFirst removes the name to serve as the key, leaving size, type and date at
            // positions 0, 1 and 2.
            linhas.insert(colunas.takeFirst(), colunas);
        }
        // Ends the modal loop, which lets the blocking call to file return.
        dialogo->reject();
    });
    leitor.start();
    FileRequest pedido;
    pedido.mode = FileRequest::Mode::Open;
    pedido.title = QStringLiteral("Selecione o arquivo a ser importado");
    pedido.filter = QStringLiteral("Todos (*.*)|*.*");
    pedido.initialDir = pasta.path();
    QtDialogResponder qt;
    // Blocks here until the timer rejects the dialog, so the timer has to be running already. The
    // returned choice does not matter, as the test is about the listing.
    qt.file(pedido);
    QCoreApplication::removeTranslator(&catalogo);

    EXPECT_EQ(cabecalho, QStringList({"Nome", "Tamanho", "Tipo", "Data de modificação"}));
    EXPECT_TRUE(apertadas.isEmpty()) << apertadas.join(' ').toStdString();
    // The checks below index into the row, so a missing entry has to stop the test here.
    ASSERT_TRUE(linhas.contains("leia.txt")) << QStringList(linhas.keys()).join(' ').toStdString();
    ASSERT_TRUE(linhas.contains("remessas"));
    const QStringList arquivo = linhas.value("leia.txt");
    EXPECT_EQ(arquivo[0], "3 bytes");
    // The exact wording of the file's type is left open; it just must not be empty or the English
    // one.
    EXPECT_NE(arquivo[1], "plain text document");
    EXPECT_FALSE(arquivo[1].isEmpty());
    EXPECT_EQ(arquivo[2], "17/12/2024 10:30");
    const QStringList subpasta = linhas.value("remessas");
    EXPECT_EQ(subpasta[1], "Pasta");
    // The folder was made during the test, so its date is checked for its shape and not for a
    // value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(subpasta[2]).hasMatch())
        << subpasta[2].toStdString();
}
