/*
 * Turns one post record into its HTML, Markdown or JSON file. A PostWriter holds the post being
 * written: begin_post takes its text (from the cache that expect fills, or freshly made by
 * record_text) and picks a folder and a stem not yet used in the run. Each write call then makes
 * the slug folders, has images downloaded into the post's folder, renders one format from a
 * PreparedPost, and either hands the text to the file queue or writes it itself, recording the
 * stem. wants_posts_ahead tells the caller when expect may prepare later posts, so that the
 * ImageDownloader fetches their images meanwhile.
 */
#include "writers/post_writer.hpp"

#include "base/file_system.hpp"
#include "base/text.hpp"
#include "writers/captions.hpp"
#include "writers/classic_paragraphs.hpp"
#include "writers/file_write_queue.hpp"
#include "writers/front_matter.hpp"
#include "writers/html_content.hpp"
#include "writers/html_escape.hpp"
#include "writers/image_downloader.hpp"
#include "writers/markdown.hpp"
#include "writers/markdown_full.hpp"
#include "writers/naming.hpp"
#include "writers/page_template.hpp"
#include "writers/post_json.hpp"
#include "writers/seo_tags.hpp"
#include "writers/text_file.hpp"

namespace vellumark {

namespace {

// Posts whose text is prepared ahead so that their images can be fetched
// meanwhile: enough to keep the downloads busy, few enough to cost little.
constexpr std::size_t MAX_POSTS_AHEAD = 64;

// The values every format is written from, prepared the same way for each.
struct PreparedPost {
    // A reference, so a PreparedPost must not outlive the RecordText it was built from; in write
    // it refers to text_, which the next begin_post replaces.
    const RecordText& text;
    std::string folder;
    std::string content;  // the prepared content, image addresses replaced when asked
};

// Puts ", " between items and nothing after the last: {"a", "b"} gives "a, b", and an empty list
// gives "".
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

// content is built from cleaned_content, so figures and paragraph tags are added after cleaning;
// cleaned_content is kept apart because the SEO description is taken from it.
RecordText record_text(const PostRecord& post) {
    RecordText text;
    text.title = html_escape(post.title);
    text.cleaned_content = clean_post_content(post.content);
    text.content = add_classic_paragraphs(captions_to_figures(text.cleaned_content));
    text.excerpt = clean_html_content(post.excerpt);
    text.author = html_escape(post.author);
    text.categories = join_list(post.categories);
    text.tags = join_list(post.tags);
    return text;
}

std::string html_page(const PostRecord& post, const PreparedPost& p, std::string_view page_link,
                      const ConversionOptions& options) {
    const RecordText& t = p.text;
    std::string page = generate_html_template(t.title, p.content, post.post_date, t.author, t.categories,
                                              t.tags, post.post_type, options);
    // The SEO block is added only when asked for and only when it is not empty; the site settings
    // are trimmed before use.
    if (!options.include_seo) {
        return page;
    }
    const std::string block =
        generate_seo_meta_tags(post, t.excerpt, t.cleaned_content, page_link, text::trim(options.base_url),
                               text::trim(options.site_name), text::trim(options.site_description));
    if (block.empty()) {
        return page;
    }
    // Every "</head>" gets the block, also one that the content brought in.
    constexpr std::string_view HEAD_END = "</head>";
    // A page with one "</head>" ends up with the block, a line break, then "</head>".
    return text::replace_all(page, HEAD_END, block + "\n" + std::string(HEAD_END));
}

// The body comes from the post's prepared content, so image addresses are already replaced when
// downloads are on.
std::string markdown_file(const PostRecord& post, const PreparedPost& p, const ConversionOptions& options) {
    const std::string body = options.markdown_style == markdown_styles::FULL
                                 ? html_to_full_markdown(p.content)
                                 : html_to_markdown(p.content);
    if (options.markdown_front_matter) {
        // With front matter, the body follows after one "\n" only when it is not empty, so an
        // empty post ends right after the front matter.
        return front_matter(post, p.text.excerpt) + (body.empty() ? "" : "\n" + body);
    }
    std::string text = "# " + p.text.title + "\n\n";
    const std::pair<std::string_view, std::string_view> lines[] = {{"**Date:** ", post.post_date},
                                                                   {"**Author:** ", p.text.author},
                                                                   {"**Categories:** ", p.text.categories},
                                                                   {"**Tags:** ", p.text.tags}};
    // Each label line is written only when its value is not empty; a post with no tags gets no
    // "**Tags:**" line.
    for (const auto& [label, value] : lines) {
        if (!value.empty()) {
            text += std::string(label) + std::string(value) + "\n\n";
        }
    }
    text += "---\n\n";
    text += body;
    return text;
}

// The safe names of the slug's folders: every "/"-separated segment but the
// last, those that clean to nothing left out.
std::vector<std::string> slug_folder_names(std::string_view post_name) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Only segments followed by a "/" are handled, so the last segment, the page name, never
    // becomes a folder: "blog/2024/my-post" gives the names for "blog" and "2024".
    for (auto cut = post_name.find('/'); cut != std::string_view::npos; cut = post_name.find('/', start)) {
        std::string name = make_safe_name(post_name.substr(start, cut - start));
        start = cut + 1;
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

}  // namespace

std::string create_url_folder_structure(std::string_view post_name, const std::string& output_dir) {
    std::string folder = output_dir;
    for (const std::string& name : slug_folder_names(post_name)) {
        folder = join_path(folder, name);
        // Levels are made one at a time, parent before child, since each call gets the path grown
        // so far.
        make_folder_inside(folder);
    }
    return folder;
}

PostWriter::PostWriter(const ConversionOptions& options, ConversionHost& host, const DownloadLimits& limits,
                       FileWriteQueue* files)
    : options_(options), host_(host), limits_(limits), files_(files) {}

PostWriter::~PostWriter() = default;

// The record's text, prepared already when the post was expected.
RecordText PostWriter::take_text(const PostRecord& post) {
    // Texts are keyed by the record's address, so the same record object must reach expect and
    // write; an equal copy would miss and be prepared again.
    const auto expected = expected_texts_.find(&post);
    if (expected == expected_texts_.end()) {
        return record_text(post);
    }
    // The entry is moved out and erased, so the cache holds only posts not yet begun and its size
    // counts the posts ahead.
    RecordText text = std::move(expected->second);
    expected_texts_.erase(expected);
    return text;
}

bool PostWriter::is_taken(const std::string& folder, const std::string& stem,
                          const std::string& output_dir) const {
    // "index" in the output folder is reserved only when both the index page and HTML export are
    // asked for.
    if (options_.create_index && options_.export_html && folder == output_dir && stem == "index") {
        return true;
    }
    // The key has the same form as the one write inserts.
    return written_stems_.contains(folder + '\n' + stem);
}

const PostPlace& PostWriter::begin_post(const PostRecord& post_data, const std::string& output_dir) {
    // Set before take_text, so expect ignores this record from now on.
    current_post_ = &post_data;
    text_ = take_text(post_data);
    std::string folder = output_dir;
    std::string link_folders;
    if (options_.url_folder_structure) {
        for (const std::string& name : slug_folder_names(post_data.post_name)) {
            folder = join_path(folder, name);
            // link_folders always uses "/" between folders, whatever join_path puts into folder.
            link_folders += name + "/";
        }
    }
    const std::string stem = page_file_stem(post_data.post_name, text_.title);
    std::string free_stem = stem;
    // Numbering starts at 2: with "post" and "post-2" both taken, the loop tries "post-2", then
    // settles on "post-3".
    for (int number = 2; is_taken(folder, free_stem, output_dir); ++number) {
        free_stem = stem + "-" + std::to_string(number);
    }
    if (free_stem != stem) {
        host_.log("Name taken, saved as: " + free_stem);
    }
    // place_ stays until the next begin_post, so every format of one post shares its folder and
    // stem.
    place_ = {std::move(folder), free_stem, link_folders + free_stem + ".html"};
    return place_;
}

ImageDownloader& PostWriter::images(const std::string& output_dir) {
    if (!images_) {
        // Made on first need with that call's output_dir; later calls reuse it. The callback lets
        // the downloader wait for queued files before saving an image.
        images_ = std::make_unique<ImageDownloader>(output_dir, host_, limits_, [this] { wait_for_files(); });
    }
    return *images_;
}

// After a file that failed nothing more is made, as when each file is
// written the moment it is handed over: the failure is thrown instead.
void PostWriter::wait_for_files() const {
    if (files_ == nullptr) {
        return;
    }
    files_->wait();
    files_->rethrow_failure();
}

bool PostWriter::wants_posts_ahead() const {
    const bool writes_some_format = options_.export_html || options_.export_markdown || options_.export_json;
    // A zero ahead_addresses turns reading ahead off; the cache is capped at MAX_POSTS_AHEAD
    // texts, and once the downloader exists its own wants_more also has to agree.
    return options_.download_images && writes_some_format && limits_.ahead_addresses > 0 &&
           expected_texts_.size() < MAX_POSTS_AHEAD && (!images_ || images_->wants_more());
}

void PostWriter::expect(const PostRecord& post_data, const std::string& output_dir) {
    // Skipping the current post and posts already expected keeps each post's text prepared once
    // and its images announced once.
    if (&post_data == current_post_ || expected_texts_.contains(&post_data)) {
        return;
    }
    // The reference into the unordered_map stays valid after later inserts, since rehashing does
    // not move elements.
    const RecordText& text = expected_texts_.emplace(&post_data, record_text(post_data)).first->second;
    images(output_dir).expect(text.content);
}

std::optional<std::string> PostWriter::write(const PostRecord& post_data, const std::string& output_dir,
                                             std::string_view format_type) {
    const ConversionOptions& options = options_;
    // Repeated calls for the same record with other formats reuse text_ and place_.
    if (current_post_ != &post_data) {
        begin_post(post_data, output_dir);
    }
    // Folders and image downloads happen at every call, for every format.
    if (place_.folder != output_dir) {
        // Waiting before a folder that does not exist yet is made means an earlier failed file is
        // thrown before anything new appears.
        if (!is_directory(place_.folder)) {
            wait_for_files();
        }
        create_url_folder_structure(post_data.post_name, output_dir);
    }
    // Image replacement works on this copy of the content, so text_ stays unchanged for the next
    // format of the post.
    PreparedPost prepared{text_, place_.folder, text_.content};
    if (options.download_images) {
        prepared.content = images(output_dir).download_images_and_replace(prepared.content, prepared.folder);
    }
    std::string extension;
    std::string text;
    if (format_type == "html") {
        extension = ".html";
        text = html_page(post_data, prepared, place_.page_link, options);
    } else if (format_type == "markdown") {
        extension = ".md";
        text = markdown_file(post_data, prepared, options);
    } else if (format_type == "json") {
        extension = ".json";
        text = post_json(post_data, prepared.text.title, prepared.content, prepared.text.excerpt,
                         prepared.text.author);
    } else {
        // An unknown format returns before any file is written or any stem recorded; folders and
        // images for this call are already done.
        return std::nullopt;
    }
    const std::string path = join_path(place_.folder, place_.stem + extension);
    if (files_ != nullptr) {
        files_->submit(path, std::move(text));
    } else {
        write_text_file(path, text);
    }
    // Recorded after the file is handed over, so a later post with the same stem in this folder
    // gets a number.
    written_stems_.insert(place_.folder + '\n' + place_.stem);
    return path;
}

std::optional<std::string> convert_to_html(const PostRecord& post_data, const std::string& output_dir,
                                           std::string_view format_type, const ConversionOptions& options,
                                           ConversionHost& host) {
    // A fresh writer each call, with no queue and default limits: nothing carries over between
    // calls, so stems are never numbered against earlier calls.
    return PostWriter(options, host).write(post_data, output_dir, format_type);
}

}  // namespace vellumark
