#pragma once

#include "modality/ListasFixas.h"

#include <functional>

namespace kv::ui {
class Window;
}

// Puts what a modality rule returned on the window's controls, found by name; a name the window
// does not have (or a control of another kind) is a kv::Error naming it. Each action
// (an exit or click of the page, or the window's screen set-up) goes to `acao` in order, after
// the controls are set.
void AplicaEfeito(kv::ui::Window &janela, const EfeitoLista &efeito,
                  const std::function<void(const QString &acao)> &acao);
