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

}  // namespace vellumark::testing
