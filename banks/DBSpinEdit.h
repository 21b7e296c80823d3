#pragma once

#include "platform/ui/DBControls.h"

namespace kv::ui::kinds {
inline constexpr ControlKind AdrockDBSpinEdit{"AdrockDBSpinEdit", &CustomEdit};
}

// A whole-number editor bound to a field that writes each change into the record as it is
// typed (and the arrow keys step the value), so no button of the dialog that holds it can
// leave a change unwritten.
class DBSpinEdit : public kv::ui::DBEdit
{
    Q_OBJECT

public:
    DBSpinEdit(QWidget *parent, const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void escreve();
};
