#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/conversion_host.hpp"

namespace vellumark::fuzzing {

// A host that drops everything the readers report.
struct QuietHost : ConversionHost {
    void clear_log() override {}
    void log(std::string_view) override {}
    void start_progress() override {}
    void stop_progress() override {}
    void show_error(std::string_view, std::string_view) override {}
    void show_warning(std::string_view, std::string_view) override {}
    void show_info(std::string_view, std::string_view) override {}
};

// The readers take a path: the input goes to a file of this process's own.
inline std::string write_input_file(const std::uint8_t* data, std::size_t size, std::string_view extension) {
    const std::string path = "/tmp/vellumark-fuzz-" + std::to_string(getpid()) + std::string(extension);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

}  // namespace vellumark::fuzzing
