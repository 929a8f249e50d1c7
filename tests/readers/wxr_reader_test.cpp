/*
 * Tests parse_wordpress_xml on WXR export files and wxr_namespace_of on namespace names. The
 * reader turns each item into a PostRecord, taking each field from the first child whose namespace
 * is one of the accepted names. It logs a start line, then a note naming any undeclared prefixes
 * it bound to unknown namespaces, then a count of items found, or else a single error line.
 * Fixture tests compare whole records, while the prefix and error tests write small documents to a
 * temporary directory and compare every log line.
 */
#include "readers/wxr_reader.hpp"

#include <gtest/gtest.h>

#include "readers/wxr_namespaces.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::fixture_path;
using testing::RecordingHost;

// Resolves a name under the wxr fixture folder; the host is passed in so the caller can check its
// log lines afterwards.
std::vector<PostRecord> read(const std::string& name, RecordingHost& host) {
    return parse_wordpress_xml(fixture_path("wxr/" + name), host);
}

TEST(WxrReader, ReadsTheFieldMapOfAnExport) {
    RecordingHost host;
    const auto records = read("basic.xml", host);
    ASSERT_EQ(records.size(), 4u);
    const PostRecord& first = records[0];
    EXPECT_EQ(first.title, "Hello & Welcome");
    EXPECT_EQ(first.author, "alice");
    EXPECT_EQ(first.excerpt, "Short & sweet");
    EXPECT_EQ(first.post_date, "2024-01-05 10:00:00");
    EXPECT_EQ(first.post_name, "hello-world");
    EXPECT_EQ(first.post_status, "publish");
    EXPECT_EQ(first.post_type, "post");
    EXPECT_EQ(first.categories, std::vector<std::string>{"News"});
    EXPECT_EQ((first.tags), (std::vector<std::string>{"Intro", "A \"B\""}));
    ASSERT_EQ(first.meta.size(), 1u);
    EXPECT_EQ(first.meta[0].key, "_edit_last");
    EXPECT_EQ(first.meta[0].value, "1");
    // A slash in post_name is kept as it stands.
    EXPECT_EQ(records[1].post_name, "company/about");
    EXPECT_EQ(records[2].author, "");
    // This count line speaks of items, where the SQL reader's speaks of posts.
    EXPECT_EQ(host.lines,
              (std::vector<std::string>{"Parsing WordPress XML export...", "Found 4 items in XML export"}));
}

TEST(WxrReader, MatchesNamespacesByNameAndTakesTheFirstChild) {
    RecordingHost host;
    const auto records = read("fields.xml", host);
    ASSERT_EQ(records.size(), 4u);  // the nested item counts; the namespaced one does not
    const PostRecord& item = records[0];
    // Spaces around the title are kept, not trimmed.
    EXPECT_EQ(item.title, "  Spaced title  ");
    // Text before the first child only; CDATA, references and comment gaps resolved.
    EXPECT_EQ(item.content, "one two three<four>five");
    EXPECT_EQ(item.excerpt, "An excerpt");
    EXPECT_EQ(item.post_type, "post");
    EXPECT_EQ(item.post_name, "");           // the first post_name is empty; the second is not consulted
    EXPECT_EQ(item.post_status, "publish");  // an empty status reads as publish
    EXPECT_EQ(item.author, "carol");
    // An empty category element still counts and adds an empty string to the list.
    EXPECT_EQ((item.categories), (std::vector<std::string>{"Cat 1", ""}));
    EXPECT_TRUE(item.tags.empty());
    ASSERT_EQ(item.meta.size(), 3u);
    EXPECT_EQ(item.meta[0].key, "k1");
    EXPECT_EQ(item.meta[0].value, "v1-later");  // later value, first position
    EXPECT_EQ(item.meta[1].key, "k2");
    // A key with no value element gives an absent value, which is not the same as an empty one;
    // has_value tells them apart.
    EXPECT_FALSE(item.meta[1].value.has_value());
    // An entry without a key keeps its place, with the key left absent.
    EXPECT_FALSE(item.meta[2].key.has_value());
    EXPECT_EQ(item.meta[2].value, "absent key");

    EXPECT_EQ(records[1].title, "Nested item");
    const PostRecord& empty = records[2];
    // An item with no fields gives empty strings, a publish status and no meta.
    EXPECT_EQ(empty.title, "");
    EXPECT_EQ(empty.post_status, "publish");
    EXPECT_TRUE(empty.meta.empty());
    EXPECT_EQ(records[3].post_status, "draft");  // a 1.1 status element counts, and it comes first
}

// Compares every field, including author, categories, tags and meta, since WXR items can carry all
// of them.
void expect_record(const PostRecord& actual, const PostRecord& expected, const std::string& where) {
    EXPECT_EQ(actual.title, expected.title) << where;
    EXPECT_EQ(actual.content, expected.content) << where;
    EXPECT_EQ(actual.excerpt, expected.excerpt) << where;
    EXPECT_EQ(actual.post_type, expected.post_type) << where;
    EXPECT_EQ(actual.post_date, expected.post_date) << where;
    EXPECT_EQ(actual.post_name, expected.post_name) << where;
    EXPECT_EQ(actual.post_status, expected.post_status) << where;
    EXPECT_EQ(actual.author, expected.author) << where;
    EXPECT_EQ(actual.categories, expected.categories) << where;
    EXPECT_EQ(actual.tags, expected.tags) << where;
    // ASSERT first, so the loop never reads past the shorter meta list.
    ASSERT_EQ(actual.meta.size(), expected.meta.size()) << where;
    for (std::size_t i = 0; i < expected.meta.size(); ++i) {
        EXPECT_EQ(actual.meta[i].key, expected.meta[i].key) << where;
        EXPECT_EQ(actual.meta[i].value, expected.meta[i].value) << where;
    }
}

void expect_records(const std::vector<PostRecord>& actual, const std::vector<PostRecord>& expected,
                    const std::string& where) {
    // Stops before indexing when the record counts differ, so a short result cannot be read out of
    // range.
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expect_record(actual[i], expected[i], where + ", record " + std::to_string(i));
    }
}

// WordPress 3.0 wrote WXR 1.0, 3.1 and later 1.1, and the theme test data names
// 1.2 with https: the same items read alike under every one of these names.
TEST(WxrReader, ReadsOlderVersionsAndHttpsNamesLikeTheirTwin) {
    // Both records are expected unchanged from all three fixtures, so no field may depend on which
    // accepted namespace name a file used.
    const std::vector<PostRecord> expected = {
        {.title = "Hello world!",
         .content = "Welcome to WordPress. This is your first post. Edit or delete it, then start blogging!",
         .excerpt = "The first post",
         .post_type = "post",
         .post_date = "2010-10-16 20:53:18",
         .post_name = "hello-world",
         .post_status = "publish",
         .author = "john",
         .categories = {"alpha"},
         .tags = {"Clippable"},
         .meta = {}},
        {.title = "About",
         .content = "This is an example of a WordPress page.",
         .excerpt = "",
         .post_type = "page",
         .post_date = "2010-10-20 14:08:20",
         .post_name = "about",
         .post_status = "draft",
         .author = "admin",
         .categories = {},
         .tags = {},
         .meta = {{"_wp_page_template", "default"}}},
    };
    // Each file gets its own host, so the log check sees only that file's two lines.
    for (const char* file : {"version_1_0.xml", "version_1_1.xml", "https_1_2.xml"}) {
        RecordingHost host;
        expect_records(read(file, host), expected, file);
        EXPECT_EQ(host.lines, (std::vector<std::string>{"Parsing WordPress XML export...",
                                                        "Found 2 items in XML export"}))
            << file;
    }
}

TEST(WxrReader, TakesEachFieldFromItsFirstChildUnderAnyAcceptedName) {
    RecordingHost host;
    // The item mixes elements from several export versions; each field comes from the first child
    // under any accepted name, and an element whose namespace is not on the accepted list is
    // passed over.
    expect_records(read("mixed_versions.xml", host),
                   {{.title = "Mixed",
                     .content = "<p>Secure content name</p>",
                     .excerpt = "excerpt from 1.0",
                     .post_type = "page",  // the 1.3 element before it is no WXR name
                     .post_date = "2010-01-02 03:04:05",
                     .post_name = "mixed",
                     .post_status = "publish",
                     .author = "first-author",
                     .categories = {},
                     .tags = {},
                     .meta = {{"k", "v"}}}},
                   "mixed_versions.xml");
}

// Only exact names are accepted: export versions 1.0 to 1.2 under http or https for the main and
// excerpt namespaces, plus one content name and one dc name under either scheme. A missing or
// extra path part, an upper-case scheme, another host or another version gives OTHER.
TEST(WxrNamespaces, KnowsEachNamespaceByItsAcceptedNames) {
    const struct {
        const char* name;
        WxrNamespace ns;
    } cases[] = {
        // Every version WordPress wrote, with either scheme.
        {"http://wordpress.org/export/1.0/", WxrNamespace::WP},
        {"http://wordpress.org/export/1.1/", WxrNamespace::WP},
        {"http://wordpress.org/export/1.2/", WxrNamespace::WP},
        {"https://wordpress.org/export/1.0/", WxrNamespace::WP},
        {"https://wordpress.org/export/1.1/", WxrNamespace::WP},
        {"https://wordpress.org/export/1.2/", WxrNamespace::WP},
        {"http://wordpress.org/export/1.0/excerpt/", WxrNamespace::EXCERPT},
        {"http://wordpress.org/export/1.1/excerpt/", WxrNamespace::EXCERPT},
        {"http://wordpress.org/export/1.2/excerpt/", WxrNamespace::EXCERPT},
        {"https://wordpress.org/export/1.0/excerpt/", WxrNamespace::EXCERPT},
        {"https://wordpress.org/export/1.1/excerpt/", WxrNamespace::EXCERPT},
        {"https://wordpress.org/export/1.2/excerpt/", WxrNamespace::EXCERPT},
        {"http://purl.org/rss/1.0/modules/content/", WxrNamespace::CONTENT},
        {"https://purl.org/rss/1.0/modules/content/", WxrNamespace::CONTENT},
        {"http://purl.org/dc/elements/1.1/", WxrNamespace::DC},
        {"https://purl.org/dc/elements/1.1/", WxrNamespace::DC},
        // Near misses.
        {"http://wordpress.org/export/1.3/", WxrNamespace::OTHER},
        {"http://wordpress.org/export/1.2", WxrNamespace::OTHER},
        {"http://wordpress.org/export/1.2/excerpt", WxrNamespace::OTHER},
        {"http://wordpress.org/export/1.2/excerpt/x/", WxrNamespace::OTHER},
        {"http://wordpress.org/export/", WxrNamespace::OTHER},
        {"HTTP://wordpress.org/export/1.2/", WxrNamespace::OTHER},
        {"ftp://wordpress.org/export/1.2/", WxrNamespace::OTHER},
        {"http://www.wordpress.org/export/1.2/", WxrNamespace::OTHER},
        {"http://purl.org/dc/elements/1.0/", WxrNamespace::OTHER},
        {"http://purl.org/dc/terms/", WxrNamespace::OTHER},
        {"urn:x-vellumark:unbound:wp", WxrNamespace::OTHER},
        {"", WxrNamespace::OTHER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wxr_namespace_of(c.name), c.ns) << c.name;
    }
}

// WordPress.com exports of about 2011 use an atom prefix that nothing declares.
TEST(WxrReader, ReadsAnExportWithAnUndeclaredAtomPrefix) {
    // The atom prefix is bound to an unknown namespace instead of failing the parse, so the item
    // still reads and the note line names the prefix.
    RecordingHost host;
    expect_records(read("undeclared_atom.xml", host),
                   {{.title = "Notes from the road",
                     .content = "<p>Day one.</p>",
                     .excerpt = "",
                     .post_type = "post",
                     .post_date = "2011-08-14 10:00:00",
                     .post_name = "notes",
                     .post_status = "publish",
                     .author = "traveller",
                     .categories = {"Travel"},
                     .tags = {},
                     .meta = {{"jabber_published", "1313308800"}}}},
                   "undeclared_atom.xml");
    // The note sits between the start line and the count line.
    EXPECT_EQ(host.lines, (std::vector<std::string>{
                              "Parsing WordPress XML export...",
                              "Note: undeclared namespace prefix(es) read as unknown namespaces: atom",
                              "Found 1 items in XML export",
                          }));
}

// The first case shows the order: b from the first element's name, then c and a from its
// attributes, then d from a later element; repeats such as a:w and b:u add nothing. In the error
// cases the expected columns are positions in the document as written.
TEST(WxrReader, BindsUndeclaredPrefixesAndStillRejectsEveryOtherError) {
    const std::string note = "Note: undeclared namespace prefix(es) read as unknown namespaces: ";
    const std::string error = "Error parsing XML: ";
    const struct {
        const char* what;
        std::string document;
        std::vector<std::string> lines;  // after "Parsing WordPress XML export..."
    } cases[] = {
        // Which prefixes, in which order.
        {"in the order of first use, an element's name before its attributes",
         "<rss><channel><b:x c:y='1' a:z='2'/><a:w/><d:v/><b:u/></channel></rss>",
         {note + "b, c, a, d", "Found 0 items in XML export"}},
        {"used outside the scope of its one declaration",
         "<rss><channel><x:a xmlns:x='urn:x'/><x:b/></channel></rss>",
         {note + "x", "Found 0 items in XML export"}},
        {"declared where it is used: nothing to note",
         "<rss xmlns:atom='http://www.w3.org/2005/Atom'><channel><atom:link/><item/></channel></rss>",
         {"Found 1 items in XML export"}},
        {"xml is always declared, and declarations are no uses",
         "<rss><channel xml:lang='en' xmlns:y='urn:y' atom:rel='hub'/></rss>",
         {note + "atom", "Found 0 items in XML export"}},
        {"the root element's own prefix",
         "<atom:feed><item><title>T</title></item></atom:feed>",
         {note + "atom", "Found 1 items in XML export"}},
        {"non-ASCII prefixes",
         "<rss><\u00e9t\u00e9:x/><\u65e5:y/></rss>",
         {note + "\u00e9t\u00e9, \u65e5", "Found 0 items in XML export"}},
        // Other errors keep their own message and place, also on the root's line.
        {"a later error on the root's line",
         "<rss><channel><atom:link/></chanel></rss>",
         {error + "mismatched tag: line 1, column 28"}},
        {"a later error after attributes of the root",
         "<rss version='2.0'><atom:x/><item></rss>",
         {error + "mismatched tag: line 1, column 36"}},
        {"a later error on another line",
         "<rss version='2.0'>\n<channel><atom:link/>\n<bad attr=x/></channel></rss>",
         {error + "not well-formed (invalid token): line 3, column 10"}},
        {"an undefined entity",
         "<rss><channel><atom:link/>&nope;</channel></rss>",
         {error + "undefined entity: line 1, column 26"}},
        {"the xmlns prefix cannot be bound",
         "<rss><channel><atom:link/><xmlns:x/></channel></rss>",
         {error + "unbound prefix: line 1, column 26"}},
    };
    // A fresh TempDir per case, so each export.xml stands alone.
    for (const auto& c : cases) {
        testing::TempDir dir;
        testing::write_file_text(dir.file("export.xml"), c.document);
        RecordingHost host;
        parse_wordpress_xml(dir.file("export.xml"), host);
        std::vector<std::string> lines = {"Parsing WordPress XML export..."};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(host.lines, lines) << c.what;
    }
}

// The declarations that bind a prefix are read in the document's own encoding.
TEST(WxrReader, BindsUndeclaredPrefixesInAnyEncoding) {
    // Writes the order mark for the chosen endianness, then each 16-bit unit as two bytes, low
    // byte first or high byte first: for example, U+00E9 becomes e9 00 little-endian and 00 e9
    // big-endian.
    const auto utf16 = [](std::u16string_view text, bool little_endian) {
        std::string bytes = little_endian ? "\xff\xfe" : "\xfe\xff";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += little_endian ? low : high;
            bytes += little_endian ? high : low;
        }
        return bytes;
    };
    // Every character here fits in one 16-bit unit, so the encoder above needs no surrogate pairs.
    const std::u16string_view utf16_text =
        u"<rss><channel><\u00e9:x/><item><title>\u65e5</title></item></channel></rss>";
    const struct {
        const char* what;
        std::string document;
        const char* prefix;
        const char* title;
    } cases[] = {
        {"UTF-16 little-endian", utf16(utf16_text, true), "\u00e9", "\u65e5"},
        {"UTF-16 big-endian", utf16(utf16_text, false), "\u00e9", "\u65e5"},
        {"ISO-8859-1",
         "<?xml version='1.0' encoding='ISO-8859-1'?><rss><\xe9:x/><item><title>\xe9</title></item></rss>",
         "\u00e9", "\u00e9"},
        {"windows-1252",
         "<?xml version='1.0' encoding='windows-1252'?><rss><\x8c:x/><item><title>\x8c</title></item></rss>",
         "\u0152", "\u0152"},
        {"UTF-8", "<rss><\u0152:x/><item><title>\u0152</title></item></rss>", "\u0152", "\u0152"},
    };
    // Each document carries a non-ASCII prefix and title in its own encoding; both must come out
    // as the UTF-8 strings given in the case.
    for (const auto& c : cases) {
        testing::TempDir dir;
        testing::write_file_text(dir.file("export.xml"), c.document);
        RecordingHost host;
        const auto records = parse_wordpress_xml(dir.file("export.xml"), host);
        ASSERT_EQ(records.size(), 1u) << c.what;
        EXPECT_EQ(records[0].title, c.title) << c.what;
        // lines[1] is the note, right after the start line.
        EXPECT_EQ(
            host.lines[1],
            std::string("Note: undeclared namespace prefix(es) read as unknown namespaces: ") + c.prefix)
            << c.what;
    }
}

TEST(WxrReader, ReadsAnUndeclaredPrefixAsANamespaceNoFieldUses) {
    testing::TempDir dir;
    // wp and content are undeclared here, so they bind to unknown namespaces rather than the WXR
    // ones; post_type and content stay empty while the unprefixed title still reads.
    testing::write_file_text(dir.file("export.xml"),
                             "<rss><channel><item><title>T</title><wp:post_type>post</wp:post_type>"
                             "<content:encoded>body</content:encoded></item></channel></rss>");
    RecordingHost host;
    const auto records = parse_wordpress_xml(dir.file("export.xml"), host);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].title, "T");
    EXPECT_EQ(records[0].post_type, "");
    EXPECT_EQ(records[0].content, "");
}

// Each fixture declares its own encoding, and the titles are expected back in UTF-8.
TEST(WxrReader, ReadsDeclaredEncodings) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"windows1252.xml", "Café “quoted” €"},
        {"latin1.xml", "Grüße"},
        {"utf16.xml", "日本語 ✓"},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        const auto records = read(c.file, host);
        ASSERT_EQ(records.size(), 1u) << c.file;
        EXPECT_EQ(records[0].title, c.title) << c.file;
    }
}

TEST(WxrReader, RejectsWhatItCannotReadWithOneErrorLine) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("empty.xml"), "");
    // An explicit length of 11 is passed because the bytes include nul bytes that would otherwise
    // end the literal early.
    testing::write_file_text(dir.file("binary.xml"), std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    // Positions are reported as line and column, with columns counted from 0, as the empty and
    // binary files at column 0 show.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {fixture_path("wxr/not_well_formed.xml"), "Error parsing XML: mismatched tag: line 2, column 43"},
        {fixture_path("wxr/entity_bomb.xml"),
         "Error parsing XML: limit on input amplification factor (from DTD and entities) breached: line 13, "
         "column 27"},
        {fixture_path("wxr/external_entity.xml"),
         "Error parsing XML: undefined entity &secret;: line 3, column 33"},
        {dir.file("empty.xml"), "Error parsing XML: no element found: line 1, column 0"},
        {dir.file("binary.xml"), "Error parsing XML: not well-formed (invalid token): line 1, column 0"},
        {dir.path(), "Error parsing XML: " + dir.path() + ": Is a directory"},
        {dir.file("missing.xml"),
         "Error parsing XML: " + dir.file("missing.xml") + ": No such file or directory"},
    };
    // Each failure must yield no records and exactly two lines: the start line and one error line,
    // with no trace as the SQL reader logs.
    for (const auto& c : cases) {
        RecordingHost host;
        EXPECT_TRUE(parse_wordpress_xml(c.path, host).empty()) << c.path;
        EXPECT_EQ(host.lines, (std::vector<std::string>{"Parsing WordPress XML export...", c.error}))
            << c.path;
    }
}

}  // namespace
}  // namespace vellumark
