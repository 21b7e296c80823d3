#pragma once

// Cuts the byte stream of a serial port into packets: a packet starts after the start string
// (anywhere, when it is empty) and ends before the stop string; neither is part of the packet.
// Bytes may arrive in any pieces: a packet split across reads, or several in one read.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kv::serial {

class PortaSerial;

class DivisorPacotes : public QObject
{
    Q_OBJECT

public:
    explicit DivisorPacotes(QObject *parent = nullptr);

    // Reads from the port from now on; nullptr detaches.
    void setPorta(PortaSerial *porta);

    QByteArray StartString;
    QByteArray StopString;

    // Hands bytes in as the port would; emits one pacote per complete packet, in order.
    void alimenta(const QByteArray &dados);
    // Drops a packet begun but not ended (when the port is reopened).
    void limpa() { m_buffer.clear(); }

Q_SIGNALS:
    void pacote(const QString &texto);

private:
    QByteArray m_buffer;
    QMetaObject::Connection m_ligacao;
};

} // namespace kv::serial
