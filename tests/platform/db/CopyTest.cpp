#include "DbFixture.h"

#include "platform/core/Errors.h"
#include "platform/db/Errors.h"

using kv::db::EDatabaseError;

namespace {

using CopyTest = DbTest;

// Texts that COPY's text form must escape, and the values it must keep apart: null, empty and
// the characters beyond ASCII, a surrogate pair included.
TEST_F(CopyTest, StreamsRowsWithEveryCharacterKept)
{
    const QStringList textos = {QStringLiteral("tab\there"), QStringLiteral("line\nbreak\r\n"),
                                QStringLiteral("back\\slash \\N"), QStringLiteral("ação €"),
                                QStringLiteral("smile \U0001F600"), QString(), QStringLiteral("")};
    int enviados = 0;
    const qint64 copiados = db->copyIn(QStringLiteral("COPY item (id, note) FROM STDIN"), [&](QByteArray &linhas) {
        // One row per call, so the stream spans several messages.
        linhas += QByteArray::number(enviados + 1) + '\t';
        kv::db::appendCopyText(linhas, textos[enviados]);
        linhas += '\n';
        return ++enviados < textos.size();
    });
    EXPECT_EQ(copiados, textos.size());
    for (int i = 0; i < textos.size(); ++i) {
        const QString lido = scalar(QStringLiteral("SELECT note FROM item WHERE id = %1").arg(i + 1));
        EXPECT_EQ(lido, textos[i].isNull() ? QStringLiteral("<null>") : textos[i]) << i;
    }

    QByteArray utf8;
    kv::db::appendCopyUtf8(utf8, QStringLiteral("a\tb\\c\r\nç").toUtf8());
    EXPECT_EQ(utf8, QByteArray("a\\tb\\\\c\\r\\nç"));
}

// A failure on either side keeps nothing of the COPY; inside a transaction with statement
// savepoints the transaction goes on.
TEST_F(CopyTest, FailuresKeepNothingAndLeaveTheTransactionUsable)
{
    db->StartTransaction();
    exec("INSERT INTO item (id, name) VALUES (1, 'kept')");
    // The rows' producer stops.
    int chamadas = 0;
    EXPECT_THROW(db->copyIn(QStringLiteral("COPY item (id) FROM STDIN"),
                            [&](QByteArray &linhas) -> bool {
                                if (++chamadas == 2)
                                    throw kv::Error(QStringLiteral("no more"));
                                linhas += "2\n";
                                return true;
                            }),
                 kv::Error);
    // The server refuses a row (the key exists).
    EXPECT_THROW(db->copyIn(QStringLiteral("COPY item (id) FROM STDIN"),
                            [](QByteArray &linhas) {
                                linhas += "3\n1\n";
                                return false;
                            }),
                 EDatabaseError);
    exec("INSERT INTO item (id, name) VALUES (4, 'after')");
    db->Commit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(CAST(id AS text), ',' ORDER BY id) FROM item")),
              QStringLiteral("1,4"));
}

// Rows going out come one at a time as COPY's text form sends them (escapes kept); a failure on
// either side, part way through the stream, leaves the connection and the transaction usable and
// the rows the statement would have written unwritten.
TEST_F(CopyTest, CopyOutHandsEachRowAndRecoversFromFailuresMidStream)
{
    QList<QByteArray> recebidas;
    const qint64 n = db->copyOut(
        QStringLiteral("COPY (SELECT i, CASE i WHEN 2 THEN E'a\\tb\\\\c' WHEN 3 THEN 'ação' END "
                       "FROM generate_series(1, 3) i ORDER BY i) TO STDOUT"),
        [&](QByteArrayView linha) { recebidas << linha.toByteArray(); });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(recebidas, (QList<QByteArray>{"1\t\\N", "2\ta\\tb\\\\c", "3\tação"}));

    db->StartTransaction();
    exec("INSERT INTO item (id, name) VALUES (1, 'kept')");
    // The reader stops at the second of many rows: the rest are read unseen.
    int vistas = 0;
    EXPECT_THROW(db->copyOut(QStringLiteral("COPY (SELECT i FROM generate_series(1, 50000) i) TO STDOUT"),
                             [&](QByteArrayView) {
                                 if (++vistas == 2)
                                     throw kv::Error(QStringLiteral("enough"));
                             }),
                 kv::Error);
    EXPECT_EQ(vistas, 2);
    // The server fails after it has sent rows; what the statement wrote goes with it.
    vistas = 0;
    EXPECT_THROW(db->copyOut(QStringLiteral("COPY (WITH w AS (INSERT INTO item (id) VALUES (9) RETURNING id) "
                                            "SELECT 10 / (5000 - i) FROM generate_series(1, 6000) i, w) TO STDOUT"),
                             [&](QByteArrayView) { ++vistas; }),
                 EDatabaseError);
    EXPECT_GT(vistas, 0);
    exec("INSERT INTO item (id, name) VALUES (4, 'after')");
    db->Commit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(CAST(id AS text), ',' ORDER BY id) FROM item")),
              QStringLiteral("1,4"));
}

} // namespace
