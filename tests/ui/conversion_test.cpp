/*
 * Drives the main window through whole conversions with the window harness: typing paths, ticking
 * options, moving between steps and pressing start. It then checks the files written, the
 * timestamped log, the message boxes and the state the controls return to. Inputs are WXR exports
 * built in a temporary folder, and one test serves an image from a loopback HTTP server with a
 * delayed answer. Clicking start returns only after the run and its closing box, so checks that
 * need the window mid-run hook into timers or the message recorder's on_box callback.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"
#include "tests/writers/loopback_server.hpp"

namespace vellumark::testing {
namespace {

// A WXR export of `count` published posts named post-1, post-2, ...
std::string write_export(const TempDir& temp, int count) {
    // Post i gets slug post-i and a body naming its title, so log lines such as Converting 2/2:
    // Post 2 can be matched.
    std::string items;
    for (int i = 1; i <= count; ++i) {
        const std::string title = "Post " + std::to_string(i);
        items +=
            wxr_item(title, "post-" + std::to_string(i), "post", "publish", "<p>About " + title + "</p>");
    }
    const std::string path = temp.file("export.xml");
    write_file_text(path, wxr_export(items));
    return path;
}

QString log_text(Window& window) { return window.find<QPlainTextEdit>("log_text")->toPlainText(); }

QString summary_text(Window& window) { return window.find<QPlainTextEdit>("summary_text")->toPlainText(); }

void go_to_last_step(Window& window) {
    // Five clicks reach step 6 from step 1; callers that start from a later step still expect 6,
    // so Next stops at the last step.
    for (int step = 1; step < 6; ++step) {
        window.click("next_btn");
    }
    ASSERT_EQ(window.current_step(), 6);
}

TEST(Conversion, TypedSettingsRunToTheSuccessBox) {
    TempDir temp;
    const std::string xml = write_export(temp, 2);
    const std::string output = temp.file("site");
    Window window;
    window.type_into("xml_path", QString::fromStdString(xml));
    window.type_into("output_path", QString::fromStdString(output));
    window.click("next_btn");
    // Markdown and JSON are ticked on top of the default HTML, so each post gives three files.
    window.check_box("export_markdown")->click();
    window.check_box("export_json")->click();
    go_to_last_step(window);
    window.click("process_btn");

    // Two posts in three formats make 6 files; index.html must also exist, yet the completion line
    // still reports 6.
    for (const char* name : {"post-1.html", "post-1.md", "post-1.json", "post-2.html", "post-2.md",
                             "post-2.json", "index.html"}) {
        EXPECT_TRUE(std::filesystem::exists(output + "/" + name)) << name;
    }
    const QString log = log_text(window);
    // Each log line starts with an HH:MM:SS stamp and ' - '; the summary header follows a line
    // holding only a stamp and an empty message.
    const QString time = R"(\d\d:\d\d:\d\d - )";
    EXPECT_TRUE(log.contains(QRegularExpression("^" + time + "Starting conversion...\n")));
    EXPECT_TRUE(log.contains(
        QRegularExpression("\n" + time + "\n=== Conversion Summary ===\n" + time + "Posts from XML: 2\n")));
    EXPECT_TRUE(log.contains(QRegularExpression("\n" + time + "Converting 2/2: Post 2\n")));
    // The completion message begins with a line break, so its text starts on a line after its
    // timestamp.
    EXPECT_TRUE(log.endsWith(" - \nConversion completed! 6 files created.\n"));

    ASSERT_EQ(window.messages().boxes.size(), 1u);
    const auto& box = window.messages().boxes[0];
    EXPECT_EQ(box.kind, MessageKind::Info);
    EXPECT_EQ(box.title, "Success");
    EXPECT_EQ(box.text,
              QString::fromStdString(
                  "Conversion completed successfully!\n\n\U0001F4CA Summary:\n\u2022 Posts from XML: 2\n"
                  "\u2022 Posts from SQL: 0\n\u2022 Duplicates removed: 0\n\u2022 Total unique posts: 2\n"
                  "\u2022 Files created: 6\n\n\U0001F4C1 Output directory:\n" +
                  output + "\n\n"));
    // A maximum of 1 marks the bar at rest; during a run it is 0, the busy mode checked in the
    // warning-box test.
    EXPECT_EQ(window.find<QProgressBar>("progress")->maximum(), 1);  // at rest again
    EXPECT_TRUE(window.button("process_btn")->isEnabled());
    EXPECT_TRUE(window.entry("xml_path")->isEnabled());
}

TEST(Conversion, ASecondRunEmptiesTheLogFirst) {
    TempDir temp;
    Window window;
    window.type_into("xml_path", QString::fromStdString(write_export(temp, 1)));
    window.type_into("output_path", QString::fromStdString(temp.file("site")));
    // Tab index 5 is step 6, the last step.
    window.click_tab(5);
    window.click("process_btn");
    // Two runs in a row leave only one start line in the log, so the second run cleared the first
    // run's lines; both success boxes are still recorded.
    window.click("process_btn");
    EXPECT_EQ(log_text(window).count("Starting conversion..."), 1);
    EXPECT_EQ(window.messages().boxes.size(), 2u);
}

TEST(Conversion, StartChecksThePathsAndKeepsTheLog) {
    struct Case {
        const char* xml;
        const char* output;
        const char* text;
    };
    // A path of only whitespace, including the ideographic space U+3000, counts as empty for both
    // the output and the XML field.
    const Case cases[] = {
        {"export.xml", "", "Please select an output directory in Step 1"},
        {"export.xml", " \u3000 ", "Please select an output directory in Step 1"},
        {"  ", "out", "Please select at least one file (XML or SQL) in Step 1"},
    };
    for (const Case& c : cases) {
        Window window;
        window.type_into("xml_path", QString::fromUtf8(c.xml));
        window.type_into("output_path", QString::fromUtf8(c.output));
        window.click_tab(5);
        // An earlier log is planted so each case can show that a refused start leaves it
        // untouched, while a real run clears it.
        window.find<QPlainTextEdit>("log_text")->setPlainText("12:00:00 - an earlier run\n");
        window.click("process_btn");
        ASSERT_EQ(window.messages().boxes.size(), 1u);
        EXPECT_EQ(window.messages().boxes[0].title, "Error");
        EXPECT_EQ(window.messages().boxes[0].text, c.text);
        EXPECT_EQ(window.current_step(), 1);
        EXPECT_EQ(log_text(window), "12:00:00 - an earlier run\n");
    }
}

TEST(Conversion, SummaryShowsTheSettings) {
    Window window;
    EXPECT_EQ(summary_text(window), "");
    // The leading space in the XML path is kept and printed after the label's own space.
    window.type_into("xml_path", " /exports/site.xml");
    window.type_into("output_path", "/sites/out");
    window.click_tab(5);
    ASSERT_EQ(window.current_step(), 6);
    EXPECT_EQ(summary_text(window),
              "Selected Settings:\n\n\u2022 XML File:  /exports/site.xml\n\u2022 SQL File: Not selected\n"
              "\u2022 Output: /sites/out\n\n\u2022 Export Formats: HTML\n\u2022 Theme: Modern\n"
              "\u2022 Color Scheme: Blue\n\u2022 Layout: Single Column\n\u2022 Font: Arial\n"
              "\u2022 SEO Tags: Yes\n\u2022 URL Structure: No\n\u2022 Download images: No\n");

    // The queued true answers the question New Conversion asks, so every path goes back to Not
    // selected; unticking HTML then leaves no export format.
    window.messages().answers.push_back(true);
    window.trigger("File", "New Conversion");
    window.click_tab(1);
    window.check_box("export_html")->click();
    window.click_tab(5);
    EXPECT_TRUE(summary_text(window).startsWith(
        "Selected Settings:\n\n\u2022 XML File: Not selected\n\u2022 SQL File: Not selected\n"
        "\u2022 Output: Not selected\n\n\u2022 Export Formats: None\n"));
}

TEST(Conversion, PreviewFollowsTheDesignChoices) {
    Window window;
    window.click_tab(4);
    auto* preview = window.find<QPlainTextEdit>("design_preview_text");
    EXPECT_TRUE(preview->isReadOnly());
    EXPECT_EQ(preview->toPlainText(),
              "Current design\n\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
              "\u2500\u2500\u2500\u2500\nTheme: Modern\nColor: Blue\nLayout: Single Column\nFont: Arial\n\n"
              "Display\n\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
              "\u2500\u2500\u2500\nHeader: Yes  Footer: Yes\nNav: Yes  Sidebar: No\nAuthor: Yes  Date: Yes\n"
              "Categories: Yes  Tags: Yes\n\nOptions\n\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
              "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\nResponsive: Yes\nPrint friendly: Yes\n"
              "Smooth scroll: No");

    auto* themes = window.find<QComboBox>("html_theme");
    // Changing the theme and unticking navigation update both the preview and the app's options at
    // once.
    themes->setCurrentIndex(themes->findText("Dark"));
    window.check_box("show_navigation")->click();
    const QStringList lines = preview->toPlainText().split('\n');
    EXPECT_EQ(lines[2], "Theme: Dark");
    EXPECT_EQ(lines[10], "Nav: No  Sidebar: No");
    EXPECT_EQ(window.app().options().html_theme, "Dark");
}

// Leaving during a run lets the run finish, closing box included, then closes
// the window; New Conversion is refused meanwhile.
TEST(Conversion, LeavingDuringARunWaitsForItsEnd) {
    // The window's own close and File > Exit are both tried, each with a fresh window and run.
    const std::function<void(Window&)> ways_to_leave[] = {
        [](Window& window) { window.root().close(); },
        [](Window& window) { window.trigger("File", "Exit"); },
    };
    for (const auto& leave : ways_to_leave) {
        TempDir temp;
        Window window;
        window.type_into("xml_path", QString::fromStdString(write_export(temp, 3)));
        window.type_into("output_path", QString::fromStdString(temp.file("site")));
        window.click_tab(5);

        QTimer user;
        bool left = false;
        // A 0 ms timer fires whenever the event loop runs. Once the log shows the first post
        // converting, it asks for a new conversion and then leaves, only once.
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!left && log_text(window).contains("Converting 1/3")) {
                left = true;
                window.trigger("File", "New Conversion");
                leave(window);
            }
        });
        user.start(0);
        QString title_at_end;
        bool visible_at_end = false;
        bool start_enabled_at_end = true;
        bool entry_enabled_at_end = true;
        // on_box fires as each box is recorded; the last call, for the Success box, captures the
        // window as the run ends and before it closes.
        window.messages().on_box = [&](const ScriptedMessages::Box&) {
            title_at_end = window.root().windowTitle();
            visible_at_end = window.root().isVisible();
            start_enabled_at_end = window.button("process_btn")->isEnabled();
            entry_enabled_at_end = window.entry("output_path")->isEnabled();
        };
        window.click("process_btn");

        // No question was asked: the refused New Conversion gave a Reset box, and the run still
        // reached 3/3 and its Success box.
        ASSERT_TRUE(left);
        EXPECT_TRUE(window.messages().questions.empty());
        ASSERT_EQ(window.messages().boxes.size(), 2u);
        EXPECT_EQ(window.messages().boxes[0].title, "Reset");
        EXPECT_EQ(window.messages().boxes[1].title, "Success");
        EXPECT_TRUE(log_text(window).contains("Converting 3/3: Post 3"));
        EXPECT_EQ(title_at_end, "Vellumark - Ostrevane (closes when the conversion ends)");
        EXPECT_TRUE(visible_at_end);
        EXPECT_FALSE(start_enabled_at_end);
        EXPECT_FALSE(entry_enabled_at_end);
        // The window hides only after the Success box, and the start button is enabled again.
        EXPECT_FALSE(window.root().isVisible());
        EXPECT_TRUE(window.button("process_btn")->isEnabled());
    }
}

// The log shows its lines while the run goes on, not only once it ends: the
// warning box comes before the run has finished.
TEST(Conversion, TheLogShowsTheRunsFirstLineWhileItRuns) {
    TempDir temp;
    Window window;
    window.type_into("xml_path", QString::fromStdString(write_export(temp, 3)));
    window.type_into("output_path", QString::fromStdString(temp.file("site")));
    window.click_tab(2);
    // include_posts is on by default; unticking it filters out all three posts, which ends the run
    // with a warning.
    window.check_box("include_posts")->click();  // nothing passes the filter
    window.click_tab(5);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    QString first_line_while_running;
    bool progress_running = false;
    window.messages().on_box = [&](const ScriptedMessages::Box&) {
        first_line_while_running = log.toPlainText().section('\n', 0, 0);
        // A maximum of 0 is the bar's busy mode, so the box came while the progress was still
        // running.
        progress_running = window.find<QProgressBar>("progress")->maximum() == 0;
    };
    window.click("process_btn");

    ASSERT_EQ(window.messages().boxes.size(), 1u);
    EXPECT_EQ(window.messages().boxes[0].title, "Warning");
    EXPECT_TRUE(progress_running);
    EXPECT_TRUE(first_line_while_running.endsWith(" - Starting conversion..."))
        << first_line_while_running.toStdString();
}

TEST(Conversion, TheWindowHandlesEventsWhileAnImageIsSlowToCome) {
    CannedHttpServer server;
    // The answer to /photo.png is held back 2 seconds, so the run has to wait at least that long
    // for the image.
    server.answer("/photo.png", http_response(200, "OK", "png bytes"));
    server.delay_answers([](const std::string&) { return std::chrono::milliseconds(2000); });
    TempDir temp;
    const std::string xml = temp.file("export.xml");
    write_file_text(xml, wxr_export(wxr_item("Post", "post", "post", "publish",
                                             "<p>Photo</p><img src=\"" + server.url("/photo.png") + "\">")));
    Window window;
    window.type_into("xml_path", QString::fromStdString(xml));
    window.type_into("output_path", QString::fromStdString(temp.file("site")));
    window.click_tab(1);
    // Image download is off by default; ticking it makes the run fetch the img source.
    window.check_box("download_images")->click();
    window.click_tab(5);

    QElapsedTimer clock;
    std::vector<qint64> ticks;
    QTimer user;
    // A 5 ms timer records when each tick is handled, so gaps between ticks show how long the
    // event loop went unserved during the click.
    QObject::connect(&user, &QTimer::timeout, [&] { ticks.push_back(clock.elapsed()); });
    user.start(5);
    clock.start();
    window.click("process_btn");
    const qint64 took = clock.elapsed();

    EXPECT_GE(took, 2000);
    EXPECT_TRUE(log_text(window).contains(" - Downloaded image: photo.png\n"));
    ASSERT_FALSE(ticks.empty());
    // The window handles its events every 10 ms or so; a busy test machine may
    // hold the process back now and then, but never for the whole wait.
    qint64 longest_gap = ticks.front();
    // The first gap counts from the clock start. A gap above 50 ms is late: 400 ticks over 2 s may
    // include at most 40 late ones, and no gap may exceed 250 ms.
    std::size_t late_ticks = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        longest_gap = std::max(longest_gap, ticks[i] - ticks[i - 1]);
        late_ticks += ticks[i] - ticks[i - 1] > 50 ? 1 : 0;
    }
    EXPECT_LE(longest_gap, 250) << ticks.size() << " ticks in " << took << " ms";
    EXPECT_LE(late_ticks * 10, ticks.size()) << late_ticks << " of " << ticks.size() << " ticks came late";
}

}  // namespace
}  // namespace vellumark::testing
