/*
 * Checks that ImageDownloader finds absolute http and https addresses in quoted attributes,
 * fetches each once per run, saves the bytes under the output folder's images folder and rewrites
 * the addresses to relative paths. Each test talks to a local CannedHttpServer, a LoopbackServer
 * with its own handler, or a self-signed TLS server. The ImageDownloads fixture shares one temp
 * output folder, a RecordingHost that collects the log lines, the server and the limits. It builds
 * the downloader on first use, so a test must set `limits` before its first `run` or
 * `downloader()` call. Assertions look at the returned content, the files on disk, the log lines
 * and the request heads the server saw.
 */
#include "writers/image_downloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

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

class ImageDownloads : public ::testing::Test {
protected:
    // One second of silence is enough to fail, which keeps the test with a server that never
    // answers short and fixes the wording of its timeout line.
    ImageDownloads() { limits.request.idle = std::chrono::seconds(1); }

    // One call of the run's downloader, made on the first call.
    std::string run(std::string_view content) { return run_from(content, out_dir()); }
    // The folder passed to the call can lie below the one the downloader was built with; the
    // rewritten path then climbs back to the shared images folder.
    std::string run_from(std::string_view content, const std::string& actual_output_dir) {
        return downloader().download_images_and_replace(content, actual_output_dir);
    }
    ImageDownloader& downloader() {
        // The downloader is built lazily, so a test's changes to `limits` made before the first
        // call take effect, and new_run() forces a fresh one.
        if (!downloader_) {
            downloader_ = std::make_unique<ImageDownloader>(out_dir(), host, limits);
        }
        return *downloader_;
    }
    // A new run into the same output folder.
    void new_run() { downloader_.reset(); }

    // The folder is not created here, which lets tests check whether the downloader creates it.
    std::string out_dir() const { return temp.file("site"); }
    std::string image(std::string_view name) const { return out_dir() + "/images/" + std::string(name); }
    bool images_folder_exists() const { return std::filesystem::is_directory(out_dir() + "/images"); }
    // An empty list when the images folder is missing, and sorted so that comparisons do not
    // depend on the directory's iteration order.
    std::vector<std::string> image_names() const {
        std::vector<std::string> names;
        if (images_folder_exists()) {
            for (const auto& file : std::filesystem::directory_iterator(out_dir() + "/images")) {
                names.push_back(file.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string img(std::string_view path) const { return "<img src=\"" + server.url(path) + "\">"; }
    std::string skip_line(std::string_view path, std::string_view reason) const {
        // The failure line always cuts the address to 60 characters and adds "...", even when the
        // address is shorter.
        return "Skip image (failed): " + server.url(path).substr(0, 60) + "... - " + std::string(reason);
    }

    TempDir temp;
    RecordingHost host;
    CannedHttpServer server;
    DownloadLimits limits;

private:
    std::unique_ptr<ImageDownloader> downloader_;
};

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// --- Finding the addresses

TEST_F(ImageDownloads, LeavesContentWithoutRemoteSourcesAlone) {
    // Relative, protocol-relative, unquoted, srcset-with-descriptor, spaced-around-equals and ftp
    // sources are all left as written, and none is fetched.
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
    // A downloader built with an empty output folder returns remote content unchanged.
    EXPECT_EQ(ImageDownloader("", host).download_images_and_replace(img("/a.png"), out_dir()), img("/a.png"));
    // With nothing to fetch, no folder is created, nothing is logged and no request is sent.
    EXPECT_FALSE(std::filesystem::exists(out_dir()));
    EXPECT_TRUE(host.lines.empty());
    EXPECT_TRUE(server.request_heads().empty());
}

TEST_F(ImageDownloads, FindsSourcesWhateverTheCaseOrQuote) {
    for (const char* path : {"/a.png", "/b.png", "/c.png"}) {
        server.answer(path, http_response(200, "OK", PNG_BYTES));
    }
    const std::string upper_case = "<IMG SRC=\"" + server.url("/a.png") + "\">";
    const std::string single_quotes = "<script src='" + server.url("/b.png") + "'>";
    const std::string mixed_quotes_and_blanks = "<img data-src=\"" + server.url("/c.png") + " \n'>";
    // Replacing the first four characters "http" with "HTTP" checks that the scheme is matched
    // without regard to case.
    const std::string upper_case_scheme = "<img src=\"HTTP" + server.url("/d.png").substr(4) + "\">";
    server.answer("/d.png", http_response(200, "OK", PNG_BYTES));

    const std::string result = run(upper_case + single_quotes + mixed_quotes_and_blanks + upper_case_scheme);

    Lines paths;
    for (const auto& head : server.request_heads()) {
        paths.push_back(testing::request_path(head));
    }
    // Requests go out in the order the addresses appear in the content.
    EXPECT_EQ(paths, (Lines{"/a.png", "/b.png", "/c.png", "/d.png"}));
    // Only the address text is replaced, so the tag's case, the quote kind and the trailing blank
    // and newline inside the quotes stay as written.
    EXPECT_EQ(result,
              "<IMG SRC=\"images/a.png\"><script src='images/b.png'><img data-src=\"images/c.png \n'>"
              "<img src=\"images/d.png\">");
}

// --- Saving and replacing

TEST_F(ImageDownloads, SavesTheBodyAndRewritesEveryOccurrence) {
    // A Content-Type of text/html does not stop the save, and the bytes are written as received.
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES, "Content-Type: text/html\r\n"));
    const std::string address = server.url("/photo.png");
    const std::string content = img("/photo.png") + "<a href=\"" + address + "\">x</a>" + img("/photo.png");

    // The anchor's href is rewritten too, because the same address was found in an img source and
    // every occurrence of a found address is replaced.
    EXPECT_EQ(run(content),
              "<img src=\"images/photo.png\"><a href=\"images/photo.png\">x</a>"
              "<img src=\"images/photo.png\">");
    EXPECT_EQ(read_file_text(image("photo.png")), PNG_BYTES);
    EXPECT_EQ(image_names(), Names{"photo.png"});
    EXPECT_EQ(host.lines, Lines{"Downloaded image: photo.png"});
    ASSERT_EQ(server.request_heads().size(), 1u);
    EXPECT_NE(server.request_heads()[0].find("\r\nUser-Agent: Vellumark/1.0\r\n"), std::string::npos);
}

TEST_F(ImageDownloads, NoContentGivesAnEmptyFile) {
    // A 204 answer counts as a download and leaves a file of zero bytes.
    server.answer("/empty.gif", http_response(204, "No Content"));
    EXPECT_EQ(run(img("/empty.gif")), "<img src=\"images/empty.gif\">");
    EXPECT_EQ(read_file_text(image("empty.gif")), "");
    EXPECT_EQ(host.lines, Lines{"Downloaded image: empty.gif"});
}

TEST_F(ImageDownloads, EachAddressIsFetchedOncePerRunAndReferencedFromEachFolder) {
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));

    EXPECT_EQ(run(img("/photo.png")), "<img src=\"images/photo.png\">");
    // The second call comes from a folder two levels down and reuses the saved file through
    // "../../".
    EXPECT_EQ(run_from(img("/photo.png"), out_dir() + "/news/2024"), "<img src=\"../../images/photo.png\">");
    EXPECT_EQ(run(img("/photo.png") + img("/photo.png")),
              "<img src=\"images/photo.png\"><img src=\"images/photo.png\">");

    // Three calls and four occurrences still give one request and one log line.
    EXPECT_EQ(server.requests_for("/photo.png"), 1);
    EXPECT_EQ(image_names(), Names{"photo.png"});
    EXPECT_EQ(host.lines, Lines{"Downloaded image: photo.png"});
}

TEST_F(ImageDownloads, AFailedAddressIsTriedOncePerRunAndStaysRemote) {
    const std::string content = img("/missing.png") + img("/missing.png");

    // Nothing answers this path, so the server replies 404 and the content comes back unchanged.
    EXPECT_EQ(run(content), content);
    EXPECT_EQ(run(content), content);

    // The failure is remembered for the run, so the second call neither asks again nor logs a
    // second line.
    EXPECT_EQ(host.lines, Lines{skip_line("/missing.png", "HTTP Error 404: Not Found")});
    EXPECT_EQ(server.requests_for("/missing.png"), 1);
    // The images folder is still created although nothing was saved in it.
    EXPECT_TRUE(images_folder_exists());
    EXPECT_EQ(image_names(), Names{});
}

TEST_F(ImageDownloads, FailureLineShowsSixtyCharactersOfTheAddress) {
    // Eighty characters in the path make the address longer than the sixty shown.
    const std::string path = "/" + std::string(80, 'x') + ".png";
    run(img(path));
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0],
              "Skip image (failed): " + server.url(path).substr(0, 60) + "... - HTTP Error 404: Not Found");
}

TEST_F(ImageDownloads, OnlyAddressesFoundInTheContentAreReplacedInTheOrderFirstMet) {
    // The address with a query begins with the one without: met first, it is
    // replaced first, so the shorter one no longer finds its text inside it.
    const std::string plain = server.url("/p/photo.jpg");
    const std::string query = server.url("/p/photo.jpg?w=300");
    server.answer("/p/photo.jpg", http_response(200, "OK", "large"));
    server.answer("/p/photo.jpg?w=300", http_response(200, "OK", "small"));
    // The plain address is met after the query address has taken "photo.jpg" with other bytes, so
    // it gets the first 8 hex digits of the MD5 of its own address as a prefix.
    const std::string prefixed = md5_hex(plain).substr(0, 8) + "_photo.jpg";

    // Only the query address appears here, so it takes the plain name "photo.jpg".
    EXPECT_EQ(run("<img src=\"" + query + "\">"), "<img src=\"images/photo.jpg\">");
    // An address that appears only in an anchor's href was not found as a source, so it stays
    // remote.
    EXPECT_EQ(run("<a href=\"" + query + "\">"), "<a href=\"" + query + "\">");
    EXPECT_EQ(run("<img src=\"" + plain + "\"><img src=\"" + query + "\">"),
              "<img src=\"images/" + prefixed + "\"><img src=\"images/photo.jpg\">");
    EXPECT_EQ(read_file_text(image("photo.jpg")), "small");
    EXPECT_EQ(read_file_text(image(prefixed)), "large");
    EXPECT_EQ(host.lines, (Lines{"Downloaded image: photo.jpg", "Downloaded image: " + prefixed}));
}

TEST_F(ImageDownloads, ATakenNameIsReusedOnlyForTheSameBytes) {
    const struct {
        const char* path;
        const char* body;
        bool prefixed;
    } cases[] = {
        {"/a/photo.jpg", "first", false},
        {"/b/photo.jpg", "first", false},  // other address, same bytes: the same image
        {"/c/photo.jpg", "other", true},
    };
    for (const auto& c : cases) {
        server.answer(c.path, http_response(200, "OK", c.body));
    }
    // A file from an earlier run with the same bytes, and a folder in the way.
    std::filesystem::create_directories(out_dir() + "/images/kept.png");
    testing::write_file_text(image("earlier.png"), "earlier");
    server.answer("/earlier.png", http_response(200, "OK", "earlier"));
    server.answer("/kept.png", http_response(200, "OK", "kept"));

    Lines expected_lines;
    for (const auto& c : cases) {
        const std::string name =
            c.prefixed ? md5_hex(server.url(c.path)).substr(0, 8) + "_photo.jpg" : "photo.jpg";
        // Per case: "/a" takes the plain name, "/b" reuses it because its bytes match, and "/c"
        // differs and gets the prefixed name; each still logs a download line.
        EXPECT_EQ(run(img(c.path)), "<img src=\"images/" + name + "\">");
        EXPECT_EQ(read_file_text(image(name)), c.body);
        expected_lines.push_back("Downloaded image: " + name);
    }
    const std::string kept = md5_hex(server.url("/kept.png")).substr(0, 8) + "_kept.png";
    // earlier.png is reused because the file left by an earlier run holds the same bytes, while
    // kept.png is prefixed because a folder holds that name.
    EXPECT_EQ(run(img("/earlier.png") + img("/kept.png")),
              "<img src=\"images/earlier.png\"><img src=\"images/" + kept + "\">");
    expected_lines.push_back("Downloaded image: earlier.png");
    expected_lines.push_back("Downloaded image: " + kept);
    EXPECT_EQ(host.lines, expected_lines);
    EXPECT_EQ(image_names().size(), 5u);  // photo, prefixed photo, earlier, the folder, prefixed kept
}

TEST_F(ImageDownloads, PostsInSlugFoldersClimbToTheSharedImagesFolder) {
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));
    EXPECT_EQ(run_from(img("/photo.png"), out_dir() + "/news/2024"), "<img src=\"../../images/photo.png\">");
    EXPECT_EQ(read_file_text(image("photo.png")), PNG_BYTES);
}

TEST_F(ImageDownloads, FolderThatCannotBeCreatedStopsTheCall) {
    // A file where the output folder should be makes folder creation fail.
    testing::write_file_text(out_dir(), "a file where the output folder should be");
    try {
        run(img("/photo.png"));
        FAIL() << "expected an error";
    } catch (const FileError& error) {
        // The error carries the folder's path, and the assertion below shows that the folder is
        // made before any request is sent.
        EXPECT_EQ(error.path(), out_dir());
    }
    EXPECT_TRUE(server.request_heads().empty());
}

// --- Sending

TEST_F(ImageDownloads, EveryAddressIsSentEncodedAndKeepsItsName) {
    // The server answers only the percent-encoded form, so a plain request would miss it.
    const std::string encoded_path = "/a%20b/caf%C3%A9.png?q=%E2%82%AC%09x";
    server.answer(encoded_path, http_response(200, "OK", PNG_BYTES));
    server.answer("/host.png", http_response(200, "OK", PNG_BYTES));
    // The found address holds a raw space, UTF-8, a tab and a fragment; the request must encode
    // the first three and leave out the fragment.
    const std::string found = server.url("/a b/caf\xC3\xA9.png?q=\xE2\x82\xAC\tx#part two");
    // Names under .localhost reach this machine whatever the resolver.
    const std::string non_ascii_host =
        "http://b\xC3\xBC"
        "cher.localhost:" +
        std::to_string(server.port()) + "/host.png";
    const std::string content = "<img src=\"" + found + "\"><img src=\"" + non_ascii_host + "\">";

    // The saved names come from the decoded last path segment, so the UTF-8 name is kept on disk
    // and in the rewritten source.
    EXPECT_EQ(run(content), "<img src=\"images/caf\xC3\xA9.png\"><img src=\"images/host.png\">");

    EXPECT_EQ(host.lines, (Lines{"Downloaded image: caf\xC3\xA9.png", "Downloaded image: host.png"}));
    const Lines heads = server.request_heads();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_TRUE(heads[0].starts_with("GET " + encoded_path + " HTTP/1.1\r\n")) << heads[0];
    // The UTF-8 host name is sent in the Host header in its IDNA ASCII form.
    EXPECT_NE(heads[1].find("\r\nHost: xn--bcher-kva.localhost:"), std::string::npos) << heads[1];
}

TEST_F(ImageDownloads, FollowsRedirectsToTheImage) {
    server.answer("/first", redirect_response("/second"));
    server.answer("/second", redirect_response(server.url("/photo.png")));
    server.answer("/photo.png", http_response(200, "OK", PNG_BYTES));

    // The saved name comes from the first address, which has no extension, so ".jpg" is added.
    EXPECT_EQ(run(img("/first")), "<img src=\"images/first.jpg\">");
    EXPECT_EQ(read_file_text(image("first.jpg")), PNG_BYTES);
}

TEST_F(ImageDownloads, RefusesRedirectsElsewhereThanHttpAndEndlessChains) {
    // A redirect to a file address is refused.
    server.answer("/to-file", redirect_response("file:///etc/hostname"));
    // A redirect back to itself tests the bound on chain length.
    server.answer("/loop", redirect_response("/loop"));
    const std::string content = img("/to-file") + img("/loop");

    EXPECT_EQ(run(content), content);
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_TRUE(host.lines[0].starts_with("Skip image (failed): " + server.url("/to-file") + "... - "));
    EXPECT_TRUE(host.lines[1].starts_with("Skip image (failed): " + server.url("/loop") + "... - "));
    // Eleven requests are the first one plus ten redirects followed before giving up.
    EXPECT_EQ(server.requests_for("/loop"), 11);
    EXPECT_EQ(image_names(), Names{});
}

TEST_F(ImageDownloads, SelfSignedCertificateFailsVerification) {
    testing::SelfSignedTlsServer tls;
    const std::string content = "<img src=\"" + tls.url("/photo.png") + "\">";

    EXPECT_EQ(run(content), content);

    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_TRUE(host.lines[0].starts_with("Skip image (failed): " + tls.url("/photo.png") + "... - "));
    // The failure line names the certificate, and a started handshake shows that the connection
    // itself was made.
    EXPECT_NE(host.lines[0].find("certificate"), std::string::npos) << host.lines[0];
    EXPECT_GE(tls.handshakes_started(), 1);
}

// --- Limits

TEST_F(ImageDownloads, BodyOverTheLimitIsAFailureAndLeavesNoFile) {
    const std::string body(64, 'x');
    server.answer("/declared.png", http_response(200, "OK", body));
    // The second answer announces no length and is read until the connection closes, so the limit
    // must also hold while the body is being read.
    server.answer("/undeclared.png", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    limits.request.max_body_bytes = 16;
    const std::string content = img("/declared.png") + img("/undeclared.png");

    EXPECT_EQ(run(content), content);
    ASSERT_EQ(host.lines.size(), 2u);
    for (const auto& line : host.lines) {
        // Both cases give the same failure whether or not the length was announced.
        EXPECT_TRUE(line.ends_with("... - response body larger than 16 bytes")) << line;
    }
    // No partial file is left behind.
    EXPECT_EQ(image_names(), Names{});
}

TEST_F(ImageDownloads, GivesUpOnAServerThatNeverAnswers) {
    server.never_answer("/slow.png");
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(run(img("/slow.png")), img("/slow.png"));

    // The one-second idle bound ends the call well before five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(host.lines, Lines{skip_line("/slow.png", "Operation timed out: no data for 1 second")});
}

// A server that sends a body of `length` bytes, one byte every `pause`, with
// or without announcing its length; it stops early when the client goes.
std::function<bool(int)> trickle(std::size_t length, std::chrono::milliseconds pause, bool announced) {
    return [=](int socket) {
        // The request head is read before answering so the client sees a normal exchange.
        testing::read_request_head(socket);
        const std::string length_header =
            announced ? "Content-Length: " + std::to_string(length) + "\r\n" : "";
        bool open =
            testing::send_all(socket, "HTTP/1.1 200 OK\r\n" + length_header + "Connection: close\r\n\r\n");
        // send_all reports false once the client has gone, which ends the loop early.
        for (std::size_t sent = 0; open && sent < length; ++sent) {
            std::this_thread::sleep_for(pause);
            open = testing::send_all(socket, "x");
        }
        return true;
    };
}

TEST_F(ImageDownloads, ASteadyTrickleIsDownloadedToTheEnd) {
    // 1 byte every 2 seconds for 20 seconds: slower than a byte a second on
    // average, but never 15 seconds without data.
    limits.request.idle = std::chrono::seconds(15);
    // Ten bytes at two seconds apiece take about twenty seconds, so this test runs long by design.
    testing::LoopbackServer trickling(trickle(10, std::chrono::seconds(2), true));
    const std::string address = "http://127.0.0.1:" + std::to_string(trickling.port()) + "/slow.png";

    EXPECT_EQ(run("<img src=\"" + address + "\">"), "<img src=\"images/slow.png\">");
    EXPECT_EQ(read_file_text(image("slow.png")), std::string(10, 'x'));
}

TEST_F(ImageDownloads, AnEndlessBodyEndsAtTheWholeRequestBound) {
    limits.request.whole = std::chrono::seconds(2);
    // A body that would go on for 20 seconds, had it not to end at 2.
    testing::LoopbackServer endless(trickle(200, std::chrono::milliseconds(100), false));
    const std::string address = "http://127.0.0.1:" + std::to_string(endless.port()) + "/endless.png";
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(run("<img src=\"" + address + "\">"), "<img src=\"" + address + "\">");

    const auto took = std::chrono::steady_clock::now() - started;
    // The run lasts at least the two-second bound and less than four seconds.
    EXPECT_GE(took, std::chrono::seconds(2));
    EXPECT_LT(took, std::chrono::seconds(4));
    EXPECT_EQ(host.lines, Lines{"Skip image (failed): " + address +
                                "... - Operation timed out: the download took longer than 2 seconds"});
    EXPECT_EQ(image_names(), Names{});
}

// --- Retry-After

TEST_F(ImageDownloads, ABusyServerIsAskedAgainAfterTheWaitItNames) {
    const std::string busy = http_response(503, "Service Unavailable", "busy", "Retry-After: 1\r\n");
    // The server gives the busy answer first and the image on the second request.
    server.answer_in_turn("/photo.png", {busy, http_response(200, "OK", PNG_BYTES)});
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(run(img("/photo.png")), "<img src=\"images/photo.png\">");

    // At least one second passes, so the named wait was kept before asking again.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(host.lines, Lines{"Downloaded image: photo.png"});
    EXPECT_EQ(server.requests_for("/photo.png"), 2);
    EXPECT_EQ(read_file_text(image("photo.png")), PNG_BYTES);
}

TEST_F(ImageDownloads, OnlyAShortWaitInSecondsIsRetriedAndOnlyTwice) {
    const struct {
        int status;
        const char* reason;
        const char* retry_after;
        int requests;
    } cases[] = {
        {429, "Too Many Requests", "0", 3},  // the first request and two retries
        {503, "Service Unavailable", " 00 ", 3},
        {503, "Service Unavailable", "31", 1},
        {503, "Service Unavailable", "-1", 1},
        {503, "Service Unavailable", "0.5", 1},
        {503, "Service Unavailable", "Wed, 21 Oct 2015 07:28:00 GMT", 1},
        {500, "Internal Server Error", "0", 1},
    };
    Lines expected_lines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string path = "/" + std::to_string(i) + ".png";
        server.answer(path, http_response(c.status, c.reason, "",
                                          "Retry-After: " + std::string(c.retry_after) + "\r\n"));
        run(img(path));
        EXPECT_EQ(server.requests_for(path), c.requests) << c.retry_after;
        // The last answer is still the error, so every case ends in one failure line.
        expected_lines.push_back(skip_line(path, "HTTP Error " + std::to_string(c.status) + ": " + c.reason));
    }
    EXPECT_EQ(host.lines, expected_lines);
}

// --- Ahead of need

TEST_F(ImageDownloads, AddressesToldAheadAreFetchedTogetherWithinTheLimits) {
    // Every answer is held back 150 ms so that fetches running side by side can be told from
    // fetches made one after another.
    server.delay_answers([](const std::string&) { return std::chrono::milliseconds(150); });
    std::string later;
    for (int i = 0; i < 12; ++i) {
        const std::string path = "/" + std::to_string(i) + ".png";
        server.answer(path, http_response(200, "OK", "image " + std::to_string(i)));
        later += img(path);
    }
    // expect() only notes the addresses that will be needed; nothing is requested until a run
    // needs an image.
    downloader().expect(later);
    EXPECT_FALSE(server.request_heads().size() > 0) << "nothing starts before the run needs an image";

    const auto started = std::chrono::steady_clock::now();
    // Every address was replaced, so no server address remains in the result.
    EXPECT_EQ(run(later).find(server.url("/")), std::string::npos);
    // Four at a time to one host: three rounds of 150 ms, not twelve.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1200));
    // At most four requests run at once to one host: twelve serial fetches would take 1800 ms,
    // while three rounds take about 450.
    EXPECT_EQ(server.most_at_once(), 4);
    ASSERT_EQ(host.lines.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // The log lines follow the order of the content, even though the fetches ran side by side.
        EXPECT_EQ(host.lines[static_cast<std::size_t>(i)], "Downloaded image: " + std::to_string(i) + ".png");
    }
}

TEST_F(ImageDownloads, FetchingAheadStopsAtTheAddressLimitAndLeavesNothingUnused) {
    // With room for only two addresses ahead, wants_more() turns false once six addresses are
    // noted.
    limits.ahead_addresses = 2;
    std::string later;
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/" + std::to_string(i) + ".png";
        server.answer(path, http_response(200, "OK", "image"));
        later += img(path);
    }
    downloader().expect(later);
    EXPECT_FALSE(downloader().wants_more());

    // Needing 0.png starts its fetch and two ahead; the pause lets those two get under way.
    run(img("/0.png"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    run("");                                       // lets the fetches under way end
    EXPECT_EQ(server.request_heads().size(), 3u);  // the one needed and two ahead
    new_run();
    // After the run is dropped only the needed image is on disk, so images fetched ahead but never
    // used are not kept.
    EXPECT_EQ(image_names(), Names{"0.png"});
}

}  // namespace
}  // namespace vellumark
