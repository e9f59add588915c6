#include "SqlScript.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SqlScript, SplitsOnTheCurrentTerminatorOnly)
{
    struct Case
    {
        QString script;
        QStringList expected;
    };
    const Case cases[] = {
        /* 0 */ {u"create table a (x int);\ninsert into a values (1);"_s,
            {u"create table a (x int)"_s, u"insert into a values (1)"_s}},
        /* 1 */
        {u"insert into a values ('x;y');  -- fim; aqui\n/* ; */ select 1 from b;"_s,
            {u"insert into a values ('x;y')"_s, u"select 1 from b"_s}},
        /* 2 */
        {u"SET TERM ^ ;\ncreate trigger t as begin x = 1; end^\nSET TERM ; ^\nselect 2;"_s,
            {u"create trigger t as begin x = 1; end"_s, u"select 2"_s}},
        /* 3 */ {u"  ;; \n ; "_s, {}},
        /* 4 */ {u"select \"a;b\" from c"_s, {u"select \"a;b\" from c"_s}},
        /* 5 */ {u"insert into a values ('sem fim"_s, {u"insert into a values ('sem fim"_s}},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SqlScript::split(cases[row].script), cases[row].expected);
    }
}
