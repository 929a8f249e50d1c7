/*
 * Tests the colour schemes and the CSS rules built from them. Scheme names match case-sensitively,
 * unknown ones give the default scheme, and unknown theme names give the Modern rules.
 */
#include "writers/themes.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(Themes, UnknownNamesFallBack) {
    for (const char* name : {"Custom", "blue", "", "Pink"}) {
        const ColorScheme s = get_color_scheme(name);
        EXPECT_EQ(s.primary, "#0066cc") << name;
        EXPECT_EQ(s.border, "#ddd") << name;
    }
    EXPECT_EQ(get_color_scheme("Teal").secondary, "#17a085");
    const ColorScheme blue = get_color_scheme("Blue");
    // Both an empty name and the lowercase "dark" produce exactly the Modern rules.
    EXPECT_EQ(get_theme_styles("", blue, "800px"), get_theme_styles("Modern", blue, "800px"));
    EXPECT_EQ(get_theme_styles("dark", blue, "800px"), get_theme_styles("Modern", blue, "800px"));
}

TEST(Themes, RulesAreLaidOutWithTheirColours) {
    const std::string modern = get_theme_styles("Modern", get_color_scheme("Green"), "1200px");
    // An rfind starting at position 0 can only match at 0, so this checks that the rules begin
    // with the header rule.
    EXPECT_EQ(modern.rfind("\n        .site-header {\n"
                           "            background: linear-gradient(135deg, #28a745 0%, #1e7e34 100%);\n",
                           0),
              0u);
    EXPECT_NE(modern.find("        .header-content {\n            max-width: 1200px;\n"), std::string::npos);
    // The Corporate rules are compared whole, with the Red scheme's colours filling the header,
    // its border and the post's left border.
    EXPECT_EQ(get_theme_styles("Corporate", get_color_scheme("Red"), "100%"),
              "\n        .site-header {\n            background-color: #c82333;\n            color: white;\n"
              "            padding: 20px 0;\n            border-bottom: 3px solid #e4606d;\n        }\n"
              "        .header-content {\n            max-width: 100%;\n            margin: 0 auto;\n"
              "            padding: 0 20px;\n        }\n"
              "        .post-content {\n            border-left: 4px solid #dc3545;\n"
              "            padding-left: 20px;\n        }");
}

}  // namespace
}  // namespace vellumark
