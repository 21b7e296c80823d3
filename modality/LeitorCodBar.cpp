/*
 * Runs a serial bar-code reader and sends what it reads to the right edit of the payment window.
 * The port starts with a default set-up, which the station's database row or the user's dialog
 * then changes before the port is opened. A splitter cuts the incoming bytes into packets, and
 * each one is passed on as this object's own signal. For a packet, the line's bank and modality
 * and the window's layout choose the name of the target edit, and a callback given by the caller
 * does the writing. The lamps on the pages follow the same port.
 */
#include "modality/LeitorCodBar.h"

#include "platform/db/DataSet.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/serial/ComLed.h"
#include "platform/serial/DialogoPortaSerial.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"

#include <cmath>

namespace {

// A stored number, or nullopt for null and for text that is not one.
std::optional<double> numero(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    // Takes a decimal comma as well as a point, so "1,5" reads as 1.5, which the stop-bit choice
    // relies on. Empty text fails the conversion and gives nullopt.
    const double n = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Accepts only the listed speeds, compared exactly: "9600" gives 9600, while 115200 or null gives
// nullopt, which makes AplicaParametrosLeitor keep the speed already set.
std::optional<qint32> VelocidadeLeitor(const QVariant &bitsSegundos)
{
    const auto n = numero(bitsSegundos);
    if (!n)
        return std::nullopt;
    for (qint32 v : {2400, 4800, 9600, 14400, 19200, 38400}) {
        if (*n == v)
            return v;
    }
    return std::nullopt;
}

// Only whole values from 5 to 8 match; 7.5, 9 or null gives nullopt and the data bits already set
// stay.
std::optional<QSerialPort::DataBits> BitsDadosLeitor(const QVariant &bitsDados)
{
    const auto n = numero(bitsDados);
    if (!n)
        return std::nullopt;
    if (*n == 5)
        return QSerialPort::Data5;
    if (*n == 6)
        return QSerialPort::Data6;
    if (*n == 7)
        return QSerialPort::Data7;
    if (*n == 8)
        return QSerialPort::Data8;
    return std::nullopt;
}

// Has no "unknown" result, unlike the speed and data bits: whatever is not 1 or 1.5, null
// included, becomes two stop bits and replaces the port's setting.
QSerialPort::StopBits BitsParadaLeitor(const QVariant &bitsParada)
{
    const auto n = numero(bitsParada);
    if (n && *n == 1)
        return QSerialPort::OneStop;
    if (n && *n == 1.5)
        return QSerialPort::OneAndHalfStop;
    return QSerialPort::TwoStop;
}

// The stored word must match exactly, accent and capital included. Any other text, and null as
// empty text, falls through to space parity.
QSerialPort::Parity ParidadeLeitor(const QVariant &paridade)
{
    const QString p = texto(paridade);
    if (p == u"Nenhum")
        return QSerialPort::NoParity;
    if (p == u"Par")
        return QSerialPort::EvenParity;
    if (p == u"Ímpar")
        return QSerialPort::OddParity;
    if (p == u"Marca")
        return QSerialPort::MarkParity;
    return QSerialPort::SpaceParity;
}

// Null becomes empty text, which matches none of the words, so the flow control already set is
// kept.
std::optional<QSerialPort::FlowControl> ControleFluxoLeitor(const QVariant &controleFluxo)
{
    const QString f = texto(controleFluxo);
    if (f == u"Nenhum")
        return QSerialPort::NoFlowControl;
    if (f == u"Hardware")
        return QSerialPort::HardwareControl;
    if (f == u"Software")
        return QSerialPort::SoftwareControl;
    return std::nullopt;
}

// Lays the stored values over a configuration that is already filled. Speed, data bits and flow
// control change only when the stored value is recognised: a stored speed of 115200 over 9600
// leaves 9600. Port name, stop bits and parity are overwritten every time, so a null port name
// empties the one held.
void AplicaParametrosLeitor(kv::serial::ConfiguracaoPorta &config, const ParametrosLeitor &p)
{
    config.porta = texto(p.porta);
    if (const auto v = VelocidadeLeitor(p.bitsSegundos))
        config.baudRate = *v;
    if (const auto d = BitsDadosLeitor(p.bitsDados))
        config.dataBits = *d;
    config.stopBits = BitsParadaLeitor(p.bitsParada);
    config.parity = ParidadeLeitor(p.paridade);
    if (const auto f = ControleFluxoLeitor(p.controleFluxo))
        config.flowControl = *f;
}

// The starting set-up given to the port in the constructor. Its speed, data bits and flow control
// remain in force for as long as neither the station's row nor the dialog supplies others.
kv::serial::ConfiguracaoPorta ConfiguracaoPadraoLeitor()
{
    kv::serial::ConfiguracaoPorta c;
    c.porta = QStringLiteral("COM2");
    c.baudRate = 9600;
    c.dataBits = QSerialPort::Data8;
    c.parity = QSerialPort::NoParity;
    c.stopBits = QSerialPort::OneStop;
    c.flowControl = QSerialPort::HardwareControl;
    c.dtr = false;
    return c;
}

// Returns the name of the edit, not the edit itself, so the choice needs no window. An empty
// result means the bank has no edit for the reader, and ColocaCodigo answers it with an error box.
QString CampoCodBarLeitor(int banco, const QString &modalidade, const QString &leiaute)
{
    // Modality 11 selects the separate collection edit, but only at banks 33, 41, 637 and 756 and
    // at 237 under CNAB 240; the other banks use one edit for every modality.
    const bool contas = modalidade == u"11";
    const char *campo = nullptr;
    switch (banco) {
    case 1:
        campo = "edtCodBarBB";
        break;
    case 33:
        campo = contas ? "edtCodBarraSantanderCtaTriComCodigoBarra" : "edtCodBarSantander";
        break;
    case 41:
        campo = contas ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "edtBanrisulCodBarraTT";
        break;
    case 237:
        // Bank 237 is the only one where the layout counts: under any layout but "CNAB 240",
        // modality 11 makes no difference.
        if (leiaute == u"CNAB 240")
            campo = contas ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
        else
            campo = "ed_Codigo_Barra";
        break;
    case 341:
        campo = "edtCodBarItau";
        break;
    case 356:
        campo = "edtCodBarReal";
        break;
    case 399:
        campo = "edtCodBarHSBC";
        break;
    case 409:
        campo = "edtCodBarUnb";
        break;
    case 422:
        campo = "edtSafraCodBarraTT";
        break;
    case 637:
        campo = contas ? "EdtCodBarraSofisaCtaTriComCodigoBarra" : "edtSofisaCodBarraTT";
        break;
    case 745:
        campo = "edtCodBarCtb";
        break;
    case 756:
        campo = contas ? "EdtCodBarraSicoobCtaTriComCodigoBarra" : "EdtCodBarraSicoob";
        break;
    default:
        break;
    }
    return campo ? QLatin1String(campo) : QString();
}

// Built once, on the first call, so callers may keep the returned reference.
const std::vector<LampadaLeitor> &LampadasLeitor()
{
    static const std::vector<LampadaLeitor> lampadas = {
        {"ComLed1", "TabSheet_terceiro", "lblCodBarBrd", "Leitor CodBar desativado"},
        {"ComLed2", "TabSheet2", "lblCodBarHSBC", "Leitor CodBar"},
        {"ComLed3", "TabDupBancariaBB", "lblCodBarBrasil", "Leitor CodBar"},
        {"ComLed4", "TabDupBancariaReal", "lblCodBarraReal", "Leitor CodBar"},
        {"ComLed5", "TabDupBancariaUnb", "lblCodBarraUnb", "Leitor CodBar"},
        {"ComLed6", "TabDupBancariaCtb", "lblCodBarraCtb", "Leitor CodBar"},
        {"ComLed7", "TabDupBancariaItau", "lblCodBarraItau", "Leitor CodBar"},
        {"ComLed8", "TabDupBancariaSantander", "lblCodBarraSantander", "Leitor CodBar"},
        {"ComLed11", "TabContasTributosComCodigoBarrasSantander", "Label269", "Leitor CodBar"},
        {"ComLed9", "TabDupBancariaBradesco", "Label235", "Leitor CodBar"},
        {"ComLed10", "TabContasTributosComCodigoBarras", "Label263", "Leitor CodBar"},
        {"ComLedSicoob", "TbSDupBancariaSicoob", "LblCodBarSicoob", "Leitor CodBar"},
        {"ComLedCtoSicoob", "TbSContasTributosComCodigoBarrasSicoob", "LblCodBarCtoSicoob", "Leitor CodBar"},
        {"ComLed12", "tabSofisaTT", "lblSofisaLeitorCodBarraDesativado", "Leitor CodBar"},
        {"ComLed13", "tabBanrisulTT", "lblBanrisulLeitorCodBarraDesativado", "Leitor CodBar"},
        {"ComLed14", "tabSafraTitulo", "lblSafraLeitorCodBarraDesativado", "Leitor CodBar"},
    };
    return lampadas;
}

QString TextoLampadaLeitor(bool acesa)
{
    return acesa ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
}

// Wires port, splitter and signal together once and only writes the query's text. The parameters
// are bound and the port is opened later, in AbreLeitorCodBar.
LeitorCodBar::LeitorCodBar(QObject *parent)
    : QObject(parent)
    , Q_ParametroPerifericos(QStringLiteral("Data_Base"))
{
    ComPortLeitor.setConfiguracao(ConfiguracaoPadraoLeitor());
    ComDataPacketLeitor.setPorta(&ComPortLeitor);
    connect(&ComDataPacketLeitor, &kv::serial::DivisorPacotes::pacote, this, &LeitorCodBar::pacote);
    Q_ParametroPerifericos.SQL().Add(QStringLiteral("/*PRG #6018 */"));
    Q_ParametroPerifericos.SQL().Add(QStringLiteral("SELECT *"));
    Q_ParametroPerifericos.SQL().Add(QStringLiteral("  FROM kalvo_pcp.parametro_balanca"));
    Q_ParametroPerifericos.SQL().Add(QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"));
    Q_ParametroPerifericos.SQL().Add(QStringLiteral("   AND estacao = :estacao"));
}

// May be called again at any time: it closes port and query first and reads the station's row
// afresh.
void LeitorCodBar::AbreLeitorCodBar()
{
    try {
        ComPortLeitor.Close();
        Q_ParametroPerifericos.Close();
        Q_ParametroPerifericos.ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(EmpresaAtual());
        Q_ParametroPerifericos.ParamByName(QStringLiteral("estacao")).setAsString(NomeEstacao().toUpper());
        Q_ParametroPerifericos.Open();
        // Without a row for this company and station the port stays closed, as it was closed
        // above, and no message appears.
        if (Q_ParametroPerifericos.IsEmpty())
            return;
        const auto valor = [&](const char *coluna) {
            return Q_ParametroPerifericos.FieldByName(QLatin1String(coluna)).Value();
        };
        // Starts from what the port holds now, not from the defaults, so a value the row does not
        // supply keeps what an earlier call or the dialog left.
        kv::serial::ConfiguracaoPorta config = ComPortLeitor.configuracao();
        AplicaParametrosLeitor(config, {valor("porta_leitor"), valor("bits_segundos_leitor"),
                                        valor("bits_dados_leitor"), valor("bits_parada_leitor"),
                                        valor("paridade_leitor"), valor("controle_fluxo_leitor")});
        ComPortLeitor.setConfiguracao(config);
        ComDataPacketLeitor.StartString.clear();
        // A packet ends at carriage return plus line feed. The splitter is set before the port
        // opens, so the first bytes to arrive are already cut by this rule.
        ComDataPacketLeitor.StopString = QByteArrayLiteral("\r\n");
        ComDataPacketLeitor.limpa();
        ComPortLeitor.Open();
    } catch (const kv::EAbort &) {
        // Caught ahead of the general handler so that an abort travels on to the caller without
        // the reader's error box.
        throw;
    } catch (const std::exception &) {
        // Database and port failures alike end here with the same message, and the window carries
        // on without the reader.
        kv::ui::Dialogs::error(MensagemErroLeitor);
    }
}

void LeitorCodBar::B_LeitorClick(QWidget *parent)
{
    try {
        ComPortLeitor.Close();
        kv::serial::ConfiguracaoPorta config = ComPortLeitor.configuracao();
        // The dialog edits a copy, so a cancelled one leaves the port's configuration untouched.
        // The port is reopened in both cases because it was closed above.
        if (kv::serial::ConfiguraPortaSerial(config, parent))
            ComPortLeitor.setConfiguracao(config);
        ComPortLeitor.Open();
    } catch (const std::exception &) {
        // The set-up is the user's own try: a port that still will not open shows its dark lamp.
    }
}

void LeitorCodBar::ligaLampada(kv::serial::ComLed &lampada, kv::ui::Control &rotulo)
{
    lampada.setPorta(&ComPortLeitor);
    kv::ui::Control *alvo = &rotulo;
    // The handler keeps a bare pointer to the label, so the label must live as long as the lamp
    // can still call it.
    lampada.OnChangeLed = [alvo](bool acesa) { alvo->SetCaption(TextoLampadaLeitor(acesa)); };
}

void LeitorCodBar::ColocaCodigo(const kv::db::DataSet *linha, const QString &leiaute, const QString &pacote,
                                const std::function<void(const QString &, const QString &)> &coloca) const
{
    const QString codigo = pacote.trimmed();
    // With no line there is nowhere to put the code, and the packet is dropped without a message.
    if (!linha)
        return;
    const kv::db::Field *banco = linha->FindField(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const kv::db::Field *modalidade = linha->FindField(QStringLiteral("MODALIDADE_PAGAMENTO"));
    // A missing or null bank counts as 0, which no case of CampoCodBarLeitor lists, so it ends in
    // the error box below.
    const int codigoBanco = banco && !banco->IsNull() ? int(banco->AsInteger()) : 0;
    const QString campo = CampoCodBarLeitor(codigoBanco, modalidade ? modalidade->AsString() : QString(), leiaute);
    if (campo.isEmpty()) {
        kv::ui::Dialogs::error(MensagemBancoLeitor);
        return;
    }
    // Only the edit's name and the trimmed code are handed over; finding the edit and filling it
    // is the callback's part.
    coloca(campo, codigo);
}
