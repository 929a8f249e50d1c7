/*
 * Maps a colour-scheme name to six CSS colours, and a theme name plus those colours and a width to
 * a block of CSS rules. get_color_scheme scans a fixed table by exact name and falls back to its
 * first row. get_theme_styles compares the theme against the themes constants in turn and renders
 * the chosen rule set through css.
 */
#include "writers/themes.hpp"

#include <initializer_list>
#include <utility>

#include "model/choices.hpp"

namespace vellumark {

namespace {

// Fields run primary, secondary, accent, text, bg, border. All rows share text, bg and border, and
// Custom equals Blue. The views point at literals, so a returned scheme never dangles.
constexpr std::pair<std::string_view, ColorScheme> SCHEMES[] = {
    {color_schemes::BLUE, {"#0066cc", "#004499", "#3399ff", "#333", "#ffffff", "#ddd"}},
    {color_schemes::GREEN, {"#28a745", "#1e7e34", "#5cb85c", "#333", "#ffffff", "#ddd"}},
    {color_schemes::PURPLE, {"#6f42c1", "#5a32a3", "#9d7ce8", "#333", "#ffffff", "#ddd"}},
    {color_schemes::RED, {"#dc3545", "#c82333", "#e4606d", "#333", "#ffffff", "#ddd"}},
    {color_schemes::ORANGE, {"#fd7e14", "#e55a00", "#ffa366", "#333", "#ffffff", "#ddd"}},
    {color_schemes::TEAL, {"#20c997", "#17a085", "#5dd4b8", "#333", "#ffffff", "#ddd"}},
    {color_schemes::GRAY, {"#6c757d", "#545b62", "#adb5bd", "#333", "#ffffff", "#ddd"}},
    {color_schemes::CUSTOM, {"#0066cc", "#004499", "#3399ff", "#333", "#ffffff", "#ddd"}},
};

// The declarations list's backing array lives only to the end of the enclosing full expression, so
// each css call builds its rules inline.
struct Rule {
    std::string_view selector;
    std::initializer_list<std::string> declarations;
};

// Each rule opens with a line break, so {".a", {"x: 1"}} gives "\n        .a {\n            x:
// 1;\n        }"; no rules give an empty string.
std::string css(std::initializer_list<Rule> rules) {
    std::string out;
    for (const Rule& rule : rules) {
        out += "\n        ";
        out += rule.selector;
        out += " {\n";
        for (const std::string& declaration : rule.declarations) {
            out += "            " + declaration + ";\n";
        }
        out += "        }";
    }
    return out;
}

// A literal plus a string_view does not compile, so views become std::string before being joined
// with +.
std::string s(std::string_view text) { return std::string(text); }

}  // namespace

// Comparison is exact, so "blue" or "Blue " finds no row.
ColorScheme get_color_scheme(std::string_view scheme_name) {
    for (const auto& [name, scheme] : SCHEMES) {
        if (name == scheme_name) {
            return scheme;
        }
    }
    return SCHEMES[0].second;
}

// One width declaration serves every branch; max_width is inserted verbatim, so "1200px" gives
// "max-width: 1200px".
std::string get_theme_styles(std::string_view theme, const ColorScheme& c, std::string_view max_width) {
    const std::string width = "max-width: " + s(max_width);
    if (theme == themes::MINIMAL) {
        return css({
            {".site-header", {"border-bottom: 1px solid " + s(c.border), "padding: 15px 0"}},
            {".header-content",
             {width, "margin: 0 auto", "padding: 0 20px", "display: flex", "justify-content: space-between",
              "align-items: center"}},
            {".site-title", {"font-size: 1.5em", "color: " + s(c.text)}},
        });
    }
    if (theme == themes::CLASSIC) {
        return css({
            {".site-header", {"background-color: " + s(c.secondary), "color: white", "padding: 25px 0"}},
            {".header-content", {width, "margin: 0 auto", "padding: 0 20px"}},
            {".site-title", {"font-size: 2.2em", "font-weight: bold"}},
        });
    }
    // Fixed dark colours; only the scheme's accent is used.
    if (theme == themes::DARK) {
        return css({
            {"body", {"background-color: #1a1a1a", "color: #e0e0e0"}},
            {".site-header", {"background-color: #2d2d2d", "padding: 20px 0"}},
            {".header-content", {width, "margin: 0 auto", "padding: 0 20px"}},
            {".post-title", {"color: " + s(c.accent)}},
        });
    }
    if (theme == themes::BLOG) {
        return css({
            {".site-header", {"background-color: " + s(c.primary), "color: white", "padding: 30px 0"}},
            {".header-content", {width, "margin: 0 auto", "padding: 0 20px"}},
            {".post-content", {"background: #f9f9f9", "padding: 30px", "border-radius: 5px"}},
        });
    }
    if (theme == themes::MAGAZINE) {
        return css({
            {".site-header", {"background: " + s(c.primary), "color: white", "padding: 25px 0"}},
            {".header-content", {width, "margin: 0 auto", "padding: 0 20px"}},
            {".post-title", {"font-size: 3em", "text-transform: uppercase"}},
        });
    }
    if (theme == themes::CORPORATE) {
        return css({
            {".site-header",
             {"background-color: " + s(c.secondary), "color: white", "padding: 20px 0",
              "border-bottom: 3px solid " + s(c.accent)}},
            {".header-content", {width, "margin: 0 auto", "padding: 0 20px"}},
            {".post-content", {"border-left: 4px solid " + s(c.primary), "padding-left: 20px"}},
        });
    }
    // The only rule set with a gradient header, from primary to secondary at 135 degrees, and with
    // nav link styles.
    return css({
        {".site-header",
         {"background: linear-gradient(135deg, " + s(c.primary) + " 0%, " + s(c.secondary) + " 100%)",
          "color: white", "padding: 20px 0", "box-shadow: 0 2px 10px rgba(0,0,0,0.1)"}},
        {".header-content",
         {width, "margin: 0 auto", "padding: 0 20px", "display: flex", "justify-content: space-between",
          "align-items: center"}},
        {".site-title", {"font-size: 2em", "margin: 0"}},
        {".main-nav a", {"color: white", "text-decoration: none", "margin-left: 20px"}},
    });
}

}  // namespace vellumark
