#include "writers/image_downloader.hpp"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "base/file_system.hpp"
#include "base/regex.hpp"
#include "base/relative_path.hpp"
#include "base/text.hpp"
#include "base/version.hpp"
#include "model/conversion_host.hpp"
#include "writers/image_names.hpp"
#include "writers/md5.hpp"

namespace vellumark {

namespace {

const std::string USER_AGENT = std::string("Vellumark/") + VERSION;
constexpr std::size_t LOGGED_ADDRESS_LENGTH = 60;

// Each downloaded address with its local reference, in the order of download.
using DownloadTable = std::vector<std::pair<std::string, std::string>>;

// The src addresses in order of appearance. Either quote closes the value,
// whichever opened it.
std::vector<std::string> find_image_addresses(std::string_view content) {
    static const Regex image_source("(?i)src=[\"'](https?://[^\"']+)[\"']");
    std::vector<std::string> addresses;
    Regex::Match match;
    std::size_t start = 0;
    auto kind = Regex::Subject::UNCHECKED;  // checked by the first search, valid after it
    while (start < content.size() && image_source.search(content, start, match, kind)) {
        kind = Regex::Subject::VALID_UTF8;
        addresses.emplace_back(match.group(content, 1));
        start = match.spans[0].second;
    }
    return addresses;
}

std::string relative_prefix(const std::string& images_dir, const std::string& actual_output_dir) {
    std::string prefix = relative_path(images_dir, actual_output_dir);
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    return prefix;
}

bool is_downloaded(const DownloadTable& table, std::string_view address) {
    return std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.first == address; });
}

// A name already taken in the images folder gets a prefix that depends only
// on the address, so a later call for the same address rewrites that file.
std::string free_file_name(const std::string& images_dir, const std::string& address) {
    const std::string name = image_file_name(address);
    if (path_exists(join_path(images_dir, name))) {
        return md5_hex(address).substr(0, 8) + "_" + name;
    }
    return name;
}

// Downloads one address into the images folder and returns the saved name.
std::string download_image(const std::string& address, const std::string& images_dir,
                           const HttpGetLimits& limits) {
    const std::string body = http_get(address, USER_AGENT, limits);
    const std::string name = free_file_name(images_dir, address);
    write_file_bytes(join_path(images_dir, name), body);  // binary: image bytes stay as they are
    return name;
}

}  // namespace

std::string download_images_and_replace(std::string_view content, const std::string& output_dir,
                                        const std::string& actual_output_dir, ConversionHost& host) {
    return download_images_and_replace(content, output_dir, actual_output_dir, host, HttpGetLimits{});
}

std::string download_images_and_replace(std::string_view content, const std::string& output_dir,
                                        const std::string& actual_output_dir, ConversionHost& host,
                                        const HttpGetLimits& limits) {
    if (content.empty() || output_dir.empty()) {
        return std::string(content);
    }
    const std::vector<std::string> addresses = find_image_addresses(content);
    if (addresses.empty()) {
        return std::string(content);
    }
    const std::string images_dir = join_path(output_dir, "images");
    make_dirs(output_dir);
    make_folder_inside(images_dir);
    const std::string prefix = relative_prefix(images_dir, actual_output_dir);

    DownloadTable downloaded;
    for (const std::string& found : addresses) {
        const std::string address(text::trim(found));
        if (is_downloaded(downloaded, address)) {
            continue;
        }
        try {
            const std::string name = download_image(address, images_dir, limits);
            downloaded.emplace_back(address, prefix + "/" + name);
            host.log("Downloaded image: " + name);
        } catch (const std::exception& error) {
            host.log("Skip image (failed): " + std::string(text::prefix(address, LOGGED_ADDRESS_LENGTH)) +
                     "... - " + error.what());
        }
    }

    std::string result(content);
    for (const auto& [address, reference] : downloaded) {
        result = text::replace_all(result, address, reference);
    }
    return result;
}

}  // namespace vellumark
