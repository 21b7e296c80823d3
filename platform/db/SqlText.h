#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv::db {

// An SQL text with :NAME binds read for libpq: the names in order of first use (a name used
// twice is one bind, compared ignoring case) and the text with each bind turned into $n.
// Nothing inside quotes, dollar quotes or comments is a bind; "::" stands for one colon.
struct SqlText
{
    QStringList names;  // as first written
    QByteArray wire;    // UTF-8 text with $1..$n
    bool onlyComments = true; // nothing but blanks, comments and semicolons

    static SqlText parse(const QString &sql);
};

} // namespace kv::db
