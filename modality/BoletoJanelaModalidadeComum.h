#pragma once

// What the units of BoletoJanelaModalidade share: placing controls on a page, the two layout
// choices and whether the line is being edited.

#include "modality/PoeNaPagina.h"
#include "platform/db/DataSet.h"

#include <QStringList>

class QWidget;

namespace kv::ui {
class Window;
} // namespace kv::ui

namespace boleto_janela {

// Adds a control to its page, above the stretch that keeps a page's controls at its top.
template <class W>
W *poe(W *w)
{
    return PoeNaPagina(w, Qt::Vertical);
}

void emLinha(kv::ui::Window &janela, QWidget *pai, const QStringList &nomes);
bool editando(const kv::db::DataSet *ds);
// The captions of the layout choice: bar code or typed line.
extern const QStringList ItensLayout;

} // namespace boleto_janela
