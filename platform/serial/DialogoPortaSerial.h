#pragma once

// The port's own set-up dialog: port name, speed, data bits, parity, stop bits and flow
// control of a serial port, shown modally through kv::ui::Dialogs.

#include "platform/serial/PortaSerial.h"

#include <QDialog>

class QComboBox;

namespace kv::serial {

class DialogoPortaSerial : public QDialog
{
    Q_OBJECT

public:
    explicit DialogoPortaSerial(const ConfiguracaoPorta &config, QWidget *parent = nullptr);

    // The settings as the dialog shows them now.
    ConfiguracaoPorta configuracao() const;

    QComboBox *cbPorta;
    QComboBox *cbVelocidade;
    QComboBox *cbBitsDados;
    QComboBox *cbParidade;
    QComboBox *cbBitsParada;
    QComboBox *cbControleFluxo;

private:
    ConfiguracaoPorta m_original;
};

// Shows the dialog on `config`; true and `config` changed when the user confirms.
bool ConfiguraPortaSerial(ConfiguracaoPorta &config, QWidget *parent = nullptr);

} // namespace kv::serial
