#include "writers/image_downloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "base/file_system.hpp"
#include "tests/test_support.hpp"
#include "tests/writers/loopback_server.hpp"
#include "tests/writers/self_signed_tls_server.hpp"
#include "writers/md5.hpp"

namespace vellumark {
namespace {

using testing::CannedHttpServer;
using testing::http_response;
using testing::read_file_text;
using testing::RecordingHost;
using testing::redirect_response;
using testing::TempDir;

// Bytes that a text-mode write or a string cut at NUL would damage.
const std::string PNG_BYTES("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);

class ImageDownloader : public ::testing::Test {
protected:
    std::string run(std::string_view content) { return run_from(content, out_dir()); }

    std::string run_from(std::string_view content, const std::string& actual_output_dir) {
        HttpGetLimits limits;
        limits.timeout_seconds = 1;
        return download_images_and_replace(content, out_dir(), actual_output_dir, host, limits);
    }

    std::string out_dir() const { return temp.file("site"); }
    std::string image(std::string_view name) const { return out_dir() + "/images/" + std::string(name); }
    bool images_folder_exists() const { return std::filesystem::is_directory(out_dir() + "/images"); }
    std::size_t image_count() const {
        if (!images_folder_exists()) {
            return 0;
        }
        const std::filesystem::directory_iterator files(out_dir() + "/images");
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }
    std::string img(std::string_view path) const { return "<img src=\"" + server.url(path) + "\">"; }

    TempDir temp;
    RecordingHost host;
    CannedHttpServer server;
};

TEST_F(ImageDownloader, LeavesContentWithoutRemoteSourcesAlone) {
    const std::string contents[] = {
        "",
        "<p>no images</p>",
        "<img src=\"/wp-content/a.png\">",
        "<img src=\"//127.0.0.1/a.png\">",
        "<img src=" + server.url("/a.png") + ">",
        "<img srcset=\"" + server.url("/a.png") + " 2x\">",
        "<img src = \"" + server.url("/a.png") + "\">",
        "<img src=\"ftp://127.0.0.1/a.png\">",
    };
    for (const auto& content : contents) {
        EXPECT_EQ(run(content), content);
    }
    EXPECT_EQ(download_images_and_replace(img("/a.png"), "", out_dir(), host), img("/a.png"));
    EXPECT_FALSE(std::filesystem::exists(out_dir()));
    EXPECT_TRUE(host.lines.empty());
    EXPECT_TRUE(server.request_heads().empty());
}

TEST_F(ImageDownloader, FindsSourcesWhateverTheCaseOrQuote) {
    for (const char* path : {"/a.png", "/b.png", "/c.png"}) {
        server.answer(path, http_response(200, "OK", PNG_BYTES));
    }
    const std::string upper_case = "<IMG SRC=\"" + server.url("/a.png") + "\">";
    const std::string single_quotes = "<script src='" + server.url("/b.png") + "'>";
    const std::string mixed_quotes_and_blanks = "<img data-src=\"" + server.url("/c.png") + " \n'>";

    const std::string result = run(upper_case + single_quotes + mixed_quotes_and_blanks);

    std::vector<std::string> paths;
    for (const auto& head : server.request_heads()) {
        paths.push_back(testing::request_path(head));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/a.png", "/b.png", "/c.png"}));
    EXPECT_EQ(result,
              "<IMG SRC=\"images/a.png\"><script src='images/b.png'><img data-src=\"images/c.png \n'>");
}

TEST_F(ImageDownloader, UpperCaseSchemeIsFetchedToo) {
    server.answer("/a.png", http_response(200, "OK", PNG_BYTES));
    const std::string address = "HTTP" + server.url("/a.png").substr(4);
    EXPECT_EQ(run("<img src=\"" + address + "\">"), "<img src=\"images/a.png\">");
    EXPECT_EQ(host.lines, std::vector<std::string>{"Downloaded image: a.png"});
}

TEST_F(ImageDownloader, SavesTheBodyAndRewritesEveryOccurrence) {
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES, "Content-Type: text/html\r\n"));
    const std::string address = server.url("/photo.png");
    const std::string content = img("/photo.png") + "<a href=\"" + address + "\">x</a>" + img("/photo.png");

    EXPECT_EQ(run(content),
              "<img src=\"images/photo.png\"><a href=\"images/photo.png\">x</a>"
              "<img src=\"images/photo.png\">");
    EXPECT_EQ(read_file_text(image("photo.png")), PNG_BYTES);
    EXPECT_EQ(host.lines, std::vector<std::string>{"Downloaded image: photo.png"});
    ASSERT_EQ(server.request_heads().size(), 1u);
    EXPECT_NE(server.request_heads()[0].find("\r\nUser-Agent: Vellumark/1.0\r\n"), std::string::npos);
}

TEST_F(ImageDownloader, NoContentGivesAnEmptyFile) {
    server.answer("/empty.gif", http_response(204, "No Content"));
    EXPECT_EQ(run(img("/empty.gif")), "<img src=\"images/empty.gif\">");
    EXPECT_EQ(read_file_text(image("empty.gif")), "");
    EXPECT_EQ(host.lines, std::vector<std::string>{"Downloaded image: empty.gif"});
}

TEST_F(ImageDownloader, FailedAddressIsTriedEachTimeAndKept) {
    const std::string content = img("/missing.png") + img("/missing.png");
    const std::string line =
        "Skip image (failed): " + server.url("/missing.png") + "... - HTTP Error 404: Not Found";

    EXPECT_EQ(run(content), content);
    EXPECT_EQ(host.lines, (std::vector<std::string>{line, line}));
    EXPECT_EQ(server.requests_for("/missing.png"), 2);
    EXPECT_TRUE(images_folder_exists());
    EXPECT_EQ(image_count(), 0u);
}

TEST_F(ImageDownloader, FailureLineShowsSixtyCharactersOfTheAddress) {
    const std::string path = "/" + std::string(80, 'x') + ".png";
    run(img(path));
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0],
              "Skip image (failed): " + server.url(path).substr(0, 60) + "... - HTTP Error 404: Not Found");
}

TEST_F(ImageDownloader, FollowsRedirectsToTheImage) {
    server.answer("/first", redirect_response("/second"));
    server.answer("/second", redirect_response(server.url("/photo.png")));
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));

    EXPECT_EQ(run(img("/first")), "<img src=\"images/first.jpg\">");
    EXPECT_EQ(read_file_text(image("first.jpg")), PNG_BYTES);
}

TEST_F(ImageDownloader, RefusesRedirectsElsewhereThanHttpAndEndlessChains) {
    server.answer("/to-file", redirect_response("file:///etc/hostname"));
    server.answer("/loop", redirect_response("/loop"));
    const std::string content = img("/to-file") + img("/loop");

    EXPECT_EQ(run(content), content);
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_TRUE(host.lines[0].starts_with("Skip image (failed): " + server.url("/to-file") + "... - "));
    EXPECT_TRUE(host.lines[1].starts_with("Skip image (failed): " + server.url("/loop") + "... - "));
    EXPECT_EQ(server.requests_for("/loop"), 11);
    EXPECT_EQ(image_count(), 0u);
}

TEST_F(ImageDownloader, GivesUpOnAServerThatNeverAnswers) {
    server.never_answer("/slow.png");
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(run(img("/slow.png")), img("/slow.png"));

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_TRUE(host.lines[0].starts_with("Skip image (failed): " + server.url("/slow.png") + "... - "));
}

TEST_F(ImageDownloader, RefusesAddressesThatCannotBeSentAsWritten) {
    const std::string content = img("/my photo.png") + img("/caf\xC3\xA9.png") + img("/tab\t.png");
    EXPECT_EQ(run(content), content);
    EXPECT_EQ(host.lines.size(), 3u);
    for (const auto& line : host.lines) {
        EXPECT_TRUE(line.starts_with("Skip image (failed): ")) << line;
    }
    EXPECT_TRUE(server.request_heads().empty());
}

TEST_F(ImageDownloader, BodyOverTheLimitIsAFailure) {
    const std::string body(64, 'x');
    server.answer("/declared.png", http_response(200, "OK", body));
    server.answer("/undeclared.png", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    HttpGetLimits limits;
    limits.max_body_bytes = 16;
    const std::string content = img("/declared.png") + img("/undeclared.png");

    EXPECT_EQ(download_images_and_replace(content, out_dir(), out_dir(), host, limits), content);
    ASSERT_EQ(host.lines.size(), 2u);
    for (const auto& line : host.lines) {
        EXPECT_TRUE(line.ends_with("... - response body larger than 16 bytes")) << line;
    }
    EXPECT_EQ(image_count(), 0u);
}

TEST_F(ImageDownloader, SecondAddressWithTheSameNameGetsTheAddressPrefix) {
    server.answer("/p/photo.jpg?w=300", http_response(200, "OK", "small"));
    server.answer("/p/photo.jpg?w=600", http_response(200, "OK", "large"));
    const std::string large = server.url("/p/photo.jpg?w=600");
    const std::string prefixed = md5_hex(large).substr(0, 8) + "_photo.jpg";

    EXPECT_EQ(run(img("/p/photo.jpg?w=300") + img("/p/photo.jpg?w=600")),
              "<img src=\"images/photo.jpg\"><img src=\"images/" + prefixed + "\">");
    EXPECT_EQ(read_file_text(image("photo.jpg")), "small");
    EXPECT_EQ(read_file_text(image(prefixed)), "large");
    EXPECT_EQ(host.lines,
              (std::vector<std::string>{"Downloaded image: photo.jpg", "Downloaded image: " + prefixed}));
}

TEST_F(ImageDownloader, LaterCallsRewriteThePrefixedFile) {
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));
    const std::string prefixed = md5_hex(server.url("/photo.png")).substr(0, 8) + "_photo.png";

    EXPECT_EQ(run(img("/photo.png")), "<img src=\"images/photo.png\">");
    EXPECT_EQ(run(img("/photo.png")), "<img src=\"images/" + prefixed + "\">");
    EXPECT_EQ(run(img("/photo.png")), "<img src=\"images/" + prefixed + "\">");
    EXPECT_EQ(image_count(), 2u);
    EXPECT_EQ(server.requests_for("/photo.png"), 3);
}

TEST_F(ImageDownloader, PostsInSlugFoldersClimbToTheSharedImagesFolder) {
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));
    EXPECT_EQ(run_from(img("/photo.png"), out_dir() + "/news/2024"), "<img src=\"../../images/photo.png\">");
    EXPECT_EQ(read_file_text(image("photo.png")), PNG_BYTES);
}

TEST_F(ImageDownloader, FolderThatCannotBeCreatedStopsTheCall) {
    testing::write_file_text(out_dir(), "a file where the output folder should be");
    try {
        run(img("/photo.png"));
        FAIL() << "expected an error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), out_dir());
    }
    EXPECT_TRUE(server.request_heads().empty());
}

TEST_F(ImageDownloader, SelfSignedCertificateFailsVerification) {
    testing::SelfSignedTlsServer tls;
    const std::string content = "<img src=\"" + tls.url("/photo.png") + "\">";

    EXPECT_EQ(run(content), content);

    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_TRUE(host.lines[0].starts_with("Skip image (failed): " + tls.url("/photo.png") + "... - "));
    EXPECT_NE(host.lines[0].find("certificate"), std::string::npos) << host.lines[0];
    EXPECT_GE(tls.handshakes_started(), 1);
}

}  // namespace
}  // namespace vellumark
