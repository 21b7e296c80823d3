#pragma once

// A serial port as the windows configure it: the settings are kept while the port is closed and
// applied as it opens, so a window can set them in any order and open once. The port delivers
// what it reads on the thread that owns it (the user-interface thread), through Qt's event loop.

#include <QObject>
#include <QSerialPort>
#include <QString>

namespace kv::serial {

struct ConfiguracaoPorta
{
    QString porta;
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
    // The DTR line's state once the port is open (it can only be set on an open port).
    bool dtr = false;

    friend bool operator==(const ConfiguracaoPorta &, const ConfiguracaoPorta &) = default;
};

class PortaSerial : public QObject
{
    Q_OBJECT

public:
    explicit PortaSerial(QObject *parent = nullptr);
    ~PortaSerial() override;

    ConfiguracaoPorta &configuracao() { return m_config; }
    const ConfiguracaoPorta &configuracao() const { return m_config; }
    void setConfiguracao(const ConfiguracaoPorta &config) { m_config = config; }

    // Opens the port with the current settings, then sets DTR. Throws kv::Error with the
    // system's reason when the port is missing, busy or refuses a setting; the port stays closed.
    void Open();
    void Close();
    bool Connected() const;
    // Reads at once what the line holds that the event loop has not delivered yet (the window was
    // busy); dadosRecebidos comes before this returns.
    void leAgora();

Q_SIGNALS:
    // The port opened (true) or closed (false).
    void conexaoAlterada(bool conectada);
    void dadosRecebidos(const QByteArray &dados);

private:
    void leDados();
    void erro(QSerialPort::SerialPortError erro);

    QSerialPort m_porta;
    ConfiguracaoPorta m_config;
};

} // namespace kv::serial
