#pragma once

#include "platform/ui/StdControls.h"

#include <QBoxLayout>
#include <QHBoxLayout>

// The Ok and Cancela buttons of a bank dialog, created on `janela` and put at the right of a
// row that closes `layout`.
inline void PoeBotoesOkCancela(QWidget *janela, QBoxLayout *layout, kv::ui::Button *&ok,
                               kv::ui::Button *&cancela)
{
    auto *botoes = new QHBoxLayout;
    ok = new kv::ui::Button(janela, QStringLiteral("B_Ok"), QStringLiteral("&Ok"));
    cancela = new kv::ui::Button(janela, QStringLiteral("B_Cancel"), QStringLiteral("&Cancela"));
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
}
