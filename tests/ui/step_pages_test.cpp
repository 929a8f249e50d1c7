/*
 * Drives the real window's step pages through the harness. It covers the Browse buttons with a
 * scripted chooser, the Markdown settings that follow the Markdown format box, and the free-text
 * and list controls of later steps. Each test builds its own Window, so the chooser script and the
 * recorded boxes start empty.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>

#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

TEST(StepPages, BrowseButtonsReplaceThePathOrKeepItOnCancel) {
    struct Case {
        const char* button;
        const char* entry;
        const char* title;
        const char* filter;
    };
    const Case cases[] = {
        {"browse_xml_path", "xml_path", "Select WordPress XML Export", "XML files (*.xml);;All files (*.*)"},
        {"browse_sql_path", "sql_path", "Select WordPress SQL Export", "SQL files (*.sql);;All files (*.*)"},
        {"browse_output_path", "output_path", "Select Output Directory", ""},
    };
    for (const Case& c : cases) {
        Window window;
        window.type_into(c.entry, "typed by hand");
        // With chosen_paths empty, the scripted chooser returns an empty string, and the page
        // keeps the typed text.
        window.click(c.button);  // cancelled
        EXPECT_EQ(window.entry(c.entry)->text(), "typed by hand");
        window.messages().chosen_paths.push_back("/chosen/by/browse");
        window.click(c.button);
        EXPECT_EQ(window.entry(c.entry)->text(), "/chosen/by/browse");
        // Both clicks open the same chooser, so its title is recorded twice. The folder chooser
        // records an empty filter, which is why its case has an empty string.
        EXPECT_EQ(window.messages().chooser_titles, (std::vector<QString>{c.title, c.title}));
        EXPECT_EQ(window.messages().chooser_filters.back(), c.filter);
        EXPECT_TRUE(window.messages().boxes.empty());
    }
}

TEST(StepPages, MarkdownSettingsAreUsableOnlyWithMarkdownAndShowInTheSummary) {
    Window window;
    // Tab 1 is step 2. Its Markdown options start disabled because export_markdown starts
    // unchecked.
    window.click_tab(1);
    auto* style = window.find<QComboBox>("markdown_style");
    QCheckBox* front_matter = window.check_box("markdown_front_matter");
    ASSERT_NE(style, nullptr);
    ASSERT_NE(front_matter, nullptr);
    EXPECT_FALSE(style->isEnabled());
    EXPECT_FALSE(front_matter->isEnabled());
    window.check_box("export_markdown")->click();
    EXPECT_TRUE(style->isEnabled());
    EXPECT_TRUE(front_matter->isEnabled());
    style->setCurrentText("Full");
    front_matter->click();
    EXPECT_EQ(window.app().options().markdown_style, "Full");
    EXPECT_TRUE(window.app().options().markdown_front_matter);
    // Tab 5 holds the summary. HTML is listed beside Markdown, since it stays on by default.
    window.click_tab(5);
    EXPECT_TRUE(window.find<QPlainTextEdit>("summary_text")
                    ->toPlainText()
                    .contains("\u2022 Export Formats: HTML, Markdown\n\u2022 Markdown Style: Full\n"
                              "\u2022 Markdown Front Matter: Yes\n\u2022 Theme: Modern\n"));
    window.click_tab(1);
    window.check_box("export_markdown")->click();
    EXPECT_FALSE(style->isEnabled());
    EXPECT_FALSE(front_matter->isEnabled());
}

TEST(StepPages, FreeTextIsTakenAsTypedAndListsTakeNoTyping) {
    Window window;
    window.click_tab(2);
    // The minimum length keeps the text as typed, even text that is not a number.
    window.type_into("min_content_length", "ten");
    EXPECT_EQ(window.app().options().min_content_length, "ten");
    window.click_tab(3);
    // include_seo starts checked, so this click clears it; site_name is still enabled afterwards
    // and keeps its default text.
    window.check_box("include_seo")->click();
    EXPECT_TRUE(window.entry("site_name")->isEnabled());
    EXPECT_EQ(window.entry("site_name")->text(), "My Website");
    for (const char* name : {"html_theme", "color_scheme", "layout_type", "font_family"}) {
        EXPECT_FALSE(window.find<QComboBox>(name)->isEditable()) << name;
    }
    EXPECT_EQ(window.find<QComboBox>("layout_type")->count(), 5);
}

}  // namespace
}  // namespace vellumark::testing
