// Dumps built to blow up time or memory. Each must finish (ctest's time-out is
// the bound) and lose nothing that was readable.
#include <gtest/gtest.h>

#include "readers/sql_reader.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;
using testing::TempDir;

// Six columns, so every row() below must supply six values in this order for the insert to line
// up.
const std::string INSERT_HEAD =
    "INSERT INTO `wp_posts` (`ID`, `post_title`, `post_content`, `post_status`, `post_name`, `post_type`) "
    "VALUES ";

// Content goes between single quotes as given, so callers pass inner quotes already escaped.
std::string row(int id, const std::string& content) {
    return "(" + std::to_string(id) + ",'Post " + std::to_string(id) + "','" + content + "','publish','p" +
           std::to_string(id) + "','post')";
}

TEST(PathologicalSql, FiftyMegabyteValueOnOneLine) {
    // 50u << 20 is 52,428,800 bytes, all in one quoted value on one line; row 2 after it checks
    // that nothing following the huge value is lost.
    const std::string big(50u << 20, 'x');
    RecordingHost host;
    const auto posts =
        testing::read_sql_text(INSERT_HEAD + row(1, big) + "," + row(2, "after") + ";\n", host);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].content.size(), big.size());
    EXPECT_EQ(posts[1].content, "after");
}

TEST(PathologicalSql, HundredThousandRowsInOneStatement) {
    std::string dump = INSERT_HEAD;
    for (int id = 1; id <= 100000; ++id) {
        // Every body carries quoted parentheses, some unbalanced, that must neither end nor open a
        // row.
        dump += (id > 1 ? "," : "") + row(id, "Body :) with a) and (see");
    }
    dump += ";\n";
    RecordingHost host;
    const auto posts = testing::read_sql_text(dump, host);
    ASSERT_EQ(posts.size(), 100000u);
    EXPECT_EQ(posts.back().title, "Post 100000");
    EXPECT_EQ(host.lines.back(), "Found 100000 posts in SQL export");
}

TEST(PathologicalSql, AQuoteThatNeverCloses) {
    RecordingHost host;
    // Row 3 opens a quote that runs through a megabyte of spaces and the next INSERT, so rows 3
    // and 4 are lost; rows 1 and 2 before it must survive.
    const auto posts = testing::read_sql_text(INSERT_HEAD + row(1, "fine") + "," + row(2, "it\\'s open") +
                                                  ",(3,'never closes" + std::string(1 << 20, ' ') + "\n" +
                                                  INSERT_HEAD + row(4, "lost") + ";\n",
                                              host);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].content, "it's open");
}

}  // namespace
}  // namespace vellumark
