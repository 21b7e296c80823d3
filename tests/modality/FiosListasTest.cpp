#include "framework/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/ui/DBControls.h"
#include "tests/modality/BaseJanela.h"

namespace {

// The list rules as the window's own controls run them.
class FiosListas : public kvtest::BaseJanela
{
protected:
    void SetUp() override
    {
        BaseJanela::SetUp();
        abre(titulo());
        abreLinhas();
    }

    // Chooses position `pos` of a fixed list and runs its change handler.
    void escolhe(const char *lista, int pos, void (TF_Titulo_Pagar_Detalhe_Modalidade::*mudanca)())
    {
        w().get<kv::ui::ComboBox>(QString::fromLatin1(lista)).SetItemIndex(pos);
        (w().*mudanca)();
    }
};

TEST_F(FiosListas, ListasFixasEscrevemOCodigoEArrumamAPagina)
{
    // Given a new Bradesco CNAB 240 line, when "Tributo - IPVA" is chosen
    prepara(237, QStringLiteral("CNAB 240"), QString());
    escolhe("DBCBFormaLancamentoBradesco", 31, &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange);
    // Then the code is written and the screen set-up shows the vehicle-tax page
    EXPECT_EQ(confere({"MODALIDADE_PAGAMENTO=25", "FINALIDADE_DOC=01", "@pgFormaLancBradesco=TabIpvaBradeco"}),
              QStringList());
    q().Cancel();

    // HSBC federal taxes: the INSS code controls show and the finality locks at 95
    prepara(399, QString(), QString());
    escolhe("DBComboBox2", 5, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change);
    EXPECT_EQ(confere({"MODALIDADE_PAGAMENTO=34", "FINALIDADE_DOC=95", "CODIGO_BANCO_FORNECEDOR=399", "DBEdit11",
                       "SpeedButton9", "@PageControl3=TabSheet1", "!TabSheet2",
                       "TabSheet1:Arrecadação de Tributos Federeais"}),
              QStringList());
    EXPECT_TRUE(w().c(QStringLiteral("AdrockDBRadioGroup12")).ReadOnly());
    escolhe("DBComboBox2", 0, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change);
    EXPECT_EQ(confere({"MODALIDADE_PAGAMENTO=01", "!DBEdit11", "!SpeedButton9"}), QStringList());
    q().Cancel();

    // PAGFOR DOC: the DOC sub-page alone, with its caption
    prepara(237, QStringLiteral("PAGFOR"), QString());
    escolhe("DBComboBox1", 2, &TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change);
    EXPECT_EQ(confere({"MODALIDADE_PAGAMENTO=03", "@PageControl2=TabSheet_doc", "!TabSheet_cc",
                       "TabSheet_doc:DOC - Documento de Ordem de Crédito", "+AdrockRadioGroup2"}),
              QStringList());
}

TEST_F(FiosListas, BancoDaModalidadeNaoLocalizadoEscondeTodasAsPaginas)
{
    prepara(341, QString(), QStringLiteral("01"));
    EXPECT_TRUE(w().c(QStringLiteral("TabItau")).Visible());
    // A bank not enabled for electronic remittance
    f("CODIGO_BANCO_MODALIDADE").setAsInteger(4242);
    EXPECT_THROW(w().DBEdit2Exit(), kv::EAbort);
    EXPECT_EQ(dialogos->log(),
              QStringList{QStringLiteral("Error: Banco não Localizado! Por favor, verifique!")});
    for (const auto &p : TF_Titulo_Pagar_Detalhe_Modalidade::Paginas())
        EXPECT_FALSE(w().c(QString::fromLatin1(p.pagina)).Visible()) << p.pagina;
    EXPECT_EQ(confere({"CODIGO_BANCO_MODALIDADE=4242"}), QStringList());
}

TEST_F(FiosListas, CodigoDePagamentoDoItauPelaSaidaDaEdicao)
{
    exec(QStringLiteral("INSERT INTO kalvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, "
                        "descricao) VALUES (81, 2100, 'Empresas em Geral CNPJ')"));
    prepara(341, QString(), QStringLiteral("16"));
    f("CODIGO_PARAMETRO_PAG_INSS").setAsInteger(2100);
    w().c(QStringLiteral("dbtCodigoPagamentoItau")).DoExit();
    EXPECT_EQ(confere({"ID_PARAMETRO_PAGAMENTO_INSS=81", "DESCRICAO_PARAMETRO_PAG_INSS=Empresas em Geral CNPJ"}),
              QStringList());
    // The Unibanco GPS list is the window's
    EXPECT_TRUE(w().SQL_TipoDocUnb.startsWith(QStringLiteral("/*PRG #6018 */")));
}

TEST_F(FiosListas, BancosDeListaDoBancoArrumamEDefinemPelaConfiguracaoDaTela)
{
    // A new Banrisul TED line: the clearing routine writes "018" and locks the group
    prepara(41, QString(), QStringLiteral("41"));
    EXPECT_EQ(confere({"@pgcBanrisulTipoDocumentos=tabBanrisulContaCorrente", "CODIGO_COMPENSACAO=018",
                       "~rgpBanrisulCamaraCompensacao", "~pnlBanrisulPix", "TIPO_PESSOA_FAVORECIDO=F",
                       "FINALIDADE_TED=5", "INDICATIVO_FORMA_PAGAMENTO=01"}),
              QStringList());
    EXPECT_EQ(w().V_ModalidadePagamento, QStringLiteral("41"));
    q().Cancel();

    // A saved Sofisa line switched to DOC: the set-up writes "700"
    prepara(637, QString(), QStringLiteral("01"), false);
    muda(QStringLiteral("03"));
    EXPECT_EQ(confere({"@pgcSofisaTipoDocumentos=tabSofisaContaCorrente", "CODIGO_COMPENSACAO=700",
                       "~rgpSofisaCamaraCompensacao"}),
              QStringList());
    q().Cancel();

    // Safra TED: the clearing-house group on TED and locked
    prepara(422, QString(), QStringLiteral("TED"));
    EXPECT_EQ(confere({"@pgcSafraTipoDocumentos=tabSafraContaCorrente", "pnlSafraCamaraCompensacao",
                       "~rgpSafraCamaraCompensacao", "CODIGO_COMPENSACAO=02", "TIPO_DOCUMENTO=OUT",
                       "tabSafraContaCorrente:DOC / TED / Crédito em Conta"}),
              QStringList());
    q().Cancel();

    // SICOOB DARF: reference and payment code shown, the exercise a full date
    prepara(756, QString(), QStringLiteral("16"));
    EXPECT_EQ(confere({"@PgCSicoob=TbSTributoSicoob", "DBEdit189", "Edt_CodigoPagamentoSicoob",
                       "!PnlFavorecidoCPF_CNPJSicoob", "LblExercicioSicoob:Exercício (DDMMAAAA)", "FINALIDADE_DOC=3"}),
              QStringList());
    EXPECT_EQ(w().get<kv::ui::DBEdit>(QStringLiteral("DBEditExercicioSicoob")).maxLength(), 8);
    muda(QStringLiteral("17"));
    EXPECT_EQ(confere({"!DBEdit189", "!Edt_CodigoPagamentoSicoob", "LblExercicioSicoob:Exercício (MMAAAA)"}),
              QStringList());
}

TEST_F(FiosListas, PesquisasDoBancoDoCodigoGpsEDoCodigoDePagamento)
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = kv::ui::createWindow<TF_PesquisaGlobal>();
    exec(QStringLiteral("INSERT INTO kalvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, "
                        "descricao) VALUES (91, 2631, 'Retenção sobre NF CNPJ')"));
    // Chooses the row whose column `coluna` holds `valor`, or cancels when `valor` is null.
    const auto escolhe = [this](const char *coluna, const QVariant &valor) {
        dialogos->answerModal([coluna, valor](QDialog &) {
            if (valor.isNull())
                return kv::ui::toInt(kv::ui::ModalResult::Cancel);
            EXPECT_TRUE(F_PesquisaGlobal->Query.Locate(QString::fromUtf8(coluna), valor));
            F_PesquisaGlobal->B_OK->Click();
            return 0;
        });
    };
    prepara(409, QString(), QStringLiteral("07"), false);
    // The GPS list: the code as text, then the document type of the same row
    escolhe("Código", 2100);
    w().psqCodPagGPSUnbClick();
    escolhe("Código", 2100);
    w().psqTipoDocUnbClick();
    EXPECT_EQ(confere({"CODIGO_RECEITA_TRIBUTO=2100", "TIPO_DOCUMENTO=3"}), QStringList());
    // A cancelled search writes nothing
    escolhe("Código", QVariant());
    w().psqCodPagGPSUnbClick();
    EXPECT_EQ(confere({"CODIGO_RECEITA_TRIBUTO=2100"}), QStringList());
    q().Cancel();

    // The HSBC payment code: chosen by description, the exit fills reference and description
    prepara(399, QString(), QStringLiteral("34"));
    escolhe("Código", 2631);
    w().SpeedButton9Click();
    EXPECT_EQ(confere({"CODIGO_PARAMETRO_PAG_INSS=2631", "ID_PARAMETRO_PAGAMENTO_INSS=91",
                       "DESCRICAO_PARAMETRO_PAG_INSS=Retenção sobre NF CNPJ"}),
              QStringList());
    q().Cancel();

    // The bank search takes the code of the chosen bank and runs the bank exit
    prepara(399, QString(), QStringLiteral("01"));
    escolhe("Código", 341);
    w().SpeedButton6Click();
    EXPECT_EQ(confere({"CODIGO_BANCO_MODALIDADE=341", "BANCO_MODALIDADE=ITAU", "TabItau", "!TabHSBC"}),
              QStringList());
}

} // namespace
