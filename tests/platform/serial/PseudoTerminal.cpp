/*
 * Opens a pseudo-terminal pair, writes test bytes into the master side and reads the line settings
 * through the slave side. Both descriptors stay open for the object's lifetime, so the settings
 * can still be read after a port has closed its own.
 */
#include "tests/platform/serial/PseudoTerminal.h"

#include <pty.h>
#include <unistd.h>

#include <stdexcept>

namespace kvtest {

PseudoTerminal::PseudoTerminal()
{
    char nome[256] = {};
    if (openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_caminho = QString::fromLocal8Bit(nome);
    // Raw on both sides, so CR LF reach the port as sent.
    termios t{};
    tcgetattr(m_escravo, &t);
    cfmakeraw(&t);
    tcsetattr(m_escravo, TCSANOW, &t);
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_escravo >= 0)
        close(m_escravo);
    if (m_mestre >= 0)
        close(m_mestre);
}

void PseudoTerminal::envia(const QByteArray &dados)
{
    qsizetype feito = 0;
    // write() may take only part of the data, so the loop goes on from the first unsent byte.
    while (feito < dados.size()) {
        const ssize_t n = write(m_mestre, dados.constData() + feito, size_t(dados.size() - feito));
        if (n <= 0)
            throw std::runtime_error("write to pty failed");
        feito += n;
    }
    tcdrain(m_mestre);
}

termios PseudoTerminal::atributos() const
{
    termios t{};
    tcgetattr(m_escravo, &t);
    return t;
}

} // namespace kvtest
