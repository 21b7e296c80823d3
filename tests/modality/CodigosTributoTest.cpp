/*
 * Checks the functions that fill a payment line from a payment code, and the two searches that
 * supply such a code. The exit tests put a code into the current line, call an exit on it and
 * compare the id and description it left there. The search tests run the SQL text through a query
 * and hand one cell of the result to an Aplica function, which writes it into the line. The
 * fixture holds the line, the dialog log and the statement log, so a check for silence covers what
 * ran earlier in the same test too.
 */
#include "modality/CodigosTributo.h"
#include "tests/modality/BaseLinhaModalidade.h"

#include <gtest/gtest.h>

namespace {

using namespace codigos_tributo;

// Adds two known parameters to the base fixture: code 2100 with id 71 and code 1007 with id 72.
// Ids and codes differ on purpose of the checks, so a mix-up of the two columns shows in the
// compared text.
class CodigosTributo : public BaseLinhaModalidade
{
protected:
    void SetUp() override
    {
        // The insert below relies on what the base prepares, so this call has to stay first.
        BaseLinhaModalidade::SetUp();
        exec(QStringLiteral("INSERT INTO kalvo_rh.parametro_pagamento_inss "
                            "(id_parametro_pagamento_inss, codigo, descricao) VALUES "
                            "(71, 2100, 'Empresas em Geral CNPJ'), (72, 1007, 'Contribuinte Individual')"));
    }

    // The typed code and the two columns looked up from it. colunas() prints them in this order as
    // NAME=value joined by " | ", with <null> for a null, so reordering the list breaks the
    // expected texts.
    const QStringList referencia{QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
                                 QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"),
                                 QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")};
};

TEST_F(CodigosTributo, SaidaCnab240EncontradoENaoEncontrado)
{
    // The line gets just the code; id 71 and the description have to come from the lookup.
    editaLinha(titulo(), {{"CODIGO_PARAMETRO_PAG_INSS", 2100}});
    SaidaCodigoPagamento(linha());
    EXPECT_EQ(colunas(referencia), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=2100 | "
                                                  "ID_PARAMETRO_PAGAMENTO_INSS=71 | "
                                                  "DESCRICAO_PARAMETRO_PAG_INSS=Empresas em Geral CNPJ"));
    // A code that is found raises no dialog. This also means the single message expected below can
    // come from nothing but the second call.
    EXPECT_TRUE(dialogos->shown().empty());
    // An unknown code says so and drops the reference, keeping what was typed
    q->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(9999);
    SaidaCodigoPagamento(linha());
    EXPECT_EQ(dialogos->log(),
              QStringList{QStringLiteral("Error: Atenção! \rCódigo de Pagamento não localizado!")});
    EXPECT_EQ(colunas(referencia), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=9999 | "
                                                  "ID_PARAMETRO_PAGAMENTO_INSS=<null> | "
                                                  "DESCRICAO_PARAMETRO_PAG_INSS=<null>"));
}

TEST_F(CodigosTributo, CodigoVazioOuZeroNaoConsulta)
{
    // Null and zero both count as "no code", and both exits must then leave the line alone.
    for (const QVariant &codigo : {QVariant(), QVariant(0)}) {
        // Id 72 and the text "antes" are markers: a lookup or a clearing would replace them.
        editaLinha(titulo(), {{"ID_PARAMETRO_PAGAMENTO_INSS", 72}});
        q->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(codigo);
        q->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).setValue(QStringLiteral("antes"));
        // Cleared after the line is set up, so that the check on enviados() is about the two exits
        // and not about the preparation.
        db->clearStatementLog();
        SaidaCodigoPagamento(linha());
        SaidaCodigoPagamentoHSBC(linha());
        EXPECT_TRUE(enviados().isEmpty());
        EXPECT_EQ(colunas({QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"),
                           QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")}),
                  QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS=72 | DESCRICAO_PARAMETRO_PAG_INSS=antes"));
    }
    EXPECT_TRUE(dialogos->shown().empty());
}

TEST_F(CodigosTributo, SaidaHsbcSemMensagemECodigoInexistenteLimpaAReferencia)
{
    editaLinha(titulo(), {{"CODIGO_PARAMETRO_PAG_INSS", 1007}});
    SaidaCodigoPagamentoHSBC(linha());
    EXPECT_EQ(colunas(referencia), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=1007 | "
                                                  "ID_PARAMETRO_PAGAMENTO_INSS=72 | "
                                                  "DESCRICAO_PARAMETRO_PAG_INSS=Contribuinte Individual"));
    // A code that does not exist must not leave the previous code's reference behind
    q->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(5555);
    SaidaCodigoPagamentoHSBC(linha());
    EXPECT_EQ(colunas(referencia), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=5555 | "
                                                  "ID_PARAMETRO_PAGAMENTO_INSS=<null> | "
                                                  "DESCRICAO_PARAMETRO_PAG_INSS=<null>"));
    // One check at the end covers both calls, the hit on 1007 and the miss on 5555. The miss
    // clears the same two columns as in the other exit, but without its error dialog.
    EXPECT_TRUE(dialogos->shown().empty());
}

TEST_F(CodigosTributo, PesquisaPorDescricaoDevolveOCodigo)
{
    kv::db::Query p(*db);
    p.SQL().Add(SQLPesquisaCodigoPagamento());
    EXPECT_TRUE(p.SQL().Text().startsWith(QStringLiteral("/*PRG #6018 */")));
    // The wildcards belong to the bound value, not to the SQL. Of the two inserted descriptions
    // just the one of 2100 contains CNPJ, hence one record.
    p.ParamByName(QStringLiteral("WordSearch")).setAsString(QStringLiteral("%CNPJ%"));
    p.Open();
    ASSERT_EQ(p.RecordCount(), 1);
    // The column constant counts from one and Fields() from zero.
    EXPECT_EQ(p.Fields(ColunaResultadoCodigoPagamento - 1).AsInteger(), 2100);
    // Chosen: the code is written and the exit fills the rest; cancelled: nothing moves
    editaLinha(titulo());
    // A null value stands for a cancelled search: the function returns false and the code stays
    // null.
    EXPECT_FALSE(AplicaCodigoPesquisado(linha(), QVariant()));
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")}), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=<null>"));
    EXPECT_TRUE(AplicaCodigoPesquisado(linha(), p.Fields(0).Value()));
    SaidaCodigoPagamento(linha());
    EXPECT_EQ(colunas(referencia), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=2100 | "
                                                  "ID_PARAMETRO_PAGAMENTO_INSS=71 | "
                                                  "DESCRICAO_PARAMETRO_PAG_INSS=Empresas em Geral CNPJ"));
}

TEST_F(CodigosTributo, ListaGpsOrdenadaPorTipoDeDocumento)
{
    kv::db::Query p(*db);
    p.SQL().Add(SQLTipoDocUnb());
    EXPECT_TRUE(p.SQL().Text().startsWith(QStringLiteral("/*PRG #6018 */")));
    p.Open();
    // Pins the size of the list; adding or removing a code means changing this number.
    EXPECT_EQ(p.RecordCount(), 76);
    EXPECT_EQ(p.Fields(0).FieldName(), QStringLiteral("Código"));
    EXPECT_EQ(p.Fields(1).FieldName(), QStringLiteral("Descrição"));
    EXPECT_EQ(p.Fields(2).FieldName(), QStringLiteral("Tipo documento"));
    QString anterior;
    QString linha2100;
    for (p.First(); !p.Eof(); p.Next()) {
        const QString tipo = p.Fields(2).AsString();
        // The types are compared as text, which sorts like numbers while they are single digits.
        // The first row passes because the initial null string sorts before any text.
        EXPECT_LE(anterior, tipo);
        anterior = tipo;
        if (p.Fields(0).AsInteger() == 2100)
            linha2100 = p.Fields(1).AsString() + QLatin1Char('|') + tipo;
    }
    EXPECT_EQ(linha2100, QStringLiteral("Empresas em Geral CNPJ|3"));
    // The two searches write the code as text and the document type
    p.Locate(QStringLiteral("Código"), 2100);
    editaLinha(titulo());
    // The loop ended past the last row; Locate brought the cursor back to 2100, so the cells read
    // here are 2100 and 3.
    EXPECT_TRUE(AplicaCodigoGPS(linha(), p.Fields(ColunaCodigoGPS - 1).Value()));
    EXPECT_TRUE(AplicaTipoDocumentoGPS(linha(), p.Fields(ColunaTipoDocumentoGPS - 1).Value()));
    // Comes after the successful write, so the next check also proves that a null leaves the 2100
    // in place.
    EXPECT_FALSE(AplicaCodigoGPS(linha(), QVariant()));
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("TIPO_DOCUMENTO")}),
              QStringLiteral("CODIGO_RECEITA_TRIBUTO=2100 | TIPO_DOCUMENTO=3"));
}

TEST(ListaGps, CadaDescricaoNomeiaOIdentificadorDoSeuTipo)
{
    // Indexed by the digit of the document type: '3' - '0' is 3, which picks CNPJ, as found in
    // "Empresas em Geral CNPJ". A type outside '0' to '9' would read beyond the ten entries.
    const char *const marcas[] = {"", "DEBCAD", "Referência", "CNPJ", "", "", "CEI", "NIT/PIS/PASEP",
                                  "NB", "Título de Cobrança"};
    for (const CodigoGPS &c : CodigosGPS())
        EXPECT_TRUE(QString::fromUtf8(c.descricao).contains(QString::fromUtf8(marcas[c.tipoDocumento - '0'])))
            << c.codigo;
}

} // namespace
