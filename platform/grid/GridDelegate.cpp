/*
 * Draws the cells and runs their line editors on behalf of the view. For drawing, cellStyle is
 * asked twice: initStyleOption applies its colours, font and text, then paint lays its picture on
 * top. For editing, createEditor stamps the line edit with its column, setEditorData fills it,
 * eventFilter uses the stamp to handle keys, and setModelData stores text that differs. Button
 * clicks and style requests run inside runGuarded, and a cell whose style request fails keeps its
 * default look.
 */
#include "platform/grid/GridDelegate.h"

#include "platform/db/Field.h"
#include "platform/grid/Guard.h"
#include "platform/grid/GridView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace kv::grid {

namespace {
// Links createEditor, which writes the column number under this name, to eventFilter, which reads
// it back.
const char *const kColumnProperty = "kvGridColumn";
}

GridDelegate::GridDelegate(GridView &view, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
{
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    GridColumn *column = m_view.columnAt(index.column());
    // Returning null means no editor widget opens, so check-box columns have to be toggled by
    // other means than this delegate.
    if (!column || column->editor() == EditorKind::CheckBox)
        return nullptr;
    auto *editor = new QLineEdit(parent);
    // The cell holds what its column takes, so a cut shows while the user types.
    if (const kv::db::Field *field = column->field(); field && field->MaxLength() > 0)
        editor->setMaxLength(field->MaxLength());
    editor->setFrame(false);
    editor->setAlignment(column->alignment());
    editor->setProperty(kColumnProperty, index.column());
    if (column->editor() == EditorKind::ButtonEdit) {
        QAction *button = editor->addAction(
            QApplication::style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        // The editor is the connection's context, so the connection ends with it. The column is
        // captured by pointer and must outlive the editor.
        QObject::connect(button, &QAction::triggered, editor, [this, column] {
            detail::runGuarded([&] { m_view.clickButton(*column); });
        });
    }
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || line->text() == index.data(Qt::EditRole).toString())
        return; // nothing typed: the row must not go into editing
    model->setData(index, line->text(), Qt::EditRole);
}

bool GridDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QVariant columnIndex = watched->property(kColumnProperty);
        // The validity test matters because an invalid variant converts to 0, which would pass for
        // the first column.
        GridColumn *column = columnIndex.isValid() ? m_view.columnAt(columnIndex.toInt()) : nullptr;
        if (column && column->editor() == EditorKind::ButtonEdit) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == column->buttonKey()) {
                detail::runGuarded([&] { m_view.clickButton(*column); });
                // Returning true swallows the key, so neither the line edit nor the base class
                // acts on it as well.
                return true;
            }
            // Such a column validates only when the cell is left.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !column->validateOnEnter())
                return true;
        }
    }
    // Keys not handled above keep Qt's usual behaviour, such as Enter committing and closing the
    // editor.
    return QStyledItemDelegate::eventFilter(watched, event);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base class fills in text, font and colours from the model, so it must run before the
    // overrides below or it would undo them.
    QStyledItemDelegate::initStyleOption(option, index);
    const GridColumn *column = m_view.columnAt(index.column());
    if (!column)
        return;
    CellStyle style;
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    if (!detail::runGuarded([&] { style = m_view.cellStyle(index.row(), *column, selected, option->font); }))
        return;
    if (style.background.isValid()) {
        option->backgroundBrush = style.background;
        // A selected cell is filled with the highlight colour rather than the background brush, so
        // both are set for the style's colour to show.
        if (selected)
            option->palette.setColor(QPalette::Highlight, style.background);
    }
    if (style.foreground.isValid()) {
        option->palette.setColor(QPalette::Text, style.foreground);
        option->palette.setColor(QPalette::HighlightedText, style.foreground);
    }
    option->font = style.font;
    // The text goes only when a picture takes its place; hideText alone does not blank the cell.
    if (style.hideText && !style.picture.isNull())
        option->text.clear();
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // The base class applies initStyleOption to its own copy of the option, so the style has to be
    // fetched again here. Painting the picture afterwards puts it over the background and text.
    QStyledItemDelegate::paint(painter, option, index);
    const GridColumn *column = m_view.columnAt(index.column());
    if (!column)
        return;
    CellStyle style;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (!detail::runGuarded([&] { style = m_view.cellStyle(index.row(), *column, selected, option.font); }))
        return;
    // The picture's position is relative to the cell: a cell at (100, 40) with pictureAt (3, 2)
    // draws it at (103, 42).
    if (!style.picture.isNull())
        painter->drawPixmap(option.rect.topLeft() + style.pictureAt, style.picture);
}

} // namespace kv::grid
