#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/conversion_host.hpp"
#include "model/conversion_options.hpp"
#include "model/post_record.hpp"
#include "writers/download_limits.hpp"

namespace vellumark {

// Writes one post in one format ("html", "markdown" or "json") and returns the
// path written; any other format writes nothing and returns no path. The
// settings are read at this call. Failures (a folder or file that cannot be
// made) throw std::runtime_error.
std::optional<std::string> convert_to_html(const PostRecord& post_data, const std::string& output_dir,
                                           std::string_view format_type, const ConversionOptions& options,
                                           ConversionHost& host);

// What every format of a post is written from that depends on the record
// alone: escaped title and author, cleaned content and excerpt, the content
// prepared for the page, joined categories and tags, and the file name.
struct RecordText {
    std::string title;
    std::string cleaned_content;  // references decoded; the description is taken from it
    std::string content;          // cleaned, captions as figures, classic paragraphs tagged
    std::string excerpt;
    std::string author;
    std::string categories;
    std::string tags;
};

// Where a post's files go: its folder (the output folder or its slug
// folder), the stem of its file names, and the path of its page below the
// output folder with "/" between folders ("blog/2024/my-post.html").
struct PostPlace {
    std::string folder;
    std::string stem;
    std::string page_link;
};

class FileWriteQueue;
class ImageDownloader;

// convert_to_html for a whole run into one output folder: the same, with the
// record's own text prepared once for all of its formats, each image address
// downloaded once for the whole run, and no post of the run overwriting
// another's files. The records must outlive the calls. Given a queue, the
// writer hands its files to it instead of writing them itself, and makes a
// folder or saves an image only once the files handed over are written.
class PostWriter {
public:
    PostWriter(const ConversionOptions& options, ConversionHost& host, const DownloadLimits& limits = {},
               FileWriteQueue* files = nullptr);
    ~PostWriter();

    // Decides where the post's files go. A stem that an earlier post of the
    // run wrote in the same folder (or "index" in the output folder while the
    // index page is asked for) is taken: the post gets stem-2, stem-3, ...
    // and the log says "Name taken, saved as: {stem}". write() does this
    // itself for a post that has not begun.
    const PostPlace& begin_post(const PostRecord& post_data, const std::string& output_dir);

    std::optional<std::string> write(const PostRecord& post_data, const std::string& output_dir,
                                     std::string_view format_type);

    // True while the images of posts still to come may be fetched ahead:
    // images are downloaded, some format is written, and there is room.
    bool wants_posts_ahead() const;
    // Tells of a post that a later write will get, so that its images can be
    // fetched meanwhile; what the writes return and log stays the same.
    void expect(const PostRecord& post_data, const std::string& output_dir);

private:
    const ConversionOptions& options_;
    ConversionHost& host_;
    DownloadLimits limits_;
    FileWriteQueue* files_;
    const PostRecord* current_post_ = nullptr;
    RecordText text_;
    PostPlace place_;
    std::unordered_set<std::string> written_stems_;  // folder + '\n' + stem of every file written
    std::unordered_map<const PostRecord*, RecordText> expected_texts_;
    std::unique_ptr<ImageDownloader> images_;

    RecordText take_text(const PostRecord& post);
    void wait_for_files() const;
    bool is_taken(const std::string& folder, const std::string& stem, const std::string& output_dir) const;
    ImageDownloader& images(const std::string& output_dir);
};

// Creates a folder for every "/"-separated segment of the slug but the last
// (segments that clean to nothing add no level) and returns the deepest one.
// A symbolic link standing where a folder is needed ends the call.
std::string create_url_folder_structure(std::string_view post_name, const std::string& output_dir);

}  // namespace vellumark
