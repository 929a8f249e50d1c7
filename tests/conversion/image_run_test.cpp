#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "conversion/conversion_run.hpp"
#include "tests/test_support.hpp"
#include "tests/writers/loopback_server.hpp"
#include "writers/md5.hpp"

namespace vellumark {
namespace {

using testing::CannedHttpServer;
using testing::http_response;
using testing::read_file_text;
using testing::RecordingHost;
using testing::TempDir;

// Every file under a folder by its relative path, with its bytes.
std::map<std::string, std::string> files_under(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).string()] = read_file_text(entry.path().string());
        }
    }
    return files;
}

struct ImageRun {
    const TempDir& dir;
    ConversionOptions options;
    RecordingHost host;

    ImageRun(const TempDir& folder, const std::string& items, const std::string& output = "out")
        : dir(folder) {
        testing::write_file_text(dir.file("export.xml"), testing::wxr_export(items));
        options.xml_path = dir.file("export.xml");
        options.output_path = dir.file(output);
        options.download_images = true;
        options.export_markdown = true;
        options.export_json = true;
    }
    std::string out(std::string_view name) const { return options.output_path + "/" + std::string(name); }
};

TEST(ImageRun, ThreeFormatsShareOneDownloadAndARerunAddsNoFile) {
    CannedHttpServer server;
    server.answer("/photo.png", http_response(200, "OK", "png bytes"));
    const std::string address = server.url("/photo.png");
    TempDir dir;
    ImageRun run(dir, testing::wxr_item(
                          "Post", "post", "post", "publish",
                          "<p>A photo</p><a href=\"" + address + "\"><img src=\"" + address + "\"></a>"));

    for (int round = 1; round <= 2; ++round) {
        run.host.lines.clear();
        convert(run.options, run.host);
        EXPECT_EQ(server.requests_for("/photo.png"), round);
        EXPECT_TRUE(run.host.logged("Downloaded image: photo.png"));
        EXPECT_EQ(std::count_if(run.host.lines.begin(), run.host.lines.end(),
                                [](const auto& line) { return line.starts_with("Downloaded image"); }),
                  1);
        EXPECT_EQ(files_under(run.out("images")),
                  (std::map<std::string, std::string>{{"photo.png", "png bytes"}}));
        EXPECT_NE(read_file_text(run.out("post.html"))
                      .find("<a href=\"images/photo.png\"><img src=\"images/photo.png\"></a>"),
                  std::string::npos);
        EXPECT_NE(read_file_text(run.out("post.md")).find("[](images/photo.png)"), std::string::npos);
        EXPECT_NE(read_file_text(run.out("post.json")).find("<img src=\\\"images/photo.png\\\">"),
                  std::string::npos);
    }
}

// Forty images in ten posts, with repeats, an address that fails, names that
// collide with the same and with other bytes, and answers that come back in
// another order than asked: the files and the log are those of one download
// at a time.
TEST(ImageRun, ManyAtOnceGiveWhatOneAtATimeGives) {
    CannedHttpServer server;
    std::string items;
    for (int post = 0; post < 10; ++post) {
        std::string content = "<p>Post " + std::to_string(post) + "</p>";
        for (int i = 0; i < 4; ++i) {
            const int image = post * 4 + i;
            // Every fifth image shares the name "shared.jpg"; half of them share bytes too.
            const std::string path = image % 5 == 0 ? "/" + std::to_string(image) + "/shared.jpg"
                                                    : "/img/" + std::to_string(image) + ".png";
            const std::string body = image % 10 == 0 ? "same bytes" : "image " + std::to_string(image);
            server.answer(path,
                          image == 13 ? http_response(404, "Not Found") : http_response(200, "OK", body));
            content += "<img src=\"" + server.url(path) + "\">";
        }
        content += "<img src=\"" + server.url("/img/1.png") + "\">";  // a repeat in every post
        items += testing::wxr_item("Post " + std::to_string(post), "p" + std::to_string(post), "post",
                                   "publish", content);
    }
    TempDir dir;
    ImageRun one_at_a_time(dir, items, "one");
    convert(one_at_a_time.options, one_at_a_time.host, DownloadLimits::one_at_a_time());
    EXPECT_EQ(server.request_heads().size(), 40u);

    // Later addresses answer sooner, so transfers end out of order.
    server.delay_answers([](const std::string& path) {
        return std::chrono::milliseconds(200 + static_cast<int>(md5_hex(path)[0] % 8) * 25);
    });
    ImageRun many(dir, items, "many");
    const auto started = std::chrono::steady_clock::now();
    convert(many.options, many.host);
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(server.request_heads().size(), 80u);
    EXPECT_EQ(server.most_at_once(), 4);
    EXPECT_LT(took, std::chrono::seconds(6));  // one at a time takes over 11 s
    EXPECT_EQ(many.host.lines, one_at_a_time.host.lines);
    const auto files = files_under(many.out(""));
    EXPECT_EQ(files, files_under(one_at_a_time.out("")));
    EXPECT_EQ(files.count("images/shared.jpg"), 1u);
    // 39 images saved under 36 names (three onto "same bytes"), 30 pages, the index.
    EXPECT_EQ(files.size(), 36u + 30 + 1);
}

}  // namespace
}  // namespace vellumark
