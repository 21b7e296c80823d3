#pragma once

#include <QString>
#include <QStringList>

namespace kv::grid {

// Texts the grid itself shows to the user.
enum class GridText {
    InvalidValue,   // a validation handler refused a value without a text of its own
    XlsRowLimit,    // the view has more rows than an .xls sheet holds
    XlsColumnLimit, // more columns than an .xls sheet holds
    SummaryRow,     // the label of an exported sheet's totals row
};

// The grid's user-interface texts, process-wide: built-in English texts, replaced by the
// texts of one language of a localizer file once it is loaded and activated.
//
// The localizer file is a UTF-8 ini text. Each [section] is one language, numbered from 0
// in the order the sections appear (the name is only for people). Inside a section each
// line "Name=text" replaces the built-in text of that name (the GridText names:
// InvalidValue, XlsRowLimit, XlsColumnLimit, SummaryRow); "\n" in a text is a line break.
// Lines starting with ';' or '#' are comments; unknown names are ignored; a missing name keeps
// its built-in text.
class GridLocalizer
{
public:
    // Reads the file; false (and nothing changes) when it cannot be read.
    static bool loadFromFile(const QString &fileName);
    static QStringList languages();
    // Chooses the language by its position in the file.
    static void setLanguage(int index);
    static int language();
    static void setActive(bool active);
    static bool isActive();
    // Back to the built-in texts, with no file loaded.
    static void reset();

    static QString text(GridText id);
};

} // namespace kv::grid
