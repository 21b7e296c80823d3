#include "platform/serial/DivisorPacotes.h"

#include "platform/serial/PortaSerial.h"

namespace kv::serial {

namespace {

// A reader that never sends its stop string must not grow the buffer without bound.
constexpr qsizetype LimiteBuffer = 64 * 1024;

} // namespace

DivisorPacotes::DivisorPacotes(QObject *parent)
    : QObject(parent)
{
}

void DivisorPacotes::setPorta(PortaSerial *porta)
{
    QObject::disconnect(m_ligacao);
    m_buffer.clear();
    if (porta)
        m_ligacao = connect(porta, &PortaSerial::dadosRecebidos, this, &DivisorPacotes::alimenta);
}

void DivisorPacotes::alimenta(const QByteArray &dados)
{
    m_buffer += dados;
    for (;;) {
        qsizetype inicio = 0;
        if (!StartString.isEmpty()) {
            const qsizetype achado = m_buffer.indexOf(StartString);
            if (achado < 0) {
                // Keep only a tail that may still become the start string.
                m_buffer = m_buffer.right(StartString.size() - 1);
                return;
            }
            inicio = achado + StartString.size();
        }
        if (StopString.isEmpty()) {
            // Without a stop string every read is a packet of its own.
            const QByteArray corpo = m_buffer.mid(inicio);
            m_buffer.clear();
            if (!corpo.isEmpty())
                Q_EMIT pacote(QString::fromLatin1(corpo));
            return;
        }
        const qsizetype fim = m_buffer.indexOf(StopString, inicio);
        if (fim < 0) {
            if (m_buffer.size() > LimiteBuffer)
                m_buffer.clear();
            return;
        }
        const QByteArray corpo = m_buffer.mid(inicio, fim - inicio);
        m_buffer.remove(0, fim + StopString.size());
        Q_EMIT pacote(QString::fromLatin1(corpo));
    }
}

} // namespace kv::serial
