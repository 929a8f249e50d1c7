#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumark {

// The bytes of a whole file, mapped into memory read-only where the system
// allows it (no copy, and the pages come from the file cache), read with
// read_file() otherwise; throws what read_file() throws.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return bytes_; }

private:
    void* map_ = nullptr;
    std::size_t map_size_ = 0;
    std::string read_;
    std::string_view bytes_;
};

}  // namespace vellumark
