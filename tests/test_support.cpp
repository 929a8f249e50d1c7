/*
 * Gives the tests a self-removing temporary folder, whole-file reading and writing, fixture paths,
 * builders for WXR export text, and a host that records each log line, message box, clear and
 * progress call instead of showing them. read_sql_text ties these together: it writes a dump into
 * a fresh folder and runs the SQL reader on that file with the recording host.
 */
#include "tests/test_support.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "readers/sql_reader.hpp"

namespace vellumark::testing {

TempDir::TempDir() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried; create_directory returns false for a name that already
    // exists, so a clash just draws again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("vellumark-test-" + std::to_string(device()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Owner rights on the folder are added back first so that remove_all can still clear a folder
    // a test made read-only; the error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string read_file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file_text(const std::string& path, std::string_view text) {
    // Parent folders are made first, so tests can write straight into nested paths.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string fixture_path(std::string_view name) {
    return std::string(VELLUMARK_FIXTURES) + "/" + std::string(name);
}

void RecordingHost::clear_log() {
    ++clears;
    lines.clear();
}
void RecordingHost::log(std::string_view message) { lines.emplace_back(message); }
void RecordingHost::start_progress() { ++progress_starts; }
void RecordingHost::stop_progress() { ++progress_stops; }
void RecordingHost::show_error(std::string_view title, std::string_view text) {
    boxes.push_back({"error", std::string(title), std::string(text)});
}
void RecordingHost::show_warning(std::string_view title, std::string_view text) {
    boxes.push_back({"warning", std::string(title), std::string(text)});
}
void RecordingHost::show_info(std::string_view title, std::string_view text) {
    boxes.push_back({"info", std::string(title), std::string(text)});
}

// Only an exact whole-line match counts.
bool RecordingHost::logged(std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string wxr_item(const std::string& title, const std::string& slug, const std::string& type,
                     const std::string& status, const std::string& content) {
    // The content sits in a CDATA section, so its markup stays literal; the other fields go in as
    // raw text between tags.
    return "<item><title>" + title + "</title><content:encoded><![CDATA[" + content +
           "]]></content:encoded><wp:post_name>" + slug + "</wp:post_name><wp:status>" + status +
           "</wp:status><wp:post_type>" + type + "</wp:post_type></item>\n";
}

std::string wxr_export(std::string_view items) {
    return "<?xml version=\"1.0\"?>\n<rss xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
           "xmlns:wp=\"http://wordpress.org/export/1.2/\"><channel>\n" +
           std::string(items) + "</channel></rss>\n";
}

std::vector<PostRecord> read_sql_text(std::string_view dump, RecordingHost& host) {
    // The folder outlives the parse and removes the dump when the function returns.
    TempDir dir;
    write_file_text(dir.file("dump.sql"), dump);
    return parse_wordpress_sql(dir.file("dump.sql"), host);
}

}  // namespace vellumark::testing
