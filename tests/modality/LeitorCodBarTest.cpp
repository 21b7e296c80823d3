// The bar-code reader of the modality window: stored settings as port settings, the port opened
// from the workstation's row over a pseudo-terminal, the error box of a missing or busy port,
// the manual set-up, the lamps' labels and the field a scanned code goes to.

#include "modality/LeitorCodBar.h"
#include "platform/serial/ComLed.h"
#include "platform/serial/DialogoPortaSerial.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"
#include "tests/platform/serial/PseudoTerminal.h"
#include "tests/shell/BancoTeste.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kv::serial::ConfiguracaoPorta;

// Two kinds of conversion are pinned here. Speed, data bits and flow control give nullopt for a
// value they do not know, so the caller can leave the port's setting alone. Stop bits and parity
// have no such answer: they fall back to TwoStop and SpaceParity.
TEST(LeitorCodBar, StoredValuesBecomePortSettings)
{
    struct Caso
    {
        QVariant valor;
        std::optional<qint32> velocidade;
    };
    // The list of speeds is closed: 115200, though a usual serial speed, is refused just as a null
    // is.
    for (const Caso &c : std::initializer_list<Caso>{{2400, 2400}, {4800, 4800}, {9600, 9600}, {14400, 14400},
                                                    {19200, 19200}, {38400, 38400}, {115200, std::nullopt},
                                                    {QVariant(), std::nullopt}})
        EXPECT_EQ(VelocidadeLeitor(c.valor), c.velocidade) << c.valor.toString().toStdString();

    EXPECT_EQ(BitsDadosLeitor(5), QSerialPort::Data5);
    EXPECT_EQ(BitsDadosLeitor(6), QSerialPort::Data6);
    EXPECT_EQ(BitsDadosLeitor(7), QSerialPort::Data7);
    EXPECT_EQ(BitsDadosLeitor(8), QSerialPort::Data8);
    EXPECT_EQ(BitsDadosLeitor(9), std::nullopt);
    EXPECT_EQ(BitsDadosLeitor(QVariant()), std::nullopt);

    EXPECT_EQ(BitsParadaLeitor(1), QSerialPort::OneStop);
    EXPECT_EQ(BitsParadaLeitor(QStringLiteral("1.5")), QSerialPort::OneAndHalfStop);
    EXPECT_EQ(BitsParadaLeitor(2), QSerialPort::TwoStop);
    // Zero and null end up where 2 does, so an empty column means two stop bits, not one.
    EXPECT_EQ(BitsParadaLeitor(0), QSerialPort::TwoStop);
    EXPECT_EQ(BitsParadaLeitor(QVariant()), QSerialPort::TwoStop);

    EXPECT_EQ(ParidadeLeitor(QStringLiteral("Nenhum")), QSerialPort::NoParity);
    EXPECT_EQ(ParidadeLeitor(QStringLiteral("Par")), QSerialPort::EvenParity);
    EXPECT_EQ(ParidadeLeitor(QStringLiteral("Ímpar")), QSerialPort::OddParity);
    EXPECT_EQ(ParidadeLeitor(QStringLiteral("Marca")), QSerialPort::MarkParity);
    // The accent counts: "Ímpar" is odd parity, but "Impar" is an unknown word and gets the
    // fallback, as a null does.
    EXPECT_EQ(ParidadeLeitor(QStringLiteral("Impar")), QSerialPort::SpaceParity);
    EXPECT_EQ(ParidadeLeitor(QVariant()), QSerialPort::SpaceParity);

    EXPECT_EQ(ControleFluxoLeitor(QStringLiteral("Nenhum")), QSerialPort::NoFlowControl);
    EXPECT_EQ(ControleFluxoLeitor(QStringLiteral("Hardware")), QSerialPort::HardwareControl);
    EXPECT_EQ(ControleFluxoLeitor(QStringLiteral("Software")), QSerialPort::SoftwareControl);
    EXPECT_EQ(ControleFluxoLeitor(QStringLiteral("XON")), std::nullopt);

    // Unrecognised speed, data bits and flow control keep what the port had
    ConfiguracaoPorta c = ConfiguracaoPadraoLeitor();
    // Set by hand so that the check below can tell a kept speed from a rewritten one.
    c.baudRate = 4800;
    // The values run port, speed, data bits, stop bits, parity, flow control. 1234, 4 and the last
    // "?" are unknown and leave 4800, Data8 and HardwareControl as they were, while the null stop
    // bits and the "?" parity do overwrite, with TwoStop and SpaceParity.
    AplicaParametrosLeitor(c, {QStringLiteral("/dev/ttyS1"), 1234, 4, QVariant(), QStringLiteral("?"),
                               QStringLiteral("?")});
    EXPECT_EQ(c.porta, "/dev/ttyS1");
    EXPECT_EQ(c.baudRate, 4800);
    EXPECT_EQ(c.dataBits, QSerialPort::Data8);
    EXPECT_EQ(c.stopBits, QSerialPort::TwoStop);
    EXPECT_EQ(c.parity, QSerialPort::SpaceParity);
    EXPECT_EQ(c.flowControl, QSerialPort::HardwareControl);
}

// The field depends on bank and modality together, and for bank 237 on the layout too. The names
// are compared with their case, so "EdtCodBar..." and "edtCodBar..." are not interchangeable.
TEST(LeitorCodBar, TheCodeGoesToTheFieldOfTheLinesBankAndModality)
{
    struct Caso
    {
        int banco;
        const char *modalidade;
        const char *leiaute;
        const char *campo;
    };
    // For bank 237 "CNAB 240" splits 11 and 31 into two fields, while "PAGFOR" with 11 and an
    // empty layout with 31 both lead to ed_Codigo_Barra. Banks 104 and 0 give an empty name,
    // meaning there is no field to fill.
    for (const Caso &c : std::initializer_list<Caso>{
             {1, "11", "", "edtCodBarBB"},
             {1, "31", "", "edtCodBarBB"},
             {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
             {33, "31", "", "edtCodBarSantander"},
             {41, "11", "", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
             {41, "31", "", "edtBanrisulCodBarraTT"},
             {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
             {237, "31", "CNAB 240", "edtCodBarBradesco"},
             {237, "11", "PAGFOR", "ed_Codigo_Barra"},
             {237, "31", "", "ed_Codigo_Barra"},
             {341, "11", "", "edtCodBarItau"},
             {356, "30", "", "edtCodBarReal"},
             {399, "30", "", "edtCodBarHSBC"},
             {409, "31", "", "edtCodBarUnb"},
             {422, "11", "", "edtSafraCodBarraTT"},
             {637, "11", "", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
             {637, "31", "", "edtSofisaCodBarraTT"},
             {745, "081", "", "edtCodBarCtb"},
             {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
             {756, "31", "", "EdtCodBarraSicoob"},
             {104, "31", "", ""},
             {0, "11", "", ""},
         })
        EXPECT_EQ(CampoCodBarLeitor(c.banco, QLatin1String(c.modalidade), QLatin1String(c.leiaute)),
                  QLatin1String(c.campo))
            << c.banco << " " << c.modalidade;
}

// Runs the reader against a real table and a pseudo-terminal in place of the device. Each test
// begins with parametro_balanca empty and inserts the row it needs, so a port can only come from
// that row or from the set-up dialog.
class LeitorCodBarBanco : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        exec("DELETE FROM kalvo_pcp.parametro_balanca");
        empresa = EmpresaAtual();
        // The row is stored under the upper-case station name, the form in which AbreLeitorCodBar
        // is expected to find it.
        estacao = NomeEstacao().toUpper();
    }

    // The second argument is raw SQL for the five columns after the port, in the order of the
    // column list, with the quotes of its texts included. Left empty, it stands for 19200, 8, 1
    // and no parity or flow control.
    void parametro(const QString &porta, const QString &extra = {})
    {
        exec(QStringLiteral("INSERT INTO kalvo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                            "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                            "controle_fluxo_leitor) VALUES (%1, '%2', '%3', %4)")
                 .arg(empresa)
                 .arg(estacao, porta, extra.isEmpty() ? QStringLiteral("19200, 8, 1, 'Nenhum', 'Nenhum'") : extra));
    }

    // A line of the modality table's shape with the bank and modality given.
    std::unique_ptr<kv::db::Query> linha(const QString &banco, const QString &modalidade)
    {
        auto q = std::make_unique<kv::db::Query>(*db);
        // The bank goes in unquoted, so the text NULL makes a null bank, while the modality is
        // quoted and stays text. No table is read: the select yields one row, which the caller
        // owns through the pointer.
        q->SQL().Add(QStringLiteral("SELECT CAST(%1 AS numeric) AS CODIGO_BANCO_MODALIDADE, CAST('%2' AS varchar) AS "
                                    "MODALIDADE_PAGAMENTO")
                         .arg(banco, modalidade));
        q->Open();
        return q;
    }

    // Logs each box and modal as text, in order, so an empty log proves that nothing was shown.
    kv::ui::testing::TestDialogs dialogos;
    kvtest::PseudoTerminal pty;
    int empresa = 0;
    QString estacao;
};

TEST_F(LeitorCodBarBanco, TheWorkstationsRowOpensThePortAndScansReachTheFieldTrimmed)
{
    parametro(pty.caminho());
    LeitorCodBar leitor;
    QWidget pagina;
    kv::serial::ComLed lampada(&pagina, QStringLiteral("ComLed8"));
    kv::ui::Label rotulo(&pagina, QStringLiteral("lblCodBarraSantander"), QStringLiteral("Leitor CodBar"));
    // Linked before the port opens, so that the opening itself lights the lamp and changes the
    // label; closing at the end of the test must change it back.
    leitor.ligaLampada(lampada, rotulo);

    leitor.AbreLeitorCodBar();
    ASSERT_TRUE(leitor.ComPortLeitor.Connected());
    EXPECT_EQ(leitor.ComPortLeitor.configuracao().baudRate, 19200);
    EXPECT_EQ(leitor.ComPortLeitor.configuracao().flowControl, QSerialPort::NoFlowControl);
    EXPECT_TRUE(lampada.Acesa());
    EXPECT_EQ(rotulo.Caption(), "Leitor CodBar ativado");
    // The statement that reads the row is recognised by its tag, and one opening may send it once
    // only.
    EXPECT_EQ(enviados().filter(QStringLiteral("/*PRG #6018 */")).size(), 1);

    auto santander = linha(QStringLiteral("33"), QStringLiteral("11"));
    QStringList colocados;
    // One signal stands for one whole scan. The bank 33 line with modality 11 then picks the
    // field, and the callback records field and code together, so a wrong field and a badly cut
    // code both show.
    QObject::connect(&leitor, &LeitorCodBar::pacote, [&](const QString &p) {
        leitor.ColocaCodigo(santander.get(), {}, p,
                            [&](const QString &campo, const QString &codigo) { colocados << campo + "=" + codigo; });
    });
    // One scan in two pieces, then two scans back to back
    pty.envia("  8461000000");
    // The wait lets the first piece be read alone, proving that a scan ends at its line end and
    // not at the end of a read. "8461000000" and "1234" must join into 84610000001234, without the
    // outer blanks.
    QTest::qWait(50);
    pty.envia("1234 \r\n");
    // The reverse case: one write holding two line ends must come out as two codes.
    pty.envia("111\r\n222\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return colocados.size() == 3; }, 3000));
    EXPECT_EQ(colocados, QStringList({"edtCodBarraSantanderCtaTriComCodigoBarra=84610000001234",
                                      "edtCodBarraSantanderCtaTriComCodigoBarra=111",
                                      "edtCodBarraSantanderCtaTriComCodigoBarra=222"}));

    // The next show closes and reopens the port
    leitor.AbreLeitorCodBar();
    // An exclusive port could not be opened again if the first opening still held it, so success
    // here without a box shows that it was released.
    EXPECT_TRUE(leitor.ComPortLeitor.Connected());
    leitor.ComPortLeitor.Close();
    EXPECT_EQ(rotulo.Caption(), "Leitor CodBar desativado");
    EXPECT_TRUE(dialogos.log().isEmpty());
}

// No row means no attempt to open, hence no error box and untouched default settings. A row naming
// a bad port is a different case and does give the box.
TEST_F(LeitorCodBarBanco, WithoutARowThePortStaysClosedSilentlyAndLeitorStillOpensIt)
{
    // A row of another workstation does not count
    exec(QStringLiteral("INSERT INTO kalvo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor) "
                        "VALUES (%1, 'OUTRA-ESTACAO', '%2')")
             .arg(empresa)
             .arg(pty.caminho()));
    LeitorCodBar leitor;
    leitor.AbreLeitorCodBar();
    EXPECT_FALSE(leitor.ComPortLeitor.Connected());
    EXPECT_TRUE(dialogos.log().isEmpty());
    EXPECT_EQ(leitor.ComPortLeitor.configuracao(), ConfiguracaoPadraoLeitor());

    // "&Leitor": the set-up dialog, then the port opens with what was chosen
    dialogos.answerModal([&](QDialog &w) {
        // The cast relies on B_LeitorClick showing this very dialog class, which the log at the
        // end confirms.
        static_cast<kv::serial::DialogoPortaSerial &>(w).cbPorta->setCurrentText(pty.caminho());
        return int(QDialog::Accepted);
    });
    leitor.B_LeitorClick();
    EXPECT_TRUE(leitor.ComPortLeitor.Connected());

    // A set-up that still fails is ignored silently
    dialogos.answerModal([](QDialog &w) {
        static_cast<kv::serial::DialogoPortaSerial &>(w).cbPorta->setCurrentText(QStringLiteral("/dev/kv-none"));
        return int(QDialog::Accepted);
    });
    // The port is still open from the first click. After the failed set-up it must be closed, not
    // left on the former device.
    leitor.B_LeitorClick();
    EXPECT_FALSE(leitor.ComPortLeitor.Connected());
    EXPECT_EQ(dialogos.log(), QStringList({"Modal: kv::serial::DialogoPortaSerial", "Modal: kv::serial::DialogoPortaSerial"}));
}

TEST_F(LeitorCodBarBanco, AMissingOrBusyPortGivesTheReadersErrorBox)
{
    const QString caixa = QStringLiteral("Error: ") + MensagemErroLeitor;
    parametro(QStringLiteral("/dev/kv-no-such-port"));
    LeitorCodBar ausente;
    ausente.AbreLeitorCodBar();
    EXPECT_FALSE(ausente.ComPortLeitor.Connected());
    EXPECT_EQ(dialogos.log(), QStringList{caixa});

    // Replaces the row, as a second one for the same station would leave the choice of port open.
    exec("DELETE FROM kalvo_pcp.parametro_balanca");
    parametro(pty.caminho());
    // Both readers take the same row. The first must stay alive and connected while the second
    // tries, since its hold on the device is what makes the port busy.
    LeitorCodBar primeiro, segundo;
    primeiro.AbreLeitorCodBar();
    segundo.AbreLeitorCodBar();
    EXPECT_TRUE(primeiro.ComPortLeitor.Connected());
    EXPECT_FALSE(segundo.ComPortLeitor.Connected());
    EXPECT_EQ(dialogos.log(), QStringList({caixa, caixa}));
}

// Without a line the scan is dropped silently. With a line whose bank is null, or is one with no
// field such as 104, it is dropped with the box. The callback runs in none of these cases.
TEST_F(LeitorCodBarBanco, AScanWithoutAKnownBankIsDiscardedWithTheBox)
{
    LeitorCodBar leitor;
    int colocados = 0;
    const auto coloca = [&](const QString &, const QString &) { ++colocados; };
    leitor.ColocaCodigo(nullptr, {}, QStringLiteral("123"), coloca);
    EXPECT_TRUE(dialogos.log().isEmpty());
    auto semBanco = linha(QStringLiteral("NULL"), QStringLiteral("31"));
    leitor.ColocaCodigo(semBanco.get(), {}, QStringLiteral("123"), coloca);
    auto caixa = linha(QStringLiteral("104"), QStringLiteral("31"));
    leitor.ColocaCodigo(caixa.get(), {}, QStringLiteral("123"), coloca);
    EXPECT_EQ(colocados, 0);
    EXPECT_EQ(dialogos.log(), QStringList(2, QStringLiteral("Error: ") + MensagemBancoLeitor));
}

} // namespace
