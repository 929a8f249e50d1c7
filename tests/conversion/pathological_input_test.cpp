// Inputs built to blow up time or memory. Each must finish (ctest's time-out
// is the bound), give its proper message and lose nothing readable.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/conversion_run.hpp"
#include "readers/wxr_reader.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;
using testing::TempDir;

const std::string WXR_HEAD =
    "<?xml version=\"1.0\"?>\n<rss xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
    "xmlns:wp=\"http://wordpress.org/export/1.2/\"><channel>";

TEST(PathologicalInput, TenThousandNestedElements) {
    TempDir dir;
    std::string xml = WXR_HEAD + "<item><title>Deep</title><content:encoded>";
    for (int i = 0; i < 10000; ++i) xml += "<div>";
    xml += "x";
    for (int i = 0; i < 10000; ++i) xml += "</div>";
    xml += "</content:encoded></item><item><title>After</title></item></channel></rss>";
    testing::write_file_text(dir.file("deep.xml"), xml);
    RecordingHost host;
    const auto records = parse_wordpress_xml(dir.file("deep.xml"), host);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].content, "");  // the text before the first child element
    EXPECT_EQ(records[1].title, "After");
}

TEST(PathologicalInput, TwentyMegabytesOfReferencesConvert) {
    TempDir dir;
    std::string content;
    content.reserve(21 << 20);
    while (content.size() < (20u << 20)) content += "&amp;amp;";
    testing::write_file_text(
        dir.file("refs.xml"),
        WXR_HEAD + "<item><title>Refs</title><content:encoded>&lt;p&gt;" + content +
            "&lt;/p&gt;</content:encoded><wp:post_name>refs</wp:post_name>"
            "<wp:status>publish</wp:status><wp:post_type>post</wp:post_type></item></channel></rss>");
    ConversionOptions options;
    options.xml_path = dir.file("refs.xml");
    options.output_path = dir.file("out");
    options.export_markdown = true;
    options.export_json = true;
    RecordingHost host;
    convert(options, host);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().title, "Success");
    // The export holds "&amp;" about 2.3 million times; one decoding pass makes each a "&".
    const std::size_t count = content.size() / 9;
    EXPECT_GT(std::filesystem::file_size(dir.file("out/refs.html")), count);
    const std::string markdown = testing::read_file_text(dir.file("out/refs.md"));
    EXPECT_EQ(markdown.substr(markdown.size() - count - 2), std::string(count, '&') + "\n\n");
}

}  // namespace
}  // namespace vellumark
