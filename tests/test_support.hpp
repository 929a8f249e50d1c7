#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/conversion_host.hpp"
#include "model/post_record.hpp"

namespace vellumark::testing {

// A fresh folder under the system's temporary folder, removed with its content
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;

private:
    std::string path_;
};

std::string read_file_text(const std::string& path);
void write_file_text(const std::string& path, std::string_view text);
std::string fixture_path(std::string_view name);

// One item of a WXR export, and a whole export around some items.
std::string wxr_item(const std::string& title, const std::string& slug, const std::string& type = "post",
                     const std::string& status = "publish", const std::string& content = "<p>Body</p>");
std::string wxr_export(std::string_view items);

class RecordingHost;

// The records the SQL reader finds in a dump with this text.
std::vector<PostRecord> read_sql_text(std::string_view dump, RecordingHost& host);

// A host that records what the core tells the user.
class RecordingHost : public ConversionHost {
public:
    struct Box {
        std::string kind;  // "error", "warning" or "info"
        std::string title;
        std::string text;
    };
    std::vector<std::string> lines;
    std::vector<Box> boxes;
    int clears = 0;
    int progress_starts = 0;
    int progress_stops = 0;

    void clear_log() override;
    void log(std::string_view message) override;
    void start_progress() override;
    void stop_progress() override;
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

    bool logged(std::string_view line) const;
};

}  // namespace vellumark::testing
