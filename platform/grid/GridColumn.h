#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>

namespace kv::db {
class DataSet;
class Field;
}

namespace kv::grid {

class GridView;

enum class SortOrder { None, Ascending, Descending };
enum class SummaryKind { None, Sum, Count };
enum class EditorKind { Text, CheckBox, ButtonEdit };

// One column of a grid view, bound to a field of the view's dataset by name (ignoring case).
// Settings that change the layout take effect at once; handlers are plain callables that the
// window connects through its guarded wrapper.
class GridColumn
{
public:
    GridColumn(GridView &view, const QString &fieldName, const QString &caption);
    GridColumn(const GridColumn &) = delete;
    GridColumn &operator=(const GridColumn &) = delete;
    ~GridColumn() = default;

    GridView &view() const { return m_view; }

    // The component name the window knows it by ("cxGridCHAVE_TIT"); optional.
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &fieldName() const { return m_fieldName; }
    void setFieldName(const QString &fieldName);
    // The bound field of the open dataset, or nullptr.
    kv::db::Field *field() const;

    // The header text; the field's display label when empty.
    QString caption() const;
    void setCaption(const QString &caption);
    int width() const { return m_width; }
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    // Zero means by the field's type: numbers and dates to the right, text to the left.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    // Left by default; an empty alignment puts the caption over the cells, as they are aligned.
    Qt::Alignment headerAlignment() const;
    void setHeaderAlignment(Qt::Alignment alignment) { m_headerAlignment = alignment; }
    // The column's own display format; the field's applies when empty.
    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    int band() const { return m_band; }
    void setBand(int band);

    // In-grid editor.
    EditorKind editor() const { return m_editor; }
    void setEditor(EditorKind editor) { m_editor = editor; }
    // Check-box columns store these texts (a null value shows unticked).
    const QString &valueChecked() const { return m_valueChecked; }
    const QString &valueUnchecked() const { return m_valueUnchecked; }
    void setCheckValues(const QString &checked, const QString &unchecked);
    // Button-edit columns: the key that clicks the button while the column has the focus.
    int buttonKey() const { return m_buttonKey; }
    void setButtonKey(int key) { m_buttonKey = key; }
    // Whether Enter in the editor runs the validation (otherwise only leaving the cell does).
    bool validateOnEnter() const { return m_validateOnEnter; }
    void setValidateOnEnter(bool on) { m_validateOnEnter = on; }

    // Footer summary of the column's field over all rows.
    SummaryKind summary() const { return m_summary; }
    const QString &summaryFormat() const { return m_summaryFormat; }
    void setSummary(SummaryKind kind, const QString &format = {});

    SortOrder sortOrder() const { return m_sortOrder; }

    // The button of a button edit was clicked (or its key pressed); the view's current row is
    // the clicked one.
    std::function<void(GridColumn &)> onButtonClick;
    // A value typed into the editor is about to be stored; the row is in edit. The handler may
    // change the value, or set error (with a text) to refuse it.
    std::function<void(GridColumn &, QVariant &value, QString &errorText, bool &error)> onValidate;
    // The editor's value changed (a check box was ticked or unticked); the row is in edit.
    std::function<void(GridColumn &)> onChange;

private:
    friend class GridView;
    GridView &m_view;
    QString m_name;
    QString m_fieldName;
    // The field found for m_fieldName, while the dataset and its fields stay the same.
    mutable const kv::db::DataSet *m_fieldOf = nullptr;
    mutable quint64 m_fieldGeneration = 0;
    mutable kv::db::Field *m_field = nullptr;
    QString m_caption;
    int m_width = 80;
    bool m_visible = true;
    bool m_editable = true;
    Qt::Alignment m_alignment;
    Qt::Alignment m_headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_displayFormat;
    int m_band = -1;
    EditorKind m_editor = EditorKind::Text;
    QString m_valueChecked = QStringLiteral("1");
    QString m_valueUnchecked = QStringLiteral("0");
    int m_buttonKey = Qt::Key_F3;
    bool m_validateOnEnter = true;
    SummaryKind m_summary = SummaryKind::None;
    QString m_summaryFormat;
    SortOrder m_sortOrder = SortOrder::None;
};

// A band of a banded view: a caption over a group of columns, with its own colours.
struct GridBand
{
    QString caption;
    bool visible = true;
    QColor color;       // background of the band's cells; invalid = the view's
    QColor headerColor; // background of the band's caption; invalid = the view's
};

} // namespace kv::grid
