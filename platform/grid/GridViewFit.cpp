#include "platform/grid/GridView.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// Column widths fitted to the captions and values a column shows.

namespace kv::grid {

namespace {

// Widths of texts in one font: laid out (shaped) when asked exactly, or estimated cheaply as the
// sum of their characters' advances, which a laid-out text differs from only by kerning.
class FontWidths
{
public:
    explicit FontWidths(const QFont &font)
        : m_fm(font)
    {
        m_latin.fill(-1);
    }
    // Laid out once per text: a listing's column repeats its values (a modality, a day, a sum).
    int exact(const QString &text)
    {
        auto it = m_exact.constFind(text);
        if (it == m_exact.constEnd())
            it = m_exact.insert(text, m_fm.horizontalAdvance(text));
        return it.value();
    }
    int estimate(const QString &text)
    {
        int w = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 256) {
                if (m_latin[u] < 0)
                    m_latin[u] = m_fm.horizontalAdvance(c);
                w += m_latin[u];
            } else {
                w += m_fm.horizontalAdvance(c);
            }
        }
        return w;
    }
    // What kerning may add to an estimate, generously.
    int slack() const { return m_fm.averageCharWidth(); }

private:
    QFontMetrics m_fm;
    std::array<int, 256> m_latin;
    QHash<QString, int> m_exact;
};

} // namespace

void GridView::bestFit(GridColumn &column, int maxRows)
{
    const QFontMetrics headerFm(m_table->horizontalHeader()->font());
    int width = headerFm.horizontalAdvance(column.caption()) + 24;
    const int rows = maxRows < 0 ? rowCount() : std::min(rowCount(), maxRows);
    // Each value in the font its cell is drawn with (a custom-draw handler may embolden a row).
    // Laying text out is what a long listing's fit costs: the values are taken widest first by
    // their estimate, and laid out only while one could still be wider than the column is.
    struct Cell
    {
        QString text;
        FontWidths *widths;
        int estimate;
    };
    std::vector<std::pair<QFont, std::unique_ptr<FontWidths>>> fonts;
    const auto widthsOf = [&fonts](const QFont &font) {
        for (auto &f : fonts)
            if (f.first == font)
                return f.second.get();
        fonts.emplace_back(font, std::make_unique<FontWidths>(font));
        return fonts.back().second.get();
    };
    std::vector<Cell> cells;
    cells.reserve(std::size_t(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r) {
        FontWidths *w = widthsOf(cellStyle(r, column, false, m_table->font()).font);
        QString text = displayText(r, column);
        const int estimate = w->estimate(text);
        cells.push_back({std::move(text), w, estimate});
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell &a, const Cell &b) { return a.estimate > b.estimate; });
    for (const Cell &c : cells) {
        if (c.estimate + c.widths->slack() + 12 <= width)
            break;
        width = std::max(width, c.widths->exact(c.text) + 12);
    }
    column.setWidth(width);
}

void GridView::bestFit()
{
    for (GridColumn *c : visibleColumns())
        bestFit(*c);
}

void GridView::widenToFit(int limit, int maxRows)
{
    for (GridColumn *c : visibleColumns()) {
        const int atual = c->width();
        bestFit(*c, maxRows);
        c->setWidth(std::max(atual, std::min(c->width(), limit)));
    }
}
} // namespace kv::grid
