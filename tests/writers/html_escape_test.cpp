#include "writers/html_escape.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(HtmlEscape, EscapesTheFiveCharacters) {
    EXPECT_EQ(html_escape("A & B <i> \"q\" 'a'"), "A &amp; B &lt;i&gt; &quot;q&quot; &#x27;a&#x27;");
    EXPECT_EQ(html_escape("&amp;"), "&amp;amp;");
    EXPECT_EQ(html_escape("über"), "über");
}

TEST(HtmlUnescape, DecodesReferences) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // named, with and without semicolon
        {"a &amp; b", "a & b"},
        {"&amp", "&"},
        {"&ampx", "&x"},
        {"&notit;", "\u00acit;"},
        {"&notin;", "\u2209"},
        {"&NotNestedLessLess;", "\u2aa1\u0338"},
        {"&copy2024", "\u00a92024"},
        {"&ampamp;", "&amp;"},  // the rest after a legacy name is not decoded again
        {"&unknown;", "&unknown;"},
        {"&;", "&;"},
        {"& b", "& b"},
        {"&&amp;", "&&"},
        {"&lt;p&gt;", "<p>"},
        {"&nbsp;", "\u00a0"},
        // numeric
        {"&#65;&#x41;&#X41", "AAA"},
        {"&#65", "A"},
        {"x&#65y", "xAy"},
        {"&#128;", "\u20ac"},
        {"&#x9f;", "\u0178"},
        {"&#x81;", "\u0081"},
        {"&#0;", "\ufffd"},
        {"&#x110000;", "\ufffd"},
        {"&#99999999999999999999;", "\ufffd"},
        {"&#xD800;", "\ufffd"},
        {"&#1;", ""},
        {"&#x7f;", ""},
        {"&#xFFFE;&#xFDD0;&#x10FFFF;", ""},
        {"&#13;", "\r"},
        {"&#x1F600;", "\U0001F600"},
        {"&#;", "&#;"},
        {"&#x;", "&#x;"},
        {"&#xg;", "&#xg;"},
        // no reference at all
        {"no refs", "no refs"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(html_unescape(c.in), c.out) << c.in;
    }
}

TEST(HtmlUnescape, CanKeepReferencesToMarkupCharactersAsWritten) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // the five characters, in every form the decoder recognises
        {"#include &lt;iostream&gt;", "#include &lt;iostream&gt;"},
        {"&LT;&GT;&AMP;&QUOT;&quot;&apos;", "&LT;&GT;&AMP;&QUOT;&quot;&apos;"},
        {"&lt&gt x &ltb", "&lt&gt x &ltb"},  // without semicolon: the legacy name stays, the rest follows
        {"&ampamp;", "&ampamp;"},
        {"&amp;lt;", "&amp;lt;"},
        {"&#60;&#x3C;&#X3e&#0038;&#34;&#39;&#x27", "&#60;&#x3C;&#X3e&#0038;&#34;&#39;&#x27"},
        // every other reference is decoded as ever
        {"&nbsp;&eacute;&#233;&#128;&copy2024", "\u00a0\u00e9\u00e9\u20ac\u00a92024"},
        {"&nvlt;&lang;&#1;", "<\u20d2\u27e8"},  // "<" with more, a look-alike, a dropped one
        {"&apos &unknown; & b", "&apos &unknown; & b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(html_unescape_keeping_markup(c.in), c.out) << c.in;
    }
}

TEST(HtmlUnescape, LimitsNamesToThirtyTwoCharacters) {
    const std::string long_name = "&" + std::string(40, 'a') + ";";
    EXPECT_EQ(html_unescape(long_name), long_name);
}

}  // namespace
}  // namespace vellumark
