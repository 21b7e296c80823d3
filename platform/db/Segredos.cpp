#include "platform/db/Segredos.h"

#include <QRegularExpression>

namespace kv::db {

QString OcultaSenhas(const QString &texto)
{
    using Re = QRegularExpression;
    // The name of a password, in the forms the ERP, libpq and people write it.
    static const QString Nome = QStringLiteral("(?:password|passwd|pwd|senha)");
    static const Re padroes[] = {
        // A parameter line of its own: the value runs to the end of the line, spaces included.
        Re(QStringLiteral("^([ \\t]*") + Nome + QStringLiteral("[ \\t]*=)([^\\r\\n]*)"),
           Re::CaseInsensitiveOption | Re::MultilineOption),
        // key=value pairs of a connection text, the value quoted (with \' inside) or bare.
        Re(QStringLiteral("(") + Nome
               + QStringLiteral("\\s*[=:]\\s*)('(?:[^'\\\\]|\\\\.)*'?|\"(?:[^\"\\\\]|\\\\.)*\"?|[^\\s&;,]+)"),
           Re::CaseInsensitiveOption),
        // The user information of a URI: scheme://user:secret@host
        Re(QStringLiteral("([a-z][a-z0-9+.-]*://[^\\s:/@]*:)([^\\s@/]*)(?=@)"), Re::CaseInsensitiveOption),
        // SET ROLE ... IDENTIFIED BY secret
        Re(QStringLiteral("(identified\\s+by\\s+)(\"[^\"]*\"?|\\S+)"), Re::CaseInsensitiveOption),
    };
    QString r = texto;
    for (const Re &p : padroes)
        r.replace(p, QStringLiteral("\\1***"));
    return r;
}

} // namespace kv::db
