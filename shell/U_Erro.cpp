/*
 * Catches errors that reach the application's handler and ends each one as a modal message or,
 * when its text carries the accounting marker, as a run of the inconsistency list. The installed
 * handler passes the exception to Translate on the shared window F_Erro, so CriaF_Erro has to run
 * first; without a window the handler rethrows. Translate separates lost connections, ordinary
 * errors and accounting errors, and on the last two paths it clears a failed transaction before
 * asking the database for anything. The raw text goes only to the database lookup; text that is
 * shown, kept for copying or logged is masked first.
 */
#include "shell/U_Erro.h"

#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Segredos.h"
#include "platform/ui/Guarded.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

#include <libpq-fe.h>

using namespace kv::ui;

namespace {

// Looked for anywhere in the message, with case respected; finding it sends Translate down the
// accounting path, where no message window opens.
const QString MarcaContabil = QStringLiteral("CTB_ONLINE");

// On the heap behind a plain pointer: the unload handler reaches it after the static objects
// have gone, and frees it last.
ListaInconsistencias *g_lista = nullptr;

ListaInconsistencias &lista()
{
    // Created on first use, so callers get a reference and never a null pointer. Until a list is
    // installed the function object is empty, which is what Translate tests before calling it.
    if (!g_lista)
        g_lista = new ListaInconsistencias;
    return *g_lista;
}

kv::db::Database &baseDeDados()
{
    kv::db::Database *db = kv::db::Database::byName(QStringLiteral("Data_Base"));
    // On the ordinary path Translate catches this and shows the error's own text; on the
    // accounting path it leaves Translate.
    if (!db)
        throw kv::Error(QStringLiteral("A conexão \"Data_Base\" não existe."));
    return *db;
}

// A statement that failed outside our savepoints leaves the whole transaction failed; nothing,
// not even the message query, runs until it is rolled back.
void recuperaTransacao(kv::db::Database &db)
{
    // Only a transaction block already in the failed state is rolled back. A healthy open
    // transaction reports another status and keeps its uncommitted work.
    pg_conn *conexao = db.Handle();
    if (!conexao || PQtransactionStatus(conexao) != PQTRANS_INERROR)
        return;
    // A transaction the Database object knows about is ended through that object; a block it does
    // not report as its own is closed with a plain ROLLBACK.
    if (db.InTransaction())
        db.Rollback();
    else
        db.Execute(QStringLiteral("ROLLBACK"));
}

void limpaInconsistencias(kv::db::Database &db)
{
    // Runs after the list whether the list succeeded or threw, so one error's recorded rows do not
    // turn up in the list of the next.
    db.Execute(QStringLiteral("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"));
    db.Execute(QStringLiteral("DELETE FROM kalvo_fis.inconsistencia_contabilizacao"));
}

} // namespace

QString OcultaSegredos(const QString &texto)
{
    return kv::db::OcultaSenhas(texto);
}

void DefineListaInconsistencias(ListaInconsistencias l)
{
    lista() = std::move(l);
}

void LiberaListaInconsistencias()
{
    // The pointer is cleared before the object is deleted, so a second call deletes null, which
    // does nothing.
    delete std::exchange(g_lista, nullptr);
}

TF_Erro::TF_Erro(QWidget *owner)
    : Window(owner, QStringLiteral("F_Erro"))
{
    SetCaption(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetColor(colors::white());
    setAutoFillBackground(true);
    Memo1 = new Memo(this, QStringLiteral("Memo1"));
    Memo1->SetReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, colors::navy().rgb);
    Memo1->setPalette(p);
    SpeedButton1 = new SpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    QFont f = SpeedButton1->font();
    f.setBold(true);
    SpeedButton1->setFont(f);
    QPalette pb = SpeedButton1->palette();
    pb.setColor(QPalette::ButtonText, colors::navy().rgb);
    SpeedButton1->setPalette(pb);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new MenuItem(PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"),
                                           QStringLiteral("Copiar informações técnicas"));
    Fechar1 = new MenuItem(PopupMenu1, QStringLiteral("Fechar1"), QStringLiteral("Fechar"),
                           QKeySequence(Qt::Key_Return));
    // With this policy Qt emits customContextMenuRequested instead of letting the memo open a menu
    // of its own. The position arrives in widget coordinates, hence the mapping to global ones
    // before the popup.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    auto *layout = new QVBoxLayout(this);
    // The left margin is 56 + 12 = 68 pixels, which keeps the memo and the button clear of the
    // band that paintEvent draws.
    layout->setContentsMargins(LarguraFaixa + 12, 12, 12, 10);
    layout->addWidget(Memo1, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);
    resize(420, 200);

    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    Fechar1->OnClick = [this] { SpeedButton1Click(); };
    Copiarinformaestcnicas1->OnClick = [this] { Copiarinformaestcnicas1Click(); };
}

// The user's text for an error, from the database. The lookup sees the error as it came, so
// that its patterns match; what it returns is shown, so it is masked like the rest.
QString TF_Erro::MensagemUsuario(kv::db::Database &db, const QString &erro)
{
    kv::db::Query consulta(db);
    consulta.SQL().Add(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The parameter's name is "1", matching :1 in the text. Binding lets an error message full of
    // quotes pass through without disturbing the statement.
    consulta.ParamByName(QStringLiteral("1")).setValue(erro);
    consulta.Open();
    return OcultaSegredos(consulta.FieldByName(QStringLiteral("mensagem")).AsString());
}

void TF_Erro::Translate(std::exception_ptr E)
{
    // Two copies are kept: the original for the database lookup, the masked one for display and
    // for the marker test.
    const QString original = exceptionMessage(E);
    const QString mensagem = OcultaSegredos(original);
    // A lost connection has nobody to ask for the user's text: the module's own is shown, and
    // the driver's is kept for copying.
    try {
        // Rethrowing is how the type behind an exception_ptr is found. Any other type lands in the
        // empty catch and carries on below.
        std::rethrow_exception(E);
    } catch (const kv::db::EConexaoPerdida &perdida) {
        sMensagemTecnica = OcultaSegredos(perdida.tecnica());
        Memo1->SetText(mensagem);
        ShowModal();
        return;
    } catch (...) {
    }
    if (!mensagem.contains(MarcaContabil)) {
        sMensagemTecnica = mensagem;
        // No error may vanish: when the user's text cannot be had, the error itself is shown.
        QString exibida = mensagem;
        // The inner catch rolls back the transaction that a failed lookup may itself have broken,
        // then rethrows. The outer one logs the reason and leaves exibida holding the masked
        // error, so the window opens either way.
        try {
            kv::db::Database &db = baseDeDados();
            recuperaTransacao(db);
            try {
                exibida = MensagemUsuario(db, original);
            } catch (...) {
                recuperaTransacao(db);
                throw;
            }
        } catch (...) {
            std::fprintf(stderr, "F_Erro: a mensagem do erro não pôde ser obtida: %s\n",
                         qPrintable(OcultaSegredos(exceptionMessage(std::current_exception()))));
        }
        Memo1->SetText(exibida);
        ShowModal();
        return;
    }
    kv::db::Database &db = baseDeDados();
    recuperaTransacao(db);
    // The rollback above must come first, because PostgreSQL refuses this CALL inside a failed
    // transaction. Errors raised from here on leave Translate.
    db.Execute(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
    try {
        if (lista())
            lista()();
    } catch (...) {
        limpaInconsistencias(db);
        throw;
    }
    limpaInconsistencias(db);
}

void TF_Erro::paintEvent(QPaintEvent *event)
{
    Window::paintEvent(event);
    QPainter pintor(this);
    const QColor marinho = colors::navy().rgb;
    pintor.fillRect(QRect(0, 0, LarguraFaixa, height()), marinho);
    const int lado = 32;
    const QIcon icone = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
    // The icon is centred in the band: (56 - 32) / 2 = 12 pixels on each side, 14 from the top.
    icone.paint(&pintor, QRect((LarguraFaixa - lado) / 2, 14, lado, lado));
    pintor.setPen(QPen(marinho, 2));
    pintor.setBrush(Qt::NoBrush);
    // A two-pixel pen straddles the line it draws, so the rectangle is pulled in by one pixel to
    // keep the whole stroke inside the window.
    pintor.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TF_Erro::SpeedButton1Click()
{
    SetModalResult(ModalResult::OK);
}

QString TF_Erro::InformacoesTecnicas() const
{
    // The first part is read back from the memo, so the copy matches what the user sees; the empty
    // string gives the blank line between the two parts.
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"),
                             sMensagemTecnica};
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + QLatin1Char('\n');
    return texto;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(InformacoesTecnicas());
}

namespace R61940_KV27315 {

void CriaF_Erro()
{
    // A top-level window: LibExit (or the library's unload) frees it.
    F_Erro = new TF_Erro;
}

void LiberaF_Erro()
{
    // F_Erro is cleared before the window is destroyed at the end of the scope, so an error raised
    // meanwhile finds no window and is rethrown by the handler. With no window this does nothing.
    std::unique_ptr<TF_Erro> janela(F_Erro.data());
    F_Erro = nullptr;
}

void InstalaTratadorExcecoes()
{
    // F_Erro is looked up at each error and not captured, so the handler may be installed before
    // the window exists and may outlive it.
    setExceptionHandler([](std::exception_ptr erro) {
        if (!F_Erro)
            std::rethrow_exception(erro);
        F_Erro->Translate(erro);
    });
}

} // namespace R61940_KV27315
