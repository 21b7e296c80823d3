#pragma once

// A pseudo-terminal pair standing in for a reader on a serial line: the port under test opens
// the slave side by its path; the test writes what the reader would send into the master side.

#include <QByteArray>
#include <QString>

#include <termios.h>

namespace kvtest {

class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The slave's device path, e.g. /dev/pts/7.
    QString caminho() const { return m_caminho; }
    // Writes bytes as the reader sends them.
    void envia(const QByteArray &dados);
    // The line settings the other side left on the terminal.
    termios atributos() const;

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_caminho;
};

} // namespace kvtest
