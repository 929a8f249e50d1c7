#include "engine/sql_block_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lowered_search.hpp"
#include "engine/sql_blocks.hpp"

namespace vellumark {
namespace {

// What a block carries from the thread that cuts it to the one that takes it.
struct CutBlock {
    std::string text;
    bool has_values;
    std::string values;
    std::string tail;
    bool rows_read;
    std::vector<std::string> rows;
    bool operator==(const CutBlock&) const = default;
};

CutBlock carried(const SqlBlock& block) {
    CutBlock cut{std::string(block.text), block.has_values, std::string(block.values), std::string(block.tail),
                 block.rows_read, {}};
    for (std::size_t i = 0; i < block.rows.row_count(); ++i) {
        cut.rows.emplace_back(block.rows.row(block.values, i).text());
    }
    return cut;
}

// Large enough to be cut on a thread of its own.
std::string many_statements() {
    std::string dump;
    for (int i = 0; dump.size() < (std::size_t{2} << 20); ++i) {
        const char* table = i % 3 == 0 ? "wp_postmeta" : "wp_posts";
        dump += "INSERT INTO `" + std::string(table) + "` VALUES (" + std::to_string(i) + ",'a;b'),(" +
                std::to_string(i + 1) + ",'c'); -- " + std::to_string(i) + "\n";
    }
    return dump;
}

// The stream hands over, in text order, exactly the blocks the cutter gives
// that name the table, with the rows read while cutting.
TEST(SqlBlockStream, GivesTheCuttersBlocksThatNameTheTableInOrder) {
    const std::string dump = many_statements();
    const LoweredSearch posts("wp_posts");
    std::vector<CutBlock> expected;
    SqlBlockCutter cutter(dump, posts);
    SqlBlock block;
    while (cutter.next(block)) {
        if (posts.found_in(block.text)) {
            expected.push_back(carried(block));
        }
    }
    std::vector<CutBlock> streamed;
    SqlBlockStream stream(dump, posts);
    while (stream.next(block)) {
        streamed.push_back(carried(block));
    }
    ASSERT_GT(expected.size(), 10000u);
    EXPECT_EQ(expected[0].rows, (std::vector<std::string>{"1,'a;b'", "2,'c'"}));
    EXPECT_EQ(expected[0].tail, " -- 1\n");
    ASSERT_EQ(streamed.size(), expected.size());
    EXPECT_TRUE(streamed == expected);
    EXPECT_FALSE(stream.next(block));
}

TEST(SqlBlockStream, CanBeLeftBeforeItsLastBlock) {
    const std::string dump = many_statements();
    const LoweredSearch posts("wp_posts");
    SqlBlockStream stream(dump, posts);
    SqlBlock block;
    ASSERT_TRUE(stream.next(block));
    EXPECT_NE(block.text.find("wp_posts"), std::string_view::npos);
}

}  // namespace
}  // namespace vellumark
