#pragma once

// The serial bar-code reader of the payment-modality window: the port settings stored per
// company and workstation, the opening and manual set-up of the port, the lamps' labels and
// the entry field a scanned code goes to.

#include "platform/db/Query.h"
#include "platform/serial/DivisorPacotes.h"
#include "platform/serial/PortaSerial.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace kv::db {
class DataSet;
}
namespace kv::serial {
class ComLed;
}
namespace kv::ui {
class Control;
}

// One stored row of kalvo_pcp.parametro_balanca, as read (nulls stay null).
struct ParametrosLeitor
{
    QVariant porta;
    QVariant bitsSegundos;
    QVariant bitsDados;
    QVariant bitsParada;
    QVariant paridade;
    QVariant controleFluxo;
};

// The stored values as port settings; nullopt where the value keeps the current setting.
std::optional<qint32> VelocidadeLeitor(const QVariant &bitsSegundos);
std::optional<QSerialPort::DataBits> BitsDadosLeitor(const QVariant &bitsDados);
QSerialPort::StopBits BitsParadaLeitor(const QVariant &bitsParada);
QSerialPort::Parity ParidadeLeitor(const QVariant &paridade);
std::optional<QSerialPort::FlowControl> ControleFluxoLeitor(const QVariant &controleFluxo);
// Port name, speed, data bits, stop bits, parity and flow control, in this order, onto the
// current settings.
void AplicaParametrosLeitor(kv::serial::ConfiguracaoPorta &config, const ParametrosLeitor &p);
// The settings the window starts with: COM2, 9600 baud, 8 data bits, no parity, 1 stop bit,
// RTS/CTS handshake, DTR off.
kv::serial::ConfiguracaoPorta ConfiguracaoPadraoLeitor();

// The entry field that takes a scanned code on a line of `banco` with `modalidade`
// (`leiaute`: the Bradesco payment-file layout); empty for a bank without one.
QString CampoCodBarLeitor(int banco, const QString &modalidade, const QString &leiaute);

// A lamp of the window, the sub-page it sits on and the label beside it.
struct LampadaLeitor
{
    const char *lampada;
    const char *pagina;
    const char *rotulo;
    const char *legendaInicial;
};
const std::vector<LampadaLeitor> &LampadasLeitor();
// The label's text after a change of its lamp.
QString TextoLampadaLeitor(bool acesa);

inline const QString MensagemErroLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\n"
    "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!");
inline const QString MensagemBancoLeitor =
    QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!");

class LeitorCodBar : public QObject
{
    Q_OBJECT

public:
    explicit LeitorCodBar(QObject *parent = nullptr);

    kv::serial::PortaSerial ComPortLeitor;
    kv::serial::DivisorPacotes ComDataPacketLeitor;
    kv::db::Query Q_ParametroPerifericos;

    // Closes the port, reads the workstation's row for the current company and, when there is
    // one, applies it and opens the port. Any failure shows the reader's error box and leaves
    // the port closed; the window goes on without a reader.
    void AbreLeitorCodBar();
    // The "&Leitor" button: the port's set-up dialog, then the port opened; failures are
    // ignored. The settings last until the next AbreLeitorCodBar.
    void B_LeitorClick(QWidget *parent = nullptr);

    // Binds a lamp to the port and keeps its label's caption in step with it.
    void ligaLampada(kv::serial::ComLed &lampada, kv::ui::Control &rotulo);

    // The packet event: the trimmed code, placed by the line's bank and modality through
    // `coloca(campo, codigo)`. Nothing happens without a line; a line without a bank that
    // takes codes gets the error box and the code is discarded.
    void ColocaCodigo(const kv::db::DataSet *linha, const QString &leiaute, const QString &pacote,
                      const std::function<void(const QString &campo, const QString &codigo)> &coloca) const;

Q_SIGNALS:
    // A packet as the reader sent it (stop string removed, blanks kept).
    void pacote(const QString &texto);
};
