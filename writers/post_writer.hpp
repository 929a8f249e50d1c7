#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/conversion_host.hpp"
#include "model/conversion_options.hpp"
#include "model/post_record.hpp"

namespace vellumark {

// Writes one post in one format ("html", "markdown" or "json") and returns the
// path written; any other format writes nothing and returns no path. The
// settings are read at this call. Failures (a folder or file that cannot be
// made) throw std::runtime_error.
std::optional<std::string> convert_to_html(const PostRecord& post_data, const std::string& output_dir,
                                           std::string_view format_type, const ConversionOptions& options,
                                           ConversionHost& host);

// What every format of a post is written from that depends on the record
// alone: escaped title and author, cleaned content and excerpt, joined
// categories and tags, and the file name.
struct RecordText {
    std::string title;
    std::string content;
    std::string excerpt;
    std::string author;
    std::string categories;
    std::string tags;
    std::string safe_filename;
};

// convert_to_html for a whole run: the same, with the record's own text
// prepared once for all of its formats. The record must outlive the calls.
class PostWriter {
public:
    PostWriter(const ConversionOptions& options, ConversionHost& host);
    std::optional<std::string> write(const PostRecord& post_data, const std::string& output_dir,
                                     std::string_view format_type);

private:
    const ConversionOptions& options_;
    ConversionHost& host_;
    const PostRecord* cached_record_ = nullptr;
    RecordText cached_text_;
    const RecordText& text_of(const PostRecord& post);
};

// Creates a folder for every "/"-separated segment of the slug but the last
// (segments that clean to nothing add no level) and returns the deepest one.
std::string create_url_folder_structure(std::string_view post_name, const std::string& output_dir);

}  // namespace vellumark
