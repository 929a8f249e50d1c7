#include "writers/text_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/file_system.hpp"

namespace vellumark {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

#ifdef _WIN32
std::string with_platform_line_endings(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}
#else
std::string_view with_platform_line_endings(std::string_view text) { return text; }
#endif

}  // namespace

void write_text_file(const std::string& path, std::string_view text) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    const auto bytes = with_platform_line_endings(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    if (std::fclose(file.release()) != 0) {
        throw std::runtime_error(os_error_message(errno, path));
    }
}

}  // namespace vellumark
