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
    if (const auto at = out.find(PLACEHOLDER); at != std::string::npos) {
        out.replace(at, PLACEHOLDER.size(), name);
    }
    return out;
}

int XMLCALL find_encoding(void* data, const XML_Char* name, XML_Encoding* info) {
    auto& failure = *static_cast<std::string*>(data);
    const CodecName* codec = find_codec(normalized(name));
    if (codec == nullptr) {
        failure = std::string("unknown encoding: ") + name;
        return XML_STATUS_ERROR;
    }
    if (codec->failure != nullptr) {
        failure = with_name(codec->failure, name);
        return XML_STATUS_ERROR;
    }
    std::copy(std::begin(BYTE_MAPS[codec->byte_map]), std::end(BYTE_MAPS[codec->byte_map]), info->map);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace

void install_encoding_handler(XML_Parser parser, std::string& failure) {
    XML_SetUnknownEncodingHandler(parser, find_encoding, &failure);
}

}  // namespace vellumark
