/*
 * Tests the File, Help and About menus. Several settings are changed and the window is left on
 * step 3. New Conversion is then answered No, which keeps everything, or Yes, which puts every
 * control bound to a setting back to its default. The default is read from a default-constructed
 * ConversionOptions. The last test checks the text of the User Guide and Version Info boxes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QWidget>

#include "model/conversion_options.hpp"
#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

// What every control bound to a setting shows, by setting name.
QString shown_value(Window& window, const Setting& setting) {
    // The setting name is built from its data and size, so it need not end in a null character.
    const QString name = QString::fromUtf8(setting.name.data(), static_cast<qsizetype>(setting.name.size()));
    // Controls are looked up by setting name, first as a check box, then as an entry, then as a
    // combo box; the first match gives the text.
    if (auto* box = window.check_box(name)) {
        return box->isChecked() ? "on" : "off";
    }
    if (auto* entry = window.entry(name)) {
        return entry->text();
    }
    if (auto* list = window.find<QComboBox>(name)) {
        return list->currentText();
    }
    return "(no control)";
}

// A default ConversionOptions holds each setting's start value, which is reached through the
// setting's member pointer for its kind.
QString start_value(const Setting& setting) {
    const ConversionOptions start;
    if (setting.kind == SettingKind::Flag) {
        return start.*setting.flag ? "on" : "off";
    }
    return QString::fromStdString(start.*setting.text);
}

// Changes flags, texts and a combo box, leaves site_name empty and min_content_length non-numeric,
// and ends on step 3 (tab index 2).
void change_some_settings(Window& window) {
    window.type_into("xml_path", "export.xml");
    window.type_into("output_path", "out");
    window.check_box("export_html")->click();
    window.check_box("export_json")->click();
    window.check_box("download_images")->click();
    window.type_into("min_content_length", "abc");
    window.type_into("site_name", "");
    window.find<QComboBox>("font_family")->setCurrentText("Lato");
    window.check_box("smooth_scroll")->click();
    window.click_tab(2);
}

// No answer is queued, which the test takes as No.
TEST(Menus, NewConversionAnsweredNoChangesNothing) {
    Window window;
    change_some_settings(window);
    window.trigger("File", "New Conversion");
    ASSERT_EQ(window.messages().questions.size(), 1u);
    EXPECT_EQ(window.messages().questions[0], "Reset|Do you want to reset all settings to default?");
    EXPECT_EQ(window.current_step(), 3);
    EXPECT_EQ(window.entry("xml_path")->text(), "export.xml");
    EXPECT_FALSE(window.check_box("export_html")->isChecked());
    // The options object, not only the check box, still has JSON on after the refusal.
    EXPECT_TRUE(window.app().options().export_json);
}

TEST(Menus, NewConversionAnsweredYesResetsEveryControl) {
    Window window;
    change_some_settings(window);
    window.click_tab(5);
    window.find<QPlainTextEdit>("log_text")->setPlainText("kept\n");
    // Queues Yes for the reset question that New Conversion asks.
    window.messages().answers.push_back(true);
    window.trigger("File", "New Conversion");
    EXPECT_EQ(window.current_step(), 1);
    EXPECT_EQ(window.step_label(), "Step 1 of 6");
    EXPECT_TRUE(window.next_visible());
    EXPECT_FALSE(window.next_enabled());
    EXPECT_FALSE(window.button("prev_btn")->isEnabled());
    // Every setting is compared, so a control that the reset skips fails under its own name.
    for (const Setting& setting : conversion_settings()) {
        EXPECT_EQ(shown_value(window, setting), start_value(setting)) << setting.name;
    }
    EXPECT_FALSE(window.app().options().export_json);
    EXPECT_TRUE(
        window.find<QPlainTextEdit>("summary_text")->toPlainText().contains("\u2022 Output: Not selected\n"));
    // The log is not part of the reset and keeps its text.
    EXPECT_EQ(window.find<QPlainTextEdit>("log_text")->toPlainText(), "kept\n");
    EXPECT_TRUE(window.find<QPlainTextEdit>("design_preview_text")->toPlainText().contains("Font: Arial\n"));
}

TEST(Menus, UserGuideAndVersionShowTheirTexts) {
    Window window;
    window.trigger("Help", "User Guide");
    window.trigger("About", "Version Info");
    const auto& boxes = window.messages().boxes;
    ASSERT_EQ(boxes.size(), 2u);

    EXPECT_EQ(boxes[0].kind, MessageKind::Info);
    EXPECT_EQ(boxes[0].title, "User Guide");
    const QStringList guide = boxes[0].text.split('\n');
    // Thirty lines, where the second-to-last is blank and the last points to more information.
    ASSERT_EQ(guide.size(), 30);
    EXPECT_EQ(guide[0], "Vellumark - User Guide");
    EXPECT_EQ(guide[16], "STEP 4: SEO & STRUCTURE");
    EXPECT_EQ(guide[27], "- Click 'Start Conversion' to begin");
    EXPECT_EQ(guide[28], "");
    EXPECT_EQ(guide[29], "For more information, visit: https://ostrevane.example");

    EXPECT_EQ(boxes[1].kind, MessageKind::Info);
    EXPECT_EQ(boxes[1].title, "Version Information");
    EXPECT_EQ(boxes[1].text,
              "Vellumark\n\nVersion: 1.0\nRelease Date: 2025\n\nSystem Requirements:\n"
              "\u2022 Windows OS (Windows 10/11 recommended)\n\u2022 No external dependencies required\n\n"
              "Developed by Ostrevane\nhttps://ostrevane.example\nEmail: contact@ostrevane.example");
}

}  // namespace
}  // namespace vellumark::testing
