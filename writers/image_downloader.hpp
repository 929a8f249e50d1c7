#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "writers/download_limits.hpp"

namespace vellumark {

class ConversionHost;
class ImageFetcher;

// The images of one run: every remote image that a content refers to by a
// quoted src="http(s)://..." attribute is fetched once per run into the folder
// "images" under the output folder, whichever post or format meets it first.
class ImageDownloader {
public:
    // `before_saving`, if given, is called before a call makes the images
    // folder or saves an image, and may throw to prevent it.
    ImageDownloader(std::string output_dir, ConversionHost& host, const DownloadLimits& limits = {},
                    std::function<void()> before_saving = {});
    ~ImageDownloader();  // ends the downloads under way and removes what no content used
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    // Returns the content with each image address that its scan found, and that
    // was downloaded now or earlier in the run, replaced by the path of the
    // local copy relative to `actual_output_dir` (the folder of the post's own
    // file), with "/" separators. An address met for the first time is
    // downloaded, named and logged here, in the order found; a later
    // occurrence reuses its file, or stays remote if it failed, with no
    // request and no log line. A failure to create the images folder is
    // thrown. Content without such addresses comes back unchanged and creates
    // no folder.
    std::string download_images_and_replace(std::string_view content, const std::string& actual_output_dir);

    // Tells of a content that a later call will get, so that its images can
    // be fetched ahead. Changes nothing that the calls return or log.
    void expect(std::string_view content);
    // True while contents told of ahead leave room for more.
    bool wants_more() const;

private:
    struct Saved {
        std::size_t order;  // in which the run first met the address
        std::string name;   // empty: the download failed
    };

    using Table = std::unordered_map<std::string, Saved>;

    Table::iterator meet(const std::string& address);
    std::string save(const std::string& body_path, const std::string& address);
    ImageFetcher& fetcher();

    std::string output_dir_;
    std::string images_dir_;
    ConversionHost& host_;
    DownloadLimits limits_;
    std::function<void()> before_saving_;
    Table table_;
    std::unique_ptr<ImageFetcher> fetcher_;
};

}  // namespace vellumark
