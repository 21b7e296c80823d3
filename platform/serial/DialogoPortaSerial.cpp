/*
 * Lets the user edit a serial port's settings and hands them back as a new value. The constructor
 * fills six combo boxes, each list item except the port names carrying its setting as an int, and
 * selects the present values by that int. configuracao reads the boxes back over a copy of the
 * settings it was given, and ConfiguraPortaSerial writes the result to its caller only after the
 * dialog is accepted.
 */
#include "platform/serial/DialogoPortaSerial.h"

#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace kv::serial {

namespace {

QComboBox *combo(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// The value is looked up as an int because that is how the items store it, so texts and their
// order can change freely. One that is not in the list gives -1 and leaves the selection alone.
template <class T>
void escolhe(QComboBox *c, T valor)
{
    const int i = c->findData(QVariant::fromValue(static_cast<int>(valor)));
    if (i >= 0)
        c->setCurrentIndex(i);
}

// With nothing selected, currentData would turn into 0, so the fallback is returned instead.
template <class T>
T lido(const QComboBox *c, T padrao)
{
    return c->currentIndex() < 0 ? padrao : static_cast<T>(c->currentData().toInt());
}

} // namespace

DialogoPortaSerial::DialogoPortaSerial(const ConfiguracaoPorta &config, QWidget *parent)
    : QDialog(parent)
    , m_original(config)
{
    setObjectName(QStringLiteral("DialogoPortaSerial"));
    setWindowTitle(QStringLiteral("Configuração da Porta"));

    cbPorta = combo(this, "cbPorta");
    // Editable, so that a port that is not plugged in now can still be typed, and so that
    // setCurrentText below shows the configured name even when the list lacks it.
    cbPorta->setEditable(true);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        cbPorta->addItem(info.portName());
    cbPorta->setCurrentText(config.porta);

    cbVelocidade = combo(this, "cbVelocidade");
    for (int v : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200})
        cbVelocidade->addItem(QString::number(v), v);
    // A speed outside the list, such as 250000, is added after 115200; otherwise escolhe would
    // find nothing and confirming would replace it with the speed left selected.
    if (cbVelocidade->findData(config.baudRate) < 0)
        cbVelocidade->addItem(QString::number(config.baudRate), config.baudRate);
    escolhe(cbVelocidade, config.baudRate);

    cbBitsDados = combo(this, "cbBitsDados");
    for (int v : {5, 6, 7, 8})
        cbBitsDados->addItem(QString::number(v), v);
    escolhe(cbBitsDados, config.dataBits);

    cbParidade = combo(this, "cbParidade");
    cbParidade->addItem(QStringLiteral("Nenhuma"), int(QSerialPort::NoParity));
    cbParidade->addItem(QStringLiteral("Ímpar"), int(QSerialPort::OddParity));
    cbParidade->addItem(QStringLiteral("Par"), int(QSerialPort::EvenParity));
    cbParidade->addItem(QStringLiteral("Marca"), int(QSerialPort::MarkParity));
    cbParidade->addItem(QStringLiteral("Espaço"), int(QSerialPort::SpaceParity));
    escolhe(cbParidade, config.parity);

    cbBitsParada = combo(this, "cbBitsParada");
    cbBitsParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    cbBitsParada->addItem(QStringLiteral("1,5"), int(QSerialPort::OneAndHalfStop));
    cbBitsParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    escolhe(cbBitsParada, config.stopBits);

    cbControleFluxo = combo(this, "cbControleFluxo");
    cbControleFluxo->addItem(QStringLiteral("Nenhum"), int(QSerialPort::NoFlowControl));
    cbControleFluxo->addItem(QStringLiteral("Hardware"), int(QSerialPort::HardwareControl));
    cbControleFluxo->addItem(QStringLiteral("Software"), int(QSerialPort::SoftwareControl));
    escolhe(cbControleFluxo, config.flowControl);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Porta"), cbPorta);
    form->addRow(QStringLiteral("Bits por segundo"), cbVelocidade);
    form->addRow(QStringLiteral("Bits de dados"), cbBitsDados);
    form->addRow(QStringLiteral("Paridade"), cbParidade);
    form->addRow(QStringLiteral("Bits de parada"), cbBitsParada);
    form->addRow(QStringLiteral("Controle de fluxo"), cbControleFluxo);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(botoes);
}

ConfiguracaoPorta DialogoPortaSerial::configuracao() const
{
    // Starting from the original keeps dtr, which has no box here.
    ConfiguracaoPorta c = m_original;
    c.porta = cbPorta->currentText().trimmed();
    c.baudRate = lido(cbVelocidade, c.baudRate);
    c.dataBits = lido(cbBitsDados, c.dataBits);
    c.parity = lido(cbParidade, c.parity);
    c.stopBits = lido(cbBitsParada, c.stopBits);
    c.flowControl = lido(cbControleFluxo, c.flowControl);
    return c;
}

bool ConfiguraPortaSerial(ConfiguracaoPorta &config, QWidget *parent)
{
    // The dialog works on its own copy, so cancelling has nothing to undo.
    DialogoPortaSerial dialogo(config, parent);
    if (kv::ui::Dialogs::execModal(dialogo) != QDialog::Accepted)
        return false;
    config = dialogo.configuracao();
    return true;
}

} // namespace kv::serial
