#pragma once

#include "platform/ui/Control.h"

#include <QListWidget>

namespace kv::ui::kinds {
inline constexpr ControlKind ListBox{"ListBox", &WinControl};
}

// A plain list of texts with one selected item; a double click runs OnDblClick.
class ListBox : public QListWidget, public kv::ui::Control
{
    Q_OBJECT

public:
    ListBox(QWidget *parent, const QString &name);

    QStringList Items() const;
    void SetItems(const QStringList &items);
    void Add(const QString &item);
    // -1 without a selection.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Selected() const;
    void Delete(int index);
    void SetSorted(bool sorted) { setSortingEnabled(sorted); }

    Handler OnDblClick;
};
