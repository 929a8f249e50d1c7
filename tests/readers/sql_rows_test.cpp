#include "readers/sql_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lowered_search.hpp"
#include "readers/sql_blocks.hpp"

namespace vellumark {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows values_of(const SqlRowFinder& finder, std::string_view list) {
    Rows rows;
    for (std::size_t i = 0; i < finder.row_count(); ++i) {
        const SqlRowValues row = finder.row(list, i);
        std::vector<std::string> values;
        for (std::size_t v = 0; v < row.size(); ++v) {
            values.push_back(row.value(v));
        }
        // Splitting the row's text on its own gives the same values.
        EXPECT_EQ(values, parse_sql_values(row.text())) << row.text();
        rows.push_back(values);
    }
    return rows;
}

// The rows the cutter reads while cutting a statement that names the table,
// and the rows read afterwards from a statement that does not, are the same.
TEST(SqlRows, ReadWhileCuttingOrAfterwardsAlike) {
    const struct {
        std::string list;
        Rows rows;
    } cases[] = {
        {"(1,'a'),(2,'b');", {{"1", "a"}, {"2", "b"}}},
        {"(1,'x)'),(2,'(y')", {{"1", "x)"}, {"2", "(y"}}},
        {"(1,f(2,3)),(4,'')", {{"1", "f(2", "3)"}, {"4", ""}}},
        {") ,(1,'a'))(2,'b');", {}},  // a stray ")" takes the depth below 0
        {"(1,'it''s'),(2,'\\\\'),(3,'\\')')", {{"1", "it''s"}, {"2", "\\\\"}, {"3", "')"}}},
        {"(1,'a',),(2, )", {{"1", "a"}, {"2"}}},  // an empty last value does not count
        {"(1,'a'),(2,'b' INSERT INTO wp_posts VALUES (3,'c');", {{"1", "a"}}},
        {"(1,'never closed", {}},
    };
    const LoweredSearch table("wp_posts");
    for (const auto& c : cases) {
        for (const std::string head :
             {"INSERT INTO `wp_posts` (a,b) VALUES ", "INSERT INTO `other` (a,b) VALUES "}) {
            const std::string dump = head + c.list;
            SqlBlockCutter cutter(dump, table);
            SqlBlock block;
            ASSERT_TRUE(cutter.next(block));  // the empty text before the first statement
            ASSERT_TRUE(cutter.next(block));
            ASSERT_EQ(block.rows_read, head.find("wp_posts") != std::string::npos);
            SqlRowFinder afterwards;
            find_values_rows(block.values, afterwards);
            EXPECT_EQ(values_of(afterwards, block.values), c.rows) << dump;
            if (block.rows_read) {
                EXPECT_EQ(values_of(block.rows, block.values), c.rows) << dump;
            }
        }
    }
}

}  // namespace
}  // namespace vellumark
