#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace vellumark {

// True when a file or a folder exists at the path.
bool path_exists(const std::string& path);
bool is_directory(const std::string& path);

// Joins a folder and a name with the platform's separator (none is added when
// the folder already ends in one).
std::string join_path(std::string_view folder, std::string_view name);

// Creates the folder and every missing parent; an existing folder is fine.
// Throws std::runtime_error with os_error_message() of the part that failed.
void make_dirs(const std::string& path);

// The message of a failed file operation: "[Errno 2] No such file or
// directory: '/path'".
std::string os_error_message(int error_number, std::string_view path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file for reading bytes; throws std::runtime_error with
// os_error_message() when it cannot (a folder, a missing file, no access).
OpenFile open_for_reading(const std::string& path);

// Reads a whole file as bytes; throws std::runtime_error with
// os_error_message() when it cannot (a folder, a missing file, no access).
std::string read_file(const std::string& path);

// Writes the bytes unchanged, replacing the file; throws std::runtime_error
// with os_error_message() when it cannot.
void write_file_bytes(const std::string& path, std::string_view bytes);

}  // namespace vellumark
