/*
 * Looks up the grid's own texts, first in the chosen language of a loaded file, then in a built-in
 * table. Loading, choosing a language and activating can come in either order, because each just
 * stores its part in one process-wide state and text() combines them at every call. A string
 * already returned does not follow a later change of language.
 */
#include "platform/grid/GridLocalizer.h"

#include <QFile>
#include <QHash>

#include <array>
#include <vector>

namespace kv::grid {

namespace {

struct TextEntry
{
    GridText id;
    const char *name;
    const char *builtIn;
};

constexpr std::array<TextEntry, 4> kTexts {{
    {GridText::InvalidValue, "InvalidValue", "Invalid value"},
    {GridText::XlsRowLimit, "XlsRowLimit", "The grid has more rows than an XLS sheet can hold."},
    {GridText::XlsColumnLimit, "XlsColumnLimit",
     "The grid has more columns than an XLS sheet can hold."},
    {GridText::SummaryRow, "SummaryRow", "Total"},
}};

struct Language
{
    QString name;
    QHash<QString, QString> texts;
};

struct State
{
    std::vector<Language> languages;
    int language = 0;
    bool active = false;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

bool GridLocalizer::loadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The new list replaces the old one as a whole, so a second load adds nothing to the first.
    // The chosen index and the active flag stay as they were.
    std::vector<Language> languages;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString &raw : content.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        // This drops a line without '=' (-1), one with nothing before it (0), and entries ahead of
        // the first section.
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0 || languages.empty())
            continue;
        // The first '=' splits the line, so "A=b=c" stores "b=c" under "A". A name repeated in a
        // section keeps its last text.
        QString text = line.mid(eq + 1);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        languages.back().texts.insert(line.left(eq).trimmed(), text);
    }
    state().languages = std::move(languages);
    return true;
}

QStringList GridLocalizer::languages()
{
    QStringList names;
    for (const Language &l : state().languages)
        names << l.name;
    return names;
}

void GridLocalizer::setLanguage(int index)
{
    state().language = index;
}

int GridLocalizer::language()
{
    return state().language;
}

void GridLocalizer::setActive(bool active)
{
    state().active = active;
}

bool GridLocalizer::isActive()
{
    return state().active;
}

void GridLocalizer::reset()
{
    state() = State();
}

QString GridLocalizer::text(GridText id)
{
    for (const TextEntry &entry : kTexts) {
        if (entry.id != id)
            continue;
        const State &s = state();
        // setLanguage stores its index unchecked, so the range is tested here; an index outside
        // the list gives the built-in text.
        if (s.active && s.language >= 0 && s.language < int(s.languages.size())) {
            const auto &texts = s.languages[size_t(s.language)].texts;
            const auto it = texts.constFind(QLatin1String(entry.name));
            if (it != texts.cend())
                return *it;
        }
        return QString::fromUtf8(entry.builtIn);
    }
    return {};
}

} // namespace kv::grid
