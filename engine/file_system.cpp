/*
 * Wraps stat and stdio into path checks, path joining, recursive folder creation, and reading and
 * writing whole files. Each failure is thrown as std::runtime_error carrying os_error_message():
 * "[Errno N] text: " followed by the path quoted in repr style. The separator and the one-level
 * mkdir are picked for the platform at compile time.
 */
#include "engine/file_system.hpp"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#ifdef _WIN32
#include <direct.h>
#endif

namespace vellumark {

namespace {

#ifdef _WIN32
constexpr char SEPARATOR = '\\';
bool is_separator(char c) { return c == '\\' || c == '/'; }
int make_one_dir(const std::string& path) { return _mkdir(path.c_str()); }
#else
constexpr char SEPARATOR = '/';
bool is_separator(char c) { return c == '/'; }
int make_one_dir(const std::string& path) { return mkdir(path.c_str(), 0777); }
#endif

// The text a path shows in an error message: quoted as Python's repr() would
// quote it, which is the form users of the old tool know from its messages.
std::string quoted_path(std::string_view path) {
    // Double quotes are chosen only when the path holds a single quote and no double quote. For
    // example, it's becomes "it's" and a/b becomes 'a/b'. Backslashes and the chosen quote
    // character get a backslash.
    const char quote = (path.find('\'') != std::string_view::npos &&
                        path.find('"') == std::string_view::npos) ? '"' : '\'';
    std::string out(1, quote);
    for (const char c : path) {
        if (c == '\\' || c == quote) {
            out += '\\';
        }
        out += c;
    }
    out += quote;
    return out;
}

}  // namespace

bool path_exists(const std::string& path) {
    struct stat info {};
    // An empty path counts as missing without calling stat.
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool is_directory(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
    // Trailing separators are cut, but a lone root such as "/" is kept. This way "a/b/" finds "a"
    // as its parent rather than "a/b".
    while (trimmed.size() > 1 && is_separator(trimmed.back())) {
        trimmed.pop_back();
    }
    const auto cut = trimmed.find_last_of(SEPARATOR == '/' ? "/" : "\\/");
    // A cut at position 0 is the root itself, which is never created.
    if (cut != std::string::npos && cut > 0) {
        const std::string parent = trimmed.substr(0, cut);
        if (!path_exists(parent)) {
            make_dirs(parent);
        }
    }
    if (make_one_dir(trimmed) != 0) {
        // errno is saved before is_directory(), whose stat call may change it.
        const int error = errno;
        // A failed mkdir counts as success when the folder exists afterwards. This covers a folder
        // that was already there.
        if (!is_directory(trimmed)) {
            throw std::runtime_error(os_error_message(error, path));
        }
    }
}

std::string os_error_message(int error_number, std::string_view path) {
    return "[Errno " + std::to_string(error_number) + "] " + std::strerror(error_number) + ": " +
           quoted_path(path);
}

OpenFile open_for_reading(const std::string& path) {
    // Folders are refused with EISDIR before fopen is tried.
    if (is_directory(path)) {
        throw std::runtime_error(os_error_message(EISDIR, path));
    }
    OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    return file;
}

std::string read_file(const std::string& path) {
    const OpenFile file = open_for_reading(path);
    std::string bytes;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0) {
        // One read straight into the final buffer; what a growing file gained
        // meanwhile is read on below.
        bytes.resize(static_cast<std::size_t>(info.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    }
    // Reading on until fread returns 0 also covers a file that fstat could not size.
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    return bytes;
}

void write_file_bytes(const std::string& path, std::string_view bytes) {
    OpenFile file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw std::runtime_error(os_error_message(errno, path));
    }
    // release() hands the stream to fclose here so that a close error, such as a failed flush, is
    // thrown. The closer is then left with nothing to close.
    if (std::fclose(file.release()) != 0) {
        throw std::runtime_error(os_error_message(errno, path));
    }
}

}  // namespace vellumark
