// The serial port over a pseudo-terminal pair: settings reach the line as the port opens,
// packets are cut at the stop string however the bytes arrive, the lamps follow the
// connection, and a missing or busy port is an error that leaves the port closed.

#include "platform/core/Errors.h"
#include "platform/serial/ComLed.h"
#include "platform/serial/DialogoPortaSerial.h"
#include "platform/serial/DivisorPacotes.h"
#include "platform/serial/PortaSerial.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/platform/serial/PseudoTerminal.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

using kv::serial::ConfiguracaoPorta;
using kv::serial::DivisorPacotes;
using kv::serial::PortaSerial;

namespace {

class PortaSerialPty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        porta.configuracao().porta = pty.caminho();
        divisor.StopString = "\r\n";
        divisor.setPorta(&porta);
        QObject::connect(&divisor, &DivisorPacotes::pacote, [this](const QString &p) { pacotes << p; });
    }

    // Sends in small writes, letting the port read between them: a pseudo-terminal holds only
    // a few kilobytes that nobody has read.
    void enviaAosPoucos(const QByteArray &dados)
    {
        for (qsizetype i = 0; i < dados.size(); i += 1024) {
            pty.envia(dados.mid(i, 1024));
            QTest::qWait(2);
        }
    }

    // Waits until `n` packets have arrived.
    bool espera(int n) { return QTest::qWaitFor([&] { return pacotes.size() >= n; }, 3000); }

    kvtest::PseudoTerminal pty;
    PortaSerial porta;
    DivisorPacotes divisor;
    QStringList pacotes;
};

TEST_F(PortaSerialPty, PacketsAreCutAtTheStopStringHoweverTheBytesArrive)
{
    porta.Open();
    ASSERT_TRUE(porta.Connected());

    // One packet in two writes, the second write after the first has been read
    pty.envia("23791234567890");
    QTest::qWait(100);
    EXPECT_TRUE(pacotes.isEmpty());
    pty.envia("12345\r\n");
    ASSERT_TRUE(espera(1));
    EXPECT_EQ(pacotes, QStringList{"2379123456789012345"});

    // Two packets back to back in one write; the stop string is not part of either
    pacotes.clear();
    pty.envia("AAA\r\nBBB\r\n");
    ASSERT_TRUE(espera(2));
    EXPECT_EQ(pacotes, QStringList({"AAA", "BBB"}));
}

TEST_F(PortaSerialPty, SettingsMadeBeforeOpeningReachTheLine)
{
    ConfiguracaoPorta &c = porta.configuracao();
    c.baudRate = 19200;
    c.dataBits = QSerialPort::Data7;
    c.parity = QSerialPort::OddParity;
    c.stopBits = QSerialPort::TwoStop;
    c.flowControl = QSerialPort::HardwareControl;
    porta.Open();
    const termios t = pty.atributos();
    EXPECT_EQ(cfgetispeed(&t), speed_t(B19200));
    // A pseudo-terminal always keeps 8 data bits without parity; the odd flag still shows that
    // the parity was set
    EXPECT_TRUE(t.c_cflag & PARODD);
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
}

TEST_F(PortaSerialPty, AMissingOrBusyPortIsAnErrorAndStaysClosed)
{
    PortaSerial ausente;
    ausente.configuracao().porta = QStringLiteral("/dev/kv-no-such-port");
    EXPECT_THROW(ausente.Open(), kv::Error);
    EXPECT_FALSE(ausente.Connected());

    porta.Open();
    PortaSerial segunda;
    segunda.configuracao().porta = pty.caminho();
    EXPECT_THROW(segunda.Open(), kv::Error);
    EXPECT_FALSE(segunda.Connected());
    EXPECT_TRUE(porta.Connected());
}

TEST_F(PortaSerialPty, LampsFollowTheConnection)
{
    QWidget pagina;
    kv::serial::ComLed led(&pagina, QStringLiteral("ComLed1"));
    QList<bool> mudancas;
    led.OnChangeLed = [&](bool acesa) { mudancas << acesa; };
    led.setPorta(&porta);
    EXPECT_FALSE(led.Acesa());
    porta.Open();
    EXPECT_TRUE(led.Acesa());
    porta.Close();
    EXPECT_FALSE(led.Acesa());
    EXPECT_EQ(mudancas, QList<bool>({true, false}));

    // A lamp bound to a port already open starts lit, with no change reported
    porta.Open();
    kv::serial::ComLed outro(&pagina, QStringLiteral("ComLed2"));
    bool chamado = false;
    outro.OnChangeLed = [&](bool) { chamado = true; };
    outro.setPorta(&porta);
    EXPECT_TRUE(outro.Acesa());
    EXPECT_FALSE(chamado);
}

// A packet that never ends is noise: it is dropped, never glued to the code that follows nor
// delivered in pieces.
TEST_F(PortaSerialPty, AnUnendedPacketIsDroppedWhenTheNextReadingStarts)
{
    porta.Open();
    ASSERT_TRUE(porta.Connected());

    // Without a start string: noise, then, after the line was quiet, a scan
    pty.envia(QByteArray(1000, 'x'));
    QTest::qWait(int(divisor.IntervaloLeitura) + 200);
    pty.envia("23790000000000012345\r\n");
    ASSERT_TRUE(espera(1));
    EXPECT_EQ(pacotes, QStringList{"23790000000000012345"});

    // With a start string: a second start ends the first packet unfinished
    pacotes.clear();
    divisor.StartString = "\x02";
    pty.envia("\x02" + QByteArray(1000, 'y') + "\x02" "4567\r\n");
    ASSERT_TRUE(espera(1));
    EXPECT_EQ(pacotes, QStringList{"4567"});
}

// The window was busy (a save, a query) while a code came in: its first piece was read before,
// the rest waits in the line. The pause was the window's, not the line's: the code is whole.
TEST_F(PortaSerialPty, ACodeReadAcrossABusyMomentIsDeliveredWhole)
{
    porta.Open();
    ASSERT_TRUE(porta.Connected());
    pty.envia("2379000000");
    QTest::qWait(50);
    pty.envia("0000012345\r\n");
    QThread::msleep(int(divisor.IntervaloLeitura) + 200);

    ASSERT_TRUE(espera(1));
    QTest::qWait(50);
    EXPECT_EQ(pacotes, QStringList{"23790000000000012345"});
}

TEST_F(PortaSerialPty, APacketPastTheLimitIsDroppedUpToItsEnd)
{
    porta.Open();
    ASSERT_TRUE(porta.Connected());
    // More than the limit without a stop, in several writes, then its end and a good scan
    enviaAosPoucos(QByteArray(DivisorPacotes::LimitePacote + 4096, 'z'));
    pty.envia("cauda\r");
    QTest::qWait(20);
    pty.envia("\n1234\r\n");
    ASSERT_TRUE(espera(1));
    QTest::qWait(100);
    EXPECT_EQ(pacotes, QStringList{"1234"});

    // A packet of exactly the limit still counts
    pacotes.clear();
    enviaAosPoucos(QByteArray(DivisorPacotes::LimitePacote, '7') + "\r\n");
    ASSERT_TRUE(espera(1));
    EXPECT_EQ(pacotes.first().size(), DivisorPacotes::LimitePacote);
}

TEST(DivisorPacotes, AStartStringDropsWhatComesBeforeIt)
{
    DivisorPacotes d;
    d.StartString = "\x02";
    d.StopString = "\r\n";
    QStringList pacotes;
    QObject::connect(&d, &DivisorPacotes::pacote, [&](const QString &p) { pacotes << p; });
    d.alimenta("lixo\x02" "123\r");
    d.alimenta("\nlixo\r\n\x02" "456\r\n");
    EXPECT_EQ(pacotes, QStringList({"123", "456"}));
}

TEST(DialogoPortaSerial, ConfirmedSettingsReplaceTheOldOnesCancelledOnesDoNot)
{
    kv::ui::testing::TestDialogs dialogos;
    ConfiguracaoPorta c;
    c.porta = QStringLiteral("COM2");
    dialogos.answerModal([](QDialog &w) {
        auto &d = static_cast<kv::serial::DialogoPortaSerial &>(w);
        d.cbPorta->setCurrentText(QStringLiteral("ttyUSB0"));
        d.cbVelocidade->setCurrentText(QStringLiteral("4800"));
        d.cbParidade->setCurrentIndex(d.cbParidade->findText(QStringLiteral("Par")));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(kv::serial::ConfiguraPortaSerial(c));
    EXPECT_EQ(c.porta, "ttyUSB0");
    EXPECT_EQ(c.baudRate, 4800);
    EXPECT_EQ(c.parity, QSerialPort::EvenParity);
    EXPECT_EQ(c.dataBits, QSerialPort::Data8);

    const ConfiguracaoPorta antes = c;
    dialogos.answerModal([](QDialog &w) {
        static_cast<kv::serial::DialogoPortaSerial &>(w).cbVelocidade->setCurrentText(QStringLiteral("2400"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(kv::serial::ConfiguraPortaSerial(c));
    EXPECT_EQ(c, antes);
}

} // namespace
