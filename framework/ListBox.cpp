/*
 * A single-selection text list addressed by row number. The index is read from the selected items
 * and not from the current row, so a row that is merely current does not count.
 */
#include "framework/ListBox.h"

#include "platform/ui/Guarded.h"

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
    , Control(this, kv::ui::kinds::ListBox, name)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, kv::ui::guarded([this] {
                if (OnDblClick)
                    OnDblClick();
            }));
}

QStringList ListBox::Items() const
{
    QStringList r;
    for (int i = 0; i < count(); ++i)
        r << item(i)->text();
    return r;
}

void ListBox::SetItems(const QStringList &items)
{
    clear();
    addItems(items);
    if (isSortingEnabled())
        sortItems();
}

void ListBox::Add(const QString &item)
{
    addItem(item);
    if (isSortingEnabled())
        sortItems();
}

int ListBox::ItemIndex() const
{
    const QList<QListWidgetItem *> s = selectedItems();
    return s.isEmpty() ? -1 : row(s.first());
}

void ListBox::SetItemIndex(int index)
{
    // An index outside 0 to count() - 1, such as -1, leaves nothing selected.
    clearSelection();
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
        item(index)->setSelected(true);
    }
}

QString ListBox::Selected() const
{
    const int i = ItemIndex();
    return i < 0 ? QString() : item(i)->text();
}

void ListBox::Delete(int index)
{
    // takeItem gives up ownership of the item; for a missing row it returns null, which delete
    // ignores.
    delete takeItem(index);
}
