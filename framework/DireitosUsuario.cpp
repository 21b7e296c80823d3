/*
 * Reads the current user's insert, update and delete prohibitions from the database package in one
 * query over DUAL and hands them back by value, keeping no state between calls.
 */
#include "framework/DireitosUsuario.h"

#include "platform/db/Query.h"

DireitosUsuario LeDireitosUsuario()
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    // oracle-ok: the package's flags are numbers already.
    q.SQL().Add(QStringLiteral("SELECT CAST(COALESCE(pkg_kalvo.get_no_insert(), 0) AS integer) AS NO_INSERT,"));
    q.SQL().Add(QStringLiteral("       CAST(COALESCE(pkg_kalvo.get_no_update(), 0) AS integer) AS NO_UPDATE,"));
    q.SQL().Add(QStringLiteral("       CAST(COALESCE(pkg_kalvo.get_no_delete(), 0) AS integer) AS NO_DELETE"));
    q.SQL().Add(QStringLiteral("  FROM dual"));
    q.OpenSingleRow();
    DireitosUsuario d;
    // Only an exact 1 forbids the operation; a null flag has already become 0 through COALESCE.
    d.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    d.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    d.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return d;
}
