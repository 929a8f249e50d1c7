/*
 * Gives expat a byte map for each one-byte encoding in the tables, and finds bytes for characters
 * in those encodings. A declared name is normalized and looked up by binary search in CODEC_NAMES,
 * so that table must be sorted by its normalized names. An entry holds either a failure message or
 * the index of a 256-entry map in BYTE_MAPS. find_encoding copies that map into expat, and
 * byte_in_encoding searches the same map in reverse.
 */
#include "readers/xml_encodings.hpp"

#include <algorithm>
#include <string_view>

namespace vellumark {

namespace {

// A name the codec registry resolves: either why it cannot be read, or which
// byte map it reads with.
struct CodecName {
    std::string_view name;
    const char* failure;  // "{name}" stands for the name as declared
    int byte_map;
};

const int BYTE_MAPS[][256] = {
#include "readers/codec_byte_maps.inc"
};

const CodecName CODEC_NAMES[] = {
#include "readers/codec_names.inc"
};

bool is_kept(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

// The registry's key for a name: lower case, each run of other characters one
// "_", none at either end ("ISO_8859--1" reads as "iso_8859_1").
std::string normalized(std::string_view name) {
    std::string out;
    bool gap = false;
    for (const char c : name) {
        if (!is_kept(c)) {
            gap = true;
            continue;
        }
        // A gap adds one underscore only between kept characters, so leading and trailing runs
        // vanish: " UTF 8 " gives utf_8.
        if (gap && !out.empty()) {
            out += '_';
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        gap = false;
    }
    return out;
}

const CodecName* find_codec(std::string_view name) {
    const auto* end = std::end(CODEC_NAMES);
    const auto* found =
        std::lower_bound(std::begin(CODEC_NAMES), end, name,
                         [](const CodecName& entry, std::string_view key) { return entry.name < key; });
    return (found != end && found->name == name) ? found : nullptr;
}

std::string with_name(std::string_view failure, std::string_view name) {
    constexpr std::string_view PLACEHOLDER = "{name}";
    std::string out(failure);
    // Only the first {name} is replaced, by the name as declared rather than its normalized key.
    if (const auto at = out.find(PLACEHOLDER); at != std::string::npos) {
        out.replace(at, PLACEHOLDER.size(), name);
    }
    return out;
}

int XMLCALL find_encoding(void* data, const XML_Char* name, XML_Encoding* info) {
    auto& failure = *static_cast<std::string*>(data);
    const CodecName* codec = find_codec(normalized(name));
    if (codec == nullptr) {
        // The message keeps the name as declared and has no position; parse_error reports it when
        // this stops the parse.
        failure = std::string("unknown encoding: ") + name;
        return XML_STATUS_ERROR;
    }
    if (codec->failure != nullptr) {
        failure = with_name(codec->failure, name);
        return XML_STATUS_ERROR;
    }
    std::copy(std::begin(BYTE_MAPS[codec->byte_map]), std::end(BYTE_MAPS[codec->byte_map]), info->map);
    // With no convert function, each byte is read through the map alone.
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// expat's own name comparison: ASCII letters in either case.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

}  // namespace

void install_encoding_handler(XML_Parser parser, std::string& failure) {
    XML_SetUnknownEncodingHandler(parser, find_encoding, &failure);
}

std::optional<char> byte_in_encoding(std::string_view encoding_name, char32_t code_point) {
    // expat reads these two itself and never asks the handler.
    if (equal_ignoring_case(encoding_name, "ISO-8859-1")) {
        // In ISO-8859-1 byte and code point are equal, so U+00E9 gives byte 0xE9; in US-ASCII the
        // same character gives nothing.
        return code_point < 0x100 ? std::optional<char>(static_cast<char>(code_point)) : std::nullopt;
    }
    if (equal_ignoring_case(encoding_name, "US-ASCII")) {
        return code_point < 0x80 ? std::optional<char>(static_cast<char>(code_point)) : std::nullopt;
    }
    const CodecName* codec = find_codec(normalized(encoding_name));
    if (codec == nullptr || codec->failure != nullptr) {
        return std::nullopt;
    }
    const int(&map)[256] = BYTE_MAPS[codec->byte_map];
    for (int byte = 0; byte < 256; ++byte) {
        // Negative entries mark bytes with no character and are skipped; the lowest byte that maps
        // to the code point is returned.
        if (map[byte] >= 0 && static_cast<char32_t>(map[byte]) == code_point) {
            return static_cast<char>(byte);
        }
    }
    return std::nullopt;
}

}  // namespace vellumark
