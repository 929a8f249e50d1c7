#pragma once

#include "model/post_record.hpp"

namespace vellumark::testing {

// One post with every field filled, characters that need escaping and
// non-ASCII text: the input of the writers' golden files.
inline PostRecord sample_post() {
    PostRecord post;
    post.title = "Café & \"Friends\" <3";
    post.content =
        "  <p>Hello &amp; welcome to <strong>our</strong> caf&eacute;.</p>\n<h2>Menu</h2>\n"
        "<p>See <a href='https://example.com/menu?a=1&amp;b=2'>the menu</a> &lt;now&gt;.</p>\n";
    post.excerpt = " <em>Short</em> &amp; sweet ";
    post.post_type = "post";
    post.post_date = "2024-03-09 08:15:00";
    post.post_name = "news/2024/cafe-friends";
    post.post_status = "publish";
    post.author = "Zoë O'Neil";
    post.categories = {"News", "Food & Drink"};
    post.tags = {"coffee", "café"};
    post.meta = {{"_thumbnail_id", "42"}, {"quote\"key", std::nullopt}, {std::nullopt, "tab\there\x01"}};
    return post;
}

// A post from the classic editor as an export stores it: paragraphs as blank
// lines, a code sample in escaped markup, a caption shortcode, preformatted
// text with a blank line inside and a list.
inline PostRecord classic_post() {
    PostRecord post;
    post.title = "Notes from the classic editor";
    post.content =
        "Classic posts keep their paragraphs as blank lines.\n"
        "This line follows a single line break.\n\n"
        "Every program starts with <code>#include &lt;iostream&gt;</code> &amp; a <code>main</code>.\n\n"
        "[caption id=\"attachment_7\" align=\"aligncenter\" width=\"300\"]"
        "<a href=\"https://example.com/cat.jpg\">"
        "<img src=\"https://example.com/cat-300x200.jpg\" alt=\"A cat\" width=\"300\" height=\"200\" /></a>"
        " The cat &amp; her box[/caption]\n\n"
        "<pre>int main() {\n    std::cout &lt;&lt; \"Hi\";\n\n    return 0;\n}</pre>\n"
        "<ul>\n\t<li>one</li>\n\t<li>two &amp; three</li>\n</ul>\n\n"
        "Thanks for reading &mdash; bye.";
    post.post_type = "post";
    post.post_date = "2012-06-01 12:00:00";
    post.post_name = "classic-notes";
    post.post_status = "publish";
    post.author = "Ann";
    post.categories = {"Code"};
    return post;
}

// A post whose content uses what the full Markdown writes: block editor
// markup, nested lists, code, quotes, a figure, a table and an embed.
inline PostRecord rich_post() {
    PostRecord post;
    post.title = "Notes on \"C\" & <Markdown>";
    post.content =
        "<!-- wp:heading -->\n<h2 class=\"wp-block-heading\">Getting *started*</h2>\n<!-- /wp:heading -->\n"
        "<p>Some <strong>bold</strong>, <em>emphasis</em>, <del>old</del> and <code>a `tick`</code>.<br>"
        "A second line with a <a href=\"https://example.com/a b\" title='The "
        "\"site\"'>link</a>.</p>\n"
        "Text without tags, as the classic editor keeps it.\n\n1. Not a list: 100% *literal* [text] &amp; "
        "snake_case.\n"
        "<ul><li>One<ul><li>One and a half</li></ul></li><li>Two</li></ul>\n"
        "<ol start=\"3\"><li>Three</li><li>Four</li></ol>\n"
        "<pre class=\"wp-block-code\"><code class=\"language-cpp\">int main() {\n    return 0; // "
        "```\n}</code></pre>\n"
        "<blockquote "
        "class=\"wp-block-quote\"><p>Quoted</p><blockquote><p>Nested</p></blockquote></blockquote>\n"
        "<figure class=\"wp-block-image\"><a href=\"/big.jpg\"><img src=\"/small.jpg\" alt=\"A [small] "
        "picture\" "
        "title=\"Small\"></a><figcaption>A <em>fine</em> caption</figcaption></figure>\n"
        "<hr class=\"wp-block-separator\">\n"
        "<table><thead><tr><th>Name</th><th style=\"text-align:right\">Price | EUR</th></tr></thead>"
        "<tbody><tr><td>Tea</td><td>2<br>or 3</td></tr></tbody></table>\n"
        "<h4>Watch</h4>\n<iframe src=\"https://www.youtube.com/embed/xyz\" width=\"560\"></iframe>\n";
    post.excerpt = "A \"rich\" post\\ with\ttabs";
    post.post_type = "post";
    post.post_date = "2024-05-01 18:30:05";
    post.post_name = "notes/markdown";
    post.post_status = "draft";
    post.author = "Zoë O'Neil";
    post.categories = {"Writing", "Tools: \"Markdown\""};
    post.tags = {};
    return post;
}

}  // namespace vellumark::testing
