#include <gtest/gtest.h>

#include "readers/wxr_reader.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;

// The first title of a one-item export, or the error line when it cannot be read.
std::string read_outcome(const testing::TempDir& dir, std::string_view encoding, std::string_view title) {
    const std::string path = dir.file("export.xml");
    testing::write_file_text(path, "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) +
                                       "\"?>\n<rss><channel><item><title>" + std::string(title) +
                                       "</title></item></channel></rss>\n");
    RecordingHost host;
    const auto records = parse_wordpress_xml(path, host);
    return records.empty() ? host.lines.back() : records[0].title;
}

TEST(WxrReaderEncodings, ReadsEachDeclaredNameAsTheCodecRegistryDoes) {
    const struct {
        const char* encoding;
        const char* title;  // bytes in that encoding
        const char* outcome;
    } cases[] = {
        // Latin-1 under the spellings the registry folds together.
        {"latin1", "Gr\xfc\xdf", "Grüß"},
        {"latin-1", "Gr\xfc\xdf", "Grüß"},
        {"ISO8859-1", "Gr\xfc\xdf", "Grüß"},
        {"ISO_8859-1", "Gr\xfc\xdf", "Grüß"},
        {"iso8859_1", "Gr\xfc\xdf", "Grüß"},
        {"cp819", "Gr\xfc\xdf", "Grüß"},
        {"ISO8859.1", "Gr\xfc\xdf", "Grüß"},
        {"Latin--1", "Gr\xfc\xdf", "Grüß"},
        // ASCII and UTF-8 outside expat's own names: bytes past 0x7F have no character.
        {"ascii", "plain", "plain"},
        {"ascii", "caf\xe9", "Error parsing XML: not well-formed (invalid token): line 2, column 30"},
        {"utf8", "plain", "plain"},
        {"UTF_8", "plain", "plain"},
        {"utf8", "caf\xc3\xa9", "Error parsing XML: not well-formed (invalid token): line 2, column 30"},
        // Code pages and aliases beyond the Windows ones.
        {"cp437", "caf\x82", "café"},
        {"IBM437", "caf\x82", "café"},
        {"cp850", "caf\x82", "café"},
        {"cp866", "\xa0\xa1", "аб"},
        {"macintosh", "caf\x8e", "café"},
        {"mac-roman", "caf\x8e", "café"},
        {"TIS-620", "\xa1\xa2", "กข"},
        {"iso-8859-11", "\xa1\xa2", "กข"},
        {"hp-roman8", "caf\xc5", "café"},
        {"greek", "\xe1\xe2", "αβ"},
        {"ecma-118", "\xe1\xe2", "αβ"},
        {"cyrillic", "\xd0\xd1", "аб"},
        {"hebrew", "\xe0\xe1", "אב"},
        {"arabic", "\xc7\xc8", "اب"},
        {"csisolatin2", "\xb1", "ą"},
        // Near misses the registry does not resolve.
        {"CP-1252", "x", "Error parsing XML: unknown encoding: CP-1252"},
        {"windows1252", "x", "Error parsing XML: unknown encoding: windows1252"},
        {"koi8r", "x", "Error parsing XML: unknown encoding: koi8r"},
        {"latin-2", "x", "Error parsing XML: unknown encoding: latin-2"},
        {"latin-9", "x", "Error parsing XML: unknown encoding: latin-9"},
        {"foo-enc", "x", "Error parsing XML: unknown encoding: foo-enc"},
        // Codecs that resolve but cannot be read one byte at a time.
        {"Shift_JIS", "x", "Error parsing XML: multi-byte encodings are not supported"},
        {"base64", "x",
         "Error parsing XML: 'base64' is not a text encoding; use codecs.decode() to handle arbitrary "
         "codecs"},
        {"IDNA", "x",
         "Error parsing XML: decoding with 'IDNA' codec failed (UnicodeError: Unsupported error handling "
         "replace)"},
        // A byte map expat itself refuses (EBCDIC moves the ASCII letters) fails with a position.
        {"cp037", "x", "Error parsing XML: unknown encoding: line 1, column 30"},
    };
    testing::TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(read_outcome(dir, c.encoding, c.title), c.outcome) << c.encoding << " " << c.title;
    }
}

}  // namespace
}  // namespace vellumark
