#include "readers/sql_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumark {
namespace {

using Values = std::vector<std::string>;

TEST(ParseSqlValues, SplitsAndDecodesValues) {
    const struct {
        const char* row;
        Values values;
    } cases[] = {
        // The reader's own examples.
        {R"(1, 'It\'s', 'a\nb', NULL)", {"1", "It's", "a\nb", "NULL"}},
        {R"('It''s', 'a,b', "q")", {"It''s", "a,b", "q"}},
        {"1,,2", {"1", "", "2"}},
        {"1,2,", {"1", "2"}},
        {"('x', 'y'", {"('x'", "y"}},
        {"'open, 3", {"'open, 3"}},
        // Escapes: only \' \" \n \r \t are decoded, an escaped backslash stays doubled.
        {R"('a\\nb')", {"a\\\nb"}},
        {R"('tab\there\r', 'q\"x', '\0\Z\b\\')", {"tab\there\r", "q\"x", R"(\0\Z\b\\)"}},
        {R"("say \"hi\", twice")", {"say \"hi\", twice"}},
        {R"(\'x, y)", {"'x", "y"}},  // an escaped quote outside quotes opens nothing
        // Quotes: a doubled quote stays inside, the other kind does not close.
        {R"('a''b,c', "d""e,f", 'g"h,i')", {"a''b,c", "d\"\"e,f", "g\"h,i"}},
        {R"(  '  padded  '  ,  7  )", {"  padded  ", "7"}},
        {"'", {""}},
        {"', '", {", "}},
        {"'x'y'", {"x'y"}},
        {"'a', b'", {"a", "b'"}},
        // Long runs inside quotes, ended by a doubled or escaped quote or by the
        // row's end, with a backslash as the very last byte.
        {R"('abcdefghijklmnop''qrstuvwxyz, 1', 2)", {"abcdefghijklmnop''qrstuvwxyz, 1", "2"}},
        {R"('abcdefghijklmnop\'qrstuvwxyz, 1', 2)", {"abcdefghijklmnop'qrstuvwxyz, 1", "2"}},
        {R"(1, 'abcdefghijklmnop, 2\)", {"1", R"('abcdefghijklmnop, 2\)"}},
        {R"(1, 'abcdefghijklmnop\\', 2)", {"1", R"(abcdefghijklmnop\\)", "2"}},
        // Empty and blank values.
        {"", {}},
        {"   ", {}},
        {",", {""}},
        {"1, ", {"1"}},
        {"'',\"\"", {"", ""}},
        {"\u00a0x\u2003, y", {"x", "y"}},
        {"'é', '日本'", {"é", "日本"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_sql_values(c.row), c.values) << c.row;
    }
}

}  // namespace
}  // namespace vellumark
