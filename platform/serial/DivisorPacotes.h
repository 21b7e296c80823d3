#pragma once

// Cuts the byte stream of a serial port into packets: a packet starts after the start string
// (anywhere, when it is empty) and ends before the stop string; neither is part of the packet.
// Bytes may arrive in any pieces: a packet split across reads, or several in one read.
//
// Only whole packets are delivered. A packet that never ends is dropped when the next one
// starts: at the next start string or, without one, once the line has been quiet for
// IntervaloLeitura (a reader sends each code in one burst). Quiet means nothing to read: bytes
// that wait in the line because the window was busy are read before anything is dropped, so a
// code read in two pieces across a busy moment stays whole. A packet that passes the size limit
// is dropped up to its stop string, so no tail of it is ever taken for a packet.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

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
    // Without a start string, an unended packet is dropped after this long a silence.
    int IntervaloLeitura = 500; // milliseconds

    // The most a packet may hold before it is taken for noise.
    static constexpr qsizetype LimitePacote = 64 * 1024;

    // Hands bytes in as the port would; emits one pacote per complete packet, in order.
    void alimenta(const QByteArray &dados);
    // Drops a packet begun but not ended (when the port is reopened).
    void limpa();

Q_SIGNALS:
    void pacote(const QString &texto);

private:
    // The line was quiet for IntervaloLeitura: what the port has not read yet is read first.
    void silencio();

    // The bytes of the open packet (after its start string), or, before a start string was
    // seen, a tail that may still become one.
    QByteArray m_buffer;
    // A start string has been seen and its packet is open.
    bool m_aberto = false;
    // The open packet passed the limit: what comes up to its stop is dropped.
    bool m_descartando = false;
    QTimer m_silencio;
    quint64 m_leituras = 0; // reads handed in, to tell whether the port had more
    PortaSerial *m_porta = nullptr;
    QMetaObject::Connection m_ligacao;
};

} // namespace kv::serial
