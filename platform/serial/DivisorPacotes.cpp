#include "platform/serial/DivisorPacotes.h"

#include "platform/serial/PortaSerial.h"

#include <QScopeGuard>

#include <algorithm>

namespace kv::serial {

DivisorPacotes::DivisorPacotes(QObject *parent)
    : QObject(parent)
{
    m_silencio.setSingleShot(true);
    connect(&m_silencio, &QTimer::timeout, this, &DivisorPacotes::silencio);
}

void DivisorPacotes::setPorta(PortaSerial *porta)
{
    QObject::disconnect(m_ligacao);
    limpa();
    m_porta = porta;
    if (porta)
        m_ligacao = connect(porta, &PortaSerial::dadosRecebidos, this, &DivisorPacotes::alimenta);
}

void DivisorPacotes::limpa()
{
    m_buffer.clear();
    m_aberto = false;
    m_descartando = false;
    m_silencio.stop();
}

void DivisorPacotes::silencio()
{
    const quint64 antes = m_leituras;
    if (m_porta)
        m_porta->leAgora();
    // Nothing more came: what is left open was noise or a code cut short, and no part of the
    // next reading.
    if (m_leituras == antes)
        limpa();
}

void DivisorPacotes::alimenta(const QByteArray &dados)
{
    const bool comInicio = !StartString.isEmpty();
    ++m_leituras;
    m_buffer += dados;
    // Without a start string only a silence tells where a packet begins: what is left open when
    // the line falls quiet goes before the next reading.
    const auto vigia = qScopeGuard([&] {
        if (!comInicio && !m_buffer.isEmpty())
            m_silencio.start(IntervaloLeitura);
        else
            m_silencio.stop();
    });

    for (;;) {
        if (comInicio && !m_aberto) {
            const qsizetype inicio = m_buffer.indexOf(StartString);
            if (inicio < 0) {
                // Keep only a tail that may still become the start string.
                m_buffer = m_buffer.right(StartString.size() - 1);
                return;
            }
            m_buffer.remove(0, inicio + StartString.size());
            m_aberto = true;
            m_descartando = false;
        }
        if (StopString.isEmpty()) {
            // Without a stop string every read is a packet of its own.
            const QByteArray corpo = std::exchange(m_buffer, QByteArray());
            m_aberto = false;
            if (!corpo.isEmpty())
                Q_EMIT pacote(QString::fromLatin1(corpo));
            return;
        }
        const qsizetype fim = m_buffer.indexOf(StopString);
        const qsizetype proximoInicio = comInicio ? m_buffer.indexOf(StartString) : -1;
        if (proximoInicio >= 0 && (fim < 0 || proximoInicio < fim)) {
            // Another packet starts before this one ended: this one is dropped.
            m_buffer.remove(0, proximoInicio + StartString.size());
            m_descartando = false;
            continue;
        }
        if (fim < 0) {
            if (m_descartando || m_buffer.size() > LimitePacote) {
                // Too long for a packet: drop it, keeping only what may still hold the stop or
                // the next start string cut between two reads.
                m_descartando = true;
                const qsizetype guarda = std::max(StopString.size(), StartString.size()) - 1;
                m_buffer = m_buffer.right(guarda);
            }
            return;
        }
        const QByteArray corpo = m_buffer.left(fim);
        m_buffer.remove(0, fim + StopString.size());
        m_aberto = false;
        const bool descartado = std::exchange(m_descartando, false);
        if (!descartado && corpo.size() <= LimitePacote)
            Q_EMIT pacote(QString::fromLatin1(corpo));
    }
}

} // namespace kv::serial
