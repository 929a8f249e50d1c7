/*
 * Runs convert from end to end in a temporary folder and checks what it reports to a
 * RecordingHost: log lines, message boxes, and counts of clears and of progress starts and stops.
 * Most tests build a RunFixture, adjust its options, call go(), then read the log and the files
 * under out. Other tests make the inputs or the output awkward on purpose: missing paths, a folder
 * or a pipe as the export, files, folders or links where the run wants to write, and a write made
 * to fail partway.
 */
#include "conversion/conversion_run.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using testing::RecordingHost;
using testing::TempDir;

using testing::wxr_export;
using testing::wxr_item;

// The constructor writes a WXR export of the given items and sets only the export path and the
// output path; every other option keeps its default until a test changes it before go().
struct RunFixture {
    TempDir dir;
    ConversionOptions options;
    RecordingHost host;

    explicit RunFixture(const std::string& items) {
        testing::write_file_text(dir.file("export.xml"), wxr_export(items));
        options.xml_path = dir.file("export.xml");
        options.output_path = dir.file("out");
    }
    // Uses the fixture's own options and host, so changes made to run.options after construction
    // take effect.
    void go() { convert(options, host); }
    // Callers need at least one box, because back() on an empty vector is undefined.
    const RecordingHost::Box& last_box() const { return host.boxes.back(); }
};

// The three items are a post, a page and a post in draft status; only the first two pass the
// filter.
TEST(ConversionRun, LogsTheRunAndEndsWithTheSummary) {
    RunFixture run(wxr_item("First", "first") + wxr_item("About", "about", "page") +
                   wxr_item("Draft", "draft", "post", "draft"));
    // HTML is on by default, so each kept post gives three files: 2 × 3 = 6. index.html is made
    // but left out of that count.
    run.options.export_markdown = true;
    run.options.export_json = true;
    run.go();
    // The summary is logged before filtering, so the draft still counts in "Total unique posts:
    // 3", and only the next line drops the total to 2.
    const std::vector<std::string> expected_log = {
        "Starting conversion...",
        "Parsing XML file: " + run.options.xml_path,
        "Parsing WordPress XML export...",
        "Found 3 items in XML export",
        "Found 3 posts in XML file",
        "\n=== Conversion Summary ===",
        "Posts from XML: 3",
        "Posts from SQL: 0",
        "Duplicates removed: 0",
        "Total unique posts: 3",
        "Expected total: 3",
        "Actual total: 3 (after removing duplicates)",
        "Total posts found: 3",
        "Posts after filtering: 2",
        "Converting 1/2: First",
        "Converting 2/2: About",
        "Creating index page...",
        "\nConversion completed! 6 files created.",
    };
    EXPECT_EQ(run.host.lines, expected_log);
    ASSERT_EQ(run.host.boxes.size(), 1u);
    EXPECT_EQ(run.last_box().kind, "info");
    EXPECT_EQ(run.last_box().title, "Success");
    // Unlike the log, the box gives unique posts after filtering: 2, not 3.
    EXPECT_EQ(run.last_box().text,
              "Conversion completed successfully!\n\n\U0001F4CA Summary:\n\u2022 Posts from XML: 3\n"
              "\u2022 Posts from SQL: 0\n\u2022 Duplicates removed: 0\n\u2022 Total unique posts: 2\n"
              "\u2022 Files created: 6\n\n\U0001F4C1 Output directory:\n" +
                  run.options.output_path + "\n\n");
    for (const char* name : {"first.html", "first.md", "first.json", "about.html", "index.html"}) {
        EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/") + name)) << name;
    }
    // The draft was filtered out, so no page is written for it.
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/draft.html")));
    // A run clears the log once and starts and stops progress once each.
    EXPECT_EQ(run.host.clears, 1);
    EXPECT_EQ(run.host.progress_starts, 1);
    EXPECT_EQ(run.host.progress_stops, 1);
}

// Hello and Hello page differ only in title and type, and both are kept. Again differs from Hello
// only in title and in the spaces around its slug, and it is skipped. So spaces around a slug do
// not give a new key, but a different type does.
TEST(ConversionRun, KeepsTheFirstOfTwoItemsWithOneKey) {
    RunFixture run(wxr_item("Hello", "hello") + wxr_item("Hello page", "hello", "page") +
                   wxr_item("Again", " hello ") + wxr_item("Later", "later"));
    run.go();
    EXPECT_TRUE(run.host.logged("Duplicate found in XML (skipping): Again"));
    // Skips inside the XML are logged but not counted in this figure; the dump test shows what it
    // does count.
    EXPECT_TRUE(run.host.logged("Duplicates removed: 0"));
    EXPECT_TRUE(run.host.logged("Total unique posts: 3"));
    EXPECT_TRUE(run.host.logged("Actual total: 3 (after removing duplicates)"));
    // The post and the page share one slug: the page takes the next free name.
    EXPECT_TRUE(run.host.logged("\nConversion completed! 3 files created."));
    // The first item keeps the plain name hello, and the page, coming second, gets hello-2.
    EXPECT_NE(testing::read_file_text(run.dir.file("out/hello.html")).find("Hello</h1>"), std::string::npos);
    EXPECT_NE(testing::read_file_text(run.dir.file("out/hello-2.html")).find("Hello page"),
              std::string::npos);
}

// No post overwrites another, nor the index page, and every index link and
// page address names the page actually written.
TEST(ConversionRun, TakenNamesMoveToTheNextFreeOneAndLinksFollow) {
    // same clashes with the first post, index with the index page, and s.a.m.e! comes out as same.
    // So they move to same-2, index-2 and same-3, while blog/2024/same sits in its own folder and
    // keeps its name.
    RunFixture run(wxr_item("First", "same") + wxr_item("Second", "same", "page") +
                   wxr_item("Home", "index") + wxr_item("Deep", "blog/2024/same") +
                   wxr_item("Third", "s.a.m.e!"));
    run.options.export_markdown = true;
    run.options.url_folder_structure = true;
    run.options.base_url = "https://ex.com";
    run.go();
    // Each "Name taken" line follows the "Converting" line of the post it renames.
    const std::vector<std::string> expected_log = {
        "Converting 1/5: First", "Converting 2/5: Second",        "Name taken, saved as: same-2",
        "Converting 3/5: Home",  "Name taken, saved as: index-2", "Converting 4/5: Deep",
        "Converting 5/5: Third", "Name taken, saved as: same-3",
    };
    // Keep only the naming lines; no other log line is under test here.
    std::vector<std::string> naming_lines;
    for (const std::string& line : run.host.lines) {
        if (line.starts_with("Converting ") || line.starts_with("Name taken")) {
            naming_lines.push_back(line);
        }
    }
    EXPECT_EQ(naming_lines, expected_log);
    // Under its final name, each post's page must hold its title and its own address, have a
    // Markdown twin, and have an index link whose href and text match.
    for (const auto& [file, title] : {std::pair{"same", "First"},
                                      {"same-2", "Second"},
                                      {"index-2", "Home"},
                                      {"blog/2024/same", "Deep"},
                                      {"same-3", "Third"}}) {
        const std::string page = testing::read_file_text(run.dir.file("out/" + std::string(file) + ".html"));
        EXPECT_NE(page.find(std::string(title) + "</h1>"), std::string::npos) << file;
        EXPECT_NE(page.find("content=\"https://ex.com/" + std::string(file) + ".html\""), std::string::npos)
            << file;
        EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/" + std::string(file) + ".md"))) << file;
        // Index links use the path relative to out, such as blog/2024/same.html.
        const std::string index = testing::read_file_text(run.dir.file("out/index.html"));
        EXPECT_NE(index.find("<a href=\"" + std::string(file) + ".html\">" + title + "</a>"),
                  std::string::npos)
            << file;
    }
}

TEST(ConversionRun, PrechecksShowTheirBoxAndLeaveTheLogAlone) {
    TempDir dir;
    const std::string missing = dir.file("nothing.xml");
    // Paths are trimmed before they are checked. The first case names an XML file that does not
    // exist, yet the output message is the one shown, so the output folder is checked first. The
    // third case shows the reported path with its spaces trimmed.
    const struct {
        std::string xml;
        std::string sql;
        std::string output;
        std::string text;
    } cases[] = {
        {"a.xml", "", "  ", "Please select an output directory"},
        {" ", "\t", dir.path(), "Please select at least one file (XML or SQL)"},
        {" " + missing + " ", "", dir.path(), "XML file not found:\n" + missing},
        {"", missing, dir.path(), "SQL file not found:\n" + missing},
    };
    for (const auto& c : cases) {
        ConversionOptions options;
        options.xml_path = c.xml;
        options.sql_path = c.sql;
        options.output_path = c.output;
        RecordingHost host;
        // This line comes from before the run and must still be the only line afterwards, so a
        // failed precheck neither logs anything nor removes it.
        host.lines = {"earlier line"};
        convert(options, host);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].kind, "error");
        EXPECT_EQ(host.boxes[0].title, "Error");
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.lines, std::vector<std::string>{"earlier line"});
        // No progress starts when a precheck fails.
        EXPECT_EQ(host.progress_starts, 0);
    }
}

TEST(ConversionRun, EndsWithAWarningWhenNothingIsLeft) {
    // A menu item is read but filtered out, which ends in a warning rather than an error; progress
    // is still stopped.
    RunFixture none(wxr_item("Only a menu", "menu", "nav_menu_item"));
    none.go();
    EXPECT_EQ(none.last_box().kind, "warning");
    EXPECT_EQ(
        none.last_box().text,
        "No posts match the selected filter criteria.\n\nPlease adjust your filter options and try again.");
    EXPECT_EQ(none.host.progress_stops, 1);

    // An export that yields no posts gets a different message and stops before any index page is
    // made.
    RunFixture broken("<item>");
    broken.go();
    EXPECT_EQ(broken.last_box().text, "No posts found in the export files");
    EXPECT_TRUE(broken.host.logged("Found 0 posts in XML file"));
    EXPECT_FALSE(std::filesystem::exists(broken.dir.file("out/index.html")));
}

// A folder given as the export is logged as a parse error and then treated as no posts, rather
// than failing the run.
TEST(ConversionRun, AFolderAsTheExportIsReportedByTheReader) {
    RunFixture run("");
    run.options.xml_path = run.dir.path();
    run.go();
    EXPECT_TRUE(run.host.logged("Error parsing XML: " + run.dir.path() + ": Is a directory"));
    EXPECT_EQ(run.last_box().text, "No posts found in the export files");
}

// The index page is HTML, so it is made only when HTML is exported.
TEST(ConversionRun, NoIndexWithoutHtml) {
    RunFixture run(wxr_item("First", "first"));
    run.options.export_html = false;
    run.options.export_markdown = true;
    run.go();
    EXPECT_FALSE(run.host.logged("Creating index page..."));
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/index.html")));
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/first.md")));
}

// out/deep is a plain file, so the third post, which needs a deep folder, fails. The two posts
// before it stay written, and nothing after it, neither the fourth post nor the index, is made.
TEST(ConversionRun, AWriteFailureStopsTheRunAndKeepsEarlierFiles) {
    RunFixture run(wxr_item("One", "one") + wxr_item("Two", "two") + wxr_item("Three", "deep/three") +
                   wxr_item("Four", "four"));
    run.options.url_folder_structure = true;
    testing::write_file_text(run.dir.file("out/deep"), "a file where a folder should go");
    run.go();
    // The reason is the path followed by the system's message for the error.
    const std::string reason = run.dir.file("out/deep") + ": File exists";
    EXPECT_EQ(run.host.lines.back(), "Error during conversion: " + reason);
    EXPECT_EQ(run.last_box().kind, "error");
    EXPECT_EQ(run.last_box().text, "Conversion failed:\n" + reason);
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/one.html")));
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/two.html")));
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/four.html")));
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/index.html")));
    // Progress is stopped even when the run fails.
    EXPECT_EQ(run.host.progress_stops, 1);
}

// The log stops where the failure happened, whether a folder could not be
// made or a file could not take its place, and no later file is written.
TEST(ConversionRun, TheLogEndsAtTheFileThatFailed) {
    struct Case {
        std::string blocker;  // below the output folder
        bool blocker_is_folder;
        std::string reason;
        std::string last_post_line;
        std::vector<std::string> written;
        std::vector<std::string> unwritten;
    };
    // In the first case the folder deep cannot be made: every file of post two exists, and post
    // three's line comes last. In the second, a folder named two.md stands in the way: two.html
    // was written and two.json was not. So a post's formats go HTML, then Markdown, then JSON, and
    // stop at the first failure.
    const Case cases[] = {
        {"deep", false, "deep: File exists", "Converting 3/4: Three", {"two.json"}, {"four.html"}},
        {"two.md",
         true,
         "two.md: Is a directory",
         "Converting 2/4: Two",
         {"one.json", "two.html"},
         {"two.json", "deep/three.html", "four.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocker);
        RunFixture run(wxr_item("One", "one") + wxr_item("Two", "two") + wxr_item("Three", "deep/three") +
                       wxr_item("Four", "four"));
        run.options.url_folder_structure = true;
        run.options.export_markdown = true;
        run.options.export_json = true;
        // Either a folder where a file goes or a file where a folder goes.
        if (c.blocker_is_folder) {
            std::filesystem::create_directories(run.dir.file("out/" + c.blocker));
        } else {
            testing::write_file_text(run.dir.file("out/" + c.blocker), "in the way");
        }
        run.go();
        const std::vector<std::string>& lines = run.host.lines;
        ASSERT_GE(lines.size(), 2u);
        // Nothing is logged between the failing post's line and the error.
        EXPECT_EQ(lines[lines.size() - 2], c.last_post_line);
        EXPECT_EQ(lines.back(), "Error during conversion: " + run.dir.file("out/" + c.reason));
        for (const std::string& name : c.written) {
            EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/" + name))) << name;
        }
        for (const std::string& name : c.unwritten) {
            EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/" + name))) << name;
        }
        EXPECT_EQ(run.host.progress_stops, 1);
    }
}

// A page this large is still being written while the run prepares the
// next post.
constexpr std::size_t LARGE_PAGE_TEXT = 1 << 20;

// The body alone is LARGE_PAGE_TEXT bytes, so the finished page is larger than that.
std::string large_post(const std::string& title, const std::string& slug) {
    return wxr_item(title, slug, "post", "publish", "<p>" + std::string(LARGE_PAGE_TEXT, 'x') + "</p>");
}

// Nothing is made after a file that failed, though the run went on to the
// next post while the file was being written: no later post's folder, and
// no images folder.
TEST(ConversionRun, NothingIsMadeAfterAFileThatFailed) {
    struct Case {
        std::string second_slug;
        std::string second_content;
        bool url_folders;
        bool download_images;
    };
    // The first case puts the second post in a folder of its own; the second asks for its image to
    // be downloaded. Either would make a folder under out.
    const Case cases[] = {
        {"deep/two", "<p>Body</p>", true, false},
        {"two", "<p>Photo <img src=\"http://127.0.0.1:9/a.png\"></p>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second_slug);
        RunFixture run(large_post("One", "one") +
                       wxr_item("Two", c.second_slug, "post", "publish", c.second_content));
        run.options.url_folder_structure = c.url_folders;
        run.options.download_images = c.download_images;
        // The first page is larger than LARGE_PAGE_TEXT, so its write fails with no space left.
        // Because a failed write leaves no file, out must end up empty.
        fail_next_write_after(LARGE_PAGE_TEXT);
        run.go();
        EXPECT_EQ(run.host.lines.back(),
                  "Error during conversion: " + run.dir.file("out/one.html") + ": No space left on device");
        // The second post never reaches the log.
        EXPECT_FALSE(run.host.logged("Converting 2/2: Two"));
        EXPECT_TRUE(std::filesystem::is_empty(run.options.output_path));
    }
}

// A host that records each progress count as a line.
class ProgressRecordingHost : public RecordingHost {
public:
    // Turns each progress update into a log line, so the order of counts and post lines can be
    // checked.
    void post_progress(std::size_t done, std::size_t total) override {
        lines.push_back("progress " + std::to_string(done) + "/" + std::to_string(total));
    }
};

// The last count comes after the last post's lines, as when each file is
// written at once, also while a large page is still being written.
TEST(ConversionRun, TheLastProgressCountFollowsTheLastPostsLines) {
    TempDir dir;
    // The large page sits in the middle, so its write may still be running while the last post is
    // converted.
    testing::write_file_text(
        dir.file("export.xml"),
        wxr_export(wxr_item("Zero", "zero") + large_post("One", "one") + wxr_item("Two", "two")));
    ConversionOptions options;
    options.xml_path = dir.file("export.xml");
    options.output_path = dir.file("out");
    ProgressRecordingHost host;
    convert(options, host);
    ASSERT_GE(host.lines.size(), 4u);
    const std::vector<std::string> expected = {
        "Converting 3/3: Two",
        "progress 3/3",
        "Creating index page...",
        "\nConversion completed! 3 files created.",
    };
    // The last four lines must show the final count right after the last post's line and before
    // the index page.
    EXPECT_EQ(std::vector<std::string>(host.lines.end() - 4, host.lines.end()), expected);
}

// The output path lies under a plain file, so it cannot be made. The box quotes the path and the
// system's "Not a directory" error, and the log keeps only its earlier line.
TEST(ConversionRun, AnOutputFolderThatCannotBeMadeIsReported) {
    RunFixture run(wxr_item("One", "one"));
    testing::write_file_text(run.dir.file("blocker"), "x");
    run.options.output_path = run.dir.file("blocker/out");
    run.host.lines = {"earlier line"};
    run.go();
    ASSERT_EQ(run.host.boxes.size(), 1u);
    EXPECT_EQ(run.last_box().text, "Cannot create output folder:\n" + run.options.output_path +
                                       "\n\nError: " + run.options.output_path + ": Not a directory");
    EXPECT_EQ(run.host.lines, std::vector<std::string>{"earlier line"});
}

// A post found in both files is kept from the XML. The SQL rows hold ')' inside quoted strings,
// which must not end a row: all three rows are read.
TEST(ConversionRun, AnExportAndADumpHoldingTheSamePost) {
    RunFixture run(wxr_item("From the export", "shared") + wxr_item("Only in XML", "xml-only"));
    testing::write_file_text(
        run.dir.file("dump.sql"),
        "CREATE TABLE `wp_posts` (`ID` int);\n"
        "INSERT INTO `wp_posts` (`ID`, `post_title`, `post_content`, `post_status`, `post_name`, "
        "`post_type`) VALUES\n"
        "(1,'From the dump','<p>SQL body :)</p>','publish','shared','post'),\n"
        "(2,'Only in SQL','<p>a) b)</p>','publish','sql-only','post'),\n"
        "(3,'Twice in SQL','<p>x</p>','publish','sql-only','post');\n");
    // Spaces around the SQL path are trimmed before the path is logged and read.
    run.options.sql_path = " " + run.dir.file("dump.sql") + " ";
    run.go();
    // "From the dump" repeats the XML post shared. "Twice in SQL" repeats sql-only within the dump
    // itself, yet it is reported with the same message. Expected total is 2 + 3 = 5; 2 are
    // removed, leaving 3.
    const std::vector<std::string> expected_start = {
        "Starting conversion...",
        "Parsing XML file: " + run.options.xml_path,
        "Parsing WordPress XML export...",
        "Found 2 items in XML export",
        "Found 2 posts in XML file",
        "Parsing SQL file: " + run.dir.file("dump.sql"),
        "Parsing WordPress SQL export...",
        "Found 3 posts in SQL export",
        "Found 3 posts in SQL file",
        "Duplicate found (SQL post skipped, XML takes precedence): From the dump",
        "Duplicate found (SQL post skipped, XML takes precedence): Twice in SQL",
        "\n=== Conversion Summary ===",
        "Posts from XML: 2",
        "Posts from SQL: 3",
        "Duplicates removed: 2",
        "Total unique posts: 3",
        "Expected total: 5",
        "Actual total: 3 (after removing duplicates)",
    };
    ASSERT_GE(run.host.lines.size(), expected_start.size());
    EXPECT_EQ(
        std::vector<std::string>(run.host.lines.begin(), run.host.lines.begin() + expected_start.size()),
        expected_start);
    // shared.html holds the XML version of the post.
    EXPECT_NE(testing::read_file_text(run.dir.file("out/shared.html")).find("From the export"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/sql-only.html")));
    const std::string& text = run.last_box().text;
    EXPECT_NE(text.find("\u2022 Duplicates removed: 2\n"), std::string::npos);
    // The box ends with this note when duplicates were removed.
    const std::string note =
        "\u2139\uFE0F Note: 2 duplicate post(s) were found and removed.\n"
        "XML posts take precedence over SQL posts when duplicates exist.";
    EXPECT_EQ(text.substr(text.size() - note.size()), note);
}

TEST(ConversionRun, ReadsTheFormatsAnewForEveryPost) {
    // A host that turns Markdown on once the first post is done, as a user
    // could during a run.
    struct SwitchingHost : RecordingHost {
        // Must point at the options passed to convert before the run starts.
        ConversionOptions* options = nullptr;
        // Called after each post; once the first is done, Markdown is turned on.
        void post_progress(std::size_t done, std::size_t /*total*/) override {
            if (done == 1) {
                options->export_markdown = true;
            }
        }
    };
    RunFixture run(wxr_item("One", "one") + wxr_item("Two", "two"));
    SwitchingHost host;
    host.options = &run.options;
    convert(run.options, host);
    // There is no one.md but there is a two.md, so convert sees the change made during the run and
    // reads the formats again before each post.
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("out/one.md")));
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("out/two.md")));
}

// Links inside the output folder never carry a write outside it: a link at a
// file's name is replaced, a link where a folder goes ends the run.
TEST(ConversionRun, WritesNothingThroughSymbolicLinks) {
    // Two cases put a link where a file goes and expect success, with a regular file in the link's
    // place. The other two put a link to the outside folder where a folder goes and expect the run
    // to fail.
    struct Case {
        std::string link;    // below the output folder
        std::string target;  // outside; "" for the outside folder itself
        bool url_folders;
        bool download_images;
        bool fails;
    };
    const Case cases[] = {
        {"first.html", "keep.html", false, false, false},
        {"index.html", "dangling.html", false, false, false},
        {"images", "", false, true, true},
        {"blog", "", true, false, true},
    };
    for (const Case& c : cases) {
        TempDir outside;
        testing::write_file_text(outside.file("keep.html"), "outside");
        // The first post has an image to download and the second lives under blog, so the images
        // and blog cases each need the folder their link occupies.
        RunFixture run(wxr_item("First", "first", "post", "publish",
                                "<p>Hi <img src=\"http://127.0.0.1:9/a.png\"></p>") +
                       wxr_item("Deep", "blog/deep"));
        run.options.url_folder_structure = c.url_folders;
        run.options.download_images = c.download_images;
        std::filesystem::create_directories(run.options.output_path);
        const std::string link = run.dir.file("out/" + c.link);
        // An empty target links to the outside folder itself.
        std::filesystem::create_symlink(c.target.empty() ? outside.path() : outside.file(c.target), link);
        run.go();

        EXPECT_EQ(testing::read_file_text(outside.file("keep.html")), "outside") << c.link;
        // keep.html must still be the only entry outside: the dangling link's target was not
        // created, and nothing was written into the linked folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << c.link;
        if (c.fails) {
            EXPECT_EQ(run.last_box().text,
                      "Conversion failed:\n" + link + " is a symbolic link; refusing to write through it");
        } else {
            EXPECT_EQ(run.last_box().kind, "info") << c.link;
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link))) << c.link;
        }
    }
}

// A pipe as the export is refused before it is read, so the run does not block on it and goes on
// as if there were no posts.
TEST(ConversionRun, AFifoAsTheExportIsRefusedUnread) {
    RunFixture run("");
    const std::string fifo = run.dir.file("pipe.xml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    run.options.xml_path = fifo;
    run.go();
    EXPECT_TRUE(run.host.logged("Error parsing XML: not a regular file: " + fifo));
    EXPECT_EQ(run.last_box().text, "No posts found in the export files");
}

}  // namespace
}  // namespace vellumark
