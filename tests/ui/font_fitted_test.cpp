#include "ui/font_fitted.hpp"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/live_options.hpp"
#include "ui/page_parts.hpp"
#include "ui/setting_controls.hpp"

namespace vellumark::testing {
namespace {

// Widths in characters are those of the font the style sheet gives the widget,
// with the sheet's padding and border around a button's text area, and they
// follow a new sheet.
TEST(FontFitted, WidthsFollowTheFontAndPaddingOfTheStyleSheet) {
    struct Case {
        const char* sheet;
        int horizontal_padding;
    };
    const Case cases[] = {
        {"* { font: 8pt; } QPushButton { padding: 0px 3px; border: 1px solid black; }", 3},
        {"* { font: 24pt; } QPushButton { padding: 0px 20px; border: 1px solid black; }", 20},
    };
    LiveOptions options;
    QWidget page;
    auto* button = make_button("Go", ButtonStyle::Plain, 10);
    button->setParent(&page);
    auto* entry = make_setting_entry(options, "site_name", min_width_in_chars(20));
    entry->setParent(&page);
    for (const Case& c : cases) {
        page.setStyleSheet(c.sheet);
        page.ensurePolished();
        button->ensurePolished();
        entry->ensurePolished();
        EXPECT_EQ(button->minimumWidth(),
                  button->fontMetrics().averageCharWidth() * 10 + 2 * c.horizontal_padding + 2)
            << c.sheet;
        EXPECT_EQ(entry->minimumWidth(), entry->fontMetrics().averageCharWidth() * 20) << c.sheet;
    }
    EXPECT_GT(button->font().pointSize(), 20);
}

}  // namespace
}  // namespace vellumark::testing
