#include "writers/post_writer.hpp"

#include "engine/file_system.hpp"
#include "engine/text.hpp"
#include "writers/html_content.hpp"
#include "writers/html_escape.hpp"
#include "writers/image_downloader.hpp"
#include "writers/markdown.hpp"
#include "writers/naming.hpp"
#include "writers/page_template.hpp"
#include "writers/post_json.hpp"
#include "writers/seo_tags.hpp"
#include "writers/text_file.hpp"

namespace vellumark {

namespace {

// The values every format is written from, prepared the same way for each.
struct PreparedPost {
    std::string title;
    std::string content;
    std::string excerpt;
    std::string folder;
    std::string author;
    std::string categories;
    std::string tags;
    std::string safe_filename;
};

std::string join_list(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined += ", ";
        }
        joined += items[i];
    }
    return joined;
}

std::string_view last_segment(std::string_view slug) {
    const auto cut = slug.rfind('/');
    return cut == std::string_view::npos ? slug : slug.substr(cut + 1);
}

PreparedPost prepare(const PostRecord& post, const std::string& output_dir, const ConversionOptions& options,
                     ConversionHost& host) {
    PreparedPost prepared;
    prepared.title = html_escape(post.title);
    prepared.content = clean_html_content(post.content);
    prepared.excerpt = clean_html_content(post.excerpt);
    prepared.folder = options.url_folder_structure ? create_url_folder_structure(post.post_name, output_dir)
                                                   : output_dir;
    if (options.download_images) {
        prepared.content = download_images_and_replace(prepared.content, output_dir, prepared.folder, host);
    }
    prepared.author = html_escape(post.author);
    prepared.categories = join_list(post.categories);
    prepared.tags = join_list(post.tags);
    prepared.safe_filename = safe_name_or_fallback(last_segment(post.post_name), prepared.title);
    return prepared;
}

std::string html_page(const PostRecord& post, const PreparedPost& p, const ConversionOptions& options) {
    std::string page = generate_html_template(p.title, p.content, post.post_date, p.author, p.categories,
                                              p.tags, post.post_type, options);
    if (!options.include_seo) {
        return page;
    }
    const std::string block = generate_seo_meta_tags(post, text::trim(options.base_url),
                                                     text::trim(options.site_name),
                                                     text::trim(options.site_description));
    if (block.empty()) {
        return page;
    }
    // Every "</head>" gets the block, also one that the content brought in.
    constexpr std::string_view HEAD_END = "</head>";
    const std::string replacement = block + "\n" + std::string(HEAD_END);
    std::string out;
    out.reserve(page.size() + block.size() + 16);
    std::size_t copied = 0;
    for (auto at = page.find(HEAD_END); at != std::string::npos; at = page.find(HEAD_END, copied)) {
        out.append(page, copied, at - copied);
        out += replacement;
        copied = at + HEAD_END.size();
    }
    out.append(page, copied);
    return out;
}

std::string markdown_file(const PostRecord& post, const PreparedPost& p) {
    std::string text = "# " + p.title + "\n\n";
    const std::pair<std::string_view, std::string_view> lines[] = {
        {"**Date:** ", post.post_date},
        {"**Author:** ", p.author},
        {"**Categories:** ", p.categories},
        {"**Tags:** ", p.tags}};
    for (const auto& [label, value] : lines) {
        if (!value.empty()) {
            text += std::string(label) + std::string(value) + "\n\n";
        }
    }
    text += "---\n\n";
    text += html_to_markdown(p.content);
    return text;
}

}  // namespace

std::string create_url_folder_structure(std::string_view post_name, const std::string& output_dir) {
    std::string folder = output_dir;
    std::size_t start = 0;
    for (auto cut = post_name.find('/'); cut != std::string_view::npos; cut = post_name.find('/', start)) {
        const std::string name = make_safe_name(post_name.substr(start, cut - start));
        start = cut + 1;
        if (name.empty()) {
            continue;
        }
        folder = join_path(folder, name);
        make_dirs(folder);
    }
    return folder;
}

std::optional<std::string> convert_to_html(const PostRecord& post_data, const std::string& output_dir,
                                           std::string_view format_type, const ConversionOptions& options,
                                           ConversionHost& host) {
    const PreparedPost prepared = prepare(post_data, output_dir, options, host);
    std::string extension;
    std::string text;
    if (format_type == "html") {
        extension = ".html";
        text = html_page(post_data, prepared, options);
    } else if (format_type == "markdown") {
        extension = ".md";
        text = markdown_file(post_data, prepared);
    } else if (format_type == "json") {
        extension = ".json";
        text = post_json(post_data, prepared.title, prepared.content, prepared.excerpt, prepared.author);
    } else {
        return std::nullopt;
    }
    const std::string path = join_path(prepared.folder, prepared.safe_filename + extension);
    write_text_file(path, text);
    return path;
}

}  // namespace vellumark
