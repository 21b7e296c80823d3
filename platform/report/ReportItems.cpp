/*
 * Gives the printed items their starting look and reads bound values from the dataset's current
 * row at the moment of the call. Data items look their field up by name through field(), which
 * text() and isChecked() share. No value is kept here, so moving the dataset changes what an item
 * returns.
 */
#include "platform/report/ReportItems.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace kv::report {

namespace {

QFont defaultFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    return font;
}

} // namespace

Item::Item(ItemType type, Band &band, const QString &name)
    : m_type(type)
    , m_band(band)
    , m_name(name)
    , m_font(defaultFont())
{
}

Item::~Item() = default;

void Item::setGeometry(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

Label::Label(Band &band, const QString &name)
    : Item(ItemType::Label, band, name)
{
}

DataItem::DataItem(ItemType type, Band &band, const QString &name)
    : Item(type, band, name)
{
}

kv::db::Field *DataItem::field() const
{
    if (!m_dataSet || !m_dataSet->Active() || m_fieldName.isEmpty())
        return nullptr;
    return m_dataSet->FindField(m_fieldName);
}

QString DataItem::text() const
{
    const kv::db::Field *f = field();
    if (!f || m_dataSet->IsEmpty())
        return {};
    return f->DisplayText();
}

DBText::DBText(Band &band, const QString &name)
    : DataItem(ItemType::DBText, band, name)
{
}

DBMemo::DBMemo(Band &band, const QString &name)
    : DataItem(ItemType::DBMemo, band, name)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Image::Image(Band &band, const QString &name)
    : Item(ItemType::Image, band, name)
{
}

Shape::Shape(Band &band, const QString &name)
    : Item(ItemType::Shape, band, name)
{
}

SysData::SysData(Band &band, const QString &name)
    : Item(ItemType::SysData, band, name)
{
}

CheckBox::CheckBox(Band &band, const QString &name)
    : DataItem(ItemType::CheckBox, band, name)
{
    setWidth(3.5);
    setHeight(3.5);
}

bool CheckBox::isChecked() const
{
    if (!dataSet())
        return m_checked;
    const kv::db::Field *f = field();
    // A missing field, a closed or empty dataset and a null value all leave the box unticked, even
    // when Checked is set.
    if (!f || dataSet()->IsEmpty() || f->IsNull())
        return false;
    if (f->DataType() == kv::db::FieldType::Boolean)
        return f->AsBoolean();
    // Exact comparison: with the default "1", a field reading "01" leaves the box unticked.
    // Boolean fields have returned above, so CheckedValue has no effect on them.
    return f->AsString() == m_checkedValue;
}

} // namespace kv::report
