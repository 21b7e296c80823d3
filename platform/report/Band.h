#pragma once

#include "platform/report/ReportItems.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kv::db {
class DataSet;
}

namespace kv::report {

class Report;

enum class BandType {
    PageHeader,   // top of every page (of the first one unless PrintOnFirstPage is off)
    ColumnHeader, // under the page header on every page
    GroupHeader,  // when the value of its group field changes
    Detail,       // once per row of the report's dataset (once when the report has none)
    SubDetail,    // after each detail, once per row of its own dataset
    GroupFooter,  // when the group of its header ends
    Summary,      // after the last row
    PageFooter,   // bottom of every page (of the last one unless PrintOnLastPage is off)
};

// A horizontal strip of a report holding items. Its width is the page's printable width; its
// height grows only when a stretching memo needs more.
class Band
{
public:
    Band(Report &report, BandType type, const QString &name, double heightMm);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;
    ~Band();

    Report &report() const { return m_report; }
    BandType type() const { return m_type; }
    const QString &name() const { return m_name; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    // The page's printable width, which changes with the orientation.
    double width() const;
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Invalid: no background.
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // Items in the order added.
    template <class T>
    T &add(const QString &name)
    {
        auto item = std::make_unique<T>(*this, name);
        T &ref = *item;
        m_items.push_back(std::move(item));
        return ref;
    }
    const std::vector<std::unique_ptr<Item>> &items() const { return m_items; }
    Item *item(const QString &name) const;
    // Takes the item off the band and frees it.
    void remove(Item &item);

    // Page header and footer.
    bool printOnFirstPage() const { return m_printOnFirstPage; }
    void setPrintOnFirstPage(bool on) { m_printOnFirstPage = on; }
    bool printOnLastPage() const { return m_printOnLastPage; }
    void setPrintOnLastPage(bool on) { m_printOnLastPage = on; }

    // Group header: the field of the report's dataset whose change starts a new group, and
    // whether each group starts on a page of its own. Group footer: its header.
    const QString &groupField() const { return m_groupField; }
    void setGroupField(const QString &field) { m_groupField = field; }
    bool forceNewPage() const { return m_forceNewPage; }
    void setForceNewPage(bool on) { m_forceNewPage = on; }
    Band *groupHeader() const { return m_groupHeader; }
    void setGroupHeader(Band *header) { m_groupHeader = header; }

    // Sub-detail: the dataset it walks.
    kv::db::DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(kv::db::DataSet *dataSet) { m_dataSet = dataSet; }

    // Runs each time the band is about to print; clearing print skips it this time. Items may
    // be changed here (a label's caption, a picture).
    std::function<void(Band &, bool &print)> BeforePrint;

private:
    Report &m_report;
    BandType m_type;
    QString m_name;
    double m_height;
    bool m_enabled = true;
    QColor m_color;
    std::vector<std::unique_ptr<Item>> m_items;
    bool m_printOnFirstPage = true;
    bool m_printOnLastPage = true;
    QString m_groupField;
    bool m_forceNewPage = false;
    Band *m_groupHeader = nullptr;
    kv::db::DataSet *m_dataSet = nullptr;
};

} // namespace kv::report
