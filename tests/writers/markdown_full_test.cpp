/*
 * Checks html_to_full_markdown two ways. First, each fixture must give exactly its expected
 * Markdown. Second, the fixtures and two sample posts, rendered back through cmark-gfm, must show
 * the same text and element counts as the source HTML. Third, elements nested too deep must keep
 * their text.
 */
#include "writers/markdown_full.hpp"

#include <gtest/gtest.h>

#include "tests/writers/markdown_round_trip.hpp"
#include "tests/writers/writer_fixtures.hpp"
#include "writers/html_content.hpp"

namespace vellumark {
namespace {

struct Fragment {
    const char* html;
    const char* markdown;
};

// Pairs of input HTML and exact expected Markdown. Example: an ol with start 9 numbers on to "10."
// and indents its second paragraph by four spaces, the width of "10. ". Neighbouring lists switch
// markers, "-" to "*" and "1." to "1)", because CommonMark starts a new list when the marker
// changes. Tables without a header row or with colspan stay HTML. Emphasis that a delimiter run
// could not open or close stays as a tag.
const Fragment FRAGMENTS[] = {
    // Blocks and paragraphs
    {"", ""},
    {"<h1>A</h1><h6 class=\"x\">F</h6><h3></h3>", "# A\n\n###### F\n\n###\n"},
    {"<h2>C#</h2><h2>#</h2>", "## C\\#\n\n## \\#\n"},
    {"<p>one</p><p>two<br>three<br></p>", "one\n\ntwo\\\nthree\n"},
    {"Typed text\n\nits second paragraph\nand a soft line",
     "Typed text\n\nits second paragraph and a soft line\n"},
    {"<p>a</p><hr><p>b</p>", "a\n\n---\n\nb\n"},
    {"<blockquote><p>a</p><blockquote>b</blockquote></blockquote>", "> a\n>\n> > b\n"},
    // Lists, nested and numbered
    {"<ul><li>a<ul><li>b<ol><li>c</li></ol></li></ul></li><li>d</li></ul>", "- a\n  - b\n    1. c\n- d\n"},
    {"<ol start=\"9\"><li>nine</li><li><p>ten</p><p>more</p></li></ol>", "9. nine\n10. ten\n\n    more\n"},
    {"<ul><li>a</li></ul><ul><li>b</li></ul><ol><li>c</li></ol><ol><li>d</li></ol>",
     "- a\n\n* b\n\n1. c\n\n1) d\n"},
    {"<ul><li></li><li><pre>x</pre></li></ul>", "-\n- ```\n  x\n  ```\n"},
    {"<li>a</li><li>b</li><p>x</p><li>c</li>", "- a\n- b\n\nx\n\n- c\n"},
    // Inline
    {"<b>b</b> <strong> s </strong><i>i</i> <em>e<em>e</em></em> <s>s</s><del>d</del>",
     "**b** **s** *i* *ee* ~~sd~~\n"},
    {"<b>a</b><b>b</b>", "**ab**\n"},
    // Emphasis that a delimiter run would not open or close
    {"foo<strong>/</strong>. <b>Name:</b>Text <b>&nbsp;</b>x <em>a.</em> b",
     "foo<strong>/</strong>. <strong>Name:</strong>Text <strong>\u00a0</strong>x *a.* b\n"},
    {"<code>a`b</code> <kbd>``</kbd> <samp>x</samp>", "``a`b`` ``` `` ``` `x`\n"},
    {"<a href=\"/p?a=1&amp;b=2\" title='Say \"hi\"'>go</a> <a href=\"a b\">s</a> <a name=\"x\">anchor</a>",
     "[go](/p?a=1&b=2 \"Say \\\"hi\\\"\") [s](<a b>) anchor\n"},
    {"<a href=\"/x\"> spaced </a>end", "[spaced](/x) end\n"},
    {"<a href=\"/big.jpg\"><img src=\"/s.jpg\" alt=\"A *cat*\" title=\"T\"></a>",
     "[![A \\*cat\\*](/s.jpg \"T\")](/big.jpg)\n"},
    {"Wow!<a href=\"/x\">x</a>", "Wow\\![x](/x)\n"},
    {"<figure><img src=\"p.png\" alt=\"\"><figcaption>The <em>cap</em></figcaption></figure>",
     "![](p.png)\n\n*The cap*\n"},
    {"x<sup>2</sup> <span class=\"c\">plain</span>", "x<sup>2</sup> plain\n"},
    // Code blocks
    {"<pre><code class=\"lang-py\">a = 1\n```\n</code></pre>", "````py\na = 1\n```\n````\n"},
    {"<pre class=\"language-sh\">\necho *\n</pre>", "```sh\necho *\n```\n"},
    {"<pre>see <a href=\"/u\">this</a>\n\nline</pre>",
     "<pre>see <a href=\"/u\">this</a>&#10;&#10;line</pre>\n"},
    {"<code>in <a href=\"/u\">link</a> *x*</code>", "<code>in [link](/u) \\*x\\*</code>\n"},
    {"<code><pre>\nblock</pre></code>", "```\nblock\n```\n"},
    // Text that looks like Markdown
    {"<p>*a* _b_ snake_case [c] `d` ~e~ a|b &lt;tag&gt; &amp;amp; \\ 1 &lt; 2</p>",
     "\\*a\\* \\_b\\_ snake_case \\[c\\] \\`d\\` \\~e\\~ a\\|b \\<tag> \\&amp; \\\\ 1 < 2\n"},
    {"<p># h<br>&gt; q<br>- l<br>+ p<br>= s<br>1. n<br>2) m<br>2024 was</p>",
     "\\# h\\\n\\> q\\\n\\- l\\\n\\+ p\\\n\\= s\\\n1\\. n\\\n2\\) m\\\n2024 was\n"},
    {"caf&eacute; &copy;&nbsp;x", "café ©\u00a0x\n"},
    // Tables
    {"<table><tr><th>A</th><th align=\"center\">B</th></tr><tr><td>1|2</td><td><b>x</b><br>y</td></tr>"
     "<tr><td>only</td></tr></table>",
     "| A | B |\n| --- | :---: |\n| 1\\|2 | **x**<br>y |\n| only |  |\n"},
    {"<table><tr><td colspan=\"2\">merged</td></tr></table>",
     "<table>\n<tr><td colspan=\"2\">merged</td></tr></table>\n"},
    {"<table><tr><td>no header</td></tr></table>", "<table>\n<tr><td>no header</td></tr></table>\n"},
    // Embeds and what Markdown cannot say
    {"<p>See:<iframe src=\"https://v.example/e\" allowfullscreen></iframe></p>",
     "See:\n\n<iframe src=\"https://v.example/e\" allowfullscreen>\n</iframe>\n"},
    {"<video controls src=\"v.mp4\">\n\n<source src=\"v.webm\">\n</video>",
     "<video controls src=\"v.mp4\">\n<source src=\"v.webm\"></video>\n"},
    {"<script>\nvar a;\n\nvar b;\n</script>", "<script>\nvar a;\n\nvar b;\n</script>\n"},
    {"<!-- wp:paragraph --><p>x</p><!-- /wp:paragraph --><!--more-->", "x\n\n<!--more-->\n"},
    {"<dl><dt>T</dt><dd>D\n\n</dd></dl>", "<dl>\n<dt>T</dt><dd>D\n</dd></dl>\n"},
};

// The input HTML is streamed with each failure, so a mismatch names its fixture.
TEST(FullMarkdown, WritesEachFragment) {
    for (const Fragment& fragment : FRAGMENTS) {
        EXPECT_EQ(html_to_full_markdown(fragment.html), fragment.markdown) << fragment.html;
    }
}

// A CommonMark reader shows the Markdown as the browser shows the HTML: the
// same text, list items, images, links, code blocks and headings.
TEST(FullMarkdown, RendersBackToWhatTheHtmlShows) {
    // The sample posts go through clean_html_content first, the same decoding step the writers
    // use, before conversion.
    std::vector<std::string> inputs = {clean_html_content(testing::rich_post().content),
                                       clean_html_content(testing::sample_post().content)};
    for (const Fragment& fragment : FRAGMENTS) {
        inputs.emplace_back(fragment.html);
    }
    for (const std::string& html : inputs) {
        const std::string markdown = html_to_full_markdown(html);
        const testing::VisibleHtml expected = testing::visible_html(html);
        const testing::VisibleHtml shown = testing::visible_html(testing::render_markdown(markdown));
        // Comparing describe() strings rather than the structs makes a failure print both readable
        // summaries. The input and its Markdown are printed as well.
        EXPECT_EQ(testing::describe(shown), testing::describe(expected)) << html << "\n---\n" << markdown;
    }
}

// The parser stops at elements nested some hundreds deep and drops the rest.
TEST(FullMarkdown, NestingTooDeepForTheParserKeepsAllText) {
    // 300 opening divs, one closed after "deep", so the paragraph after it stays nested far below
    // the parser's depth limit.
    std::string html;
    for (int i = 0; i < 300; ++i) {
        html += "<div>";
    }
    html += "deep</div><p>after</p>";
    const std::string markdown = html_to_full_markdown(html);
    // Only presence is checked, not the layout of the deep text.
    EXPECT_NE(markdown.find("deep"), std::string::npos);
    EXPECT_NE(markdown.find("after"), std::string::npos);
}

}  // namespace
}  // namespace vellumark
