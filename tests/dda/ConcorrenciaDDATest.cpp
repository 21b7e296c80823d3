// Two users on one DDA document: flagging a document another user relinked since it was listed
// is refused with one message, nothing of the flagging is stored (neither the document nor what
// the package did to the title), and the listing shows what is stored.
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/BaseJanelaDDA.h"

namespace {

class ConcorrenciaDDA : public BaseJanelaDDA
{
};

TEST_F(ConcorrenciaDDA, FlaggingADocumentAnotherUserRelinkedIsRefusedAndTheListShowsWhatIsStored)
{
    const qint64 arq = arquivo(237);
    const qint64 primeiro = titulo(QStringLiteral("100.00"));
    const qint64 segundo = titulo(QStringLiteral("100.00"));
    const qint64 doc = documento(arq, QStringLiteral("100.00"), QStringLiteral("2030-01-10"), primeiro);
    abre();
    vaiPara(doc);
    // Given another user links the listed document to another title and commits
    kv::db::Database outra(QStringLiteral("Outra_Sessao"));
    outra.Params().Add(kvtest::connectString());
    outra.Open();
    outra.Execute(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET sequencial_titulo_pagar = %1 "
                                 "WHERE id_importacao_dda_item = %2")
                      .arg(segundo)
                      .arg(doc));

    // When the user flags the document as listed
    kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });

    // Then the flagging is refused whole and the window shows the other user's link
    EXPECT_EQ(dialogos->log(), QStringList{"Error: O registro foi alterado por outro usuário. "
                                           "Os dados gravados foram recarregados."});
    EXPECT_EQ(item(doc), "0|" + QString::number(segundo) + "|null");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_modalidade")), "0");
    EXPECT_EQ(listagem({"ID_IMPORTACAO_DDA_ITEM", "CHAVE_TIT", "ATUALIZADO"}),
              QStringList{QString::number(doc) + "|" + QString::number(segundo) + "|0"});
    EXPECT_FALSE(janela->Q_IntegracaoDDA.UpdatesPending());

    // And flagging it again, now as stored, goes through
    vaiPara(doc);
    kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    EXPECT_EQ(item(doc), "1|" + QString::number(segundo) + "|null");
}

} // namespace
