#include "module/FabricaIntegracaoDDA.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<QDialog> CriaF_IntegracaoDDA()
{
    auto janela = std::make_unique<QDialog>();
    janela->setObjectName(QStringLiteral("F_IntegracaoDDA"));
    janela->setWindowTitle(QStringLiteral("Integração DDA"));
    auto *layout = new QVBoxLayout(janela.get());
    layout->addWidget(new QLabel(QStringLiteral("Integração DDA"), janela.get()));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), janela.get());
    QObject::connect(fechar, &QPushButton::clicked, janela.get(), &QDialog::accept);
    layout->addWidget(fechar);
    return janela;
}
