#include "writers/html_content.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(HoldsTag, NeedsALetterSlashBangOrQuestionMarkAfterTheBracket) {
    const struct {
        const char* text;
        bool tag;
    } cases[] = {
        {"a<b", true},          {"</x", true},   {"<!-- c -->", true}, {"<?php", true},
        {"x < y, 1 <3", false}, {"< p>", false}, {"<\u00e9", false},   {"ends with <", false},
        {"&lt;p&gt;", false},   {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holds_tag(c.text), c.tag) << c.text;
    }
}

TEST(CleanPostContent, KeepsEscapedMarkupWhereTheContentHoldsMarkup) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // no tag: decoded in full, escaped HTML becomes markup
        {"  &lt;p&gt;Hi&lt;/p&gt;\n", "<p>Hi</p>"},
        {"a &amp;lt; b", "a &lt; b"},
        // a tag: references to markup characters stay, others are decoded
        {"<pre>#include &lt;iostream&gt;</pre>", "<pre>#include &lt;iostream&gt;</pre>"},
        {"<p>&amp;lt; &nbsp;x&#60 &eacute</p>", "<p>&amp;lt; \u00a0x&#60 \u00e9</p>"},
        {"<!-- more -->&lt;script&gt;", "<!-- more -->&lt;script&gt;"},
        // trimming as ever, also of white space that a reference brings
        {" \n<b>x</b>&#32;", "<b>x</b>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clean_post_content(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace vellumark
