#include "platform/db/SqlText.h"

#include <gtest/gtest.h>

using kv::db::SqlText;

namespace {

struct Case
{
    const char *name;
    const char *sql;
    const char *wire;
    const char *binds; // comma-separated
    bool onlyComments;
};

class SqlTextCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(SqlTextCases, FindsBindsOutsideQuotesAndComments)
{
    const Case c = GetParam();
    const SqlText t = SqlText::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(t.wire.toStdString(), c.wire);
    EXPECT_EQ(t.names.join(QLatin1Char(',')).toStdString(), c.binds);
    EXPECT_EQ(t.onlyComments, c.onlyComments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlTextCases,
    ::testing::Values(
        Case{"repeated_name_is_one_bind", "select :A, :b, :a", "select $1, $2, $1", "A,b", false},
        Case{"digits_name", "where x = :1", "where x = $1", "1", false},
        Case{"double_colon_is_a_colon", "select '1'::int, a::b", "select '1':int, a:b", "",
             false},
        Case{"quotes_and_comments", "select ':x', \":y\" -- :z\n/* :w */ from t where a=:v",
             "select ':x', \":y\" -- :z\n/* :w */ from t where a=$1", "v", false},
        Case{"escaped_quote", "select 'it''s :no' || :yes", "select 'it''s :no' || $1", "yes",
             false},
        Case{"dollar_quote", "do $$ begin :x; end $$", "do $$ begin :x; end $$", "", false},
        Case{"comment_only", "/*PRG #4044*/\n-- nothing\n ;", "/*PRG #4044*/\n-- nothing\n ;",
             "", true},
        Case{"lone_colon", "select a : b", "select a : b", "", false}),
    [](const ::testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

} // namespace
