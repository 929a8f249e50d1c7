/*
 * Writes text through write_file_bytes, turning each line feed into CR LF on Windows; elsewhere
 * the view passes through uncopied.
 */
#include "writers/text_file.hpp"

#include "base/file_system.hpp"

namespace vellumark {

namespace {

#ifdef _WIN32
std::string with_platform_line_endings(std::string_view text) {
    std::string out;
    // Room for one added CR per 32 characters is a guess; more line feeds just make the string
    // grow.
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
    write_file_bytes(path, with_platform_line_endings(text));
}

}  // namespace vellumark
