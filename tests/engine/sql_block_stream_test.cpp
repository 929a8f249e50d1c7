#include "engine/sql_block_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lowered_search.hpp"
#include "engine/sql_blocks.hpp"

namespace vellumark {
namespace {

struct CutBlock {
    std::string text;
    std::size_t rows;
    bool operator==(const CutBlock&) const = default;
};

std::string many_statements() {
    std::string dump;
    for (int i = 0; i < 3000; ++i) {
        const char* table = i % 3 == 0 ? "wp_postmeta" : "wp_posts";
        dump += "INSERT INTO `" + std::string(table) + "` VALUES (" + std::to_string(i) + ",'a;b'),(" +
                std::to_string(i + 1) + ",'c');\n";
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
            expected.push_back({std::string(block.text), block.rows.row_count()});
        }
    }
    std::vector<CutBlock> streamed;
    SqlBlockStream stream(dump, posts);
    while (stream.next(block)) {
        streamed.push_back({std::string(block.text), block.rows.row_count()});
    }
    ASSERT_EQ(expected.size(), 2000u);
    EXPECT_EQ(expected[0].rows, 2u);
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
