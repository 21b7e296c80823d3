/*
 * Paints a small square bright or dark green to match a serial port's connection: setPorta copies
 * the present state, and later changes arrive by signal in setAcesa, which repaints before it
 * calls OnChangeLed.
 */
#include "platform/serial/ComLed.h"

#include "platform/serial/PortaSerial.h"
#include "platform/ui/Guarded.h"

namespace kv::serial {

ComLed::ComLed(QWidget *parent, const QString &name)
    : QFrame(parent)
    , Control(this, kinds::ComLed, name)
{
    setFixedSize(14, 14);
    setFrameShape(QFrame::Box);
    pinta();
}

void ComLed::setPorta(PortaSerial *porta)
{
    // Without this, a lamp moved to a second port would still follow the first.
    QObject::disconnect(m_ligacao);
    if (!porta)
        return;
    m_acesa = porta->Connected();
    pinta();
    m_ligacao = connect(porta, &PortaSerial::conexaoAlterada, this, &ComLed::setAcesa);
}

void ComLed::setAcesa(bool acesa)
{
    if (acesa == m_acesa)
        return;
    m_acesa = acesa;
    pinta();
    if (OnChangeLed)
        kv::ui::runGuarded([&] { OnChangeLed(acesa); });
}

void ComLed::pinta()
{
    setStyleSheet(m_acesa ? QStringLiteral("background-color: #00c000;")
                          : QStringLiteral("background-color: #004000;"));
}

} // namespace kv::serial
