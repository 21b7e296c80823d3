/*
 * Bulk loads and unloads tables through the COPY protocol and escapes text for it. Each copy
 * starts in startCopy, which gets the connection, logs the statement and, inside a transaction,
 * may set the savepoint kv_copy. copyIn then pulls chunks from its callback and copyOut pushes
 * lines to its own. In both, the results must be read until PQgetResult gives null before another
 * command, even the savepoint's release or rollback, can use the connection. The append functions
 * encode one field's value and leave tabs and line ends to the caller.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"

#include <libpq-fe.h>

#include <exception>

namespace kv::db {

namespace {

// A failed COPY inside a transaction takes back only itself, as every other statement does.
void undoCopy(pg_conn *conn, bool savepoint)
{
    // ROLLBACK TO leaves the savepoint itself in place, so it is released too; otherwise each
    // failed copy would leave one more open in the transaction.
    if (savepoint)
        PgResultPtr(PQexec(conn, "ROLLBACK TO SAVEPOINT kv_copy; RELEASE SAVEPOINT kv_copy"));
}

} // namespace

pg_conn *Database::startCopy(const QString &sql, bool &savepoint)
{
    pg_conn *conn = ready(sql);
    if (d->logEnabled)
        d->log.append({sql, {}});
    // SAVEPOINT is an error outside a transaction block, so both conditions must hold. The caller
    // gets the answer back because it has to release or undo what was opened here.
    savepoint = d->inTransaction && d->statementSavepoints;
    if (savepoint)
        Execute(QStringLiteral("SAVEPOINT kv_copy"));
    return conn;
}

// The callback fills the buffer and returns whether it wants another call. What it leaves in the
// buffer along with false is still sent. The count returned is the server's, not a tally of calls.
qint64 Database::copyIn(const QString &sql, const std::function<bool(QByteArray &)> &rows)
{
    bool savepoint = false;
    pg_conn *conn = startCopy(sql, savepoint);
    auto undo = [&] { undoCopy(conn, savepoint); };
    // Reads what the server says after the data; the first failure is the one to report.
    auto finish = [&](bool reportFailure) -> qint64 {
        PgResultPtr failure;
        qint64 copied = 0;
        while (PGresult *r = PQgetResult(conn)) {
            PgResultPtr holder(r);
            if (PQresultStatus(r) == PGRES_COMMAND_OK)
                copied = QByteArray(PQcmdTuples(r)).toLongLong();
            else if (!failure && PQresultStatus(r) != PGRES_COPY_IN)
                failure = std::move(holder);
        }
        // The error is built before the undo, since resultError may read the connection's message
        // and the next command replaces it.
        if (failure && reportFailure) {
            EDatabaseError error = resultError(failure.get(), conn, sql);
            undo();
            fail(error);
        }
        return copied;
    };

    {
        PgResultPtr start(PQexec(conn, sql.toUtf8().constData()));
        if (PQresultStatus(start.get()) != PGRES_COPY_IN) {
            EDatabaseError error = resultError(start.get(), conn, sql);
            undo();
            fail(error);
        }
    }
    QByteArray buffer;
    try {
        bool more = true;
        while (more) {
            buffer.clear();
            more = rows(buffer);
            if (!buffer.isEmpty()
                && PQputCopyData(conn, buffer.constData(), int(buffer.size())) != 1)
                fail(resultError(nullptr, conn, sql));
        }
    } catch (...) {
        // Ending with a message makes the server fail the COPY, so it keeps none of the rows. That
        // expected failure is read and dropped, and the exception that stopped the copy goes on to
        // the caller.
        PQputCopyEnd(conn, "cancelled by the client");
        finish(false);
        undo();
        throw;
    }
    if (PQputCopyEnd(conn, nullptr) != 1) {
        EDatabaseError error = resultError(nullptr, conn, sql);
        finish(false);
        undo();
        fail(error);
    }
    // A bad line or a broken constraint may show up only here, after the data has been accepted
    // for sending.
    const qint64 copied = finish(true);
    if (savepoint)
        Execute(QStringLiteral("RELEASE SAVEPOINT kv_copy"));
    return copied;
}

// The view passed to the callback is valid only during the call, because its buffer is freed right
// after. The result counts the calls that returned normally.
qint64 Database::copyOut(const QString &sql, const std::function<void(QByteArrayView)> &row)
{
    bool savepoint = false;
    pg_conn *conn = startCopy(sql, savepoint);
    auto undo = [&] { undoCopy(conn, savepoint); };
    {
        PgResultPtr start(PQexec(conn, sql.toUtf8().constData()));
        if (PQresultStatus(start.get()) != PGRES_COPY_OUT) {
            EDatabaseError error = resultError(start.get(), conn, sql);
            undo();
            fail(error);
        }
    }
    qint64 rows = 0;
    std::exception_ptr thrown;
    for (;;) {
        char *data = nullptr;
        // A negative length means the end of the data or an error; the results read after the loop
        // tell which.
        const int n = PQgetCopyData(conn, &data, 0);
        if (n < 0)
            break;
        if (!thrown) {
            try {
                // The line end is not part of the row: "7\tBob\n" arrives as 6 bytes and is passed
                // on as 5.
                qsizetype length = n;
                if (length > 0 && data[length - 1] == '\n')
                    --length;
                row(QByteArrayView(data, length));
                ++rows;
            } catch (...) {
                // The rest of the stream is read, so the connection is usable again.
                thrown = std::current_exception();
            }
        }
        PQfreemem(data);
    }
    PgResultPtr failure;
    while (PGresult *r = PQgetResult(conn)) {
        PgResultPtr holder(r);
        if (!failure && PQresultStatus(r) != PGRES_COMMAND_OK)
            failure = std::move(holder);
    }
    // A server failure takes precedence over an exception from the callback. The status check
    // covers a lost connection that left no failed result.
    if (failure || PQstatus(conn) == CONNECTION_BAD) {
        EDatabaseError error = resultError(failure.get(), conn, sql);
        undo();
        fail(error);
    }
    if (thrown) {
        undo();
        std::rethrow_exception(thrown);
    }
    if (savepoint)
        Execute(QStringLiteral("RELEASE SAVEPOINT kv_copy"));
    return rows;
}

void appendCopyText(QByteArray &out, QStringView text, bool isNull)
{
    if (isNull) {
        appendCopyNull(out);
        return;
    }
    // Each pass takes a plain run, one escaped character or one other character. For "ab", a tab
    // and "ç" that is two bytes copied, then a backslash and "t", then the two UTF-8 bytes of "ç".
    qsizetype i = 0;
    while (i < text.size()) {
        // ASCII without the four escaped characters, nearly all of what is copied, goes in runs.
        qsizetype runEnd = i;
        while (runEnd < text.size()) {
            const char16_t c = text[runEnd].unicode();
            if (c >= 0x80 || c == u'\\' || c == u'\t' || c == u'\n' || c == u'\r')
                break;
            ++runEnd;
        }
        if (runEnd > i) {
            const qsizetype base = out.size();
            out.resize(base + (runEnd - i));
            char *dest = out.data() + base;
            for (qsizetype k = i; k < runEnd; ++k)
                *dest++ = char(text[k].unicode());
            i = runEnd;
            continue;
        }
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            out += "\\\\";
            ++i;
            continue;
        case u'\t':
            out += "\\t";
            ++i;
            continue;
        case u'\n':
            out += "\\n";
            ++i;
            continue;
        case u'\r':
            out += "\\r";
            ++i;
            continue;
        default:
            break;
        }
        // Anything else: the character (a surrogate pair whole) in UTF-8.
        const qsizetype length =
            (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        // Converting the halves of a pair one at a time would lose the character.
        out += text.sliced(i, length).toUtf8();
        i += length;
    }
}

void appendCopyUtf8(QByteArray &out, QByteArrayView utf8)
{
    // Multi-byte characters never contain ASCII bytes, so escaping byte by byte is safe.
    out.reserve(out.size() + utf8.size() + utf8.size() / 16);
    // Marks the first byte not yet written. With "a", a tab and "b", the tab at 1 flushes "a",
    // adds the escape and moves the mark to 2; the last append writes "b".
    qsizetype start = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char *escape = c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : nullptr;
        if (!escape)
            continue;
        out.append(utf8.sliced(start, i - start));
        out += escape;
        start = i + 1;
    }
    out.append(utf8.sliced(start));
}

} // namespace kv::db
