#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace kv::db {
class DataSet;
class Field;
} // namespace kv::db

namespace kv::report {

class Band;

enum class ItemType { Label, DBText, DBMemo, Image, Shape, SysData, CheckBox };

// Something printed on a band. Geometry is in millimetres from the band's top-left corner
// (the left page margin). An item that is not Enabled is not printed.
class Item
{
public:
    Item(const Item &) = delete;
    Item &operator=(const Item &) = delete;
    virtual ~Item();

    ItemType type() const { return m_type; }
    const QString &name() const { return m_name; }
    Band &band() const { return m_band; }

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double right() const { return m_left + m_width; }
    void setLeft(double mm) { m_left = mm; }
    void setTop(double mm) { m_top = mm; }
    void setWidth(double mm) { m_width = mm; }
    void setHeight(double mm) { m_height = mm; }
    void setGeometry(double left, double top, double width, double height);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Text look (labels, data, system data).
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    // A transparent item lets the band's colour show; otherwise it fills its frame.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }
    // An auto-sized text widens to its text instead of being cut at its frame.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

protected:
    Item(ItemType type, Band &band, const QString &name);

private:
    ItemType m_type;
    Band &m_band;
    QString m_name;
    double m_left = 0;
    double m_top = 0;
    double m_width = 20;
    double m_height = 4.5;
    bool m_enabled = true;
    QFont m_font;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_transparent = true;
    QColor m_background = Qt::white;
    bool m_autoSize = false;
};

// A fixed text: one line cut at the frame, or with WordWrap wrapped inside it (line breaks in
// the caption start new lines).
class Label : public Item
{
public:
    Label(Band &band, const QString &name);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap) { m_wordWrap = wordWrap; }

private:
    QString m_caption;
    bool m_wordWrap = false;
};

// An item that shows a field of a dataset's current row.
class DataItem : public Item
{
public:
    kv::db::DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(kv::db::DataSet *dataSet) { m_dataSet = dataSet; }
    const QString &fieldName() const { return m_fieldName; }
    void setFieldName(const QString &fieldName) { m_fieldName = fieldName; }
    // The bound field, or nullptr when the dataset is missing, closed or has no such field.
    kv::db::Field *field() const;
    // The field's display text in the current row; empty without a field.
    QString text() const;

protected:
    DataItem(ItemType type, Band &band, const QString &name);

private:
    kv::db::DataSet *m_dataSet = nullptr;
    QString m_fieldName;
};

// One line of a field's text, cut at the frame.
class DBText : public DataItem
{
public:
    DBText(Band &band, const QString &name);
};

// A field's text wrapped into the frame; with Stretch the frame (and its band) grows so that
// the whole text prints.
class DBMemo : public DataItem
{
public:
    DBMemo(Band &band, const QString &name);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

private:
    bool m_stretch = true;
};

// A picture; Stretch fills the frame, otherwise it keeps its proportions inside it.
class Image : public Item
{
public:
    Image(Band &band, const QString &name);
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

private:
    QImage m_picture;
    bool m_stretch = true;
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

// A line through the middle of the frame, or the frame itself.
class Shape : public Item
{
public:
    Shape(Band &band, const QString &name);
    ShapeKind shape() const { return m_shape; }
    void setShape(ShapeKind shape) { m_shape = shape; }
    double penWidth() const { return m_penWidth; }
    void setPenWidth(double mm) { m_penWidth = mm; }
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color) { m_penColor = color; }

private:
    ShapeKind m_shape = ShapeKind::HorizontalLine;
    double m_penWidth = 0.25;
    QColor m_penColor = Qt::black;
};

enum class SysDataKind { DateTime, Date, Time, PageNumber, PageCount };

// Data the engine knows while printing: the moment the report was generated (one value for
// every page) or the page number and count. Text is printed in front of the value.
class SysData : public Item
{
public:
    SysData(Band &band, const QString &name);
    SysDataKind data() const { return m_data; }
    void setData(SysDataKind data) { m_data = data; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Date-time kinds: a QDateTime format; empty gives dd/MM/yyyy and HH:mm:ss.
    const QString &format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }

private:
    SysDataKind m_data = SysDataKind::DateTime;
    QString m_text;
    QString m_format;
};

// A ticked or empty box: from a field compared with CheckedValue, or, without a dataset, from
// its own Checked flag.
class CheckBox : public DataItem
{
public:
    CheckBox(Band &band, const QString &name);
    const QString &checkedValue() const { return m_checkedValue; }
    void setCheckedValue(const QString &value) { m_checkedValue = value; }
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const;

private:
    QString m_checkedValue = QStringLiteral("1");
    bool m_checked = false;
};

// The width, in millimetres, that a text takes when printed in a font: a layout that must not
// cut a text gives its frame at least this.
double textWidthMm(const QFont &font, const QString &text);

} // namespace kv::report
