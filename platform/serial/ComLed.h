#pragma once

// An indicator lamp bound to a serial port's connection: lit while the port is open. A window
// puts one beside each field a reader can fill and shows the reader's state in a label through
// OnChangeLed.

#include "platform/ui/Control.h"

#include <QFrame>

#include <functional>

namespace kv::serial {

class PortaSerial;

namespace kinds {
inline constexpr kv::ui::ControlKind ComLed{"ComLed", &kv::ui::kinds::Control};
}

class ComLed : public QFrame, public kv::ui::Control
{
    Q_OBJECT

public:
    ComLed(QWidget *parent, const QString &name);

    // Follows the port's connection from now on, starting with its present state (without
    // calling OnChangeLed: the lamp has not changed yet as far as the window knows).
    void setPorta(PortaSerial *porta);

    bool Acesa() const { return m_acesa; }
    // Runs OnChangeLed when the state changes.
    void setAcesa(bool acesa);

    // The new state, after each change.
    std::function<void(bool acesa)> OnChangeLed;

private:
    void pinta();

    bool m_acesa = false;
    QMetaObject::Connection m_ligacao;
};

} // namespace kv::serial
