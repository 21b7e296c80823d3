// The boleto entry of the modality window itself: a typed line cut into the line on leaving
// the code edit, the field grid written back and saved with the line, and a collection code.

#include "tests/modality/BaseJanela.h"

#include "framework/GridControl.h"
#include "modality/CodigoBarraBoleto.h"
#include "platform/core/Errors.h"
#include "shell/U_Funcoes_Texto.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace {

const QString Barra = QStringLiteral("23794987600001234563381260007827136950000633");
const QString Linha = QStringLiteral("23793381286000782713669500006338498760000123456");
const QString Arrecadacao = QStringLiteral("83620000001234500012025031500000000000000000");

class JanelaBoleto_ : public kvtest::BaseJanela
{
protected:
    void SetUp() override
    {
        BaseJanela::SetUp();
        exec("DELETE FROM kalvo_fin.config_boleto WHERE id_tipo_codbar = 921");
        exec("DELETE FROM kalvo_fin.tipo_codbar WHERE id_tipo_codbar = 921");
        exec("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
             "VALUES (921, 1, 'BB TESTE', 1)");
        exec("INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, "
             "tamanho, descricao) VALUES (1, 921, 0, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), "
             "(1, 921, 0, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), (1, 921, 0, 3, 'CAMPO_LIVRE', 20, 25, 'LIVRE'), "
             "(1, 921, 1, 1, 'CAMPO_LIVRE', 5, 5, 'LIVRE 1'), (1, 921, 1, 2, 'CAMPO_LIVRE', 11, 10, 'LIVRE 2'), "
             "(1, 921, 1, 3, 'CAMPO_LIVRE', 22, 10, 'LIVRE 3'), (1, 921, 1, 4, 'FATOR_VENCIMENTO', 34, 4, 'FATOR')");
        exec("DELETE FROM kalvo_fin.tipo_codbar WHERE id_tipo_codbar = 922");
        exec("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
             "VALUES (922, 1, 'BB OUTRO', 0)");
    }
    kv::ui::Edit &edit(const char *nome) { return w().get<kv::ui::Edit>(QString::fromLatin1(nome)); }

    // A title of 1000 with its lines listed, and a new line of `banco` with `codigo` put on the
    // window without showing it; returns the title's key.
    qint64 novaLinha(int banco, const QString &codigo)
    {
        const qint64 chave = titulo();
        abre(chave, {.liquido = 1000});
        abreLinhas();
        prepara(banco, QString(), codigo);
        return chave;
    }
};

TEST_F(JanelaBoleto_, TypedLineCutIntoTheLineAndSavedWithIt)
{
    const qint64 chave = novaLinha(1, QStringLiteral("31"));
    f("VALOR").setAsFloat(10);
    f("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
    w().NovoCodBanco = 0;
    // Leaving the supplier bank brings the bank's default type and its grid.
    w().c(QStringLiteral("dbtCodBancoFornBB")).DoExit();
    EXPECT_EQ(f("ID_TIPO_CODBAR").AsInteger(), 921);
    EXPECT_EQ(w().c(QStringLiteral("lblTipoCodBarBB")).Caption(), "BB TESTE");

    w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutBB")).SetItemIndex(1);
    edit("edtCodBarBB").SetText(Linha);
    w().c(QStringLiteral("edtCodBarBB")).DoExit();
    EXPECT_EQ(f("CAMPO_LIVRE").AsString(), "3381260007827136950000633");
    EXPECT_EQ(f("FATOR_VENCIMENTO").AsString(), "9876");

    // The grid's columns are as wide as their captions and the values they show.
    auto &grid = w().get<GridControl>(QStringLiteral("grdCamposBoletoBB"));
    ASSERT_EQ(grid.rowCount(), 4);
    const QFontMetrics medida(grid.font());
    for (int c = 0; c < grid.columnCount(); ++c) {
        kv::grid::GridColumn &coluna = grid.column(c);
        EXPECT_GE(coluna.width(), medida.horizontalAdvance(coluna.caption())) << c;
        for (int r = 0; r < grid.rowCount(); ++r)
            EXPECT_GE(coluna.width(), medida.horizontalAdvance(grid.displayText(r, coluna))) << c << " " << r;
    }

    // A wrong amount in the typed line is refused on a validating modality.
    edit("edtCodBarBB").SetText(QString(Linha).replace(44, 1, QLatin1Char('5')));
    EXPECT_THROW(w().c(QStringLiteral("edtCodBarBB")).DoExit(), kv::EAbort);
    EXPECT_EQ(dialogos->log().last(),
              "Error: Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");

    // A grid edit reaches the line and the saved row.
    kv::db::Query &grade = w().boleto().Q_Grid;
    ASSERT_TRUE(grade.Active());
    ASSERT_TRUE(grade.Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("FATOR_VENCIMENTO")));
    grade.Edit();
    grade.FieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(QStringLiteral("1234"));
    grade.Post();
    w().Grava();
    EXPECT_EQ(registro(QStringLiteral("SELECT campo_livre, fator_vencimento, id_tipo_codbar FROM "
                                      "kalvo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1")
                           .arg(chave)),
              "3381260007827136950000633|1234|921");
}

TEST_F(JanelaBoleto_, ATypedLineBeforeTheBarCodeTypeSaysTheTypeIsMissing)
{
    novaLinha(1, QStringLiteral("31"));
    f("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
    ASSERT_TRUE(f("ID_TIPO_CODBAR").IsNull());
    w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutBB")).SetItemIndex(1);
    edit("edtCodBarBB").SetText(Linha);
    const qsizetype antes = dialogos->log().size();
    EXPECT_THROW(w().c(QStringLiteral("edtCodBarBB")).DoExit(), kv::EAbort);
    EXPECT_EQ(dialogos->log().mid(antes), QStringList(QString("Warning: " + AvisoTipoCodBar)));
    EXPECT_EQ(dialogos->shown().back().caption, TituloAdvertencia);
    EXPECT_TRUE(f("CAMPO_LIVRE").IsNull());
    // Enter says the same.
    int enter = Qt::Key_Return;
    EXPECT_THROW(w().c(QStringLiteral("edtCodBarBB")).OnKeyDown(enter, Qt::NoModifier), kv::EAbort);
    EXPECT_EQ(dialogos->log().size(), antes + 2);
}

TEST_F(JanelaBoleto_, ReopeningALineKeepsTheTypeItWasSavedWith)
{
    // A PAGFOR boleto line of a supplier bank whose default type is not the one chosen: the
    // opening set-up runs the supplier-bank exit, which must not take it for a new bank.
    exec("UPDATE kalvo_fin.banco SET leiaute_pagfor = NULL WHERE codigo_banco = 237");
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linhaListada(chave, QStringLiteral("31"),
                 QStringLiteral("codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar"),
                 QStringLiteral("237, 1, 922"));
    QString tipo, rotulo;
    modifica([&] {
        tipo = f("ID_TIPO_CODBAR").AsString();
        rotulo = w().c(QStringLiteral("lblTipoCodBar")).Caption();
    });
    EXPECT_EQ(tipo, "922");
    EXPECT_EQ(rotulo, "BB OUTRO");
}

TEST_F(JanelaBoleto_, ALineWhoseLayoutNamesAColumnItLacksStillOpens)
{
    exec("DELETE FROM kalvo_fin.config_boleto WHERE id_tipo_codbar = 923");
    exec("DELETE FROM kalvo_fin.tipo_codbar WHERE id_tipo_codbar = 923");
    exec("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
         "VALUES (923, 1, 'BB ANO', 0)");
    exec("INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, "
         "tamanho, descricao) VALUES (1, 923, 0, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), "
         "(1, 923, 0, 2, 'ANO_NOSSO_NUMERO', 20, 2, 'ANO DO NOSSO NÚMERO')");
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linhaListada(chave, QStringLiteral("31"),
                 QStringLiteral("codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar"),
                 QStringLiteral("1, 1, 923"));
    bool aberta = false;
    modifica([&] {
        aberta = true;
        EXPECT_FALSE(w().boleto().Q_Grid.Active());
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(dialogos->log().filter(QStringLiteral("ANO_NOSSO_NUMERO")),
              QStringList(QStringLiteral("Error: Atenção! O campo \"ANO_NOSSO_NUMERO\" da parametrização do boleto "
                                         "(linha \"ANO DO NOSSO NÚMERO\") não existe na modalidade de pagamento!\rOs "
                                         "campos do boleto não serão mostrados. Verifique a configuração do boleto "
                                         "do banco.")));
}

// Enter in a code edit cuts the code into the line only when it passes the check that leaving
// the edit runs: a code refused there leaves the line as it was, so no save can store the pieces
// of a code whose check digit does not match.
TEST_F(JanelaBoleto_, EnterCutsOnlyACodeThatPassesItsCheck)
{
    const qint64 chave = titulo();
    abre(chave, {.valor = 1234.56, .aberto = 1234.56, .atualizado = 1234.56, .liquido = 1234.56});
    linhaListada(chave, QStringLiteral("31"),
                 QStringLiteral("codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar, campo_livre, "
                                "fator_vencimento"),
                 QStringLiteral("1, 1, 921, '3381260007827136950000633', '9876'"));
    struct Caso
    {
        const char *nome;
        int layout;
        QString codigo;
        QString mensagem;
    };
    // The free field's last digit changed, the check digit kept; in the typed line the due factor.
    const Caso casos[] = {
        {"bar code", 0, QString(Barra).replace(43, 1, QLatin1Char('4')),
         "Error: Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"},
        {"typed line", 1, QString(Linha).replace(33, 1, QLatin1Char('8')),
         "Error: Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
    };
    QString gravado = QStringLiteral("<not shown>");
    modifica([&] {
        auto *codigo = w().findChild<QLineEdit *>(QStringLiteral("edtCodBarBB"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutBB")).SetItemIndex(c.layout);
            w().SetActiveControl(codigo);
            codigo->clear();
            QTest::keyClicks(codigo, c.codigo);
            const qsizetype antes = dialogos->log().size();
            QTest::keyClick(codigo, Qt::Key_Return);
            EXPECT_EQ(dialogos->log().mid(antes), QStringList(c.mensagem));
            EXPECT_EQ(QApplication::focusWidget(), codigo);
            EXPECT_EQ(f("CAMPO_LIVRE").AsString(), "3381260007827136950000633");
            EXPECT_EQ(f("FATOR_VENCIMENTO").AsString(), "9876");
        }
        // A code that passes is cut as before.
        w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutBB")).SetItemIndex(0);
        QString outro = QString(Barra).replace(18, 1, QLatin1Char('5'));
        for (char d = '0'; !ValidaCodBarraBoleto(outro) && d <= '9'; ++d)
            outro[4] = QLatin1Char(d);
        EXPECT_TRUE(ValidaCodBarraBoleto(outro));
        w().SetActiveControl(codigo);
        codigo->clear();
        QTest::keyClicks(codigo, outro);
        QTest::keyClick(codigo, Qt::Key_Return);
        EXPECT_EQ(f("VALOR_DOCUMENTO").AsString(), "1234,55");
        w().SetActiveControl(codigo);
        codigo->clear();
        QTest::keyClicks(codigo, Barra);
        QTest::keyClick(codigo, Qt::Key_Return);
        EXPECT_EQ(f("VALOR_DOCUMENTO").AsString(), "1234,56");
        const qsizetype antes = dialogos->log().size();
        try {
            w().Grava();
        } catch (const kv::EAbort &) {
        }
        gravado = dialogos->log().mid(antes).join(QLatin1Char('/'));
    });
    EXPECT_EQ(gravado, QString());
    EXPECT_EQ(registro(QStringLiteral("SELECT campo_livre, fator_vencimento, valor_documento FROM "
                                      "kalvo_fin.titulo_pagar_modalidade")),
              "3381260007827136950000633|9876|1234,56");
}

// A typed line pasted as boletos print it and banks' pages copy it, with dots and blanks, is
// taken whole: the code edits keep the digits (up to the 47 of a typed line) and drop the rest.
TEST_F(JanelaBoleto_, ATypedLinePastedWithItsDotsAndBlanksIsTakenWhole)
{
    novaLinha(1, QStringLiteral("31"));
    f("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
    f("ID_TIPO_CODBAR").setAsInteger(921);
    w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutBB")).SetItemIndex(1);
    auto *codigo = w().findChild<QLineEdit *>(QStringLiteral("edtCodBarBB"));
    codigo->insert(QStringLiteral("23793.38128 60007.827136 69500.006338 4 98760000123456"));
    EXPECT_EQ(codigo->text(), Linha);
    w().c(QStringLiteral("edtCodBarBB")).DoExit();
    EXPECT_EQ(f("CAMPO_LIVRE").AsString(), "3381260007827136950000633");
    // A letter typed or pasted is dropped; more than 47 digits are not taken.
    codigo->clear();
    QTest::keyClicks(codigo, QStringLiteral("2379X") + Linha.mid(4) + QStringLiteral("999"));
    EXPECT_EQ(codigo->text(), Linha);
}

TEST_F(JanelaBoleto_, CollectionCodeOnTheSantanderPage)
{
    novaLinha(33, QStringLiteral("11"));
    EXPECT_FALSE(w().c(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra")).ReadOnly());
    EXPECT_TRUE(w().c(QStringLiteral("edtLinDig1SantanderCtaTriComCodigoBarra")).ReadOnly());
    edit("edtCodBarraSantanderCtaTriComCodigoBarra").SetText(Arrecadacao);
    w().c(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra")).DoExit();
    EXPECT_EQ(f("VALOR").AsCurrency().toString(), "123.45");
    EXPECT_EQ(f("VALOR_DOCUMENTO").AsCurrency().toString(), "123.45");
    EXPECT_EQ(f("LINHA_DIGITAVEL_BOLETO").AsString(), "836200000013234500012021503150000001000000000000");
}

} // namespace
