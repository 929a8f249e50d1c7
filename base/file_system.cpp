#include "base/file_system.hpp"

#include <cerrno>
#include <cstdio>

namespace vellumark {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
bool is_separator(char c) { return c == '\\' || c == '/'; }
constexpr char SEPARATOR = '\\';
#else
bool is_separator(char c) { return c == '/'; }
constexpr char SEPARATOR = '/';
#endif

std::error_code last_error() { return {errno, std::generic_category()}; }

OpenFile open_file(const std::string& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    return OpenFile(_wfopen(to_fs_path(path).c_str(), wide_mode.c_str()));
#else
    return OpenFile(std::fopen(path.c_str(), mode));
#endif
}

}  // namespace

FileError::FileError(std::error_code code, std::string path)
    : std::system_error(code, path), path_(std::move(path)) {}

fs::path to_fs_path(std::string_view utf8_path) {
    return fs::path(std::u8string(utf8_path.begin(), utf8_path.end()));
}

std::string to_utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool path_exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(to_fs_path(path), error);
}

bool is_directory(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(to_fs_path(path), error);
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && !is_separator(out.back())) {
        out += SEPARATOR;
    }
    out += name;
    return out;
}

void make_dirs(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && is_separator(trimmed.back())) {
        trimmed.pop_back();
    }
    std::size_t cut = trimmed.size();
    while (cut > 0 && !is_separator(trimmed[cut - 1])) {
        --cut;
    }
    if (cut > 1) {
        const std::string parent = trimmed.substr(0, cut - 1);
        if (!path_exists(parent)) {
            make_dirs(parent);
        }
    }
    std::error_code error;
    fs::create_directory(to_fs_path(trimmed), error);
    if (error && !is_directory(trimmed)) {
        throw FileError(error, path);
    }
    if (!error && !is_directory(trimmed)) {
        // create_directory reports no error when something that is not a
        // folder already stands there.
        throw FileError(std::make_error_code(std::errc::file_exists), path);
    }
}

OpenFile open_for_reading(const std::string& path) {
    if (is_directory(path)) {
        throw FileError(std::make_error_code(std::errc::is_a_directory), path);
    }
    OpenFile file = open_file(path, "rb");
    if (!file) {
        throw FileError(last_error(), path);
    }
    return file;
}

std::string read_file(const std::string& path) {
    const OpenFile file = open_for_reading(path);
    std::string bytes;
    std::error_code error;
    const auto size = fs::file_size(to_fs_path(path), error);
    if (!error && size > 0) {
        // One read straight into the final buffer; what a growing file gained
        // meanwhile is read on below.
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        throw FileError(last_error(), path);
    }
    return bytes;
}

void write_file_bytes(const std::string& path, std::string_view bytes) {
    OpenFile file = open_file(path, "wb");
    if (!file) {
        throw FileError(last_error(), path);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw FileError(last_error(), path);
    }
    if (std::fclose(file.release()) != 0) {
        throw FileError(last_error(), path);
    }
}

}  // namespace vellumark
