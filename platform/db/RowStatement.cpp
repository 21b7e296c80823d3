/*
 * Takes an UPDATE, DELETE or INSERT apart by position and writes variants of it. parse tokenizes
 * the text and notes where the SET assignments, the WHERE condition and the end of the content
 * lie; compose then copies the text, leaving out assignments or adding a row version check or a
 * RETURNING clause at those positions. The positions index the stored m_sql and hold for that text
 * alone.
 */
#include "platform/db/RowStatement.h"

#include <QRegularExpression>

namespace kv::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')
        || c == QLatin1Char('#');
}

// One piece of the text outside comments: a word (a name, possibly dotted or quoted), a comma,
// or anything else; with the depth of parentheses it stands at.
struct Token
{
    enum class Kind { Word, Comma, Other };
    Kind kind;
    qsizetype begin;
    qsizetype end;
    // Parentheses carry the depth of what they enclose: in "f(a)" the f is at 0, while "(", a and
    // ")" are at 1.
    int depth;
    // Quoted names keep their quotes here, so a column written "where" in quotes does not equal
    // the keyword WHERE.
    QString upper; // words only
};

// Skips a quoted run that starts at i (quote character q, a doubled quote stays inside);
// returns the position after it.
qsizetype skipQuoted(const QString &s, qsizetype i, QChar q)
{
    // In 'it''s' the quotes at 3 and 4 are passed as a pair and the one at 6 ends the run, giving
    // 7. An unclosed run extends to the end of the text.
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    while (j < n) {
        if (s[j] == q) {
            if (j + 1 < n && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return n;
}

QList<Token> tokenize(const QString &s)
{
    QList<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    int depth = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'')) {
            const qsizetype end = skipQuoted(s, i, c);
            out.push_back({Token::Kind::Other, i, end, depth, {}});
            i = end;
        } else if (c == QLatin1Char('$') && (i == 0 || !isNameChar(s[i - 1]))) {
            // Dollar quoting: $$ or $tag$ runs to the same tag again and becomes one token.
            // Without a second $, as in $1, just the "$" is taken and the digits follow as a word.
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            qsizetype end = i + 1;
            if (j < n && s[j] == QLatin1Char('$')) {
                const QString tag = s.mid(i, j - i + 1);
                const qsizetype close = s.indexOf(tag, j + 1);
                end = close < 0 ? n : close + tag.size();
            }
            out.push_back({Token::Kind::Other, i, end, depth, {}});
            i = end;
        } else if (c == QLatin1Char(':') && next != QLatin1Char(':') && isNameChar(next)) {
            // A bind is a value, never a keyword.
            qsizetype j = i + 1;
            while (j < n && isNameChar(s[j]))
                ++j;
            out.push_back({Token::Kind::Other, i, j, depth, {}});
            i = j;
        } else if (isNameChar(c) || c == QLatin1Char('"')) {
            // A name: letters, quoted parts and dots without blanks between them.
            qsizetype j = i;
            // public."Order Item" comes out as one word, blank included. Numbers such as 1.5 are
            // words too, since digits and dots are accepted.
            while (j < n) {
                if (s[j] == QLatin1Char('"'))
                    j = skipQuoted(s, j, QLatin1Char('"'));
                else if (isNameChar(s[j]) || s[j] == QLatin1Char('.'))
                    ++j;
                else
                    break;
            }
            out.push_back({Token::Kind::Word, i, j, depth, s.mid(i, j - i).toUpper()});
            i = j;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            out.push_back({c == QLatin1Char(',') ? Token::Kind::Comma : Token::Kind::Other, i,
                           i + 1, depth, {}});
            if (c == QLatin1Char(')'))
                --depth;
            ++i;
        }
    }
    return out;
}

bool isWord(const Token &t, const char *upper)
{
    // Only depth 0 counts, so the FROM and WHERE of a sub-select in parentheses are not taken for
    // the statement's own.
    return t.kind == Token::Kind::Word && t.depth == 0 && t.upper == QLatin1String(upper);
}

// The two expressions the stand-in's statements wrap a field in to write a default for an empty
// value or a whole day; anything else (a comment inside included) is left an expression.
void readForm(RowStatement::Assignment &a, const QString &expression)
{
    using Form = RowStatement::Assignment::Form;
    // Matches coalesce(:QTY, 0) or coalesce(:OBS, 'N'); the next pattern matches trunc(cast(:DT as
    // timestamp)). Both are anchored at each end, so further terms around them prevent a match.
    static const QRegularExpression orLiteral(
        QStringLiteral(R"(^coalesce\s*\(\s*:(\w+)\s*,\s*('[^']*'|-?\d+(\.\d+)?)\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression day(
        QStringLiteral(R"(^trunc\s*\(\s*cast\s*\(\s*:(\w+)\s+as\s+timestamp\s*\)\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const auto &[re, form] : {std::pair{&orLiteral, Form::OrLiteral}, std::pair{&day, Form::Day}}) {
        const QRegularExpressionMatch m = re->match(expression.trimmed());
        if (m.hasMatch() && !m.captured(1).startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            a.form = form;
            a.bind = m.captured(1);
            return;
        }
    }
}

} // namespace

RowStatement RowStatement::parse(const QString &sql)
{
    RowStatement st;
    st.m_sql = sql;
    const QList<Token> tk = tokenize(sql);
    const qsizetype count = tk.size();
    if (count == 0 || tk[0].kind != Token::Kind::Word)
        return st;
    qsizetype k = 1;
    auto word = [&](qsizetype at) -> const Token * {
        return at < count && tk[at].kind == Token::Kind::Word && tk[at].depth == 0 ? &tk[at]
                                                                                   : nullptr;
    };
    // The table written and its alias, if any: the alias is what its columns are named by.
    auto readTarget = [&](std::initializer_list<const char *> after) {
        // "UPDATE ONLY emp e SET" skips ONLY, then stores emp as the table and e as the target.
        // Without an alias the next word is a stop word, and the target stays unset.
        if (word(k) && word(k)->upper == QLatin1String("ONLY"))
            ++k;
        if (!word(k))
            return;
        st.m_table = sql.mid(tk[k].begin, tk[k].end - tk[k].begin);
        ++k;
        const Token *w = word(k);
        if (!w)
            return;
        for (const char *stop : after)
            if (w->upper == QLatin1String(stop))
                return;
        if (w->upper == QLatin1String("AS")) {
            ++k;
            w = word(k);
            if (!w)
                return;
        }
        st.m_target = sql.mid(w->begin, w->end - w->begin);
        ++k;
    };
    const QString &verb = tk[0].upper;
    if (verb == QLatin1String("UPDATE")) {
        st.m_verb = Verb::Update;
        readTarget({"SET"});
        if (!word(k) || word(k)->upper != QLatin1String("SET")) {
            st.m_verb = Verb::Other;
            return st;
        }
        st.m_setBegin = tk[k].end;
        ++k;
        qsizetype start = k;
        auto closeAssignment = [&](qsizetype stop) {
            // stop is exclusive, and an empty range records nothing. The bounds come from tokens,
            // so blanks and comments around an assignment lie outside it.
            if (stop <= start)
                return;
            Assignment a;
            a.begin = tk[start].begin;
            a.end = tk[stop - 1].end;
            if (tk[start].kind == Token::Kind::Word)
                a.column = sql.mid(tk[start].begin, tk[start].end - tk[start].begin);
            // "column = :NAME" and nothing more.
            if (stop - start == 3 && tk[start + 1].kind == Token::Kind::Other
                && sql.mid(tk[start + 1].begin, 1) == QLatin1String("=")
                && sql.at(tk[start + 2].begin) == QLatin1Char(':')) {
                const QString name = sql.mid(tk[start + 2].begin + 1,
                                             tk[start + 2].end - tk[start + 2].begin - 1);
                if (!name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
                    a.bareBind = name;
                    a.bind = name;
                    a.form = Assignment::Form::Bare;
                }
            } else if (stop - start > 3 && tk[start + 1].kind == Token::Kind::Other
                       && sql.mid(tk[start + 1].begin, 1) == QLatin1String("=")) {
                readForm(a, sql.mid(tk[start + 2].begin, a.end - tk[start + 2].begin));
            }
            st.m_assignments.push_back(a);
            st.m_setEnd = a.end;
        };
        for (; k < count; ++k) {
            if (isWord(tk[k], "FROM") || isWord(tk[k], "WHERE") || isWord(tk[k], "RETURNING"))
                break;
            // Commas inside parentheses do not split: f(a, b) stays whole, and "(a, b) = (1, 2)"
            // is a single assignment with an empty column.
            if (tk[k].kind == Token::Kind::Comma && tk[k].depth == 0) {
                closeAssignment(k);
                start = k + 1;
            }
        }
        // No comma follows the last assignment, so it is closed here, at the clause that ended the
        // loop or at the end of the tokens.
        closeAssignment(k);
    } else if (verb == QLatin1String("DELETE")) {
        st.m_verb = Verb::Delete;
        if (!word(k) || word(k)->upper != QLatin1String("FROM")) {
            st.m_verb = Verb::Other;
            return st;
        }
        ++k;
        readTarget({"USING", "WHERE", "RETURNING"});
    } else if (verb == QLatin1String("INSERT")) {
        st.m_verb = Verb::Insert;
    } else {
        return st;
    }
    // The WHERE of the statement itself and what follows it.
    qsizetype last = -1;
    // Goes on from where the target or the SET list ended. Semicolons do not move last, so
    // additions go in front of them: in "DELETE FROM emp WHERE id = :ID;" the condition runs from
    // 21 to 30, and the semicolon at 30 stays outside.
    for (; k < count; ++k) {
        if (isWord(tk[k], "RETURNING")) {
            st.m_returning = true;
            break;
        }
        if (st.m_verb != Verb::Insert && st.m_whereBegin < 0 && isWord(tk[k], "WHERE"))
            st.m_whereBegin = tk[k].end;
        else if (!(tk[k].kind == Token::Kind::Other && sql.at(tk[k].begin) == QLatin1Char(';')))
            last = k;
    }
    if (last >= 0)
        st.m_contentEnd = tk[last].end;
    if (st.m_whereBegin >= 0 && st.m_contentEnd > st.m_whereBegin)
        st.m_whereEnd = st.m_contentEnd;
    else
        st.m_whereBegin = -1;
    return st;
}

QString RowStatement::compose(const std::vector<bool> &keep, bool checkVersion,
                              bool returnVersion) const
{
    // xmin is PostgreSQL's system column naming the transaction that wrote the row version. It is
    // qualified by the alias if there is one, since the table's own name cannot be used once it
    // has an alias.
    const QString column = m_target.isEmpty() ? QStringLiteral("xmin")
                                              : m_target + QStringLiteral(".xmin");
    QString out;
    // Marks how far m_sql has been copied. The three edits run from left to right, so it only
    // moves forward and no stretch is copied twice.
    qsizetype at = 0;
    if (m_verb == Verb::Update && !keep.empty() && !m_assignments.isEmpty()) {
        QStringList sets;
        // Assignments past the end of keep stay in, and an empty keep leaves the whole SET list as
        // written.
        for (qsizetype i = 0; i < m_assignments.size(); ++i)
            if (std::size_t(i) >= keep.size() || keep[std::size_t(i)])
                sets << m_sql.mid(m_assignments[i].begin,
                                  m_assignments[i].end - m_assignments[i].begin);
        // SET with no assignments is not valid SQL, so an empty string stands for nothing to
        // write.
        if (sets.isEmpty())
            return QString();
        out += QStringView(m_sql).left(m_setBegin);
        out += QLatin1Char(' ');
        out += sets.join(QStringLiteral(",\n       "));
        at = m_setEnd;
    }
    if (checkVersion && m_whereBegin >= 0) {
        out += QStringView(m_sql).mid(at, m_whereBegin - at);
        // The parentheses make the check apply to the whole condition: "a = 1 OR b = 2" becomes
        // "(a = 1 OR b = 2) AND xmin = ...". If the row was updated since its xmin was read, no
        // row matches. The caller has to supply the OLD_ bind.
        out += QStringLiteral(" (");
        out += QStringView(m_sql).mid(m_whereBegin, m_whereEnd - m_whereBegin).trimmed();
        out += QStringLiteral(")\n   AND ") + column
            + QStringLiteral(" = CAST(:OLD_") + QLatin1String(RowVersionField)
            + QStringLiteral(" AS xid)");
        at = m_whereEnd;
    }
    if (returnVersion && !m_returning && m_contentEnd >= at) {
        // The clause goes right after the last token of the content, so a trailing "-- note"
        // cannot swallow it.
        out += QStringView(m_sql).mid(at, m_contentEnd - at);
        out += QStringLiteral("\n RETURNING ") + column;
        at = m_contentEnd;
    }
    out += QStringView(m_sql).mid(at);
    return out;
}

} // namespace kv::db
