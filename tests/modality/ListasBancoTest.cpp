/*
 * Checks how a payment line and its screen change when a modality code is chosen for one of four
 * banks. The fixture writes the code into the line, runs the bank's set-up, which describes page,
 * captions and control settings, and then its clearing, which resets columns of a new line and
 * remembers the code. That order matters, because a later setting of a control overrides an
 * earlier one and the remembered code decides what the next change drops. Column results are read
 * back from the line, screen results from the returned effects. The code-list look-up and the
 * bank's queries are tested apart from this path.
 */
#include "modality/ListasBanco.h"
#include "tests/modality/BaseLinhaModalidade.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace listas_banco;

// A code counts only as an entry of the list, not as a part of one: "1" is not in "16". The empty
// code is in no list, though as plain text it would be found anywhere.
TEST(CodigoNaLista, TextoDaListaContemOCodigo)
{
    struct Caso
    {
        const char *lista;
        const char *codigo;
        bool dentro;
    };
    const Caso casos[] = {
        {"01, 03, 05, 10, 41, 43, 45", "41", true}, {"01, 03, 05, 10, 41, 43, 45", "30", false},
        {"01, 03, 05, 10, 41, 43, 45", "", false},  {"CC, DOC, TED, CHQ", "TED", true},
        {"CAB, COB", "CC", false},                  {"11", "11", true},
        {"16", "1", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CodigoNaLista(QString::fromLatin1(c.lista), QString::fromLatin1(c.codigo)), c.dentro)
            << c.lista << " / " << c.codigo;
}

// Keeps the outcome of the latest run next to the remembered code. The first is replaced by each
// call of configura(), while the second carries over between calls, so a test can play a change
// from one modality to another.
class ListasBanco : public BaseLinhaModalidade
{
protected:
    // The screen set-up of a bank, then its clearing, as the window's set-up runs them.
    EfeitoLista configura(int bancoLista, const QString &codigo, const EstadoTela &tela = {})
    {
        // Written first because the set-up and the clearing are not given the code: they get the
        // line and find it there. The line must therefore be in insert or edit state before
        // configura() is called.
        q->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(codigo);
        switch (bancoLista) {
        case Banrisul:
            // The set-up's effect goes to the member and the clearing's is returned, so a test can
            // look at either alone or pass both to habilitado(). Of the four clearings, this one
            // alone also takes the screen state and the supplier.
            configuracao = ConfiguraTelaBanrisul(linha(), tela);
            return LimpaCamposBanrisul(linha(), lembrada, tela, fornecedor);
        case Safra:
            configuracao = ConfiguraTelaSafra(linha(), tela);
            return LimpaCamposSafra(linha(), lembrada);
        case Sofisa:
            configuracao = ConfiguraTelaSofisa(linha(), tela);
            return LimpaCamposSofisa(linha(), lembrada);
        // Any bank number other than the three above runs as SICOOB.
        default:
            configuracao = ConfiguraTelaSicoob(linha(), tela);
            return LimpaCamposSicoob(linha(), lembrada);
        }
    }

    // The last enabled setting of a control, of the set-up then the clearing ("-" if none).
    QString habilitado(const EfeitoLista &limpeza, const char *controle) const
    {
        QString v = QStringLiteral("-");
        // The clearing comes second and so has the last word. For Banrisul "45" on a new line it
        // enables the group that the set-up had disabled, and the answer is "1".
        for (const EfeitoLista *e : {&configuracao, &limpeza})
            for (const AjusteControle &a : e->ajustes)
                if (a.propriedade == AjusteControle::Habilitado && qstrcmp(a.controle, controle) == 0)
                    v = a.valor ? QStringLiteral("1") : QStringLiteral("0");
        return v;
    }

    EfeitoLista configuracao;
    // Written by the clearing of a new line and read by the next one. An edited line leaves it as
    // it was, so tests that reuse the fixture empty it themselves.
    QString lembrada;
};

// The clearing house has two writers, the clearing on a new line and the set-up on an edited one,
// and both must agree with whether the user may still change it.
TEST_F(ListasBanco, CamaraDeCompensacaoPorBancoCodigoEEstado)
{
    struct Caso
    {
        int banco;
        const char *codigo;
        bool inserir;
        const char *camara;
        const char *grupo;
        const char *habilitado;
    };
    // Codes with a fixed house have the group disabled, save Banrisul's "45". Banks differ where
    // there is none: an edited Banrisul "01" keeps the old 123, while an edited Sofisa "01" or
    // SICOOB "05" loses it.
    const Caso casos[] = {
        // A new Banrisul line: the clearing writes it
        {Banrisul, "41", true, "018", "rgpBanrisulCamaraCompensacao", "0"},
        {Banrisul, "10", true, "018", "rgpBanrisulCamaraCompensacao", "0"},
        {Banrisul, "03", true, "700", "rgpBanrisulCamaraCompensacao", "0"},
        {Banrisul, "01", true, "<null>", "rgpBanrisulCamaraCompensacao", "1"},
        {Banrisul, "05", true, "700", "rgpBanrisulCamaraCompensacao", "0"}, // the set-up's stays
        {Banrisul, "45", true, "009", "rgpBanrisulCamaraCompensacao", "1"}, // the clearing enables it again
        // An edited Banrisul line: the set-up writes it
        {Banrisul, "43", false, "018", "rgpBanrisulCamaraCompensacao", "0"},
        {Banrisul, "01", false, "123", "rgpBanrisulCamaraCompensacao", "1"},
        // Sofisa and SICOOB: the clearing on insert, the set-up on edit
        {Sofisa, "03", true, "700", "rgpSofisaCamaraCompensacao", "0"},
        {Sofisa, "03", false, "700", "rgpSofisaCamaraCompensacao", "0"},
        {Sofisa, "44", false, "018", "rgpSofisaCamaraCompensacao", "0"},
        {Sofisa, "01", false, "<null>", "rgpSofisaCamaraCompensacao", "1"},
        {Sofisa, "50", true, "<null>", "rgpSofisaCamaraCompensacao", "1"},
        {Sicoob, "41", true, "018", "cxDBRadioGroup28", "0"},
        {Sicoob, "03", false, "700", "cxDBRadioGroup28", "0"},
        {Sicoob, "05", false, "<null>", "cxDBRadioGroup28", "1"},
    };
    const qint64 t = titulo();
    for (const Caso &c : casos) {
        // 123 is the result of no rule, so afterwards a kept, a cleared and a rewritten column can
        // be told apart.
        const QList<QPair<const char *, QVariant>> antes{{"CODIGO_COMPENSACAO", "123"}};
        if (c.inserir)
            novaLinha(t, antes);
        else
            editaLinha(t, antes);
        const EfeitoLista limpeza = configura(c.banco, QString::fromLatin1(c.codigo));
        const std::string nome = std::to_string(c.banco) + "/" + c.codigo + (c.inserir ? " novo" : " editado");
        EXPECT_EQ(colunas({QStringLiteral("CODIGO_COMPENSACAO")}),
                  QStringLiteral("CODIGO_COMPENSACAO=") + QLatin1String(c.camara))
            << nome;
        EXPECT_EQ(habilitado(limpeza, c.grupo), QLatin1String(c.habilitado)) << nome;
    }
}

// On a new credit line the clearing both fills defaults and empties what belongs to other
// modalities; on an edited line it must do neither.
TEST_F(ListasBanco, NovaLinhaBanrisulCreditoDefaultsEColunasLimpas)
{
    // Each seed has its own fate: the zero bank becomes null, the DOC purpose "01" survives, and
    // the bar code, tax code and amount are emptied. The person type, TED purpose, service type
    // and payment form are not seeded, so their values are defaults.
    novaLinha(titulo(), {{"CODIGO_BANCO_FORNECEDOR", 0},
                         {"FINALIDADE_DOC", "01"},
                         {"CODIGO_BARRA_BOLETO", "23790000000000000000000000000000000000000000"},
                         {"CODIGO_RECEITA_TRIBUTO", "6106"},
                         {"VALOR_DOCUMENTO", 10}});
    const EfeitoLista e = configura(Banrisul, QStringLiteral("01"));
    EXPECT_EQ(colunas({QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"),
                       QStringLiteral("FINALIDADE_TED"), QStringLiteral("FINALIDADE_DOC"),
                       QStringLiteral("COMP_TIPO_SERVICO"), QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"),
                       QStringLiteral("CODIGO_BARRA_BOLETO"), QStringLiteral("CODIGO_RECEITA_TRIBUTO"),
                       QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("TIPO_CONTRIBUINTE")}),
              QStringLiteral("TIPO_PESSOA_FAVORECIDO=F | CODIGO_BANCO_FORNECEDOR=<null> | "
                             "FINALIDADE_TED=5 | FINALIDADE_DOC=01 | COMP_TIPO_SERVICO=01 | "
                             "INDICATIVO_FORMA_PAGAMENTO=01 | CODIGO_BARRA_BOLETO=<null> | "
                             "CODIGO_RECEITA_TRIBUTO=<null> | VALOR_DOCUMENTO=<null> | "
                             "TIPO_CONTRIBUINTE=<null>"));
    EXPECT_EQ(lembrada, QStringLiteral("01"));
    EXPECT_STREQ(configuracao.pagina, "tabBanrisulContaCorrente");
    // Editing: no clearing at all
    editaLinha(titulo(), {{"FINALIDADE_DOC", "01"}, {"CODIGO_RECEITA_TRIBUTO", "6106"}});
    // Emptied so that finding it still empty afterwards proves that an edited line records no
    // code.
    lembrada.clear();
    configura(Banrisul, QStringLiteral("01"));
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("TIPO_PESSOA_FAVORECIDO")}),
              QStringLiteral("CODIGO_RECEITA_TRIBUTO=6106 | TIPO_PESSOA_FAVORECIDO=<null>"));
    EXPECT_EQ(lembrada, QString());
}

// What is dropped depends on the code remembered from the previous run, not only on the new one.
// Coming from "30", "31" or "17" the type goes; coming from "01", "43", "44" or from nothing it
// stays.
TEST_F(ListasBanco, TrocaDeBoletoParaCreditoDerrubaOTipoDeCodigoDeBarras)
{
    struct Caso
    {
        int banco;
        const char *de;
        const char *para;
        bool derruba;
    };
    const Caso casos[] = {
        {Banrisul, "30", "01", true},  {Banrisul, "01", "03", false}, {Banrisul, "", "01", false},
        {Banrisul, "17", "41", true},  {Sofisa, "31", "03", true},    {Sofisa, "44", "01", false},
        {Sicoob, "30", "05", true},    {Sicoob, "43", "03", false},
    };
    const qint64 t = titulo();
    for (const Caso &c : casos) {
        novaLinha(t);
        lembrada.clear();
        // An empty starting code skips the first run, which leaves nothing remembered, as on a
        // line whose modality is chosen for the first time.
        if (*c.de)
            configura(c.banco, QString::fromLatin1(c.de));
        EXPECT_EQ(lembrada, QLatin1String(c.de));
        // Set after the first run, so that only the second can have removed it.
        q->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(5);
        const EfeitoLista e = configura(c.banco, QString::fromLatin1(c.para));
        EXPECT_EQ(colunas({QStringLiteral("ID_TIPO_CODBAR")}),
                  c.derruba ? QStringLiteral("ID_TIPO_CODBAR=<null>") : QStringLiteral("ID_TIPO_CODBAR=5"))
            << c.banco << " " << c.de << " -> " << c.para;
        // The screen has to follow the column: when the type is dropped, the clearing also blanks
        // exactly two labels, and otherwise it blanks none. Only controls whose name starts with
        // "Lbl", in that case, are counted.
        int rotulosVazios = 0;
        for (const auto &[controle, texto] : e.textos)
            if (QLatin1String(controle).startsWith(QLatin1String("Lbl")) && texto.isEmpty())
                ++rotulosVazios;
        EXPECT_EQ(rotulosVazios, c.derruba ? 2 : 0) << c.banco << " " << c.de << " -> " << c.para;
        // The remembered code moves on even when nothing was dropped; otherwise the next change
        // would be judged against a stale one.
        EXPECT_EQ(lembrada, QLatin1String(c.para));
    }
}

// A Pix line takes its key afresh and normally gives up the bank account. The exception is a key
// that is itself the account, where clearing those columns would lose the payee.
TEST_F(ListasBanco, BanrisulPixPerdeAContaSalvoDadosBancariosERecarregaAChave)
{
    // The last two arguments are the key type and key expected back on the line, in place of the
    // 03 and 12345678901 seeded below.
    const qint64 t = titulo(41, {}, QStringLiteral("01"), QStringLiteral("51999999999"));
    const QStringList cols{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"),
                           QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("TIPO_CHAVE"),
                           QStringLiteral("CHAVE_PIX"), QStringLiteral("PIX_QRCODE")};
    const QList<QPair<const char *, QVariant>> conta{{"CODIGO_BANCO_FORNECEDOR", 237},
                                                     {"CONTA_CORRENTE_FORNECEDOR", "5678"},
                                                     {"TIPO_CHAVE", "03"},
                                                     {"CHAVE_PIX", "12345678901"},
                                                     {"PIX_QRCODE", "qr"}};
    novaLinha(t, conta);
    const EfeitoLista e = configura(Banrisul, QStringLiteral("45"));
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_COMPENSACAO=009 | CODIGO_BANCO_FORNECEDOR=<null> | "
                                            "CONTA_CORRENTE_FORNECEDOR=<null> | TIPO_CHAVE=01 | "
                                            "CHAVE_PIX=51999999999 | PIX_QRCODE=<null>"));
    // The key-type click has to be the last action in the list. The text is compared as
    // std::string, so its content counts and not the pointer.
    EXPECT_EQ(e.acoes.back(), std::string("ckb_Banrisul_tipo_chave_pixClick"));
    // With the key type on "Dados Bancários" the account is the key and stays
    novaLinha(t, conta);
    EstadoTela dados;
    // Only the account and the key are spared by this. The key type still turns from 03 to 01, the
    // clearing house is still 009 and the QR code is still emptied.
    dados.chaveDadosBancarios = true;
    configura(Banrisul, QStringLiteral("45"), dados);
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_COMPENSACAO=009 | CODIGO_BANCO_FORNECEDOR=237 | "
                                            "CONTA_CORRENTE_FORNECEDOR=5678 | TIPO_CHAVE=01 | "
                                            "CHAVE_PIX=12345678901 | PIX_QRCODE=<null>"));
}

// Safra's codes are letters, and three of them here lead to different captions or pages. One
// edited line serves all the set-up checks, since each run rewrites its code and replaces the
// stored effect.
TEST_F(ListasBanco, SafraContaCorrenteETitulo)
{
    editaLinha(titulo());
    configura(Safra, QStringLiteral("TED"));
    EXPECT_STREQ(configuracao.pagina, "tabSafraContaCorrente");
    EXPECT_EQ(configuracao.legenda, QStringLiteral("DOC / TED / Crédito em Conta"));
    // An empty clearing is passed, so the answer comes from the set-up alone.
    EXPECT_EQ(habilitado({}, "rgpSafraCamaraCompensacao"), QStringLiteral("0"));
    // Stops the test before the first entry is read from an empty list.
    ASSERT_FALSE(configuracao.valoresGrupo.empty());
    EXPECT_STREQ(configuracao.valoresGrupo[0].first, "rgpSafraCamaraCompensacao");
    EXPECT_EQ(configuracao.valoresGrupo[0].second, QStringLiteral("02"));
    configura(Safra, QStringLiteral("CHQ"));
    EXPECT_EQ(configuracao.legenda, QStringLiteral("Cheque Administrativo"));
    EXPECT_EQ(configuracao.ajustes.back().controle, std::string("btnSafraBancoFornecedor"));
    // Starts as false, so a panel that the set-up never mentions fails the check just as a shown
    // one does.
    bool painelOculto = false;
    for (const AjusteControle &a : configuracao.ajustes)
        if (qstrcmp(a.controle, "pnlSafraCamaraCompensacao") == 0)
            painelOculto = !a.valor;
    EXPECT_TRUE(painelOculto);
    configura(Safra, QStringLiteral("COB"));
    EXPECT_STREQ(configuracao.pagina, "tabSafraTitulo");
    EXPECT_EQ(configuracao.legenda, QStringLiteral("Liquidação de cobrança"));
    // A new line: document type and payment form defaults, the boleto's look-ups cleared
    novaLinha(titulo(), {{"CODIGO_COMPENSACAO", "01"}, {"ID_TIPO_CODBAR", 3}, {"FINALIDADE_DOC", "20"}});
    configura(Safra, QStringLiteral("CAB"));
    EXPECT_EQ(colunas({QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("TIPO_DOCUMENTO"),
                       QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("ID_TIPO_CODBAR"),
                       QStringLiteral("FINALIDADE_DOC")}),
              QStringLiteral("INDICATIVO_FORMA_PAGAMENTO=01 | TIPO_DOCUMENTO=OUT | CODIGO_COMPENSACAO=<null> "
                             "| ID_TIPO_CODBAR=<null> | FINALIDADE_DOC=<null>"));
    EXPECT_EQ(lembrada, QStringLiteral("CAB"));
}

// For taxes paid without a bar code, the label, the permitted length and the visible fields must
// change together, or the user would be asked for one date form and held to the length of another.
TEST_F(ListasBanco, TributoSemCodigoDeBarrasExercicioEReferencia)
{
    struct Caso
    {
        int banco;
        const char *codigo;
        const char *rotulo;
        int tamanho;
        bool referencia;
        const char *edicaoCodigo;
        const char *painelFavorecido;
    };
    // The length is the count of letters in the label's mask: DDMMAAAA gives 8 and MMAAAA gives 6.
    // Code 16 alone shows the payment code edit and keeps the reference number, for both banks
    // that list it here.
    const Caso casos[] = {
        {Banrisul, "16", "Exercício (DDMMAAAA)", 8, true, "edtBanrisulTributoCodPagamento", "PnlBanrisulFavorecido"},
        {Banrisul, "17", "Exercício (MMAAAA)", 6, false, "edtBanrisulTributoCodPagamento", "PnlBanrisulFavorecido"},
        {Banrisul, "18", "Exercício (DDMMAAAA)", 8, false, "edtBanrisulTributoCodPagamento", "PnlBanrisulFavorecido"},
        {Sofisa, "22", "Exercício (MMAAAA)", 6, false, "edtSofisaTributoCodPagamento", "pnlSofisaFavorecido"},
        {Sicoob, "16", "Exercício (DDMMAAAA)", 8, true, "Edt_CodigoPagamentoSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
    };
    const qint64 t = titulo();
    for (const Caso &c : casos) {
        novaLinha(t, {{"NUMERO_REFERENCIA_TRIBUTO", "REF"}, {"CODIGO_PARAMETRO_PAG_INSS", 2100}});
        configura(c.banco, QString::fromLatin1(c.codigo));
        // Exactly one text and one length may come from the set-up; this also guards the reads at
        // index 0.
        ASSERT_EQ(configuracao.textos.size(), 1u);
        EXPECT_EQ(configuracao.textos[0].second, QString::fromUtf8(c.rotulo));
        ASSERT_EQ(configuracao.tamanhos.size(), 1u);
        EXPECT_EQ(configuracao.tamanhos[0].second, c.tamanho);
        // The last visibility of the code edit and of the payee panel
        QString codigo;
        // Left empty until a visibility is seen, so "never mentioned" differs from "0" and fails.
        // Later settings overwrite earlier ones, as a screen applying them in order would end up.
        QString favorecido;
        for (const AjusteControle &a : configuracao.ajustes) {
            if (a.propriedade != AjusteControle::Visivel)
                continue;
            if (qstrcmp(a.controle, c.edicaoCodigo) == 0)
                codigo = a.valor ? QStringLiteral("1") : QStringLiteral("0");
            if (qstrcmp(a.controle, c.painelFavorecido) == 0)
                favorecido = a.valor ? QStringLiteral("1") : QStringLiteral("0");
        }
        EXPECT_EQ(codigo, c.referencia ? QStringLiteral("1") : QStringLiteral("0")) << c.codigo;
        EXPECT_EQ(favorecido, QStringLiteral("0")) << c.codigo;
        // Only the DARF keeps its reference number and INSS code on a new line
        EXPECT_EQ(colunas({QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("FINALIDADE_DOC")}),
                  c.referencia ? QStringLiteral("NUMERO_REFERENCIA_TRIBUTO=REF | FINALIDADE_DOC=3")
                               : QStringLiteral("NUMERO_REFERENCIA_TRIBUTO=<null> | FINALIDADE_DOC=3"))
            << c.codigo;
    }
}

// The payee panel has a different name at each bank, and a credit code must show it, where the tax
// codes hide it.
TEST_F(ListasBanco, CadaBancoMostraOSeuPainelDeFavorecido)
{
    struct Caso
    {
        int banco;
        const char *codigo;
        const char *painel;
    };
    const Caso casos[] = {{Banrisul, "01", "PnlBanrisulFavorecido"},
                          {Safra, "CC", "PnlSafraFavorecido"},
                          {Sofisa, "01", "pnlSofisaFavorecido"},
                          {Sicoob, "01", "PnlFavorecidoCPF_CNPJSicoob"}};
    editaLinha(titulo());
    for (const Caso &c : casos) {
        configura(c.banco, QString::fromLatin1(c.codigo));
        const auto &a = configuracao.ajustes;
        // One showing anywhere in the list is enough; the order of the settings is not examined
        // here, unlike in the tax test.
        EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const AjusteControle &x) {
            return qstrcmp(x.controle, c.painel) == 0 && x.propriedade == AjusteControle::Visivel && x.valor;
        })) << c.painel;
    }
}

// Typing the supplier's bank and searching for it are two controls with opposite flags: the edit
// is free when its read-only setting is false, the button when its enabled setting is true.
TEST_F(ListasBanco, CreditoLiberaOBancoDoFornecedorESuaPesquisa)
{
    struct Caso
    {
        int banco;
        const char *codigo;
        const char *edicao;
        const char *botao;
    };
    const Caso casos[] = {{Banrisul, "01", "edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor"},
                          {Safra, "DOC", "edtSafraBancoFornecedor", "btnSafraBancoFornecedor"}};
    editaLinha(titulo());
    for (const Caso &c : casos) {
        configura(c.banco, QString::fromLatin1(c.codigo));
        // Both start as false, so a control without the setting counts as locked.
        bool edicaoLiberada = false;
        bool botaoLiberado = false;
        for (const AjusteControle &a : configuracao.ajustes) {
            if (qstrcmp(a.controle, c.edicao) == 0 && a.propriedade == AjusteControle::SomenteLeitura)
                edicaoLiberada = !a.valor;
            if (qstrcmp(a.controle, c.botao) == 0 && a.propriedade == AjusteControle::Habilitado)
                botaoLiberado = a.valor;
        }
        EXPECT_TRUE(edicaoLiberada) << c.edicao;
        EXPECT_TRUE(botaoLiberado) << c.botao;
    }
}

// On an edited line these codes would change the house, for example Sofisa "03" to 700 and "01" to
// null. A line that is only being looked at must keep 018, and the set-up must not raise by trying
// to write to it.
TEST_F(ListasBanco, LinhaSoParaConsultaNaoEAlteradaPeloSetUp)
{
    // A line shown without editing keeps its clearing house, whichever code it has.
    for (int banco : {Sofisa, Sicoob}) {
        for (const char *codigo : {"01", "05", "03"}) {
            // The code is seeded with the line and the set-up is called directly, because
            // configura() would first write to the line, which is not open for that once posted.
            editaLinha(titulo(), {{"MODALIDADE_PAGAMENTO", codigo}, {"CODIGO_COMPENSACAO", "018"}});
            q->Post();
            // Without this state the test would prove nothing, as writing would be allowed.
            ASSERT_EQ(q->State(), kv::db::DataSetState::Browse);
            EXPECT_NO_THROW(banco == Sofisa ? ConfiguraTelaSofisa(linha(), {}) : ConfiguraTelaSicoob(linha(), {}))
                << banco << " " << codigo;
            EXPECT_EQ(colunas({QStringLiteral("CODIGO_COMPENSACAO")}), QStringLiteral("CODIGO_COMPENSACAO=018"))
                << banco << " " << codigo;
        }
    }
}

// The layout chosen on the page comes back as the ending of a single action name: "L" when
// layoutTributosLinhaDigitavel is set and "B" when it is not. The page is the same either way.
TEST_F(ListasBanco, CodigoDeBarrasDeContasSegueOLeiauteDaPagina)
{
    editaLinha(titulo());
    for (int b : {Banrisul, Sofisa, Sicoob}) {
        for (bool linhaDigitavel : {true, false}) {
            EstadoTela tela;
            tela.layoutTributosLinhaDigitavel = linhaDigitavel;
            configura(b, QStringLiteral("11"), tela);
            ASSERT_EQ(configuracao.acoes.size(), 1u);
            EXPECT_STREQ(configuracao.acoes[0],
                         linhaDigitavel ? "ConfiguraContasTributos:L" : "ConfiguraContasTributos:B");
            // Only the part of the page name common to the three banks is compared.
            EXPECT_TRUE(QLatin1String(configuracao.pagina).contains(QLatin1String("ContasTributosComCodigoBarras")));
        }
    }
}

TEST_F(ListasBanco, ConsultasDoBancoLeemSoOBancoOrdenadasPelaDescricao)
{
    // "TED" is inserted before "Crédito em Conta", yet 01 must be listed before 41, because the
    // order follows the description. The row of bank 422 must not appear among those of 41.
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.descricao_modalidade_pagto (codigo_banco, modalidade_pagamento, "
        "descricao_modalidade) VALUES (41, '41', 'TED'), (41, '01', 'Crédito em Conta'), "
        "(422, 'CC', 'Conta Corrente')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.finalidade_doc_pagto VALUES (41, '20', 'Fornecedores')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.comp_tipo_servico_pagto VALUES (41, '01', 'Crédito')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.finalidade_ted_pagto VALUES (422, '5', 'Fornecedores')"));
    kv::db::Query m(*db), d(*db), s(*db), t(*db);
    // The queries go in by position: modalities, DOC purposes, service types, TED purposes. The
    // last one is empty for bank 41, as the only TED purpose inserted belongs to 422.
    AbreConsultasBanco({m, d, s, t}, 41);
    QStringList modalidades;
    for (m.First(); !m.Eof(); m.Next())
        modalidades << m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    EXPECT_EQ(modalidades, (QStringList{QStringLiteral("01"), QStringLiteral("41")}));
    EXPECT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(s.RecordCount(), 1);
    EXPECT_TRUE(t.IsEmpty());
    // The same open queries are reused for another bank, so the call has to replace their rows
    // without the caller closing them first.
    AbreConsultasBanco({m, d, s, t}, 422);
    EXPECT_EQ(m.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).AsString(), QStringLiteral("Conta Corrente"));
    EXPECT_EQ(t.RecordCount(), 1);
    // The look-up's shown text becomes the line's description
    editaLinha(titulo());
    MudancaModalidadeLista(linha(), QStringLiteral("Conta Corrente"));
    EXPECT_EQ(colunas({QStringLiteral("DESCRICAO_MODALIDADE")}), QStringLiteral("DESCRICAO_MODALIDADE=Conta Corrente"));
}

} // namespace
