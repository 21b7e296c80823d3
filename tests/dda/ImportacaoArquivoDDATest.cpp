#include "dda/ImportacaoArquivoDDA.h"
#include "platform/core/Errors.h"
#include "tests/dda/BaseImportacaoDDA.h"

using gerador::Linha;

class ImportacaoArquivoDDA : public BaseImportacaoDDA
{
protected:
    // Runs the Import button's flow: false when it stopped silently.
    bool clica(const QString &tipoBanco, const QString &layout, const QString &arquivoEscolhido)
    {
        dialogos->answerFile(arquivoEscolhido);
        JanelaImportacaoDDA j = janela(QString());
        j.tipoBanco = tipoBanco;
        j.layout = layout;
        try {
            ImportaArquivoDDA(j);
            return true;
        } catch (const kv::EAbort &) {
            return false;
        }
    }
    QString arquivo500()
    {
        return grava(gerador::arquivo(
            {gerador::cabecalho500(), gerador::documento500(), gerador::trailer500()}));
    }
};

TEST_F(ImportacaoArquivoDDA, asksForTheFileAndChecksIt)
{
    const QString dialogo = QStringLiteral("OpenFile: Selecione o arquivo a ser importado");
    struct Caso
    {
        const char *nome;
        QString arquivo;
        QStringList dialogos;
    } casos[] = {
        {"cancelled", QString(), {dialogo}},
        {"blankName", QStringLiteral("   "),
         {dialogo, "Error: É necessário informar um arquivo para ser importado !"}},
        {"missing", pasta.filePath(QStringLiteral("nao-existe.ret")),
         {dialogo, "Error: Arquivo Inexistente !"}},
        {"folder", pasta.path(), {dialogo, "Error: Arquivo Inexistente !"}},
    };
    for (const Caso &c : casos) {
        novosDialogos();
        chamadasJanela.clear();
        EXPECT_FALSE(clica(QStringLiteral("BR"), QStringLiteral("CNAB500"), c.arquivo)) << c.nome;
        EXPECT_EQ(dialogos->log(), c.dialogos) << c.nome;
        EXPECT_EQ(chamadasJanela, QStringList()) << c.nome;
    }
    const auto &pedido = dialogos->lastFileRequest();
    ASSERT_TRUE(pedido.has_value());
    EXPECT_EQ(pedido->defaultExt, "ret");
    EXPECT_EQ(pedido->filter, "Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|"
                              "Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*");
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
}

TEST_F(ImportacaoArquivoDDA, dispatchesByBankAndLayout)
{
    const QString cnab240 = grava(gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG()}),
                                  QStringLiteral("b240.ret"));
    const QString santander = grava(
        gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG("033")}), QStringLiteral("s240.ret"));
    const QString concluida = QStringLiteral("Information: Importação do Arquivo Concluída.");
    struct Caso
    {
        const char *tipo;
        const char *layout;
        QString arquivo;
        const char *mensagem;
        const char *banco; // of the import written, or nullptr
    } casos[] = {
        {"BR", "CNAB500", arquivo500(), nullptr, "237"},
        {"BR", "CNAB240", cnab240, nullptr, "237"},
        {"SA", "CNAB240", santander, nullptr, "33"},
        {"BR", "CNAB400", arquivo500(), "Error: Layout Não Disponivel para o Bradesco! Por favor, verifique!", nullptr},
        {"SA", "CNAB500", arquivo500(), "Error: Layout Não Disponivel para o Banco Santander! Por favor, verifique!", nullptr},
        {"", "CNAB240", cnab240, "Error: Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!", nullptr},
    };
    for (const Caso &c : casos) {
        sql(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item"));
        novosDialogos();
        chamadasJanela.clear();
        const QString contexto = QStringLiteral("%1/%2").arg(QLatin1String(c.tipo), QLatin1String(c.layout));
        EXPECT_TRUE(clica(QLatin1String(c.tipo), QLatin1String(c.layout), c.arquivo)) << contexto.toStdString();
        EXPECT_EQ(dialogos->log().value(1), c.mensagem ? QString::fromUtf8(c.mensagem) : concluida)
            << contexto.toStdString();
        // The listing is refreshed after an import and after a layout message alike.
        EXPECT_EQ(chamadasJanela.first(), "limpa");
        EXPECT_EQ(chamadasJanela.last(), "localiza");
        EXPECT_EQ(linhas(QStringLiteral("SELECT codigo_banco FROM kalvo_fin.importacao_dda")),
                  c.banco ? QStringList{QLatin1String(c.banco)} : QStringList())
            << contexto.toStdString();
    }
}

TEST_F(ImportacaoArquivoDDA, noRefreshAfterAnImporterStopped)
{
    const QString remessa = grava(gerador::arquivo(
        {Linha(gerador::cabecalho500()).em(106, "0"), gerador::documento500(), gerador::trailer500()}));
    EXPECT_FALSE(clica(QStringLiteral("BR"), QStringLiteral("CNAB500"), remessa));
    EXPECT_EQ(chamadasJanela, QStringList{"limpa"});
}
