/*
 * Tests moving between the six steps with Next, Previous and the tabs. Step 1 lets Next on when
 * the trimmed output path is set and an XML or SQL path is set. Pressing Next checks that the
 * input exists and creates the output folder. Step 2 needs at least one format. Step 6 hides Next,
 * and it comes back in its old place. A tab click skips every check.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QTabWidget>
#include <filesystem>

#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

TEST(Navigation, StartsOnStepOneWithBothButtonsDisabled) {
    Window window;
    EXPECT_EQ(window.current_step(), 1);
    EXPECT_EQ(window.step_label(), "Step 1 of 6");
    EXPECT_FALSE(window.button("prev_btn")->isEnabled());
    EXPECT_TRUE(window.next_visible());
    EXPECT_FALSE(window.next_enabled());
    EXPECT_EQ(window.root().windowTitle(), "Vellumark - Ostrevane");
    // 920 by 580 is the smallest size the window accepts; the banner and bar heights below are
    // checked at that size.
    EXPECT_EQ(window.root().minimumSize(), QSize(920, 580));
    EXPECT_EQ(window.find<QTabWidget>("notebook")->count(), 6);
    EXPECT_TRUE(window.messages().boxes.empty());
}

TEST(Navigation, SmallestWindowKeepsBannerAndBarHeights) {
    Window window;
    window.root().resize(920, 580);
    settle();
    EXPECT_EQ(window.root().size(), QSize(920, 580));
    EXPECT_EQ(window.find<QFrame>("banner_frame")->height(), 64);
    EXPECT_EQ(window.find<QFrame>("nav_bar")->height(), 56);
}

// The Next rule of step 1 follows every keystroke; it looks at trimmed texts only.
TEST(Navigation, StepOneNextFollowsThePaths) {
    struct Case {
        const char* xml;
        const char* sql;
        const char* output;
        bool enabled;
    };
    // Columns are XML path, SQL path, output path and whether Next is on; the output path is
    // always needed, plus one of the two inputs.
    const Case cases[] = {
        {"", "", "", false},
        {"/no/such/export.xml", "", "/tmp/out", true},  // existence is checked on Next only
        {"", "/no/such/dump.sql", "/tmp/out", true},
        {"   ", "", "/tmp/out", false},
        {"\u3000\u00a0", "\t", "/tmp/out", false},  // Unicode blanks only
        {"export.xml", "", "   ", false},
        {"export.xml", "dump.sql", "", false},
    };
    Window window;
    // One window serves every case; each case types all three fields again, so nothing carries
    // over from the previous one.
    for (const Case& c : cases) {
        window.type_into("xml_path", QString::fromUtf8(c.xml));
        window.type_into("sql_path", QString::fromUtf8(c.sql));
        window.type_into("output_path", QString::fromUtf8(c.output));
        EXPECT_EQ(window.next_enabled(), c.enabled) << c.xml << "|" << c.sql << "|" << c.output;
        // The options keep the XML text as typed, blanks included; only the Next rule trims it.
        EXPECT_EQ(window.app().options().xml_path, c.xml);
    }
}

TEST(Navigation, NextFromStepOneCreatesADeepOutputFolder) {
    TempDir temp;
    write_file_text(temp.file("export.xml"), "<rss/>");
    // Three parent folders that do not exist yet, so Next has to create the whole chain.
    const std::string output = temp.file("a/b/c/site");
    Window window;
    // The spaces around the path are trimmed before the check that the file exists.
    window.type_into("xml_path", QString::fromStdString(" " + temp.file("export.xml") + " "));
    window.type_into("output_path", QString::fromStdString(output));
    window.click("next_btn");
    EXPECT_TRUE(window.messages().boxes.empty());
    EXPECT_EQ(window.current_step(), 2);
    EXPECT_EQ(window.step_label(), "Step 2 of 6");
    EXPECT_TRUE(window.button("prev_btn")->isEnabled());
    EXPECT_TRUE(std::filesystem::is_directory(output));
}

TEST(Navigation, AFolderPassesAsTheXmlPath) {
    TempDir temp;
    Window window;
    window.type_into("xml_path", QString::fromStdString(temp.path()));
    window.type_into("output_path", QString::fromStdString(temp.file("out")));
    window.click("next_btn");
    EXPECT_TRUE(window.messages().boxes.empty());
    EXPECT_EQ(window.current_step(), 2);
}

TEST(Navigation, StepTwoNextFollowsTheFormats) {
    TempDir temp;
    Window window;
    // A folder passes as the SQL path here, so step 1 lets Next on.
    window.type_into("sql_path", QString::fromStdString(temp.path()));
    window.type_into("output_path", QString::fromStdString(temp.path()));
    window.click("next_btn");
    ASSERT_EQ(window.current_step(), 2);
    EXPECT_TRUE(window.next_enabled());
    // Unchecking HTML turns Next off, so HTML is the only format on at the start.
    window.check_box("export_html")->click();
    EXPECT_FALSE(window.next_enabled());
    window.check_box("export_json")->click();
    EXPECT_TRUE(window.next_enabled());
    window.check_box("export_json")->click();
    window.check_box("export_markdown")->click();
    EXPECT_TRUE(window.next_enabled());
    window.click("prev_btn");
    EXPECT_EQ(window.current_step(), 1);
    EXPECT_TRUE(window.next_enabled());  // worked out again from the paths
}

TEST(Navigation, NextIsTakenAwayOnStepSixAndComesBackInPlace) {
    TempDir temp;
    Window window;
    window.type_into("xml_path", QString::fromStdString(temp.path()));
    window.type_into("output_path", QString::fromStdString(temp.path()));
    window.click("next_btn");
    // The place and position of Next on step 2, to compare with after it has been hidden on step
    // 6.
    const QRect first_place = window.button("next_btn")->geometry();
    const QPoint first_origin = window.button("next_btn")->mapTo(&window.root(), QPoint(0, 0));
    for (int step = 3; step <= 5; ++step) {
        window.click("next_btn");
        EXPECT_EQ(window.current_step(), step);
        EXPECT_TRUE(window.next_enabled());
    }
    window.click("next_btn");
    EXPECT_EQ(window.current_step(), 6);
    EXPECT_EQ(window.step_label(), "Step 6 of 6");
    EXPECT_FALSE(window.next_visible());
    EXPECT_TRUE(window.button("prev_btn")->isEnabled());

    window.click("prev_btn");
    EXPECT_EQ(window.current_step(), 5);
    EXPECT_TRUE(window.next_visible());
    EXPECT_TRUE(window.next_enabled());
    // Showing Next again must not move it, neither within its bar nor in the window.
    EXPECT_EQ(window.button("next_btn")->geometry(), first_place);
    EXPECT_EQ(window.button("next_btn")->mapTo(&window.root(), QPoint(0, 0)), first_origin);
}

TEST(Navigation, ATabClickMovesWithoutAnyCheck) {
    Window window;
    // Step 1 paths are empty here, yet the tab still goes to step 6 and shows no message.
    window.click_tab(5);
    EXPECT_EQ(window.current_step(), 6);
    EXPECT_EQ(window.step_label(), "Step 6 of 6");
    EXPECT_FALSE(window.next_visible());
    EXPECT_TRUE(window.messages().boxes.empty());
    window.click_tab(2);
    EXPECT_EQ(window.current_step(), 3);
    EXPECT_TRUE(window.next_visible());
    EXPECT_TRUE(window.next_enabled());
    window.click_tab(0);
    EXPECT_FALSE(window.button("prev_btn")->isEnabled());
    // Back on step 1 with empty paths, the step 1 rule turns Next off again.
    EXPECT_FALSE(window.next_enabled());
}

}  // namespace
}  // namespace vellumark::testing
