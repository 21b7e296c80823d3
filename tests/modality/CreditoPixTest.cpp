// The credit pages' rules: PIX key typing and checks, the supplier-bank exits, the Bradesco DOC
// and HSBC defaults, the Banrisul PIX switches, the Citibank branch name and the write-back of
// the line's account or PIX key into the supplier's record.

#include "framework/C_PesquisaGlobal.h"
#include "modality/CreditoPix.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types `teclas` into a key field holding `texto` as the key press rule lets them through.
QString digita(int tipo, QString texto, const QString &teclas)
{
    // The loop variable is a copy, so the key rule can change or null each key without touching
    // `teclas`.
    for (QChar t : teclas) {
        // The rule runs before the key is applied, so it judges the text as it stood. It can act
        // in two ways: by nulling `t`, which drops the key, and by rewriting `texto` itself, which
        // is how "+55" gets in.
        TeclaChavePix(tipo, texto, t);
        // A backspace comes through the rule as a key and the field does the deleting, so the
        // helper plays that part. On an empty text chop does nothing.
        if (t == QChar(8))
            texto.chop(1);
        else if (!t.isNull())
            texto += t;
    }
    return texto;
}

// Each row is typed from an empty field, one key at a time, so the prefix, the filter and the
// length limit act together as they would during real typing.
TEST(ChavePix, TypingFollowsTheKeyType)
{
    struct Caso
    {
        int tipo;
        const char *teclas;
        const char *resultado;
    };
    // The phone limit counts the prefix: "+55" plus 11 digits makes 14, so the last three of the
    // 14 typed digits are dropped. In "1\b2" the digit left alone after the deletion has no "+55"
    // yet, which shows that a single digit does not carry the prefix. The row with type -1 stands
    // for no type chosen and filters nothing.
    for (const Caso &c : std::initializer_list<Caso>{
             // Phone: "+55" before the first digit, digits only, 14 characters at most
             {ChaveTelefone, "11987654321", "+5511987654321"},
             {ChaveTelefone, "11987654321999", "+5511987654321"},
             {ChaveTelefone, "(11) 9-87", "+5511987"},
             {ChaveTelefone, "1\b2", "2"},
             // CPF/CNPJ: digits only, 14 at most
             {ChaveCpfCnpj, "123.456.789-01", "12345678901"},
             {ChaveCpfCnpj, "123456789012345", "12345678901234"},
             // E-mail and random keys take anything
             {ChaveEmail, "a.b@c.com", "a.b@c.com"},
             {ChaveAleatoria, "abc-123", "abc-123"},
             {-1, "x1", "x1"},
         })
        EXPECT_EQ(digita(c.tipo, {}, QString::fromUtf8(c.teclas)), QString::fromUtf8(c.resultado)) << c.teclas;

    // E-mail has the longest limit. Random keys, bank data and no chosen type share 40, so a
    // caller can ask for the limit before a type is picked.
    const std::pair<int, int> maximos[] = {{ChaveTelefone, 14}, {ChaveEmail, 77}, {ChaveCpfCnpj, 14},
                                           {ChaveAleatoria, 40}, {ChaveDadosBancarios, 40}, {-1, 40}};
    for (const auto &[tipo, maximo] : maximos)
        EXPECT_EQ(TamanhoMaximoChavePix(tipo), maximo) << tipo;
    // Types that accept every character still stop at their limit: of 80 letters typed, 77 stay.
    EXPECT_EQ(digita(ChaveEmail, {}, QString(80, u'a')).size(), 77);
    // The stored code is text with a leading zero, while the radio group works with item
    // positions, so the two must be converted. A null code gives -1, the position for no
    // selection.
    EXPECT_EQ(ItemTipoChave(QStringLiteral("03")), ChaveCpfCnpj);
    EXPECT_EQ(ItemTipoChave(QStringLiteral("05")), ChaveDadosBancarios);
    EXPECT_EQ(ItemTipoChave(QVariant()), -1);
}

TEST(ChavePix, FieldCommandsAreNoCharactersOfTheKey)
{
    // Ctrl+A, Ctrl+C and Ctrl+V reach the filter as control characters: they pass for every key
    // type, a full key included, so that its text can be selected, copied and replaced.
    for (const int tipo : {ChaveTelefone, ChaveCpfCnpj, ChaveEmail, ChaveAleatoria}) {
        for (const char16_t comando : {u'\x01', u'\x03', u'\x16'}) {
            // The text is filled to the limit so that an ordinary character would be dropped for
            // length. A command that survives here is therefore exempt from both the length and
            // the digit check.
            QString texto(TamanhoMaximoChavePix(tipo), u'1');
            QChar tecla(comando);
            EXPECT_FALSE(TeclaChavePix(tipo, texto, tecla));
            EXPECT_EQ(tecla, QChar(comando)) << tipo << " " << int(comando);
        }
    }
    // Enter is no digit of a CPF/CNPJ key.
    QString texto;
    // Enter is a control character too, so the exemption cannot cover that whole range. The text
    // is empty here, which rules out the length limit as the reason for dropping it.
    QChar enter(u'\r');
    TeclaChavePix(ChaveCpfCnpj, texto, enter);
    EXPECT_TRUE(enter.isNull());
}

// Refusals are collected in table order and compared with the whole dialog log at the end, so an
// accepted key that showed a box would fail the test as well.
TEST(ChavePix, LeavingTheKeyChecksItAndUpperCasesIt)
{
    struct Caso
    {
        int tipo;
        const char *chave;
        const char *resultado; // nullptr: refused
    };
    kv::ui::testing::TestDialogs dialogos;
    QStringList esperado;
    // A CPF/CNPJ key passes with 11 or 14 digits once punctuation is left out:
    // "45.678.901/0001-23" has 2+3+3+4+2 = 14, while "12.345.678/9012" has 12 and is refused.
    // Punctuation stays in the returned key. Blank keys pass unchanged, and the short phone
    // "+55119" shows that leaving the field does not check a phone's length.
    for (const Caso &c : std::initializer_list<Caso>{
             {ChaveEmail, "fulano@empresa.com.br", "FULANO@EMPRESA.COM.BR"},
             {ChaveEmail, "fulano.empresa.com", nullptr},
             {ChaveEmail, "   ", "   "},
             {ChaveCpfCnpj, "12345678901", "12345678901"},
             {ChaveCpfCnpj, "12345678901234", "12345678901234"},
             {ChaveCpfCnpj, "123456789012", nullptr},
             // Counted by its digits, as the line's save counts it.
             {ChaveCpfCnpj, "45.678.901/0001-23", "45.678.901/0001-23"},
             {ChaveCpfCnpj, "529.982.247-25", "529.982.247-25"},
             {ChaveCpfCnpj, "12.345.678/9012", nullptr},
             {ChaveCpfCnpj, "", ""},
             {ChaveTelefone, "+55119", "+55119"},
             {ChaveAleatoria, "abc-def", "ABC-DEF"},
         }) {
        const QString chave = QString::fromUtf8(c.chave);
        if (c.resultado) {
            EXPECT_EQ(SaidaChavePix(c.tipo, chave), QString::fromUtf8(c.resultado)) << c.chave;
        } else {
            // A refusal shows its box and then throws EAbort, so the caller gets no key back and
            // has nothing to write.
            EXPECT_THROW(SaidaChavePix(c.tipo, chave), kv::EAbort) << c.chave;
            esperado << QStringLiteral("Error: ")
                            + (c.tipo == ChaveEmail ? MensagemChaveEmail : MensagemChaveCpfCnpj);
        }
    }
    // Three rows are refused, one e-mail and two CPF/CNPJ keys, so exactly three boxes are
    // expected.
    EXPECT_EQ(dialogos.log(), esperado);
}

// The PIX controls of the Itaú and Bradesco pages, typed into for real.
class JanelaPix : public kv::ui::Window
{
public:
    // Builds two independent pairs of type group and key memo, so that the two pages' settings can
    // be compared side by side in one window.
    JanelaPix()
        : kv::ui::Window(nullptr, QStringLiteral("F_Pix"))
    {
        cxTipoChave = new kv::ui::RadioGroup(this, QStringLiteral("cxTipoChave"));
        memoChave = new kv::ui::Memo(this, QStringLiteral("memoChave"));
        cxDBRG_tipo_chave_pix = new kv::ui::RadioGroup(this, QStringLiteral("cxDBRG_tipo_chave_pix"));
        DBM_chave_pix = new kv::ui::Memo(this, QStringLiteral("DBM_chave_pix"));
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{cxTipoChave, memoChave, cxDBRG_tipo_chave_pix, DBM_chave_pix})
            layout->addWidget(w);
        // Both groups take their captions from the same list. Its order must match the Chave...
        // constants, because the test selects types by passing those constants as item positions.
        QStringList tipos;
        for (const ItemValor &i : ListaTipoChavePix(PaginaCredito::ItauPix))
            tipos << i.legenda;
        cxTipoChave->SetItems(tipos);
        cxDBRG_tipo_chave_pix->SetItems(tipos);
        // The last argument decides whether a change of type empties the key: true for the Itaú
        // pair, false for the Bradesco pair.
        itau = std::make_unique<ControlesChavePix>(*cxTipoChave, *memoChave, true);
        bradesco = std::make_unique<ControlesChavePix>(*cxDBRG_tipo_chave_pix, *DBM_chave_pix, false);
    }

    // The layout makes these controls children of the window, which deletes them; the raw pointers
    // are for access.
    kv::ui::RadioGroup *cxTipoChave;
    kv::ui::Memo *memoChave;
    kv::ui::RadioGroup *cxDBRG_tipo_chave_pix;
    kv::ui::Memo *DBM_chave_pix;
    // The helpers are built on references to the controls. As members they are destroyed before
    // the base class deletes its child widgets, so they do not outlive what they refer to.
    std::unique_ptr<ControlesChavePix> itau, bradesco;
};

TEST(ChavePix, ThePagesControlsFilterClearAndCheckTheKey)
{
    kv::ui::testing::TestDialogs dialogos;
    auto *janela = kv::ui::createWindow<JanelaPix>();
    janela->Show();
    janela->activateWindow();
    // Simulated keys need a focused control, and focus needs an active window. The test stops here
    // if activation fails, since the typing checks would then mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));

    janela->cxTipoChave->SetItemIndex(ChaveTelefone);
    EXPECT_EQ(janela->itau->maximo(), 14);
    janela->memoChave->setFocus();
    // The dash is dropped and the prefix added while typing, so 12 keys end as a 14-character key.
    QTest::keyClicks(janela->memoChave, "11-987654321");
    EXPECT_EQ(janela->memoChave->Text(), "+5511987654321");

    // Itaú empties the key when its type changes; Bradesco keeps it
    janela->cxTipoChave->SetItemIndex(ChaveEmail);
    EXPECT_EQ(janela->memoChave->Text(), "");
    EXPECT_EQ(janela->itau->maximo(), 77);
    // The key is set before the type is chosen, so the type change that follows has a text it
    // could wrongly clear.
    janela->DBM_chave_pix->SetText(QStringLiteral("pessoa@banco"));
    janela->cxDBRG_tipo_chave_pix->SetItemIndex(ChaveEmail);
    EXPECT_EQ(janela->DBM_chave_pix->Text(), "pessoa@banco");

    // Leaving: upper-cased when right, refused with its box when wrong
    janela->DBM_chave_pix->DoExit();
    EXPECT_EQ(janela->DBM_chave_pix->Text(), "PESSOA@BANCO");
    janela->cxDBRG_tipo_chave_pix->SetItemIndex(ChaveCpfCnpj);
    // The text is still "PESSOA@BANCO", which was right as an e-mail but has no digits at all, so
    // the same key is refused under the new type.
    EXPECT_THROW(janela->DBM_chave_pix->DoExit(), kv::EAbort);
    EXPECT_EQ(dialogos.log(), QStringList{QStringLiteral("Error: ") + MensagemChaveCpfCnpj});
    delete janela;
}

// ---- Rules over the modality line ------------------------------------------------------------

class CreditoLinha : public kvtest::BancoTeste
{
protected:
    // Prepares four banks, one supplier and one modality line, then leaves the line open in edit
    // mode. The tests write fields straight away and depend on that state.
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The fixed ids are deleted first so that rows left by an earlier run cannot collide with
        // the inserts.
        exec("DELETE FROM kalvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade BETWEEN 9001 AND 9009");
        exec("DELETE FROM kalvo_mat.fornecedor WHERE codigo_fornecedor BETWEEN 9001 AND 9009");
        exec("DELETE FROM kalvo_fin.banco WHERE codigo_banco IN (1, 237, 341, 756)");
        exec("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (237, 'BRADESCO'), "
             "(341, 'ITAU'), (756, 'SICOOB')");
        // The supplier starts with both a full account and a PIX key, so a write-back test can see
        // which half was changed and which was left alone.
        exec("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, codigo_banco, codigo_agencia, digito_agencia, "
             "conta_corrente_fornecedor, digito_conta_corrente, tipo_chave, chave_pix) "
             "VALUES (9001, 33, '1234', '5', '998877', '1', '02', 'ANTIGA@CHAVE')");
        exec("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade) VALUES (9001)");
        // BANCO_CREDITO comes from a join in the title's modality query.
        linha.SQL().Add("SELECT M.*, CAST(NULL AS varchar(60)) AS BANCO_CREDITO FROM kalvo_fin.titulo_pagar_modalidade M "
                        "WHERE id_titulo_pagar_modalidade = 9001");
        // With cached updates, edits to the line are held in the dataset, apart from the
        // supplier's row, which the write-back tests read from the database.
        linha.setCachedUpdates(true);
        linha.Open();
        linha.Edit();
    }

    kv::db::Field &f(const char *nome) { return linha.FieldByName(QLatin1String(nome)); }
    // A null pointer clears the field, while "" stores an empty string. The rules under test treat
    // the two differently in places, so the tables must be able to say either.
    void poe(const char *nome, const char *valor)
    {
        if (valor)
            f(nome).setAsString(QString::fromUtf8(valor));
        else
            f(nome).Clear();
    }
    // Null is shown as "<null>" to keep it apart from an empty string, which reading the field as
    // text would hide.
    QString texto(const char *nome) { return f(nome).IsNull() ? QStringLiteral("<null>") : f(nome).AsString(); }
    QString fornecedor()
    {
        // Joins the columns into one string, so a single comparison also catches a change to a
        // column that should have stayed. concat_ws skips nulls, so a column that was nulled would
        // shorten the string.
        return valor("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, "
                     "digito_conta_corrente, tipo_chave, chave_pix) FROM kalvo_mat.fornecedor "
                     "WHERE codigo_fornecedor = 9001");
    }

    // The boxes shown since the last call.
    QStringList novos()
    {
        // `visto` marks how much of the log was already returned. Calling this and ignoring the
        // result discards earlier boxes, which the tests do before a new step.
        const QStringList l = dialogos.log().mid(visto);
        visto = int(dialogos.log().size());
        return l;
    }

    kv::ui::testing::TestDialogs dialogos;
    int visto = 0;
    kv::db::Query linha{QStringLiteral("Data_Base")};
};

// Runs the same exit under each page's variant. They differ mainly in what an empty or unknown
// bank does to the name already in the line.
TEST_F(CreditoLinha, SupplierBankExitsByPage)
{
    using S = SaidaBancoFornecedor;
    struct Caso
    {
        S variante;
        const char *banco;
        const char *nomeAntes;
        const char *nome;    // BANCO_CREDITO after
        const char *caixa;   // box shown, or nullptr
        bool aborta;
        bool focou;
    };
    const char *semNome = "<null>";
    // For an empty bank, IgnoraErros writes an empty name, Limpa and BradescoCnab240 write null,
    // and BancoBrasil and Localizado leave "X". For unknown bank 999, IgnoraErros empties the name
    // silently, BradescoCnab240 also shows a box and asks for the focus, and Localizado nulls the
    // name, shows a box and aborts. HSBC treats "0" as nothing to look up.
    for (const Caso &c : std::initializer_list<Caso>{
             {S::IgnoraErros, "237", nullptr, "BRADESCO", nullptr, false, false},
             {S::IgnoraErros, "999", "X", "", nullptr, false, false},
             {S::IgnoraErros, nullptr, "X", "", nullptr, false, false},
             {S::HSBC, "0", "X", "X", nullptr, false, false},
             {S::HSBC, "341", nullptr, "ITAU", nullptr, false, false},
             {S::BancoBrasil, nullptr, "X", "X", nullptr, false, false},
             {S::BancoBrasil, "341", nullptr, "ITAU", nullptr, false, false},
             {S::Limpa, "1", nullptr, "BANCO DO BRASIL", nullptr, false, false},
             {S::Limpa, nullptr, "X", semNome, nullptr, false, false},
             {S::BradescoCnab240, "999", "X", "", "Banco não encontrado. Verifique!", false, true},
             {S::BradescoCnab240, nullptr, "X", semNome, nullptr, false, false},
             {S::Localizado, "756", nullptr, "SICOOB", nullptr, false, false},
             {S::Localizado, "999", "X", semNome, "Banco do Fornecedor não Localizado! Por favor, verifique!", true,
              false},
             {S::Localizado, nullptr, "X", "X", nullptr, false, false},
         }) {
        novos();
        poe("CODIGO_BANCO_FORNECEDOR", c.banco);
        poe("BANCO_CREDITO", c.nomeAntes);
        bool focou = false;
        // The callback stands in for the page's focus change, so the test can tell whether the
        // rule asked for it without any real control.
        const auto sai = [&] { SaiBancoFornecedor(linha, c.variante, [&] { focou = true; }); };
        if (c.aborta)
            EXPECT_THROW(sai(), kv::EAbort);
        else
            EXPECT_NO_THROW(sai());
        const std::string rotulo = std::to_string(int(c.variante)) + " " + (c.banco ? c.banco : "-");
        EXPECT_EQ(texto("BANCO_CREDITO"), QString::fromUtf8(c.nome)) << rotulo;
        EXPECT_EQ(novos(), c.caixa ? QStringList{QStringLiteral("Error: ") + QString::fromUtf8(c.caixa)}
                                          : QStringList())
            << rotulo;
        EXPECT_EQ(focou, c.focou) << rotulo;
    }

    // Banco do Brasil: the paying bank itself as the supplier's bank empties the clearing house
    poe("CODIGO_COMPENSACAO", "018");
    poe("CODIGO_BANCO_FORNECEDOR", "341");
    SaiBancoFornecedor(linha, S::BancoBrasil);
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "018");
    poe("CODIGO_BANCO_FORNECEDOR", "1");
    SaiBancoFornecedor(linha, S::BancoBrasil);
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "<null>");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO DO BRASIL");

    // The DDA page's boleto panel: only for a bank other than Bradesco
    EXPECT_TRUE(MostraPainelBoletoDDA(linha));
    poe("CODIGO_BANCO_FORNECEDOR", "237");
    EXPECT_FALSE(MostraPainelBoletoDDA(linha));
    poe("CODIGO_BANCO_FORNECEDOR", nullptr);
    EXPECT_FALSE(MostraPainelBoletoDDA(linha));
}

TEST_F(CreditoLinha, TheBankLookUpWritesThePickedBank)
{
    F_PesquisaGlobal = kv::ui::createWindow<TF_PesquisaGlobal>();
    QStringList oferecidos;
    // The answer must be registered before the search is called, because the search blocks in its
    // modal dialog until this function has run.
    dialogos.answerModal([&](QDialog &) {
        kv::db::Query &q = F_PesquisaGlobal->Query;
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << q.Fields(0).AsString();
        // The row is found by its code column and confirmed through the real OK button, so the
        // value written to the line comes from the row the dialog was left on.
        EXPECT_TRUE(q.Locate(QStringLiteral("Código"), 341));
        F_PesquisaGlobal->B_OK->Click();
        return 0;
    });
    EXPECT_TRUE(PesquisaBancoFornecedor(linha));
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_TRUE(oferecidos.contains("SICOOB"));
    EXPECT_TRUE(F_PesquisaGlobal->Query.SQL().Text().contains(QStringLiteral("/*PRG #6018 */")));
    delete F_PesquisaGlobal.data();
}

TEST_F(CreditoLinha, BradescoDocAndHsbcDefaults)
{
    struct Caso
    {
        const char *antes;
        const char *depois;
    };
    // "D" is the one value besides "C" that is kept; null, empty and unknown values all become
    // "C".
    for (const Caso &c : std::initializer_list<Caso>{{nullptr, "C"}, {"", "C"}, {"X", "C"}, {"D", "D"}, {"C", "C"}}) {
        poe("CAMPO_LIVRE", c.antes);
        SaiHoraConsultaSaldo(linha);
        EXPECT_EQ(texto("CAMPO_LIVRE"), c.depois) << (c.antes ? c.antes : "null");
    }

    poe("FINALIDADE_DOC", nullptr);
    // The result tells whether the default was written: true when the empty purpose became "1",
    // false when "4" was already there.
    EXPECT_TRUE(SaiTipoDocTed(linha));
    EXPECT_EQ(texto("FINALIDADE_DOC"), "1");
    poe("FINALIDADE_DOC", "4");
    EXPECT_FALSE(SaiTipoDocTed(linha));
    EXPECT_EQ(texto("FINALIDADE_DOC"), "4");
    EXPECT_TRUE(MostraFinalidadeDoTitulo(1));
    EXPECT_FALSE(MostraFinalidadeDoTitulo(0));

    // A missing or one-character code becomes "01", even "2", which is replaced rather than padded
    // to "02". Two-character codes such as "11" stay.
    for (const Caso &c : std::initializer_list<Caso>{{nullptr, "01"}, {"1", "01"}, {"2", "01"}, {"11", "11"}, {"02", "02"}}) {
        poe("TIPO_CONTA", c.antes);
        // The expected result is true exactly when the exit changed the field. The null check
        // comes first so that no string is built from a null pointer.
        EXPECT_EQ(SaiFinalidadeDoc(linha), QLatin1String(c.depois) == u"01" && (!c.antes || QLatin1String(c.antes) != u"01"));
        EXPECT_EQ(texto("TIPO_CONTA"), c.depois) << (c.antes ? c.antes : "null");
    }

    poe("FINALIDADE_DOC", nullptr);
    SaiTipoContaHSBC(linha);
    EXPECT_EQ(texto("FINALIDADE_DOC"), "20");
    poe("FINALIDADE_DOC", "10");
    SaiTipoContaHSBC(linha);
    EXPECT_EQ(texto("FINALIDADE_DOC"), "10");
}

TEST_F(CreditoLinha, BanrisulPixSwitches)
{
    // Bank data is locked in one case: the first argument is true and the key type is one of the
    // four real keys. No type, or the bank-data type, leaves it editable.
    EXPECT_TRUE(BanrisulDadosBancariosEditaveis(false, ChaveTelefone));
    EXPECT_TRUE(BanrisulDadosBancariosEditaveis(true, -1));
    EXPECT_TRUE(BanrisulDadosBancariosEditaveis(true, ChaveDadosBancarios));
    for (int tipo : {ChaveTelefone, ChaveEmail, ChaveCpfCnpj, ChaveAleatoria})
        EXPECT_FALSE(BanrisulDadosBancariosEditaveis(true, tipo));

    // An optional separates "switched off" from "not called at all", which a plain bool could not
    // show.
    std::optional<bool> pix;
    const auto habilita = [&](bool on) { pix = on; };
    // A click may clear the key, so each case fills type and key again before it starts.
    const auto comChave = [&] {
        poe("TIPO_CHAVE", "02");
        poe("CHAVE_PIX", "A@B");
    };

    // PIX off modality 45: the box, the key cleared, the click refused
    poe("MODALIDADE_PAGAMENTO", "41");
    poe("CODIGO_COMPENSACAO", "009");
    comChave();
    EXPECT_THROW(CompensacaoBanrisulClick(linha, true, habilita), kv::EAbort);
    // The controls were switched on before the click was aborted, so the exception does not undo
    // that call.
    EXPECT_EQ(pix, true);
    EXPECT_EQ(texto("CHAVE_PIX"), "<null>");
    EXPECT_EQ(texto("TIPO_CHAVE"), "<null>");
    EXPECT_EQ(novos(), QStringList{QStringLiteral("Information: ") + MensagemSomentePix});
    EXPECT_EQ(MensagemSomentePix,
              "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");

    // DOC off modality 45: PIX controls off, the key still cleared, no box
    novos();
    pix.reset();
    poe("CODIGO_COMPENSACAO", "700");
    comChave();
    EXPECT_NO_THROW(CompensacaoBanrisulClick(linha, true, habilita));
    EXPECT_EQ(pix, false);
    EXPECT_EQ(texto("CHAVE_PIX"), "<null>");

    // PIX with modality 45 keeps the key; a disabled Banrisul group switches nothing
    pix.reset();
    poe("MODALIDADE_PAGAMENTO", "45");
    poe("CODIGO_COMPENSACAO", "009");
    comChave();
    // The key survives because of modality 45, and the false argument is what keeps the callback
    // from running, as the unset optional shows.
    EXPECT_NO_THROW(CompensacaoBanrisulClick(linha, false, habilita));
    EXPECT_FALSE(pix.has_value());
    EXPECT_EQ(texto("CHAVE_PIX"), "A@B");
    EXPECT_TRUE(novos().isEmpty());
}

TEST_F(CreditoLinha, CitibankBranchName)
{
    // The branch list is itself a query, and the name is looked up by code in its rows. A code
    // that matches no row, including one with quotes in it, gives an empty name, and so does a
    // null code.
    const QString filiais = QStringLiteral("SELECT '001' \"Código\", 'SÃO PAULO' \"Filial\" FROM DUAL\n"
                                           "UNION ALL\nSELECT '003' \"Código\", 'RIO DE JANEIRO' \"Filial\" FROM DUAL");
    EXPECT_EQ(NomeFilialCitiBank(filiais, QStringLiteral("003")), "RIO DE JANEIRO");
    EXPECT_EQ(NomeFilialCitiBank(filiais, QStringLiteral("999")), "");
    EXPECT_EQ(NomeFilialCitiBank(filiais, QStringLiteral("'; DROP TABLE x; --")), "");
    EXPECT_EQ(NomeFilialCitiBank(filiais, QVariant()), "");
}

TEST_F(CreditoLinha, SupplierWriteBackBranches)
{
    const QString pergunta = QStringLiteral("Information: ") + PerguntaAtualizaFornecedor;
    const QString antes = fornecedor();
    // The later expected strings are this one with single columns replaced, so the test stops if
    // the starting row is different.
    ASSERT_EQ(antes, "33|1234|5|998877|1|02|ANTIGA@CHAVE");

    // Itaú PIX transfer: only the key type and the key, upper-cased in the line too; no message
    poe("CODIGO_BANCO_MODALIDADE", "341");
    poe("MODALIDADE_PAGAMENTO", "45");
    poe("TIPO_CHAVE", "02");
    poe("CHAVE_PIX", "nova@chave.com");
    // Bank and agency are given new values on purpose: they must not reach the supplier in this
    // branch.
    poe("CODIGO_BANCO_FORNECEDOR", "1");
    poe("CODIGO_AGENCIA_FORNECEDOR", "4321");
    dialogos.answer(kv::ui::ModalResult::Yes);
    B_AtualizaCadFornClick(linha, 9001);
    EXPECT_EQ(fornecedor(), "33|1234|5|998877|1|02|NOVA@CHAVE.COM");
    EXPECT_EQ(texto("CHAVE_PIX"), "NOVA@CHAVE.COM");
    EXPECT_EQ(novos(), QStringList{pergunta});

    // Banco do Brasil with modality 45: the account; an empty agency keeps the registered one
    novos();
    // The modality is still 45, so the paying bank takes part in choosing the branch: with bank 1
    // the account is written and the key stays.
    poe("CODIGO_BANCO_MODALIDADE", "1");
    poe("CODIGO_AGENCIA_FORNECEDOR", nullptr);
    poe("DIGITO_AGENCIA_FORNECEDOR", "");
    poe("CONTA_CORRENTE_FORNECEDOR", "556677");
    poe("DIGITO_CONTA_FORNECEDOR", "X");
    dialogos.answer(kv::ui::ModalResult::Yes);
    B_AtualizaCadFornClick(linha, 9001);
    // Bank 33 becomes 1 and the account becomes 556677 with digit X, while the null agency and the
    // empty agency digit leave 1234 and 5 as registered.
    EXPECT_EQ(fornecedor(), "1|1234|5|556677|X|02|NOVA@CHAVE.COM");
    EXPECT_EQ(novos(), QStringList({pergunta, QStringLiteral("Warning: Dados atualizados!")}));

    // Agency and account go to the supplier's text columns as shown, leading zeros and all
    novos();
    // The agency digit is still empty from the step before, so the registered 5 stays beside the
    // new agency.
    poe("CODIGO_AGENCIA_FORNECEDOR", "0912");
    poe("CONTA_CORRENTE_FORNECEDOR", "045021");
    dialogos.answer(kv::ui::ModalResult::Yes);
    B_AtualizaCadFornClick(linha, 9001);
    EXPECT_EQ(fornecedor(), "1|0912|5|045021|X|02|NOVA@CHAVE.COM");
    EXPECT_EQ(novos(), QStringList({pergunta, QStringLiteral("Warning: Dados atualizados!")}));

    // "No": nothing
    novos();
    // The line gets a different account first, so an update made despite the "No" would show in
    // the supplier's row.
    poe("CONTA_CORRENTE_FORNECEDOR", "1");
    dialogos.answer(kv::ui::ModalResult::No);
    B_AtualizaCadFornClick(linha, 9001);
    EXPECT_EQ(fornecedor(), "1|0912|5|045021|X|02|NOVA@CHAVE.COM");
}

// In each case the user agrees to the update and it then fails: the failure box comes last, EAbort
// is thrown, and the supplier's row stays as it was.
TEST_F(CreditoLinha, SupplierWriteBackFailuresChangeNothing)
{
    const QString pergunta = QStringLiteral("Information: ") + PerguntaAtualizaFornecedor;
    const QString falha = QStringLiteral("Warning: ") + MensagemFalhaAtualizaFornecedor;
    const QString antes = fornecedor();

    // A refused key: its own box first, then the failure
    poe("CODIGO_BANCO_MODALIDADE", "237");
    poe("MODALIDADE_PAGAMENTO", "47");
    poe("TIPO_CHAVE", "03");
    // Twelve digits fit neither length, so the key check inside the write-back refuses it before
    // anything is stored.
    poe("CHAVE_PIX", "123456789012");
    dialogos.answer(kv::ui::ModalResult::Yes);
    EXPECT_THROW(B_AtualizaCadFornClick(linha, 9001), kv::EAbort);
    EXPECT_EQ(novos(), QStringList({pergunta, QStringLiteral("Error: ") + MensagemChaveCpfCnpj, falha}));
    EXPECT_EQ(fornecedor(), antes);

    // An account that is not a number: nothing of the account is written
    novos();
    poe("CODIGO_BANCO_MODALIDADE", "756");
    poe("CODIGO_BANCO_FORNECEDOR", "756");
    // The letter in the agency is enough to stop the whole account: the new bank 756 is not
    // written either.
    poe("CODIGO_AGENCIA_FORNECEDOR", "12A");
    dialogos.answer(kv::ui::ModalResult::Yes);
    EXPECT_THROW(B_AtualizaCadFornClick(linha, 9001), kv::EAbort);
    EXPECT_EQ(novos(), QStringList({pergunta, falha}));
    EXPECT_EQ(fornecedor(), antes);

    // A supplier that does not exist is a failure, not "Dados atualizados!"
    novos();
    // The agency is made numeric again so that the missing supplier 9999 is the remaining cause of
    // failure.
    poe("CODIGO_AGENCIA_FORNECEDOR", "12");
    dialogos.answer(kv::ui::ModalResult::Yes);
    EXPECT_THROW(B_AtualizaCadFornClick(linha, 9999), kv::EAbort);
    EXPECT_EQ(novos(), QStringList({pergunta, falha}));

    // The update is sent with bound values and the program tag
    const QStringList updates = enviados().filter(QStringLiteral("UPDATE KALVO_MAT.FORNECEDOR"));
    // Guards the calls to last() below, which must not run on an empty list.
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_TRUE(updates.last().contains(QStringLiteral("/*PRG #6018 */")));
    // The statement carries the parameter's name where the agency would stand, which shows that
    // the value travels separately from the SQL text.
    EXPECT_TRUE(updates.last().contains(QStringLiteral(":CODIGO_AGENCIA")));
}

} // namespace
