/*
 * Tests the checks that guard leaving steps 1 and 2. The first test drives the real window: it
 * types paths, presses Next, and expects exactly one error box per case with the step left at 1.
 * The second calls validate_step1 and validate_step2 directly, for inputs the disabled Next button
 * keeps out of reach. ScriptedMessages records each box so its kind, title and text can be
 * compared.
 */
#include "ui/step_checks.hpp"

#include <gtest/gtest.h>

#include "model/conversion_options.hpp"
#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

// Boxes that Next reaches on step 1: the user stays on step 1 and keeps what was typed.
TEST(StepChecks, NextOnStepOneShowsTheFirstFailingCheck) {
    TempDir temp;
    write_file_text(temp.file("export.xml"), "<rss/>");
    write_file_text(temp.file("taken"), "a file, not a folder");
    const QString xml = QString::fromStdString(temp.file("export.xml"));
    const QString missing_xml = QString::fromStdString(temp.file("missing.xml"));
    const QString missing_sql = QString::fromStdString(temp.file("missing.sql"));
    const QString taken = QString::fromStdString(temp.file("taken"));
    struct Case {
        QString xml;
        QString sql;
        QString output;
        QString title;
        QString text;
    };
    // The paths are trimmed before they are checked, yet the message shows the trimmed path. When
    // both inputs are missing, only the XML box shows. A regular file given as the output fails
    // with "File exists", and a path beneath it fails with "Not a directory".
    const Case cases[] = {
        {"  " + missing_xml + " ", "", "out", "File Not Found",
         "XML file not found:\n" + missing_xml + "\n\nPlease select a valid file."},
        {xml, missing_sql + "\t", "out", "File Not Found",
         "SQL file not found:\n" + missing_sql + "\n\nPlease select a valid file."},
        {missing_xml, missing_sql, "out", "File Not Found",
         "XML file not found:\n" + missing_xml + "\n\nPlease select a valid file."},
        {xml, "", taken + " ", "Invalid Output Folder",
         "Cannot create output folder:\n" + taken + "\n\nError: " + taken +
             ": File exists\n\nPlease select a valid folder path."},
        {xml, "", taken + "/inner", "Invalid Output Folder",
         "Cannot create output folder:\n" + taken + "/inner\n\nError: " + taken +
             "/inner: Not a directory\n\nPlease select a valid folder path."},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh window, so no box or typed text from an earlier case carries
        // over.
        Window window;
        window.type_into("xml_path", c.xml);
        window.type_into("sql_path", c.sql);
        window.type_into("output_path", c.output);
        window.click("next_btn");
        ASSERT_EQ(window.messages().boxes.size(), 1u) << c.text.toStdString();
        const auto& box = window.messages().boxes.front();
        EXPECT_EQ(box.kind, MessageKind::Error);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(window.current_step(), 1);
        // The entry still holds the untrimmed text, so the trimming seen in the message is not
        // written back to the field.
        EXPECT_EQ(window.entry("xml_path")->text(), c.xml);
    }
}

// These checks stand behind the disabled Next; they are asked of the checks directly.
TEST(StepChecks, ChecksThatTheNextRuleKeepsOutOfReach) {
    ScriptedMessages messages;
    ConversionOptions options;
    options.output_path = "out";
    // A full-width space: a path of only white space counts as no file, so step 1 fails with the
    // file-selection box.
    options.xml_path = " \u3000";
    EXPECT_FALSE(validate_step1(options, messages));
    // The XML path is now given, so this failure comes from the output folder, which holds only
    // spaces.
    options.xml_path = "/";
    options.output_path = "  ";
    EXPECT_FALSE(validate_step1(options, messages));
    // With HTML off and no other format set, step 2 fails; turning on JSON alone is enough to
    // pass.
    options.export_html = false;
    EXPECT_FALSE(validate_step2(options, messages));
    options.export_json = true;
    EXPECT_TRUE(validate_step2(options, messages));

    // Four calls make three boxes, because the passing step-2 check adds none.
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(messages.boxes[0].title, "Validation Error");
    EXPECT_EQ(messages.boxes[0].text,
              "Please select at least one file:\n\n\u2022 WordPress XML Export (WXR) file, OR\n"
              "\u2022 WordPress SQL Export file\n\nYou can select both if you have them.");
    EXPECT_EQ(messages.boxes[1].title, "Output Folder Required");
    EXPECT_EQ(messages.boxes[1].text,
              "Please select an output folder where the converted files will be saved.");
    EXPECT_EQ(messages.boxes[2].title, "Export Format Required");
    EXPECT_EQ(
        messages.boxes[2].text,
        "Please select at least one export format:\n\n\u2022 Export as HTML\n\u2022 Export as Markdown\n"
        "\u2022 Export as JSON\n\nYou can select multiple formats.");
    for (const auto& box : messages.boxes) {
        EXPECT_EQ(box.kind, MessageKind::Error);
    }
}

}  // namespace
}  // namespace vellumark::testing
