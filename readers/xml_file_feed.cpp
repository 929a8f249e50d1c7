/*
 * Feeds a file to expat in chunks of 64 KiB through expat's own buffer. The inserted bytes are
 * passed once, when the bytes read so far reach at.
 */
#include "readers/xml_file_feed.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/file_system.hpp"

namespace vellumark {

bool parse_xml_file(XML_Parser parser, const std::string& path, std::string_view inserted, std::uint64_t at) {
    const OpenFile file = open_for_reading(path);
    constexpr std::size_t CHUNK = 1 << 16;
    std::uint64_t read_so_far = 0;
    bool pending = !inserted.empty();
    bool last = false;
    while (!last) {
        if (pending && read_so_far == at) {
            pending = false;
            if (XML_Parse(parser, inserted.data(), static_cast<int>(inserted.size()), XML_FALSE) ==
                XML_STATUS_ERROR) {
                return false;
            }
            continue;
        }
        // A chunk stops where the inserted bytes go.
        const std::size_t wanted =
            pending ? static_cast<std::size_t>(std::min<std::uint64_t>(CHUNK, at - read_so_far)) : CHUNK;
        void* buffer = XML_GetBuffer(parser, static_cast<int>(wanted));
        if (buffer == nullptr) {
            return false;
        }
        const std::size_t got = std::fread(buffer, 1, wanted, file.get());
        if (std::ferror(file.get())) {
            throw FileError(std::error_code(errno, std::generic_category()), path);
        }
        read_so_far += got;
        // A short read is the end of the file, as ferror was checked just above; a file that is a
        // whole number of chunks ends with a zero-byte read passed as final.
        last = got < wanted;
        if (XML_ParseBuffer(parser, static_cast<int>(got), last) == XML_STATUS_ERROR) {
            return false;
        }
    }
    return true;
}

}  // namespace vellumark
