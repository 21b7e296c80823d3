#include "platform/serial/PortaSerial.h"

#include "platform/core/Errors.h"

namespace kv::serial {

PortaSerial::PortaSerial(QObject *parent)
    : QObject(parent)
{
    connect(&m_porta, &QSerialPort::readyRead, this, &PortaSerial::leDados);
    connect(&m_porta, &QSerialPort::errorOccurred, this, &PortaSerial::erro);
}

PortaSerial::~PortaSerial()
{
    // Closing here, not in QSerialPort's own destructor, keeps the signal from reaching a
    // half-destroyed listener.
    m_porta.blockSignals(true);
    m_porta.close();
}

void PortaSerial::Open()
{
    if (m_porta.isOpen())
        return;
    m_porta.setPortName(m_config.porta.trimmed());
    m_porta.setBaudRate(m_config.baudRate);
    m_porta.setDataBits(m_config.dataBits);
    m_porta.setParity(m_config.parity);
    m_porta.setStopBits(m_config.stopBits);
    m_porta.setFlowControl(m_config.flowControl);
    if (!m_porta.open(QIODevice::ReadWrite)) {
        const QString motivo = m_porta.errorString();
        m_porta.clearError();
        throw kv::Error(QStringLiteral("%1: %2").arg(m_config.porta, motivo));
    }
    // Some drivers refuse DTR; the reader works without it, so a refusal is not an opening error.
    m_porta.setDataTerminalReady(m_config.dtr);
    Q_EMIT conexaoAlterada(true);
}

void PortaSerial::Close()
{
    if (!m_porta.isOpen())
        return;
    m_porta.close();
    Q_EMIT conexaoAlterada(false);
}

bool PortaSerial::Connected() const
{
    return m_porta.isOpen();
}

void PortaSerial::leAgora()
{
    if (m_porta.isOpen())
        m_porta.waitForReadyRead(0);
}

void PortaSerial::leDados()
{
    const QByteArray dados = m_porta.readAll();
    if (!dados.isEmpty())
        Q_EMIT dadosRecebidos(dados);
}

void PortaSerial::erro(QSerialPort::SerialPortError erro)
{
    // A device that disappears while open (a USB adapter pulled out) closes the port, so the
    // lamps go off instead of showing a reader that no longer answers.
    if (erro == QSerialPort::ResourceError && m_porta.isOpen())
        Close();
}

} // namespace kv::serial
