/*
 * Renders one post as a standalone HTML page in a single string. The head carries inline CSS built
 * from the color scheme, the layout width and the theme styles. The body holds an optional site
 * header, the post article, an optional sidebar and an optional site footer. Each disabled option
 * leaves its line with indentation only, so the page keeps the same line layout. The site name and
 * font family are inserted as given.
 */
#include "writers/page_template.hpp"

#include "base/clock_time.hpp"
#include "model/choices.hpp"
#include "writers/html_escape.hpp"
#include "writers/themes.hpp"

namespace vellumark {

namespace {

// Any other layout value, including an empty one, gets 800px.
std::string_view max_width_of(std::string_view layout) {
    if (layout == layouts::TWO_COLUMN) return "1200px";
    if (layout == layouts::WIDE) return "1400px";
    if (layout == layouts::NARROW) return "600px";
    if (layout == layouts::FULL_WIDTH) return "100%";
    return "800px";
}

// A field is left out when it is hidden or its value is empty, so an empty date adds nothing even
// with show_date on.
void add_span(std::string& out, bool shown, std::string_view label, std::string_view value) {
    if (shown && !value.empty()) {
        out += "<span class=\"meta-item\"><strong>";
        out += label;
        out += ":</strong> ";
        out += value;
        out += "</span>";
    }
}

// Spans come in the order date, author, categories, tags. When none is shown, the whole post-meta
// div is left out and the caller writes an indented empty line.
std::string meta_line(std::string_view post_date, std::string_view author, std::string_view categories,
                      std::string_view tags, const ConversionOptions& options) {
    std::string spans;
    add_span(spans, options.show_date, "Date", html_escape(post_date));
    add_span(spans, options.show_author, "Author", author);
    add_span(spans, options.show_categories, "Categories", html_escape(categories));
    add_span(spans, options.show_tags, "Tags", html_escape(tags));
    return spans.empty() ? spans : "<div class=\"post-meta\">" + spans + "</div>";
}

// Below 768px the container spans the full width and the sidebar is hidden, so a two-column page
// becomes one column.
constexpr std::string_view RESPONSIVE_BLOCK = R"(
        @media (max-width: 768px) {
            .container { max-width: 100%; padding: 10px; }
            .post-title { font-size: 1.5em; }
            .sidebar { display: none; }
            .main-content { width: 100%; }
        })";

// On paper, the header, footer, sidebar and navigation are hidden.
constexpr std::string_view PRINT_BLOCK = R"(
        @media print {
            .site-header, .site-footer, .sidebar, .main-nav { display: none; }
            body { max-width: 100%; }
        })";

// A fixed widget; generate_html_template adds it only in the two-column layout.
constexpr std::string_view SIDEBAR_BLOCK = R"(<aside class="sidebar">
            <div class="sidebar-widget">
                <h3>About</h3>
                <p>Welcome to our website.</p>
            </div>
        </aside>)";

// The navigation holds one link to index.html, and only when show_navigation is set.
std::string header_block(std::string_view site_name, bool show_navigation) {
    return "<header class=\"site-header\">\n"
           "            <div class=\"header-content\">\n"
           "                <h1 class=\"site-title\">" +
           std::string(site_name) +
           "</h1>\n"
           "                " +
           (show_navigation ? "<nav class=\"main-nav\"><a href=\"index.html\">Home</a></nav>" : "") +
           "\n"
           "            </div>\n"
           "        </header>";
}

// The year text comes from current_year() each time a page is built.
std::string footer_block(std::string_view site_name) {
    return "<footer class=\"site-footer\">\n"
           "            <p>&copy; " +
           current_year() + " " + std::string(site_name) +
           ". All rights reserved.</p>\n"
           "        </footer>";
}

}  // namespace

std::string generate_html_template(std::string_view title, std::string_view content,
                                   std::string_view post_date, std::string_view author,
                                   std::string_view categories, std::string_view tags,
                                   std::string_view post_type, const ConversionOptions& options) {
    // Colors, width and the two-column flag are looked up once and reused by the style rules
    // below.
    const ColorScheme colors = get_color_scheme(options.color_scheme);
    const std::string_view max_width = max_width_of(options.layout_type);
    const bool two_column = options.layout_type == layouts::TWO_COLUMN;
    // An empty site name falls back to "My Website" in both the header and the footer.
    const std::string_view site_name =
        options.site_name.empty() ? std::string_view("My Website") : std::string_view(options.site_name);
    const std::string primary(colors.primary);
    const std::string border(colors.border);

    std::string page;
    // Room for the content plus the fixed markup, so the string rarely has to grow while it is
    // built.
    page.reserve(content.size() + 6000);
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n    <meta charset=\"UTF-8\">\n";
    page += "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n";
    page += "    <title>" + std::string(title) + "</title>\n";
    page +=
        "    <style>\n        * {\n            margin: 0;\n            padding: 0;\n"
        "            box-sizing: border-box;\n        }\n";
    // With smooth scrolling off, this line keeps only its indentation.
    page += "        " + std::string(options.smooth_scroll ? "html { scroll-behavior: smooth; }" : "") + "\n";
    page += "        body {\n            font-family: " + options.font_family +
            ", sans-serif;\n"
            "            line-height: 1.6;\n"
            "            color: " +
            std::string(colors.text) +
            ";\n"
            "            background-color: " +
            std::string(colors.bg) + ";\n        }\n";
    // In the two-column layout the container becomes a flex row. With main-content at flex 2 and
    // the sidebar at flex 1, the article takes roughly two thirds of the width.
    page += "        .container {\n            max-width: " + std::string(max_width) +
            ";\n"
            "            margin: 0 auto;\n            padding: 20px;\n"
            "            " +
            std::string(two_column ? "display: flex; gap: 20px;" : "") + "\n        }\n";
    // Theme rules sit after the container rule and before the post rules. For selectors of equal
    // weight, a theme overrides the container's settings and is overridden by the rules written
    // after it.
    page += "        " + get_theme_styles(options.html_theme, colors, max_width) + "\n";
    page +=
        "        .main-content {\n            " + std::string(two_column ? "flex: 2;" : "") + "\n        }\n";
    page +=
        "        .post-header {\n            margin-bottom: 30px;\n            padding-bottom: 20px;\n"
        "            border-bottom: 2px solid " +
        primary + ";\n        }\n";
    page += "        .post-title {\n            font-size: 2.5em;\n            color: " + primary +
            ";\n"
            "            margin-bottom: 15px;\n        }\n";
    page +=
        "        .post-meta {\n            color: #666;\n            font-size: 0.9em;\n"
        "            display: flex;\n            flex-wrap: wrap;\n            gap: 15px;\n        }\n";
    page +=
        "        .meta-item {\n            padding-right: 15px;\n"
        "            border-right: 1px solid " +
        border + ";\n        }\n";
    page += "        .meta-item:last-child {\n            border-right: none;\n        }\n";
    page +=
        "        .post-content {\n            margin-top: 30px;\n            font-size: 1.1em;\n        }\n";
    page +=
        "        .post-content img {\n            max-width: 100%;\n            height: auto;\n"
        "            border-radius: 5px;\n        }\n";
    page += "        .post-content a {\n            color: " + primary +
            ";\n"
            "            text-decoration: none;\n        }\n";
    page += "        .post-content a:hover {\n            text-decoration: underline;\n        }\n";
    page +=
        "        .post-footer {\n            margin-top: 40px;\n            padding-top: 20px;\n"
        "            border-top: 1px solid " +
        border +
        ";\n            color: #666;\n"
        "            font-size: 0.9em;\n        }\n";
    page += "        .site-footer {\n            background-color: " + std::string(colors.secondary) +
            ";\n"
            "            color: white;\n            padding: 20px 0;\n            margin-top: 40px;\n"
            "            text-align: center;\n        }\n";
    // The sidebar rule is always written, even though the sidebar appears only in the two-column
    // layout.
    page +=
        "        .sidebar {\n            flex: 1;\n            background: #f9f9f9;\n"
        "            padding: 20px;\n            border-radius: 5px;\n        }\n";
    page += "        .sidebar-widget h3 {\n            color: " + primary +
            ";\n"
            "            margin-bottom: 10px;\n        }\n";
    // The media blocks come last in the style sheet, so at equal specificity they override the
    // rules above.
    page += "        " + std::string(options.responsive_design ? RESPONSIVE_BLOCK : "") + "\n";
    page += "        " + std::string(options.print_friendly ? PRINT_BLOCK : "") + "\n";
    page += "    </style>\n</head>\n<body>\n";
    // The site header is written only when show_header is set; otherwise the line holds just its
    // indentation.
    page += "    " + (options.show_header ? header_block(site_name, options.show_navigation) : "") + "\n";
    page +=
        "    <div class=\"container\">\n        <main class=\"main-content\">\n"
        "            <article class=\"post\">\n                <header class=\"post-header\">\n";
    // The title appears twice, in <title> and in the heading, unchanged both times.
    page += "                    <h1 class=\"post-title\">" + std::string(title) + "</h1>\n";
    page += "                    " + meta_line(post_date, author, categories, tags, options) + "\n";
    page += "                </header>\n                <div class=\"post-content\">\n";
    page += "                    ";
    // The content is appended directly rather than through a temporary string. Only its first line
    // gets the indent; its own lines keep their own indentation.
    page += content;
    page += "\n                </div>\n                <footer class=\"post-footer\">\n";
    page += "                    <p>Type: " + std::string(post_type) + "</p>\n";
    page += "                </footer>\n            </article>\n        </main>\n";
    // The sidebar needs both show_sidebar and the two-column layout.
    page += "        " + std::string(options.show_sidebar && two_column ? SIDEBAR_BLOCK : "") + "\n";
    page += "    </div>\n";
    page += "    " + (options.show_footer ? footer_block(site_name) : "") + "\n";
    // The page ends without a final line break.
    page += "</body>\n</html>";
    return page;
}

}  // namespace vellumark
