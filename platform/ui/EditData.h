#pragma once

#include "platform/ui/StdControls.h"

#include <QDate>

// A date editor without a field (dd/mm/yyyy, no time), typed through a mask. An impossible
// date ("32/13/2024", or one left half typed) is refused when the field is left: a message, and
// the focus stays, so that nothing runs on it.
class EditData : public kv::ui::Edit
{
    Q_OBJECT

public:
    EditData(QWidget *parent, const QString &name);

    // An invalid date when empty; throws kv::Error for a text that is no date.
    QDate Date() const;
    void SetDate(const QDate &date);

    void DoExit() override;
};
