/*
 * Drives the payment-modality window of a payable title against a test database and checks which
 * bank page it shows, what it locks, refuses and saves, and how it fits a small screen. A test
 * first prepares rows with SQL, then opens the title with abre and its lines with abreLinhas, and
 * hands modifica or answerModal a lambda that works on the window while it is up. Inside the
 * lambda the checks read the window and its dataset; after it, registro and valor read what was
 * stored. Rows changed by SQL are followed by another abreLinhas, so that the window starts from
 * the new values. Tests named ToPng also leave pictures beside the test executable.
 */
#include "tests/modality/BaseJanela.h"

#include "platform/core/Errors.h"
#include "modality/CodigoBarraArrecadacao.h"
#include "modality/CodigoBarraBoleto.h"
#include "platform/db/Database.h"
#include "shell/U_Funcoes_Texto.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QTest>
#include <QApplication>

using kv::ui::ModalResult;

namespace {

// Adds to the base fixture the two steps that several tests share: reading which pages are on
// offer, and forcing a bank, layout and form onto the open window without going through its entry
// fields.
class JanelaModalidade_ : public kvtest::BaseJanela
{
protected:
    // The pages whose tab is visible.
    QStringList paginasVisiveis()
    {
        // The walk follows the window's own page table, so the names come back in the table's
        // order, and an expected list with more than one page would have to use that order.
        QStringList r;
        for (const auto &p : TF_Titulo_Pagar_Detalhe_Modalidade::Paginas())
            if (w().c(QString::fromLatin1(p.pagina)).Visible())
                r << QString::fromLatin1(p.pagina);
        return r;
    }

    // Sets the line on the open window to `banco`, `leiaute` and `codigo` and lays the window out
    // as showing it does on a 1366x768 screen.
    void mostraEm1366x768(int banco, const char *leiaute, const char *codigo)
    {
        // The two fields and the layout come first because the four calls below work from them.
        // The layout is written straight to the window, so the bank's row does not matter here.
        // The size is adjusted last, after the page has its final controls, and from a given
        // rectangle, so the result does not depend on the screen of the machine that runs the
        // test.
        f("CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        f("MODALIDADE_PAGAMENTO").setAsString(QString::fromLatin1(codigo));
        w().leiaute_pagfor = QString::fromLatin1(leiaute);
        w().MostraTabBanco();
        w().ConfiguraAberturaPagforHSBC();
        w().ConfiguraTela();
        w().AjustaTamanhoTela(QRect(0, 0, 1366, 768));
    }
};

TEST_F(JanelaModalidade_, ShowsThePageOfTheLinesBankAndLayoutOnly)
{
    struct Caso
    {
        int banco;
        // A null pointer stands for a database NULL, which is a different case from an empty text;
        // the loop below writes the two differently into the SQL.
        const char *leiaute; // of the bank's registry row; nullptr: null
        QStringList paginas;
    };
    // Bank 237 is the one with two pages: "CNAB 240" selects one of them, while "PAGFOR" and a
    // null layout both select the other. Banks 1 and 341 show their page with no layout at all,
    // and 104 has no page, so its list is empty.
    const Caso casos[] = {
        {237, "CNAB 240", {"TabBradescoCNAB240"}},
        {237, "PAGFOR", {"TabBradesco"}},
        {237, nullptr, {"TabBradesco"}},
        {1, nullptr, {"TabBrasil"}},
        {341, nullptr, {"TabItau"}},
        {104, nullptr, {}},
    };
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        // A layout is put between quotes and a null one becomes the bare word NULL, so {237,
        // "PAGFOR"} gives = 'PAGFOR' and {237, nullptr} gives = NULL.
        exec(QStringLiteral("UPDATE kalvo_fin.banco SET leiaute_pagfor = %1 WHERE codigo_banco = %2")
                 .arg(c.leiaute ? "'" + QString::fromLatin1(c.leiaute) + "'" : QStringLiteral("NULL"))
                 .arg(c.banco));
        // The line of the previous case is removed first, so that the one inserted next is the
        // only line the window can open on.
        exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar_modalidade"));
        linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QString::number(c.banco));
        abreLinhas();
        QStringList vistas;
        // The pages are read while the window is open and compared after it has closed. A null
        // layout in the row has to reach the window as an empty string.
        modifica([&] {
            vistas = paginasVisiveis();
            EXPECT_EQ(w().leiaute_pagfor, QString::fromLatin1(c.leiaute ? c.leiaute : ""));
        });
        EXPECT_EQ(vistas, c.paginas);
    }
}

TEST_F(JanelaModalidade_, ALineOfABankWithoutAPageCanBeSaved)
{
    const qint64 chave = titulo();
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("104"));
    abre(chave);
    abreLinhas();
    // With no page visible there is no bank-specific field to fill in, so the save must go through
    // on the common fields alone. An empty string from grava means that nothing was refused.
    modifica([&] {
        EXPECT_EQ(paginasVisiveis(), QStringList());
        f("VALOR").setAsFloat(25);
        EXPECT_EQ(grava(), QString());
    });
    // The row is read back from the database, not from the dataset, so the check covers the write
    // itself. registro gives the columns as text, joined by '|' when there are several.
    EXPECT_EQ(registro(QStringLiteral("SELECT valor FROM kalvo_fin.titulo_pagar_modalidade")), QStringLiteral("25"));
}

TEST_F(JanelaModalidade_, TheDdaPageSavesItsTwoCharacterDebtAcknowledgement)
{
    const qint64 chave = titulo();
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("237"));
    abre(chave);
    abreLinhas();
    modifica([&] {
        // The length limit of the edit and the stored value are checked together: a limit of 1
        // would cut "01" for a user even though setting the field directly, as the next line does,
        // would still work.
        EXPECT_EQ(w().get<kv::ui::DBEdit>(QStringLiteral("dbeReconhecimentoDividaDDA")).maxLength(), 2);
        f("RECONHECIMENTO_DIVIDA").setAsString(QStringLiteral("01"));
        EXPECT_EQ(grava(), QString());
    });
    EXPECT_EQ(registro(QStringLiteral("SELECT reconhecimento_divida FROM kalvo_fin.titulo_pagar_modalidade")),
              QStringLiteral("01"));
}

TEST_F(JanelaModalidade_, BanrisulRefusesPixClearingForOtherFormsAndPixWithoutTypeOrKey)
{
    struct Caso
    {
        const char *nome;
        const char *codigo;
        // Position in the clearing-house group, not a stored code: 2 is PIX, and 1 is used here
        // for a TED.
        int camara;
        // Position in the key-type group, where -1 leaves it without a choice. Type 4, payment by
        // bank data, is the one accepted below with an empty key.
        int tipo;
        const char *chave;
        // The whole text expected from the save; an empty one means that the line must be
        // accepted.
        const char *mensagem;
    };
    // This legend may come along inside a message. It is cut out of what was obtained before the
    // comparison, so the expected texts below are written without it.
    const QString legenda = QStringLiteral(" (.:: Opção Não Disponível ::.)");
    // The first four cases must be refused and the last three saved, which is where the count of 3
    // at the end comes from. The key of two blanks checks that blanks do not pass for a key.
    const Caso casos[] = {
        {"PIX clearing for a credit", "01", 2, -1, "",
         "Information: Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"PIX clearing with no form chosen", "", 2, -1, "",
         "Information: Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"PIX without key type", "45", 2, -1, "",
         "Information: Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo "
         "PIX\" prenchido! Por favor verifique"},
        {"PIX e-mail without key", "45", 2, 1, "  ",
         "Information: Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE "
         "PIX\" prenchido! Por favor verifique"},
        {"PIX by bank data needs no key", "45", 2, 4, "", ""},
        {"PIX random key", "45", 2, 3, "abc-123", ""},
        {"TED", "03", 1, -1, "", ""},
    };
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL')"));
    abre(titulo(), {.liquido = 1000});
    abreLinhas();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case works on a new line of its own for bank 41; the dataset must be back in Browse
        // by then, which the end of the loop sees to.
        prepara(41, QString(), QString::fromLatin1(c.codigo));
        // Choosing PIX off a PIX transfer is refused by the group's click at once, and the save
        // refuses the choice all the same.
        bool recusado = false;
        // The group's click handler signals its refusal with EAbort. It is caught here so that the
        // case can go on to the save, which has its own check to prove.
        try {
            w().get<kv::ui::DBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao")).SetItemIndex(c.camara);
        } catch (const kv::EAbort &) {
            recusado = true;
        }
        // Refusal at the click is due only when PIX clearing meets another form: "01" with 2 gives
        // true, "45" with 2 gives false, and "03" with 1 gives false. The empty form code also
        // counts as another form.
        EXPECT_EQ(recusado, c.camara == 2 && QLatin1String(c.codigo) != QLatin1String("45"));
        w().get<kv::ui::DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")).SetItemIndex(c.tipo);
        w().get<kv::ui::DBEdit>(QStringLiteral("edt_Banrisul_chave_pix")).SetText(QString::fromLatin1(c.chave));
        const QString esperado = *c.mensagem ? QString::fromUtf8(c.mensagem) : QString();
        QString obtido = grava();
        obtido.remove(legenda);
        EXPECT_EQ(obtido, esperado);
        if (*c.mensagem)
            EXPECT_EQ(q().State(), kv::db::DataSetState::Insert) << "a refused line stays in its state";
        else
            EXPECT_EQ(q().State(), kv::db::DataSetState::Browse);
        // A refused line is still in Insert. Cancelling drops it, so it is neither stored later
        // nor in the way of the next case.
        if (q().State() != kv::db::DataSetState::Browse)
            q().Cancel();
    }
    // Only the three accepted cases may have left a row: PIX by bank data, PIX with a random key,
    // and the TED. A larger count would mean that a refused line was written all the same.
    EXPECT_EQ(registro(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_modalidade")), QStringLiteral("3"));
}

TEST_F(JanelaModalidade_, ATitleWithAPayeeLocksTheAccountAndPayeeFieldsOnEveryPage)
{
    // The second argument gives the title its payee. That is the one difference in the set-up from
    // the next test, where the same fields must stay free.
    const qint64 chave = titulo(QString(), 900);
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("341"));
    abre(chave);
    abreLinhas();
    modifica([&] {
        // A sample of fields taken from the pages of different banks. The line is one of bank 341,
        // so this also proves that locking reaches pages that are not on show. Both the read-only
        // state and the grey colour are checked, since one could be set without the other.
        for (const char *nome : {"dbCcFornItau", "dbeCodBancoForn", "DBEdit19", "DBEdit7", "dbDigCcFornSicoob",
                                 "dbAgFornBanrisul", "edtBanrisulFavorecido", "edtSafraFavorecido", "dbeFavorecidoItau",
                                 "dbeCnpjFavorecidoBB", "DBEdit32"}) {
            SCOPED_TRACE(nome);
            EXPECT_TRUE(w().c(QString::fromLatin1(nome)).ReadOnly());
            EXPECT_EQ(w().c(QString::fromLatin1(nome)).Color().name, QStringLiteral("clBtnFace"));
        }
        EXPECT_TRUE(w().c(QStringLiteral("rgTipoPessoaBB")).ReadOnly());
        EXPECT_TRUE(w().c(QStringLiteral("rgTipoPessoaSofisa")).ReadOnly());
        EXPECT_FALSE(w().c(QStringLiteral("DBEdit1")).ReadOnly()) << "the value stays editable";
        for (const char *nome : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoItau1",
                                 "psqBancoBradesco", "psqBancoCtb1"})
            EXPECT_FALSE(w().c(QString::fromLatin1(nome)).Enabled()) << nome;
        // The look-up buttons of the database-list banks are not among the locked ones.
        EXPECT_TRUE(w().c(QStringLiteral("btnBanrisulBancoFornecedor")).Enabled());
        EXPECT_TRUE(w().c(QStringLiteral("btnSafraBancoFornecedor")).Enabled());
        EXPECT_FALSE(w().B_AtualizaCadForn->Enabled());
    });
}

TEST_F(JanelaModalidade_, ATitlePaidToItsSupplierLeavesTheFieldsFreeAndMayUpdateTheSupplier)
{
    // No payee is given, so the title is paid to its supplier. The three controls checked here as
    // free also appear in the previous test as locked, so a change to the locking rule has to keep
    // both tests passing.
    const qint64 chave = titulo();
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("341"));
    abre(chave);
    abreLinhas();
    modifica([&] {
        EXPECT_FALSE(w().c(QStringLiteral("dbCcFornItau")).ReadOnly());
        EXPECT_TRUE(w().c(QStringLiteral("psqBancoItau1")).Enabled());
        EXPECT_TRUE(w().B_AtualizaCadForn->Enabled());
        EXPECT_EQ(w().NovoCodBanco, 341) << "the supplier's bank shown for the line";
    });
}

TEST_F(JanelaModalidade_, ShowingAPixLineDropsWhatItsFormDoesNotCarry)
{
    const qint64 chave = titulo();
    const QString colunas = QStringLiteral("codigo_banco_modalidade, codigo_banco_fornecedor, "
                                           "codigo_agencia_fornecedor, conta_corrente_fornecedor, tipo_chave, "
                                           "chave_pix, pix_qrcode");
    // The line is stored with everything filled in and no form chosen. The form is set by SQL
    // afterwards, so that dropping the surplus fields is the work of showing the line and not of
    // choosing a form in the window.
    linha(chave, 10, colunas, QStringLiteral("341, 1, '11', '22', '04', 'chave', 'qr'"));
    abre(chave);
    abreLinhas();
    // The line's own account is gone, and so is the supplier's that the query shows in its place.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45'"));
    abreLinhas();
    modifica([&] {
        // confere takes FIELD=value pairs and gives back those that do not hold, so an empty list
        // means that all match; nothing after the equals sign means an empty field. Form 45 keeps
        // the key and its type, and loses the account and the QR code.
        EXPECT_EQ(confere({"CODIGO_BANCO_FORNECEDOR=", "CODIGO_AGENCIA_FORNECEDOR=", "CONTA_CORRENTE_FORNECEDOR=",
                           "PIX_QRCODE=", "TIPO_CHAVE=04", "CHAVE_PIX=chave"}),
                  QStringList());
    });
    // Form 47 is the reverse: the QR code stays and the key goes. It can still be read as "qr"
    // after the earlier showing emptied it, because that showing changed only the open record and
    // the lines are read again from the stored row.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET modalidade_pagamento = '47'"));
    abreLinhas();
    modifica([&] {
        EXPECT_EQ(confere({"CODIGO_BANCO_FORNECEDOR=", "TIPO_CHAVE=", "CHAVE_PIX=", "PIX_QRCODE=qr"}), QStringList());
    });
}

TEST_F(JanelaModalidade_, AddOpensANewLineWithTheSuppliersAccountAndSavesIt)
{
    const qint64 chave = titulo();
    ligacao.atualizaModalidade = [] { return true; };
    // The updated value and the net value differ on purpose: the new line must propose 80, so a
    // change that took the net value would show up as 100.
    abre(chave, {.atualizado = 80, .liquido = 100});
    // The title is put in Edit before the line is added, and the last check of the test expects it
    // to be in Edit still: adding a line must neither post nor cancel the title.
    qTitulo.Edit();
    abreLinhas();
    ASSERT_TRUE(aba->SpeedButton1->Enabled());
    // The answer has to be registered before the click, because the click opens a modal dialog and
    // does not return until that dialog has closed.
    dialogos->answerModal([&](QDialog &) {
        EXPECT_EQ(paginasVisiveis(), QStringList()) << "no bank yet";
        EXPECT_EQ(confere({"MODALIDADE_PAGAMENTO=01", "CODIGO_BANCO_FORNECEDOR=341", "CODIGO_AGENCIA_FORNECEDOR=1234",
                           "DIGITO_AGENCIA_FORNECEDOR=5", "CONTA_CORRENTE_FORNECEDOR=98765",
                           "DIGITO_CONTA_FORNECEDOR=4", "RAZAO_SOCIAL_FAVORECIDO=FORNECEDOR CADASTRADO",
                           "RAZAO_SOCIAL_PAGADOR=EMPRESA PAGADORA", "TIPO_CONTA=2"}),
                  QStringList());
        EXPECT_DOUBLE_EQ(f("VALOR").AsFloat(), 80);
        // The bank-code entry sets the layout and the page.
        f("CODIGO_BANCO_MODALIDADE").setAsInteger(341);
        // The layout is cleared to show that the page of bank 341 depends on the bank code alone.
        // MostraTabBanco then has to be called by hand, since setting the field directly does not
        // pass through the entry's exit handler.
        w().leiaute_pagfor.clear();
        w().MostraTabBanco();
        EXPECT_EQ(paginasVisiveis(), QStringList({"TabItau"}));
        EXPECT_EQ(grava(), QString());
        // This lambda returns a value, so the ASSERT macros, which leave with a plain return,
        // cannot be used inside it; the checks above are EXPECT for that reason.
        return 0;
    });
    aba->SpeedButton1->Click();
    // The joined text covers both origins of the data: 341 as the line's bank and 80 from the test
    // and the title, then the supplier's bank and account and the payer's name, which the window
    // filled in itself.
    EXPECT_EQ(registro(QStringLiteral("SELECT codigo_banco_modalidade, valor, codigo_banco_fornecedor, "
                                      "conta_corrente_fornecedor, razao_social_pagador FROM "
                                      "kalvo_fin.titulo_pagar_modalidade")),
              QStringLiteral("341|80|341|98765|EMPRESA PAGADORA"));
    EXPECT_EQ(q().RecordCount(), 1) << "the lines are reopened";
    EXPECT_EQ(qTitulo.State(), kv::db::DataSetState::Edit);
}

TEST_F(JanelaModalidade_, DeleteAsksAndRemovesTheLine)
{
    const qint64 chave = titulo();
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("104"));
    abre(chave);
    abreLinhas();
    // The reply is queued before the click, as the question is asked during it. The log then
    // proves that the question was really put, and with which text.
    dialogos->answer(ModalResult::Yes);
    aba->SpeedButton3->Click();
    EXPECT_EQ(dialogos->log().last(), QStringLiteral("Confirmation: Deseja excluir registro?"));
    EXPECT_EQ(registro(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
    EXPECT_TRUE(q().IsEmpty());
}

TEST_F(JanelaModalidade_, FitsA1366x768ScreenWithItsLowestControlInsideToPng)
{
    // The tallest pages: Itaú's PIX and boleto pages, Bradesco's DOC page (PAGFOR).
    exec(QStringLiteral("DELETE FROM kalvo_pcp.parametro_balanca"));
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("341"));
    abreLinhas();
    const QRect tela(0, 0, 1366, 768);
    struct Tela
    {
        int banco;
        const char *leiaute;
        const char *codigo;
        const char *arquivo;
    };
    const Tela telas[] = {
        {341, "CNAB 240", "45", "ModalidadeTela1366x768PixItau.png"},
        {341, "CNAB 240", "31", "ModalidadeTela1366x768BoletoItau.png"},
        {237, "PAGFOR", "03", "ModalidadeTela1366x768DocPagfor.png"},
    };
    // All the screens are taken on one open line, which is changed from case to case and cancelled
    // at the end, so none of these values is saved.
    modifica([&] {
        for (const Tela &t : telas) {
            SCOPED_TRACE(t.arquivo);
            mostraEm1366x768(t.banco, t.leiaute, t.codigo);
            // The window is moved to the corner because frameGeometry is in screen coordinates: a
            // window that fits but stands elsewhere would fall outside the rectangle. The frame,
            // title bar included, is what has to fit.
            w().move(tela.topLeft());
            QCoreApplication::processEvents();
            EXPECT_TRUE(tela.contains(w().frameGeometry())) << w().frameGeometry().width() << "x"
                                                             << w().frameGeometry().height();
            // What the screen cannot show scrolls: at the end of the scroll, the lowest control
            // of the page is inside the window.
            auto *rolagem = w().findChild<QScrollArea *>(QStringLiteral("ScrollBoxModalidade"));
            // An ASSERT that fails here leaves only the lambda, not the test, and skips the Cancel
            // at its end.
            ASSERT_NE(rolagem, nullptr);
            rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            int fundo = -1;
            QString maisBaixo;
            for (kv::ui::Control *c : w().components()) {
                QWidget *widget = c->widget();
                // Only visible controls inside the scrolled content are measured. The window
                // itself and the controls outside the scroll area would give a lowest edge that
                // says nothing about the page.
                if (!widget || widget == &w() || !widget->isVisible() || !rolagem->widget()->isAncestorOf(widget))
                    continue;
                // The point at the full height is the edge just below the control, in window
                // coordinates after scrolling. A control at y 680 with height 20 gives 700, which
                // still fits a window 700 high; that is why the check below is "less or equal".
                const int y = widget->mapTo(&w(), QPoint(0, widget->height())).y();
                if (y > fundo) {
                    fundo = y;
                    maisBaixo = c->Name();
                }
            }
            // Had no control passed the filter, the edge would still be -1 and the next check
            // would pass without having measured anything.
            EXPECT_GT(fundo, 0);
            EXPECT_LE(fundo, w().height()) << maisBaixo.toStdString();
            const QString caminho =
                QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(t.arquivo);
            EXPECT_TRUE(w().grab().save(caminho));
        }
        q().Cancel();
    });
}

// On a screen the window must scroll on, the field that gets the focus is brought into view,
// whether the user or the window moves it there (Enter, or a refusal putting it back), and the
// scroll area itself is no stop of Tab.
TEST_F(JanelaModalidade_, OnA1366x768ScreenTheFieldWithTheFocusIsInView)
{
    exec(QStringLiteral("DELETE FROM kalvo_pcp.parametro_balanca"));
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("237"));
    abreLinhas();
    modifica([&] {
        // The tallest page: Bradesco's DOC page (PAGFOR).
        f("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("03"));
        w().leiaute_pagfor = QStringLiteral("PAGFOR");
        w().MostraTabBanco();
        w().ConfiguraAberturaPagforHSBC();
        w().ConfiguraTela();
        // The sizing gets a fixed rectangle, as in mostraEm1366x768, so that the page is taller
        // than the window on whatever screen the test runs.
        w().AjustaTamanhoTela(QRect(0, 0, 1366, 768));
        w().move(0, 0);
        QCoreApplication::processEvents();
        auto *rolagem = w().findChild<QScrollArea *>(QStringLiteral("ScrollBoxModalidade"));
        ASSERT_NE(rolagem, nullptr);
        ASSERT_GT(rolagem->verticalScrollBar()->maximum(), 0) << "the page fits: nothing to scroll";
        // True only when the whole control lies inside the visible part of the scroll area; one
        // cut off at the edge does not count as in view.
        const auto emVista = [&](QWidget *c) {
            const QRect r(c->mapTo(rolagem->viewport(), QPoint(0, 0)), c->size());
            return rolagem->viewport()->rect().contains(r);
        };
        // The lowest field that takes the focus, and the first one.
        QWidget *baixo = nullptr;
        int fundo = -1;
        for (QWidget *c : rolagem->widget()->findChildren<QWidget *>()) {
            // Tab bars, tab widgets and scroll areas can take the focus too, but they are
            // containers rather than fields, and a tall one would win the search for the lowest
            // edge.
            if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)
                || c->inherits("QTabWidget") || c->inherits("QTabBar") || c->inherits("QAbstractScrollArea"))
                continue;
            // Measured against the scrolled content and not the window, so the answer is the same
            // wherever the scroll happens to stand.
            const int y = c->mapTo(rolagem->widget(), QPoint(0, c->height())).y();
            if (y > fundo) {
                fundo = y;
                baixo = c;
            }
        }
        ASSERT_NE(baixo, nullptr);
        // The field must start out of view, or finding it in view after the focus moves would
        // prove nothing.
        ASSERT_FALSE(emVista(baixo)) << baixo->objectName().toStdString();
        auto *primeiro = w().findChild<QWidget *>(QStringLiteral("DBEdit2"));
        w().SetActiveControl(baixo);
        QCoreApplication::processEvents();
        EXPECT_TRUE(emVista(baixo)) << baixo->objectName().toStdString();
        // Going back to the first field checks the upward scroll, as the step before checked the
        // downward one.
        w().SetActiveControl(primeiro);
        QCoreApplication::processEvents();
        EXPECT_TRUE(emVista(primeiro));
        // Back from the first field: not onto the scroll area, where no key does anything.
        QTest::keyClick(primeiro, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), rolagem);
        EXPECT_EQ(rolagem->focusPolicy(), Qt::NoFocus);
        q().Cancel();
    });
}

// The code edits show a whole code: the 47 digits of a typed line on the boleto pages, the 44 of
// a collection code, at the window's size on a 1366x768 screen.
TEST_F(JanelaModalidade_, CodeEditsShowAWholeCode)
{
    exec(QStringLiteral("DELETE FROM kalvo_pcp.parametro_balanca"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) "
                        "VALUES (756, 'SICOOB', 'CNAB 240', 'S') ON CONFLICT (codigo_banco) DO NOTHING"));
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("1"));
    abreLinhas();
    struct Caso
    {
        int banco;
        const char *leiaute;
        const char *codigo;
        const char *edit;
        // Length of the text used to fill the edit: 47 for a typed line, 44 for a collection code.
        int digitos;
    };
    const Caso casos[] = {
        {1, "CNAB 240", "31", "edtCodBarBB", 47},
        {341, "CNAB 240", "31", "edtCodBarItau", 47},
        {33, "CNAB 240", "31", "edtCodBarSantander", 47},
        {237, "CNAB 240", "31", "edtCodBarBradesco", 47},
        {237, "PAGFOR", "31", "ed_Codigo_Barra", 47},
        {33, "CNAB 240", "11", "edtCodBarraSantanderCtaTriComCodigoBarra", 44},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra", 44},
    };
    modifica([&] {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.edit);
            mostraEm1366x768(c.banco, c.leiaute, c.codigo);
            QCoreApplication::processEvents();
            auto *edit = w().findChild<QLineEdit *>(QString::fromLatin1(c.edit));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isVisible());
            // The focus is placed on another field first, so that neither a blinking cursor nor a
            // focus frame in the edit can make the two pictures differ.
            w().SetActiveControl(w().findChild<QWidget *>(QStringLiteral("DBEdit2")));
            // Shown from its first digit and from its last, a code that fits looks the same.
            edit->setText(QString(c.digitos, QLatin1Char('8')));
            edit->setCursorPosition(0);
            const QImage inicio = edit->grab().toImage();
            edit->setCursorPosition(c.digitos);
            EXPECT_EQ(edit->grab().toImage(), inicio) << edit->width();
            // The filler text is removed before the next case, so that it is not left in the edit
            // when the window is set up for another bank.
            edit->setText(QString());
        }
        q().Cancel();
    });
}

TEST_F(JanelaModalidade_, BradescoBoletoAndPixLinesOfTheDemoDataToPng)
{
    // The tables are emptied first so that the demo scripts load into a known state, and their
    // fixed ids, such as 9601 and 9602 below, do not meet rows of the fixture.
    kvtest::execSql("TRUNCATE kalvo_fin.titulo_pagar, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo_fin.banco, "
            "kalvo_fin.titulo_pagar_modalidade, kalvo.config_kalvo, kalvo_fin.ocorrencia_pagar");
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql",
                                             "/database/91-demo-titulos.sql",
                                             "/database/96-demo-modalidade.sql"}));
    struct Linha
    {
        qint64 titulo;
        double valor;
        qint64 id;
        const char *arquivo;
    };
    const Linha linhas[] = {{1102, 745.10, 9601, "ModalidadeBoletoBradesco.png"},
                            {1107, 1299.99, 9602, "ModalidadePixBradesco.png"}};
    for (const auto &[titulo, valor, id, arquivo] : linhas) {
        // The window of the previous title is destroyed so that abre builds a new one for this
        // title.
        delete janela.data();
        abre(titulo, {.valor = valor, .aberto = valor, .atualizado = valor, .liquido = valor});
        abreLinhas();
        ASSERT_TRUE(q().Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
        // The init-capture gives the lambda an ordinary variable, because capturing a structured
        // binding directly is not accepted by every compiler and language level.
        modifica([&, arquivo = arquivo] {
            EXPECT_EQ(paginasVisiveis(), QStringList({"TabBradescoCNAB240"}));
            w().resize(1000, 680);
            w().show();
            QCoreApplication::processEvents();
            const QString caminho = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(arquivo);
            EXPECT_TRUE(w().grab().save(caminho));
            // Reading the file back proves that it holds a picture that can be decoded, not merely
            // that save reported success.
            EXPECT_FALSE(QImage(caminho).isNull());
            w().hide();
        });
    }
}

TEST_F(JanelaModalidade_, TheDemoModalityLinesOpenChangeAndSave)
{
    kvtest::execSql("TRUNCATE kalvo_fin.titulo_pagar, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo_fin.banco, "
                    "kalvo_fin.titulo_pagar_modalidade, kalvo.config_kalvo, kalvo_fin.ocorrencia_pagar, "
                    "kalvo_fin.tipo_codbar, kalvo_fin.config_boleto");
    // The demo's bar-code types and layouts would be the default types of the later tests' banks.
    const auto limpa = qScopeGuard([] {
        // Being a scope guard, this also runs when an ASSERT leaves the test early, so a failure
        // here does not spill over into the tests that follow.
        kvtest::execSql("TRUNCATE kalvo_fin.titulo_pagar_modalidade, kalvo_fin.tipo_codbar, kalvo_fin.config_boleto");
    });
    exec(QStringLiteral("DELETE FROM kalvo_pcp.parametro_balanca"));
    // In the order the demo database is built.
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql", "/database/91-demo-titulos.sql",
                                             "/database/92-demo-bancos.sql", "/database/96-demo-modalidade.sql",
                                             "/database/98-demo-modalidade-listas.sql",
                                             "/database/99-demo-modalidade-codbar.sql"}));
    // Every demo bank of the modality window takes part in electronic remittance.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(CAST(codigo_banco AS text), ',' ORDER BY codigo_banco) "
                                   "FROM kalvo_fin.banco WHERE remessa_pagamento_eletronico IS NULL "
                                   "AND codigo_banco <> 104")),
              "");

    // Every stored code and typed line meets its own check digits, and so does a boleto stored
    // cut into its columns.
    {
        kv::db::Query cortados(*db);
        // Puts the 44-digit bar code together again from its columns. The bank is padded to 3
        // digits and the value is turned into cents and padded to 10: bank 1 becomes 001 and
        // 745.10 becomes 0000074510. The result must then pass the same check-digit test as a code
        // stored whole.
        cortados.SQL().Add(QStringLiteral(
            "SELECT concat(lpad(CAST(codigo_banco_fornecedor AS text), 3, '0'), '9', digito_codigo_barra, "
            "fator_vencimento, lpad(CAST(CAST(valor_documento * 100 AS bigint) AS text), 10, '0'), campo_livre) "
            "FROM kalvo_fin.titulo_pagar_modalidade WHERE digito_codigo_barra IS NOT NULL"));
        cortados.Open();
        // Without a row the loop would not run and the check would pass unproved; the counters of
        // the two blocks below serve the same end.
        ASSERT_FALSE(cortados.IsEmpty());
        for (cortados.First(); !cortados.Eof(); cortados.Next())
            EXPECT_TRUE(ValidaCodBarraBoleto(cortados.Fields(0).AsString())) << cortados.Fields(0).AsString().toStdString();
    }
    {
        kv::db::Query codigos(*db);
        codigos.SQL().Add(QStringLiteral("SELECT id_titulo_pagar_modalidade, modalidade_pagamento, "
                                         "codigo_barra_boleto, linha_digitavel_boleto "
                                         "FROM kalvo_fin.titulo_pagar_modalidade "
                                         "WHERE codigo_barra_boleto IS NOT NULL OR linha_digitavel_boleto IS NOT NULL"));
        codigos.Open();
        int vistos = 0;
        for (codigos.First(); !codigos.Eof(); codigos.Next(), ++vistos) {
            SCOPED_TRACE(codigos.Fields(0).AsString().toStdString());
            const QString codigo = codigos.Fields(2).AsString();
            const QString linha = codigos.Fields(3).AsString();
            // Form 11 holds collection codes, which have their own check digits and typed line and
            // so go through other functions than boletos. For these, an empty string from
            // RecusaArrecadacao means accepted, and the typed line built from the code must equal
            // the stored one.
            if (codigos.Fields(1).AsString() == QLatin1String("11")) {
                EXPECT_EQ(RecusaArrecadacao(codigo), QString());
                EXPECT_EQ(DecompoeArrecadacao(codigo, QDate()).codigo.linhaDigitavel(), linha);
            } else {
                // The lengths are asserted before the rest, so that a code of the wrong size stops
                // the test with a clear message instead of a row of failures that follow from it.
                ASSERT_EQ(codigo.size(), 44);
                ASSERT_EQ(linha.size(), 47);
                EXPECT_TRUE(ValidaCodBarraBoleto(codigo));
                EXPECT_TRUE(ValidaLinhaDigitavelBoleto(linha));
                // Each of the two could be valid by itself and still belong to different boletos;
                // converting one into the other ties them together.
                EXPECT_EQ(LinhaDigitavelParaCodBarra(linha), codigo);
            }
        }
        EXPECT_GE(vistos, 2);
    }
    // Nothing a new user would stop at: a boleto line pays its boleto whole, through the boleto's
    // own bank; a collection line pays the bill its code is for, which is its title.
    {
        kv::db::Query linhas(*db);
        linhas.SQL().Add(QStringLiteral(
            "SELECT m.id_titulo_pagar_modalidade, m.modalidade_pagamento, m.valor, m.valor_documento, "
            "m.codigo_banco_fornecedor, m.codigo_barra_boleto, t.valor "
            "FROM kalvo_fin.titulo_pagar_modalidade m JOIN kalvo_fin.titulo_pagar t "
            "ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar "
            "WHERE m.valor_documento IS NOT NULL OR m.codigo_barra_boleto IS NOT NULL"));
        linhas.Open();
        int vistas = 0;
        for (linhas.First(); !linhas.Eof(); linhas.Next(), ++vistas) {
            SCOPED_TRACE(linhas.Fields(0).AsString().toStdString());
            const QString codigo = linhas.Fields(5).AsString();
            EXPECT_EQ(linhas.Fields(2).AsString(), linhas.Fields(3).AsString());
            if (linhas.Fields(1).AsString() == QLatin1String("11")) {
                // The decoded value is written with a point and the field's text with a comma, so
                // the point is replaced before the texts are compared.
                EXPECT_EQ(DecompoeArrecadacao(codigo, QDate()).codigo.Valor.toString().replace(QLatin1Char('.'), QLatin1Char(',')),
                          linhas.Fields(2).AsString());
                EXPECT_EQ(linhas.Fields(2).AsString(), linhas.Fields(6).AsString());
            } else if (!codigo.isEmpty()) {
                // A boleto code starts with its bank in three digits, while the column holds a
                // number, so 1 is padded to 001 before the comparison.
                EXPECT_EQ(linhas.Fields(4).AsString().rightJustified(3, QLatin1Char('0')), codigo.left(3));
            }
        }
        EXPECT_GE(vistas, 3);
    }

    // Every line: opened as the user opens it, the bank left as when it is clicked, a change,
    // and the save.
    struct Linha
    {
        qint64 titulo;
        qint64 id;
        const char *pagina;
    };
    const Linha linhas[] = {{1102, 9601, "TabBradescoCNAB240"},
                            {1107, 9602, "TabBradescoCNAB240"},
                            {1101, 2901, "TabBradescoCNAB240"},
                            {1108, 2902, "TabSantander"}};
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.id);
        // A single arg call replaces all three %1 marks with the title. The amounts come from the
        // database functions, so the window is opened with figures that match the demo title on
        // the day of the run.
        const QStringList valores = registro(QStringLiteral("SELECT valor, pkg_titulo_pagar.valor_aberto(%1, "
                                                            "current_date), pkg_titulo_pagar.valor_atualizado(%1, "
                                                            "current_date) FROM kalvo_fin.titulo_pagar "
                                                            "WHERE sequencial_titulo_pagar = %1")
                                                 .arg(l.titulo))
                                        .split(QLatin1Char('|'));
        ASSERT_EQ(valores.size(), 3);
        const auto numero = [](const QString &t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        delete janela.data();
        abre(l.titulo, {.valor = numero(valores[0]), .aberto = numero(valores[1]), .atualizado = numero(valores[2]),
                        .liquido = numero(valores[0])});
        abreLinhas();
        ASSERT_TRUE(q().Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), l.id));
        // The log runs on through the whole test. Its length is kept here so that only the
        // messages of this line are examined afterwards.
        const qsizetype antes = dialogos->log().size();
        // A starting value that grava does not return on success: if the window never opened, the
        // lambda would not run, and this text makes the check below fail where an empty string
        // would have passed.
        QString gravado = QStringLiteral("<not shown>");
        modifica([&] {
            w().DBEdit2Exit();
            EXPECT_EQ(paginasVisiveis(), QStringList(QString::fromLatin1(l.pagina)));
            f("RAZAO_SOCIAL_FAVORECIDO").setAsString(QStringLiteral("ENERGIA VERDE DISTRIBUIDORA LTDA"));
            gravado = grava();
        });
        EXPECT_EQ(gravado, QString());
        // Errors, warnings and information messages fail the line; a confirmation is not matched
        // by the pattern and is allowed.
        EXPECT_EQ(dialogos->log().mid(antes).filter(QRegularExpression(QStringLiteral("^(Error|Warning|Information)"))),
                  QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT razao_social_favorecido FROM kalvo_fin.titulo_pagar_modalidade "
                                       "WHERE id_titulo_pagar_modalidade = %1")
                            .arg(l.id)),
                  "ENERGIA VERDE DISTRIBUIDORA LTDA");
    }
}

TEST_F(JanelaModalidade_, PagesOfSeveralBanksOnTheDemoDataToPng)
{
    kvtest::execSql("TRUNCATE kalvo_fin.titulo_pagar, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo_fin.banco, "
            "kalvo_fin.titulo_pagar_modalidade, kalvo.config_kalvo, kalvo_fin.ocorrencia_pagar");
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql",
                                             "/database/91-demo-titulos.sql",
                                             "/database/98-demo-modalidade-listas.sql",
                                             "/database/96-demo-modalidade.sql"}));
    abre(1102, {.valor = 745.10, .aberto = 745.10, .atualizado = 745.10, .liquido = 745.10});
    abreLinhas();
    // All the pages below are taken from this single line, so the test has to stand on it before
    // the window opens.
    ASSERT_TRUE(q().Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 9601));
    // The user changes the open line to another bank and form, as the bank code and the form's
    // list do; each page is written as it then shows.
    struct Tela
    {
        int banco;
        const char *leiaute;
        // Kept as text because the codes are not all two-digit numbers: the table also has "CC"
        // and "073".
        const char *codigo;
        const char *descricao;
        const char *pagina;
        const char *arquivo;
    };
    const Tela telas[] = {
        {1, "CNAB 240", "01", "Crédito em Conta Corrente", "TabBrasil", "ModalidadeCreditoBB.png"},
        {341, "CNAB 240", "31", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "TabItau", "ModalidadeBoletoItau.png"},
        {341, "CNAB 240", "45", "PIX TRANSFERÊNCIA", "TabItau", "ModalidadePixItau.png"},
        {1, "CNAB 240", "11", "Pagamento de Contas e Tributos com Código de Barras", "TabBrasil", "ModalidadeContasBB.png"},
        {33, "CNAB 240", "16", "Tributo - DARF Normal", "TabSantander", "ModalidadeDarfSantander.png"},
        {237, "PAGFOR", "03", "DOC - Documento Ordem de Crédito", "TabBradesco", "ModalidadeDocPagfor.png"},
        {237, "PAGFOR", "30", "Rastreamento de Titulo (DDA)", "TabBradesco", "ModalidadeDdaPagfor.png"},
        {399, "CNAB 240", "01", "Crédito Conta Corrente", "TabHSBC", "ModalidadeCreditoHSBC.png"},
        {41, "CNAB 240", "45", "PIX Transferência", "tabBanrisul", "ModalidadePixBanrisul.png"},
        {756, "CNAB 240", "11", "Pagamento de Contas e Tributos com Código de Barras", "TbSSicoob",
         "ModalidadeContasSicoob.png"},
        {422, "CNAB 240", "CC", "Crédito em Conta Corrente", "tabSafra", "ModalidadeCreditoSafra.png"},
        {356, "CNAB 240", "25", "Tributo - IPVA SP", "TabReal", "ModalidadeIpvaReal.png"},
        {745, "CNAB 240", "073", "Cheque administrativo", "TabCitibank", "ModalidadeChequeCitibank.png"},
        {409, "CNAB 240", "07", "Tributo - GPS (Guia da Previdência Social)", "TabUnibanco", "ModalidadeGpsUnibanco.png"},
        {637, "CNAB 240", "03", "DOC", "tabSofisa", "ModalidadeDocSofisa.png"},
        {237, "CNAB 240", "01", "Crédito em Conta Corrente\t", "TabBradescoCNAB240", "ModalidadeCreditoBradesco.png"},
    };
    modifica([&] {
        w().resize(1000, 680);
        w().show();
        for (const Tela &t : telas) {
            // The bank code as typed and left, then the form as chosen in the bank's list.
            f("CODIGO_BANCO_MODALIDADE").setAsInteger(t.banco);
            try {
                // Leaving the bank code runs the checks a user would meet, and a refusal arrives
                // as EAbort. It is recorded as a failure together with the dialog log, and the
                // loop goes on, so one refused bank does not cost the pictures of the others.
                w().DBEdit2Exit();
            } catch (const kv::EAbort &) {
                ADD_FAILURE() << t.arquivo << ": " << dialogos->log().join(" / ").toStdString();
                continue;
            }
            // Set after the exit handler, because entering the bank code sets a layout of its own,
            // which would overwrite this one. Bank 237 appears with both layouts and relies on
            // this order to reach both of its pages.
            w().leiaute_pagfor = QString::fromLatin1(t.leiaute);
            f("MODALIDADE_PAGAMENTO").setAsString(QString::fromLatin1(t.codigo));
            f("DESCRICAO_MODALIDADE").setAsString(QString::fromUtf8(t.descricao));
            try {
                // The page is set up again now that layout and form are both in place; what the
                // exit handler showed was for the form of the previous case.
                w().MostraTabBanco();
                w().ConfiguraAberturaPagforHSBC();
                w().ConfiguraTela();
            } catch (const kv::EAbort &) {
                ADD_FAILURE() << t.arquivo << ": " << dialogos->log().join(" / ").toStdString();
                continue;
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(paginasVisiveis(), QStringList(QString::fromLatin1(t.pagina)));
            const QString caminho = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(t.arquivo);
            EXPECT_TRUE(w().grab().save(caminho));
        }
        w().hide();
        // The line has been through every bank in the table by now, and cancelling throws all of
        // it away, so nothing of this reaches the database.
        q().Cancel();
    });
}

} // namespace
