/*
 * Builds index.html as a single string and writes it to the output folder. The page is the fixed
 * head with its inline style, one list item per entry in the given order, and the fixed end. An
 * empty list gives only the head and end.
 */
#include "writers/index_page.hpp"

#include <string_view>

#include "base/file_system.hpp"
#include "writers/html_escape.hpp"
#include "writers/naming.hpp"
#include "writers/text_file.hpp"

namespace vellumark {

namespace {

constexpr std::string_view INDEX_HEAD = R"(<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="UTF-8">
    <meta name="viewport" content="width=device-width, initial-scale=1.0">
    <title>WordPress Export - Index</title>
    <style>
        body {
            font-family: Arial, sans-serif;
            max-width: 1000px;
            margin: 0 auto;
            padding: 20px;
            line-height: 1.6;
        }
        h1 {
            border-bottom: 3px solid #333;
            padding-bottom: 10px;
        }
        .post-list {
            list-style: none;
            padding: 0;
        }
        .post-item {
            border: 1px solid #ddd;
            margin: 10px 0;
            padding: 15px;
            border-radius: 5px;
            background: #f9f9f9;
        }
        .post-item:hover {
            background: #f0f0f0;
        }
        .post-item a {
            text-decoration: none;
            color: #333;
            font-size: 1.2em;
            font-weight: bold;
        }
        .post-item a:hover {
            color: #0066cc;
        }
        .post-meta {
            color: #666;
            font-size: 0.9em;
            margin-top: 5px;
        }
    </style>
</head>
<body>
    <h1>WordPress Export - All Posts & Pages</h1>
    <ul class="post-list">
)";

constexpr std::string_view INDEX_END = "    </ul>\n</body>\n</html>";

// entry.post is dereferenced, so every entry needs a non-null post.
void append_entry(std::string& page, const IndexEntry& entry) {
    const PostRecord& post = *entry.post;
    // Only the title and the author are escaped; the link, type and date go into the markup as
    // given.
    const std::string title = html_escape(post.title);
    page += "        <li class=\"post-item\">\n";
    page += "            <a href=\"" + entry.link + "\">" + title + "</a>\n";
    page += "            <div class=\"post-meta\">\n";
    page += "                Type: " + post.post_type + " | Date: " + post.post_date +
            " | Author: " + html_escape(post.author) + "\n";
    page += "            </div>\n";
    page += "        </li>\n";
}

}  // namespace

std::string create_index_page(const std::vector<IndexEntry>& entries, const std::string& output_dir) {
    std::string page(INDEX_HEAD);
    for (const IndexEntry& entry : entries) {
        append_entry(page, entry);
    }
    page += INDEX_END;
    const std::string path = join_path(output_dir, "index.html");
    // The whole page is built in memory first, so a failure while building writes nothing.
    write_text_file(path, page);
    return path;
}

}  // namespace vellumark
