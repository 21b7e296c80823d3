// A boleto code cut into a payment line's columns by the bank's layout rows, the field grid
// that shows them and writes its edits back, and the default bar-code type of a supplier bank.

#include "modality/CamposBoleto.h"
#include "modality/CodigoBarraBoleto.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"
#include "tests/support/ErroEsperado.h"

#include <gtest/gtest.h>

namespace {

const QString Barra = QStringLiteral("23794987600001234563381260007827136950000633");
const QString Linha = QStringLiteral("23793381286000782713669500006338498760000123456");

class CamposBoletoTeste : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The cases of one run share the process's database.
        exec("DELETE FROM kalvo_fin.config_boleto WHERE id_tipo_codbar BETWEEN 901 AND 908");
        exec("DELETE FROM kalvo_fin.tipo_codbar WHERE id_tipo_codbar BETWEEN 901 AND 908");
        exec("DELETE FROM kalvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1");
        exec("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
             "VALUES (901, 237, 'BRADESCO A', 1), (902, 341, 'ITAU PADRAO', 1), (903, 341, 'ITAU OUTRO', 0), "
             "(904, 104, 'CAIXA', 0)");
        // 901: the usual bar code, and a typed line whose free field sits in two places.
        camada(901, 0, {{"FATOR_VENCIMENTO", 6, 4, "FATOR"}, {"VALOR_DOCUMENTO", 10, 10, "VALOR"},
                        {"CAMPO_LIVRE", 20, 25, "CAMPO LIVRE"}});
        camada(901, 1, {{"CAMPO_LIVRE", 5, 5, "LIVRE 1"}, {"CAMPO_LIVRE", 11, 10, "LIVRE 2"}});
        camada(905, 0, {{"FATOR_VENCIMENTO", 6, 4, "FATOR"}, {"CAMPO_LIVRE", 20, 28, "LIVRE"}});
        camada(906, 0, {{"FATOR_VENCIMENTO", 6, 4, "FATOR"}, {"NAO_EXISTE", 10, 10, "X"}});
        camada(907, 0, {{"VALOR_DOCUMENTO", 10, 8, "REAIS"}, {"VALOR_DOCUMENTO", 18, 2, "CENTAVOS"}});
        camada(908, 0, {{"FATOR_VENCIMENTO", 6, 4, "FATOR"}, {"VALOR_DOCUMENTO", 20, 10, "VALOR"}});
        exec("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
             "codigo_banco_fornecedor, id_tipo_codbar, fator_vencimento, valor_documento, campo_livre) "
             "VALUES (1, 237, 901, 'ANTE', 1.00, 'ANTIGO')");
        linha.SQL().Add("SELECT * FROM kalvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1");
        linha.setCachedUpdates(true);
        linha.Open();
        linha.Edit();
        campos.setLinha(&linha);
        campos.NovoCodBanco = 237;
    }

    struct Peca
    {
        const char *nome;
        int posicao, tamanho;
        const char *descricao;
    };
    void camada(int tipo, int kind, std::initializer_list<Peca> pecas)
    {
        int ordem = 0;
        for (const Peca &p : pecas)
            exec(QStringLiteral("INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, "
                                "nome_campo, posicao, tamanho, descricao) VALUES (237, %1, %2, %3, '%4', %5, %6, '%7')")
                     .arg(tipo).arg(kind).arg(++ordem).arg(QLatin1String(p.nome)).arg(p.posicao).arg(p.tamanho)
                     .arg(QLatin1String(p.descricao)));
    }

    QString campo(const char *nome) { return linha.FieldByName(QLatin1String(nome)).AsString(); }
    void tipo(qint64 id) { linha.FieldByName("ID_TIPO_CODBAR").setAsInteger(id); }

    QList<LinhaGridBoleto> gradeAberta()
    {
        QList<LinhaGridBoleto> r;
        if (!grade.Active())
            return r;
        for (int i = 0; i < grade.RecordCount(); ++i)
            r.append({grade.valueAt(i, 0).toString(), grade.valueAt(i, 1).toString(),
                      grade.valueAt(i, 2).toString()});
        return r;
    }

    kv::ui::testing::TestDialogs dialogos;
    kv::db::Query linha{QStringLiteral("Data_Base")};
    kv::db::Query grade{QStringLiteral("Data_Base")};
    CamposBoleto campos{grade, SQLBoletoModelo()};
};

TEST_F(CamposBoletoTeste, cutsTheBarCodeIntoTheLineAndShowsTheGrid)
{
    campos.SetarCodBarraBoleto(Barra, 0);
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "9876");
    EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO").AsCurrency().toString(), "1234.56");
    EXPECT_EQ(campo("CAMPO_LIVRE"), "3381260007827136950000633");
    const QList<LinhaGridBoleto> esperado = {{"FATOR", "9876", "FATOR_VENCIMENTO"},
                                             {"VALOR", "1234,56", "VALOR_DOCUMENTO"},
                                             {"CAMPO LIVRE", "3381260007827136950000633", "CAMPO_LIVRE"}};
    EXPECT_EQ(gradeAberta(), esperado);
    EXPECT_TRUE(dialogos.log().isEmpty());
}

TEST_F(CamposBoletoTeste, joinsTheSeveralPiecesOfAColumnInOrder)
{
    // A typed line is cut with its own rows, as entered.
    campos.SetarCodBarraBoleto(Linha, 1);
    EXPECT_EQ(campo("CAMPO_LIVRE"), Linha.mid(4, 5) + Linha.mid(10, 10));
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "ANTE");
    EXPECT_EQ(gradeAberta().size(), 2);

    // A decimal column: the first piece counts cents (12,34), the next is joined after its
    // "0.##" text (12,3456), which the two-decimal column rounds when the line is stored (the
    // grid shown after the split writes nothing back).
    tipo(907);
    campos.SetarCodBarraBoleto(Barra, 0);
    EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO").AsCurrency().toString(), "12.3456");
}

TEST_F(CamposBoletoTeste, refusedSplitsLeaveTheLineAsItWas)
{
    struct Caso
    {
        const char *nome;
        qint64 tipo;
        QString codigo;
        QString mensagem; // empty: the conversion error reaches the caller
    };
    const Caso casos[] = {
        {"layout beyond the code", 905, Barra,
         "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
         "banco!\rExistem campos parametrizados que vão até a posição 47 e o código de barras informado "
         "possui apenas 44 posições."},
        {"column the line does not have", 906, Barra,
         "Atenção! O campo \"NAO_EXISTE\" da parametrização do boleto não existe na modalidade de "
         "pagamento!\rVerifique a configuração do boleto do banco."},
        {"letters in the value", 908, QString(Barra).replace(22, 3, QStringLiteral("ABC")), {}},
    };
    for (const Caso &c : casos) {
        tipo(c.tipo);
        const auto antes = dialogos.shown().size();
        if (c.mensagem.isEmpty()) {
            EXPECT_THROW(campos.SetarCodBarraBoleto(c.codigo, 0), kv::db::EDatabaseError) << c.nome;
        } else {
            EXPECT_THROW(campos.SetarCodBarraBoleto(c.codigo, 0), kv::EAbort) << c.nome;
            ASSERT_EQ(dialogos.shown().size(), antes + 1) << c.nome;
            EXPECT_EQ(dialogos.shown().back().kind, kv::ui::DialogKind::Error);
            EXPECT_EQ(dialogos.shown().back().text, c.mensagem) << c.nome;
        }
        EXPECT_EQ(campo("FATOR_VENCIMENTO"), "ANTE") << c.nome;
        EXPECT_EQ(campo("CAMPO_LIVRE"), "ANTIGO") << c.nome;
        EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO").AsCurrency().toString(), "1.00") << c.nome;
        // The grid is rebuilt all the same, except over a column the line does not have.
        EXPECT_EQ(grade.Active(), c.tipo != 906) << c.nome;
    }
}

TEST_F(CamposBoletoTeste, showingTheGridIsNoEditOfTheLine)
{
    // A line with nothing in its split columns: a refused split rebuilds the grid, and neither
    // that nor the post's write-back puts a blank or a 0 where the line held nothing.
    for (const char *coluna : {"FATOR_VENCIMENTO", "CAMPO_LIVRE", "VALOR_DOCUMENTO"})
        linha.FieldByName(QLatin1String(coluna)).Clear();
    tipo(905);
    EXPECT_THROW(campos.SetarCodBarraBoleto(Barra, 0), kv::EAbort);
    ASSERT_TRUE(grade.Active());
    campos.SetaValorCampoBoleto(true);
    tipo(901);
    campos.MontaGridCamposBoleto(0);
    grade.Last();
    grade.First();
    campos.SetaValorCampoBoleto(true);
    for (const char *coluna : {"FATOR_VENCIMENTO", "CAMPO_LIVRE", "VALOR_DOCUMENTO"})
        EXPECT_TRUE(linha.FieldByName(QLatin1String(coluna)).IsNull()) << coluna;

    // A row the user empties to a blank is an edit: the blank is written.
    grade.Last();
    linha.FieldByName("CAMPO_LIVRE").setAsString(QStringLiteral("ABC"));
    campos.MontaGridCamposBoleto(0);
    grade.Last();
    grade.Edit();
    grade.FieldByName("VALOR_CAMPO").setAsString(QStringLiteral(" "));
    grade.Post();
    campos.SetaValorCampoBoleto(true);
    EXPECT_EQ(campo("CAMPO_LIVRE"), " ");
}

TEST_F(CamposBoletoTeste, aLayoutRowOfAColumnTheLineLacksLeavesTheGridClosedWithItsRowNamed)
{
    tipo(906);
    EXPECT_NO_THROW(campos.MontaGridCamposBoleto(0));
    EXPECT_NO_THROW(campos.MontaGridCamposBoleto(0));
    EXPECT_FALSE(grade.Active());
    // Said once for the type and layout choice, again once forgotten.
    const QString aviso = QStringLiteral("Error: Atenção! O campo \"NAO_EXISTE\" da parametrização do boleto (linha "
                                         "\"X\") não existe na modalidade de pagamento!\rOs campos do boleto não serão "
                                         "mostrados. Verifique a configuração do boleto do banco.");
    EXPECT_EQ(dialogos.log(), QStringList{aviso});
    campos.EsqueceAvisos();
    campos.MontaGridCamposBoleto(0);
    EXPECT_EQ(dialogos.log(), QStringList(2, aviso));

    // A value piece that is no number is refused in Portuguese.
    tipo(908);
    EXPECT_EQ(kvtest::mensagemDoErro<kv::db::EDatabaseError>(
                  [&] { campos.SetarCodBarraBoleto(QString(Barra).replace(22, 3, QStringLiteral("ABC")), 0); }),
              "'338ABC0007' não é um valor válido para o campo 'VALOR_DOCUMENTO'");
}

TEST_F(CamposBoletoTeste, nothingToCut)
{
    campos.SetarCodBarraBoleto(QStringLiteral("!"), 0);
    campos.SetarCodBarraBoleto(QString(), 0);
    EXPECT_FALSE(grade.Active());
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "ANTE");

    // A type without rows of the chosen kind: nothing cut, no message, the grid empty.
    campos.MontaGridCamposBoleto(0);
    ASSERT_TRUE(grade.Active());
    tipo(904);
    campos.SetarCodBarraBoleto(Barra, 0);
    EXPECT_FALSE(grade.Active());
    EXPECT_EQ(campo("CAMPO_LIVRE"), "ANTIGO");
    EXPECT_TRUE(dialogos.log().isEmpty());

    // Without a type the grid keeps what it showed.
    tipo(901);
    campos.MontaGridCamposBoleto(0);
    linha.FieldByName("ID_TIPO_CODBAR").Clear();
    campos.MontaGridCamposBoleto(1);
    EXPECT_EQ(gradeAberta().size(), 3);
}

TEST_F(CamposBoletoTeste, gridRoundTripAndWriteBack)
{
    linha.FieldByName("CAMPO_LIVRE").Clear();
    linha.FieldByName("VALOR_DOCUMENTO").Clear();
    campos.MontaGridCamposBoleto(0);
    const QList<ParCampoBoleto> pares = {{"FATOR", "FATOR_VENCIMENTO"},
                                         {"VALOR", "VALOR_DOCUMENTO"},
                                         {"CAMPO LIVRE", "CAMPO_LIVRE"}};
    const QList<LinhaGridBoleto> modelo = LinhasGridBoleto(linha, pares);
    EXPECT_EQ(gradeAberta(), modelo);
    EXPECT_EQ(modelo.at(1).valor, "0");
    EXPECT_EQ(modelo.at(2).valor, " ");

    // Posting writes back what the user changed in the grid only: shown is not edited, so the
    // empty text stays empty (not a blank) and the empty amount stays empty (not 0).
    campos.SetaValorCampoBoleto(true);
    EXPECT_TRUE(linha.FieldByName("CAMPO_LIVRE").IsNull());
    EXPECT_TRUE(linha.FieldByName("VALOR_DOCUMENTO").IsNull());
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "ANTE");

    // An edit in the grid reaches the line when the row is left.
    grade.First();
    grade.Edit();
    grade.FieldByName("VALOR_CAMPO").setAsString("1234");
    grade.Post();
    grade.Next();
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "1234");
    grade.Edit();
    grade.FieldByName("VALOR_CAMPO").setAsString("15,5");
    campos.SetaValorCampoBoleto(false);
    EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO").AsCurrency().toString(), "15.50");

    // Rows cannot be added to the grid.
    grade.Cancel();
    EXPECT_THROW(grade.Append(), kv::EAbort);
    EXPECT_EQ(grade.RecordCount(), 3);

    // Outside editing nothing is written.
    linha.Cancel();
    grade.First();
    grade.Edit();
    grade.FieldByName("VALOR_CAMPO").setAsString("9999");
    grade.Post();
    campos.SetaValorCampoBoleto(true);
    EXPECT_EQ(campo("FATOR_VENCIMENTO"), "ANTE");
}

TEST_F(CamposBoletoTeste, defaultBarCodeTypeFollowsTheSupplierBank)
{
    EXPECT_EQ(TipoCodBarPadrao(237), 901);
    EXPECT_EQ(TipoCodBarPadrao(341), 902);
    EXPECT_EQ(TipoCodBarPadrao(104), 0);

    kv::db::Field &banco = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
    int focos = 0;
    const auto foca = [&focos] { ++focos; };

    // A new bank brings its default type.
    banco.setAsInteger(341);
    EXPECT_EQ(campos.SaiBancoFornecedor(false, 0, foca), "ITAU PADRAO");
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), "902");
    EXPECT_EQ(campos.NovoCodBanco, 341);
    // Leaving again with the same bank keeps the type the user chose since.
    tipo(903);
    EXPECT_EQ(campos.SaiBancoFornecedor(false, 0, foca), "ITAU OUTRO");
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), "903");
    // A bank without a default keeps the type; it is not that bank's, so no description.
    banco.setAsInteger(104);
    EXPECT_EQ(campos.SaiBancoFornecedor(false, 0, foca), "");
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), "903");
    EXPECT_EQ(campos.NovoCodBanco, 104);
    // With the same bank but no type, the default is derived again.
    banco.setAsInteger(237);
    campos.NovoCodBanco = 237;
    linha.FieldByName("ID_TIPO_CODBAR").Clear();
    EXPECT_EQ(campos.SaiBancoFornecedor(false, 0, foca), "BRADESCO A");
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), "901");
    EXPECT_EQ(gradeAberta().size(), 3);
    EXPECT_EQ(focos, 0);
    EXPECT_TRUE(dialogos.log().isEmpty());

    // Without a supplier bank: the warning, the focus on the bank edit, a silent end.
    banco.Clear();
    EXPECT_THROW(campos.SaiBancoFornecedor(true, 0, foca), kv::EAbort);
    EXPECT_THROW(campos.SaiTipoCodBar(0, foca), kv::EAbort);
    EXPECT_EQ(focos, 2);
    EXPECT_EQ(dialogos.log(), QStringList(2, "Warning: " + AvisoBancoFornecedor));
    EXPECT_EQ(dialogos.shown().back().caption, TituloAdvertencia);
}

} // namespace
