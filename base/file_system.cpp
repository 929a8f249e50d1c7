#include "base/file_system.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#ifdef _WIN32
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <cstring>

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

OpenFile create_new_file(const std::string& path) {
#ifdef _WIN32
    return OpenFile(_wfopen(to_fs_path(path).c_str(), L"wbx"));
#else
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return OpenFile(file);
#endif
}

namespace {

// A hidden name beside `path`, different for every call of this process.
std::string temporary_path_beside(const std::string& path) {
    static std::atomic<unsigned> counter = 0;
#ifdef _WIN32
    static const int process = _getpid();
#else
    static const int process = getpid();
#endif
    std::size_t cut = path.size();
    while (cut > 0 && !is_separator(path[cut - 1])) {
        --cut;
    }
    return path.substr(0, cut) + "." + path.substr(cut) + "." + std::to_string(process) + "-" +
           std::to_string(counter++) + ".tmp";
}

// A test's failure for the next write, taken by whichever thread writes next.
constexpr std::size_t NO_FAILURE = SIZE_MAX;
std::atomic<std::size_t> injected_write_failure = NO_FAILURE;

// The length of a test's failing write, once: the bytes it still writes.
std::optional<std::size_t> take_injected_failure(std::size_t size) {
    const std::size_t failing_after = injected_write_failure.exchange(NO_FAILURE);
    if (failing_after == NO_FAILURE) {
        return std::nullopt;
    }
    return std::min(failing_after, size);
}

// Writes all bytes; false with errno set when the device refuses them.
bool write_all(std::FILE* file, std::string_view bytes) {
    if (const auto written = take_injected_failure(bytes.size())) {
        std::fwrite(bytes.data(), 1, *written, file);
        errno = ENOSPC;
        return false;
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

#ifdef O_TMPFILE
bool write_all(int fd, std::string_view bytes) {
    if (const auto written = take_injected_failure(bytes.size())) {
        bytes = bytes.substr(0, *written);
        if (write_all(fd, bytes)) {
            errno = ENOSPC;
        }
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}
#endif

}  // namespace

FileError::FileError(std::error_code code, std::string path)
    : FileError(code, path, path + ": " + code.message()) {}

FileError::FileError(std::error_code code, std::string path, std::string message)
    : std::system_error(code, message), path_(std::move(path)), message_(std::move(message)) {}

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

void make_folder_inside(const std::string& path) {
    const fs::path folder = to_fs_path(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_symlink(status)) {
        throw FileError(std::make_error_code(std::errc::too_many_symbolic_link_levels), path,
                        path + " is a symbolic link; refusing to write through it");
    }
    if (fs::is_directory(status)) {
        return;
    }
    fs::create_directory(folder, error);
    if (error) {
        throw FileError(error, path);
    }
}

void refuse_unreadable_kind(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(to_fs_path(path), error);
    if (error || !fs::exists(status) || fs::is_regular_file(status)) {
        return;  // opening it tells what is wrong, if anything
    }
    if (fs::is_directory(status)) {
        throw FileError(std::make_error_code(std::errc::is_a_directory), path);
    }
    throw FileError(std::make_error_code(std::errc::invalid_argument), path, "not a regular file: " + path);
}

OpenFile open_for_reading(const std::string& path) {
    refuse_unreadable_kind(path);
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

namespace {

// The bytes through a named temporary file beside `path`, renamed over it.
void write_through_named_file(const std::string& path, std::string_view bytes) {
    std::string temporary = temporary_path_beside(path);
    OpenFile file = create_new_file(temporary);
    // Another program may hold the name by chance; a fresh name settles it.
    for (int attempt = 0; !file && errno == EEXIST && attempt < 100; ++attempt) {
        temporary = temporary_path_beside(path);
        file = create_new_file(temporary);
    }
    if (!file) {
        throw FileError(last_error(), path);
    }
    std::error_code error;
    if (!write_all(file.get(), bytes)) {
        error = last_error();
    }
    if (std::fclose(file.release()) != 0 && !error) {
        error = last_error();
    }
    if (!error) {
        fs::rename(to_fs_path(temporary), to_fs_path(path), error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(to_fs_path(temporary), ignored);
        throw FileError(error, path);
    }
}

#ifdef O_TMPFILE
// Linux makes a file without a name that vanishes unless linked in: complete,
// it gets its name in one step (or is renamed over an earlier file), where a
// named temporary file takes a create and a rename in the folder. In a folder
// of thousands of posts bench/run.sh shows this saving 19% of a 10,000-post
// conversion in all formats from an SQL dump and 11% from a WXR export. False
// (nothing written) where the system offers no such file.
bool write_through_unnamed_file(const std::string& path, std::string_view bytes) {
    std::size_t cut = path.size();
    while (cut > 0 && !is_separator(path[cut - 1])) {
        --cut;
    }
    const std::string folder = cut == 0 ? "." : path.substr(0, cut);
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;  // the named route reports a folder that is missing
    }
    std::error_code error;
    if (!write_all(fd, bytes)) {
        error = last_error();
    }
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    if (!error && linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (errno != EEXIST) {
            close(fd);
            return false;  // no /proc, say: the named route does it all again
        }
        // Something stands at the name: the file takes a temporary name and
        // replaces it, which never follows a symbolic link there.
        std::string temporary = temporary_path_beside(path);
        for (int attempt = 0;
             linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0;
             ++attempt) {
            if (errno != EEXIST || attempt == 100) {
                error = last_error();
                break;
            }
            temporary = temporary_path_beside(path);
        }
        if (!error) {
            fs::rename(to_fs_path(temporary), to_fs_path(path), error);
            if (error) {
                std::error_code ignored;
                fs::remove(to_fs_path(temporary), ignored);
            }
        }
    }
    if (close(fd) != 0 && !error) {
        error = last_error();
    }
    if (error) {
        throw FileError(error, path);
    }
    return true;
}
#endif

}  // namespace

void write_file_bytes(const std::string& path, std::string_view bytes) {
#ifdef O_TMPFILE
    if (write_through_unnamed_file(path, bytes)) {
        return;
    }
#endif
    write_through_named_file(path, bytes);
}

void fail_next_write_after(std::size_t bytes) { injected_write_failure = bytes; }

void rename_file(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(to_fs_path(from), to_fs_path(to), error);
    if (error) {
        throw FileError(error, to);
    }
}

void remove_file(const std::string& path) {
    std::error_code error;
    fs::remove(to_fs_path(path), error);
}

bool same_file_bytes(const std::string& first, const std::string& second) {
    std::error_code error;
    if (!fs::is_regular_file(to_fs_path(first), error) || !fs::is_regular_file(to_fs_path(second), error)) {
        return false;
    }
    const OpenFile a = open_file(first, "rb");
    const OpenFile b = open_file(second, "rb");
    if (!a || !b) {
        return false;
    }
    char a_block[1 << 16];
    char b_block[1 << 16];
    for (;;) {
        const std::size_t a_got = std::fread(a_block, 1, sizeof a_block, a.get());
        const std::size_t b_got = std::fread(b_block, 1, sizeof b_block, b.get());
        if (a_got != b_got || std::memcmp(a_block, b_block, a_got) != 0) {
            return false;
        }
        if (a_got < sizeof a_block) {
            return !std::ferror(a.get()) && !std::ferror(b.get());
        }
    }
}

}  // namespace vellumark
