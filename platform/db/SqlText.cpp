#include "platform/db/SqlText.h"

namespace kv::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')
        || c == QLatin1Char('#');
}

} // namespace

SqlText SqlText::parse(const QString &sql)
{
    SqlText out;
    QString wire;
    wire.reserve(sql.size() + 16);
    QStringList upperNames;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        wire += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.onlyComments = false;
            copyUntil(std::min(j + 1, n));
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            copyUntil(end < 0 ? n : end);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            copyUntil(end < 0 ? n : end + 2);
        } else if (c == QLatin1Char('$') && (i == 0 || !isNameChar(sql[i - 1]))) {
            // Dollar quoting: $$...$$ or $tag$...$tag$.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            if (j < n && sql[j] == QLatin1Char('$')) {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype end = sql.indexOf(tag, j + 1);
                out.onlyComments = false;
                copyUntil(end < 0 ? n : end + tag.size());
            } else {
                out.onlyComments = false;
                copyUntil(i + 1);
            }
        } else if (c == QLatin1Char(':')) {
            out.onlyComments = false;
            if (next == QLatin1Char(':')) {
                wire += QLatin1Char(':');
                i += 2;
            } else if (!next.isNull() && isNameChar(next) && next != QLatin1Char('$')
                       && next != QLatin1Char('#')) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(sql[j]))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                const QString key = name.toUpper();
                qsizetype index = upperNames.indexOf(key);
                if (index < 0) {
                    index = upperNames.size();
                    upperNames << key;
                    out.names << name;
                }
                wire += QLatin1Char('$') + QString::number(index + 1);
                i = j;
            } else {
                copyUntil(i + 1);
            }
        } else {
            if (!c.isSpace() && c != QLatin1Char(';'))
                out.onlyComments = false;
            copyUntil(i + 1);
        }
    }
    out.wire = wire.toUtf8();
    return out;
}

} // namespace kv::db
