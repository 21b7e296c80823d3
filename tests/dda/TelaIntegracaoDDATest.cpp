// A picture of the DDA window on the demo data, for a reviewer: written next to the test
// executable as IntegracaoDDA.png.

#include "tests/dda/BaseJanelaDDA.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

namespace {

class TelaIntegracaoDDATest : public BaseJanelaDDA
{
};

TEST_F(TelaIntegracaoDDATest, WindowOnTheDemoDataToPng)
{
    exec(QStringLiteral("TRUNCATE kalvo_fin.parametro_eletronico_dda, kalvo_fin.ocorrencia_pagar"));
    QFile demo(QStringLiteral(KV_SOURCE_DIR "/database/90-demo.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    db->Execute(QString::fromUtf8(demo.readAll()));

    abre();
    ASSERT_EQ(janela->Caption(), "Integração DDA - Bradesco");
    EXPECT_EQ(janela->Q_IntegracaoDDA.RecordCount(), 6);
    janela->resize(1500, 520);
    janela->show();
    QCoreApplication::processEvents();
    const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/IntegracaoDDA.png");
    ASSERT_TRUE(janela->grab().save(arquivo));
    EXPECT_FALSE(QImage(arquivo).isNull());
    janela->hide();
}

} // namespace
