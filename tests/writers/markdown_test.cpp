#include "writers/markdown.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(HtmlToMarkdown, ConvertsTheKnownTagsAndDropsTheRest) {
    // Each case shows a rule of html_to_markdown. Only h1 to h3, p, strong/em and links with a
    // quoted href become Markdown. Other tags are stripped with their text kept, tag names match
    // in any case, and entities are decoded once. A lone "<" drops everything up to the next ">",
    // as "1 < 2 > 0" gives "1  0".
    const struct {
        const char* html;
        const char* markdown;
    } cases[] = {
        {"<h1>A</h1><h2 class=\"x\">B</h2><H3>C</h3>", "# A\n\n## B\n\n### C\n\n"},
        {"<p>one\ntwo</p>", "one\ntwo\n\n"},
        {"<strong>b</strong> <em>i</em>", "**b** *i*"},
        {"<a href=\"https://x.org/\">X</a>", "[X](https://x.org/)"},
        {"<a class='c' href='u' title=\"t\">L</a>", "[L](u)"},
        {"<a href=u>L</a>", "L"},
        {"<ul><li>one</li><li>two</li></ul>", "onetwo"},
        {"a<br>b<br/>c", "abc"},
        {"<img src=\"x.png\">", ""},
        {"<h4>Four</h4><b>bold</b><i>it</i>", "Fourboldit"},
        {"&lt;b&gt;", "<b>"},
        {"<pre>code</pre>", "code"},
        {"<picture>pic</p>", "pic\n\n"},
        {"<embed src=\"x\">e</em>", "*e*"},
        {"<p>unclosed", "unclosed"},
        {"<p>a</p><p>b</p>", "a\n\nb\n\n"},
        {"<STRONG>x</Strong>", "**x**"},
        {"<p>&amp;amp;</p>", "&amp;\n\n"},
        {"1 < 2 > 0", "1  0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(html_to_markdown(c.html), c.markdown) << c.html;
    }
}

}  // namespace
}  // namespace vellumark
