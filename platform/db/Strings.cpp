#include "platform/db/Strings.h"

namespace kv::db {

void Strings::changed()
{
    if (OnChange)
        OnChange();
}

void Strings::Add(const QString &line)
{
    m_lines.append(line);
    changed();
}

void Strings::Insert(int index, const QString &line)
{
    m_lines.insert(index, line);
    changed();
}

void Strings::Delete(int index)
{
    m_lines.removeAt(index);
    changed();
}

void Strings::Clear()
{
    m_lines.clear();
    changed();
}

void Strings::Set(int index, const QString &line)
{
    m_lines[index] = line;
    changed();
}

void Strings::Assign(const QStringList &lines)
{
    m_lines = lines;
    changed();
}

QString Strings::Text() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + QLatin1Char('\n');
    return text;
}

void Strings::SetText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Assign(lines);
}

} // namespace kv::db
