// Runs one conversion of an export with image downloads on, in all three
// formats, with the log written to LOG_FILE; "one-at-a-time" downloads one
// image at a time, each when the run meets it, which is what the image
// figure of bench/run.sh compares with.
//   vellumark-image-run EXPORT.xml OUTPUT_DIR LOG_FILE [one-at-a-time]
#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/console_host.hpp"
#include "conversion/conversion_run.hpp"

int main(int argc, char* argv[]) {
    const bool one_at_a_time = argc == 5 && std::string_view(argv[4]) == "one-at-a-time";
    if (argc != 4 && !one_at_a_time) {
        std::cerr << "usage: vellumark-image-run EXPORT.xml OUTPUT_DIR LOG_FILE [one-at-a-time]\n";
        return 2;
    }
    vellumark::ConversionOptions options;
    options.xml_path = argv[1];
    options.output_path = argv[2];
    options.export_markdown = true;
    options.export_json = true;
    options.download_images = true;
    std::FILE* log = std::fopen(argv[3], "wb");
    if (log == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    vellumark::ConsoleHost host(log, stderr);
    vellumark::convert(
        options, host,
        one_at_a_time ? vellumark::DownloadLimits::one_at_a_time() : vellumark::DownloadLimits{});
    std::fclose(log);
    return host.ending() == vellumark::ConsoleHost::Ending::INFO ? 0 : 1;
}
