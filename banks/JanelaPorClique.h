#pragma once

#include "platform/ui/Window.h"

#include <memory>
#include <utility>

// A window the registry creates for one click and releases when it closes, also on failure.
template <class T>
using JanelaPorClique = std::unique_ptr<T, void (*)(T *)>;

template <class T, class... Args>
JanelaPorClique<T> CriaJanelaPorClique(Args &&...args)
{
    return JanelaPorClique<T>(kv::ui::createWindow<T>(std::forward<Args>(args)...),
                              [](T *janela) { janela->Release(); });
}
