#include "writers/image_downloader.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "base/file_system.hpp"
#include "base/regex.hpp"
#include "base/relative_path.hpp"
#include "base/text.hpp"
#include "base/version.hpp"
#include "model/conversion_host.hpp"
#include "writers/image_fetcher.hpp"
#include "writers/image_names.hpp"
#include "writers/md5.hpp"

namespace vellumark {

namespace {

const std::string USER_AGENT = std::string("Vellumark/") + VERSION;
constexpr std::size_t LOGGED_ADDRESS_LENGTH = 60;

// The src addresses in order of appearance, trimmed. Either quote closes the
// value, whichever opened it.
std::vector<std::string> find_image_addresses(std::string_view content) {
    static const Regex image_source("(?i)src=[\"'](https?://[^\"']+)[\"']");
    std::vector<std::string> addresses;
    Regex::Match match;
    std::size_t start = 0;
    auto kind = Regex::Subject::UNCHECKED;  // checked by the first search, valid after it
    while (start < content.size() && image_source.search(content, start, match, kind)) {
        kind = Regex::Subject::VALID_UTF8;
        addresses.emplace_back(text::trim(match.group(content, 1)));
        start = match.spans[0].second;
    }
    return addresses;
}

std::string relative_prefix(const std::string& images_dir, const std::string& actual_output_dir) {
    std::string prefix = relative_path(images_dir, actual_output_dir);
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    return prefix;
}

}  // namespace

ImageDownloader::ImageDownloader(std::string output_dir, ConversionHost& host, const DownloadLimits& limits,
                                 std::function<void()> before_saving)
    : output_dir_(std::move(output_dir)),
      images_dir_(join_path(output_dir_, "images")),
      host_(host),
      limits_(limits),
      before_saving_(std::move(before_saving)) {}

ImageDownloader::~ImageDownloader() = default;

ImageFetcher& ImageDownloader::fetcher() {
    if (!fetcher_) {
        fetcher_ = std::make_unique<ImageFetcher>(images_dir_, USER_AGENT, limits_,
                                                  [this] { host_.keep_responsive(); });
    }
    return *fetcher_;
}

void ImageDownloader::expect(std::string_view content) {
    if (content.empty() || output_dir_.empty()) {
        return;
    }
    for (const std::string& address : find_image_addresses(content)) {
        if (!table_.contains(address)) {
            fetcher().fetch_ahead(address);
        }
    }
}

bool ImageDownloader::wants_more() const {
    return limits_.ahead_addresses > 0 && (!fetcher_ || fetcher_->announced() < limits_.ahead_addresses);
}

std::string ImageDownloader::download_images_and_replace(std::string_view content,
                                                         const std::string& actual_output_dir) {
    if (content.empty() || output_dir_.empty()) {
        return std::string(content);
    }
    const std::vector<std::string> addresses = find_image_addresses(content);
    if (addresses.empty()) {
        return std::string(content);
    }
    // Only an address met for the first time can make or save anything: the
    // call that met the others made the folder before it saved.
    const auto is_new = [this](const std::string& address) { return !table_.contains(address); };
    if (before_saving_ && std::any_of(addresses.begin(), addresses.end(), is_new)) {
        before_saving_();
    }
    make_dirs(output_dir_);
    make_folder_inside(images_dir_);
    const std::string prefix = relative_prefix(images_dir_, actual_output_dir);

    std::vector<const Table::value_type*> downloaded;
    for (const std::string& address : addresses) {
        auto found = table_.find(address);
        if (found == table_.end()) {
            found = meet(address);
        }
        const Table::value_type* entry = &*found;
        if (!entry->second.name.empty() &&
            std::find(downloaded.begin(), downloaded.end(), entry) == downloaded.end()) {
            downloaded.push_back(entry);
        }
    }
    // In the order the run first met them, which decides what a replacement
    // does to an address that begins with another.
    std::sort(downloaded.begin(), downloaded.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    std::string result(content);
    for (const auto* entry : downloaded) {
        result = text::replace_all(result, entry->first, prefix + "/" + entry->second.name);
    }
    return result;
}

// Downloads an address the run meets for the first time and logs the outcome.
ImageDownloader::Table::iterator ImageDownloader::meet(const std::string& address) {
    Saved saved{table_.size(), {}};
    const FetchedImage fetched = fetcher().take(address);
    std::string failure = fetched.failure;
    if (!fetched.body_path.empty()) {
        try {
            saved.name = save(fetched.body_path, address);
        } catch (const std::exception& error) {
            remove_file(fetched.body_path);
            failure = error.what();
        }
    }
    if (saved.name.empty()) {
        host_.log("Skip image (failed): " + std::string(text::prefix(address, LOGGED_ADDRESS_LENGTH)) +
                  "... - " + failure);
    } else {
        host_.log("Downloaded image: " + saved.name);
    }
    return table_.emplace(address, std::move(saved)).first;
}

// Puts a downloaded body in place and returns its name. A plain name already
// taken by a file with the same bytes is this image again: nothing is
// written. Taken otherwise (by other bytes, a folder, an unreadable file), the
// name gets a prefix that depends only on the address.
std::string ImageDownloader::save(const std::string& body_path, const std::string& address) {
    const std::string plain = image_file_name(address);
    const std::string plain_path = join_path(images_dir_, plain);
    if (!path_exists(plain_path)) {
        rename_file(body_path, plain_path);
        return plain;
    }
    if (same_file_bytes(plain_path, body_path)) {
        remove_file(body_path);
        return plain;
    }
    const std::string prefixed = md5_hex(address).substr(0, 8) + "_" + plain;
    rename_file(body_path, join_path(images_dir_, prefixed));
    return prefixed;
}

}  // namespace vellumark
