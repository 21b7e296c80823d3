#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::db {

// A list of text lines, the way SQL texts are built and rewritten line by line. Every change
// is reported to the owner (a query re-reads its parameters, an open query closes).
class Strings
{
public:
    // A line that can be read and assigned: sql[3] = "WHERE X = :X".
    class LineRef
    {
    public:
        LineRef &operator=(const QString &text)
        {
            m_list.Set(m_index, text);
            return *this;
        }
        LineRef &operator=(const LineRef &other) { return *this = QString(other); }
        operator QString() const { return m_list.m_lines.at(m_index); }

    private:
        friend class Strings;
        LineRef(Strings &list, int index) : m_list(list), m_index(index) {}
        Strings &m_list;
        int m_index;
    };

    Strings() = default;
    Strings(const Strings &other) : m_lines(other.m_lines) {}
    Strings &operator=(const Strings &other)
    {
        Assign(other.m_lines);
        return *this;
    }

    void Add(const QString &line);
    void Insert(int index, const QString &line);
    void Delete(int index);
    void Clear();
    void Set(int index, const QString &line);
    void Assign(const QStringList &lines);
    // Lines joined with "\n" (with a trailing newline, as the old engine gave it).
    QString Text() const;
    // Replaces all lines with the text split at line breaks.
    void SetText(const QString &text);
    int Count() const { return int(m_lines.size()); }
    int IndexOf(const QString &line) const { return int(m_lines.indexOf(line)); }
    const QString &operator[](int index) const { return m_lines.at(index); }
    LineRef operator[](int index) { return LineRef(*this, index); }
    const QStringList &lines() const { return m_lines; }

    // Called after every change; the owner sets it.
    std::function<void()> OnChange;

private:
    void changed();
    QStringList m_lines;
};

} // namespace kv::db
