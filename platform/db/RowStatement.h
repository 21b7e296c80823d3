#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace kv::db {

// The field a dataset reads its rows' version into (the written table's `xmin`, selected as
// VERSAO_REGISTRO). With it, the modify and delete statements of cached updates prove that the
// row is still the one the dataset read, and learn the version they leave behind.
inline constexpr char RowVersionField[] = "VERSAO_REGISTRO";

// A modify, insert or delete statement of an update object, read as far as the row checks need:
// which verb, which table it writes, the assignments of an UPDATE and where its WHERE stands.
// The text is read as the server would: nothing inside quotes, comments or parentheses counts.
class RowStatement
{
public:
    enum class Verb { Other, Insert, Update, Delete };

    struct Assignment
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        QString column;   // the column assigned, as written
        QString bareBind; // NAME of "column = :NAME", empty for any other expression
        // The forms whose write is the field's own value but for a marked case:
        //   Bare       column = :NAME
        //   OrLiteral  column = coalesce(:NAME, literal)          (the literal for an empty field)
        //   Day        column = trunc(CAST(:NAME AS timestamp))    (the day of a field with a time)
        enum class Form { Other, Bare, OrLiteral, Day };
        Form form = Form::Other;
        QString bind; // NAME in each form but Other
    };

    static RowStatement parse(const QString &sql);

    Verb verb() const { return m_verb; }
    // The table written, as the statement names it.
    const QString &table() const { return m_table; }
    const QList<Assignment> &assignments() const { return m_assignments; }
    // An UPDATE or DELETE that names its rows in a WHERE: it must touch the row it was run for.
    bool writesOneRow() const
    {
        return (m_verb == Verb::Update || m_verb == Verb::Delete) && m_whereBegin >= 0;
    }

    // The statement with only the assignments `keep` marks (an UPDATE's; empty keeps all),
    // with the version condition of the row as read added to its WHERE, and with RETURNING of
    // the version the write leaves. Empty when an UPDATE would keep no assignment.
    QString compose(const std::vector<bool> &keep, bool checkVersion, bool returnVersion) const;

private:
    QString m_sql;
    Verb m_verb = Verb::Other;
    QString m_table;
    QString m_target;               // what the written table's columns are qualified with
    qsizetype m_setBegin = -1;      // first character after SET
    qsizetype m_setEnd = -1;        // end of the last assignment
    qsizetype m_whereBegin = -1;    // first character after WHERE
    qsizetype m_whereEnd = -1;      // end of the condition
    qsizetype m_contentEnd = -1;    // end of the last piece before RETURNING, ';' or comments
    bool m_returning = false;
    QList<Assignment> m_assignments;
};

} // namespace kv::db
