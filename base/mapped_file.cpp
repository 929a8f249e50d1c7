#include "base/mapped_file.hpp"

#include "base/file_system.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vellumark {

namespace {

#ifdef _WIN32
void* map_whole_file(const std::string&, std::size_t&) { return nullptr; }
void unmap(void*, std::size_t) {}
#else
// The file mapped with all its pages in place, or nullptr when it cannot be
// (a missing file, a folder, a pipe, an empty file): read_file() then reads
// it or reports why not.
void* map_whole_file(const std::string& path, std::size_t& size) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    void* map = nullptr;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        size = static_cast<std::size_t>(info.st_size);
#ifdef MAP_POPULATE
        const int flags = MAP_PRIVATE | MAP_POPULATE;
#else
        const int flags = MAP_PRIVATE;
#endif
        map = mmap(nullptr, size, PROT_READ, flags, fd, 0);
        if (map == MAP_FAILED) {
            map = nullptr;
        }
    }
    close(fd);
    return map;
}

void unmap(void* map, std::size_t size) { munmap(map, size); }
#endif

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    // Opening a pipe would wait for a writer; its kind is refused first.
    refuse_unreadable_kind(path);
    map_ = map_whole_file(path, map_size_);
    if (map_ != nullptr) {
        bytes_ = std::string_view(static_cast<const char*>(map_), map_size_);
    } else {
        read_ = read_file(path);
        bytes_ = read_;
    }
}

MappedFile::~MappedFile() {
    if (map_ != nullptr) {
        unmap(map_, map_size_);
    }
}

}  // namespace vellumark
