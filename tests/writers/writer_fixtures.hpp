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

}  // namespace vellumark::testing
