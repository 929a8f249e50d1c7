/*
 * Gives expat an unknown-encoding handler that matches the declared encoding name against a table
 * of single-byte encodings and hands expat that encoding's 256-entry byte map. Names are compared
 * after normalized strips "-", "_" and spaces and lowers ASCII letters.
 */
#include "engine/xml_encodings.hpp"

#include <string>
#include <string_view>

namespace vellumark {

namespace {

struct SingleByteEncoding {
    // Slots left null are skipped by find_encoding.
    const char* names[4];
    int map[256];
};

const SingleByteEncoding SINGLE_BYTE_ENCODINGS[] = {
#include "engine/single_byte_encodings.inc"
};

// Encoding names compare without case, "-" or "_", as codec look-ups do.
std::string normalized(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (c != '-' && c != '_' && c != ' ') {
            // Only ASCII A to Z is lowered; every other byte, UTF-8 included, passes through
            // unchanged.
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        }
    }
    return out;
}

int XMLCALL find_encoding(void*, const XML_Char* name, XML_Encoding* info) {
    const std::string wanted = normalized(name);
    for (const auto& encoding : SINGLE_BYTE_ENCODINGS) {
        for (const char* candidate : encoding.names) {
            // The first matching name in table order wins, so a name listed twice resolves to the
            // earlier encoding.
            if (candidate != nullptr && normalized(candidate) == wanted) {
                for (int byte = 0; byte < 256; ++byte) {
                    info->map[byte] = encoding.map[byte];
                }
                // With no convert callback, the copied map alone tells expat the character of each
                // byte.
                info->data = nullptr;
                info->convert = nullptr;
                info->release = nullptr;
                return XML_STATUS_OK;
            }
        }
    }
    // A name found nowhere in the table makes expat fail on the document's encoding.
    return XML_STATUS_ERROR;
}

}  // namespace

void install_single_byte_encodings(XML_Parser parser) {
    XML_SetUnknownEncodingHandler(parser, find_encoding, nullptr);
}

}  // namespace vellumark
