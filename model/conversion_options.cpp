/*
 * Builds the table of wizard settings once and answers look-ups on it: a row by name, the choices
 * of a row, and the title of a step. Each row points by member pointer at the ConversionOptions
 * field it controls, so one table serves every options object. The table is a function-local
 * static, so the rows, and the pointers and references handed out into it, stay valid for the rest
 * of the run. Choice rows hold views of the arrays in choices.hpp, which name string literals.
 */
#include "model/conversion_options.hpp"

#include <iterator>

#include "base/text.hpp"
#include "model/choices.hpp"

namespace vellumark {

namespace {

using O = ConversionOptions;

// Text rows set only the string member pointer; the bool pointer stays null and choices stays
// empty.
Setting text(int step, std::string_view name, std::string O::*member, std::string_view label) {
    return {name, SettingKind::Text, member, nullptr, {}, label, step};
}

// Flag rows set only the bool member pointer; the string pointer stays null.
Setting flag(int step, std::string_view name, bool O::*member, std::string_view label) {
    return {name, SettingKind::Flag, nullptr, member, {}, label, step};
}

// N is deduced from the array passed in, so the row offers every value of that ALL array, in its
// order.
template <std::size_t N>
Setting choice(int step, std::string_view name, std::string O::*member, const std::string_view (&values)[N],
               std::string_view label) {
    // The brace order must follow Setting's field order: name, kind, text, flag, choices, label,
    // step.
    return {name, SettingKind::Choice, member, nullptr, {std::begin(values), std::end(values)}, label, step};
}

// Names must be unique, because find_setting returns the first row that matches and a later
// duplicate would never be found. Rows of one step stand together, in step order from 1 to 5.
std::vector<Setting> build_table() {
    return {
        text(1, "xml_path", &O::xml_path, "XML File"),
        text(1, "sql_path", &O::sql_path, "SQL File"),
        text(1, "output_path", &O::output_path, "Output Folder"),
        flag(2, "export_html", &O::export_html, "Export as HTML"),
        flag(2, "export_markdown", &O::export_markdown, "Export as Markdown"),
        choice(2, "markdown_style", &O::markdown_style, markdown_styles::ALL, "Markdown Style"),
        flag(2, "markdown_front_matter", &O::markdown_front_matter, "Markdown Front Matter"),
        flag(2, "export_json", &O::export_json, "Export as JSON"),
        flag(2, "include_images", &O::include_images, "Include Images/Media"),
        flag(2, "preserve_formatting", &O::preserve_formatting, "Preserve Formatting"),
        flag(2, "create_index", &O::create_index, "Create Index Page"),
        flag(2, "download_images", &O::download_images, "Download images to images/ folder"),
        flag(3, "include_posts", &O::include_posts, "Posts"),
        flag(3, "include_pages", &O::include_pages, "Pages"),
        flag(3, "include_attachments", &O::include_attachments, "Attachments"),
        flag(3, "include_other_types", &O::include_other_types, "Other Types"),
        flag(3, "include_published", &O::include_published, "Published"),
        flag(3, "include_draft", &O::include_draft, "Draft"),
        flag(3, "include_private", &O::include_private, "Private"),
        flag(3, "include_pending", &O::include_pending, "Pending"),
        flag(3, "exclude_revisions", &O::exclude_revisions, "Exclude Revisions & Auto-drafts"),
        text(3, "min_content_length", &O::min_content_length, "Min Content Length (chars)"),
        flag(3, "exclude_empty", &O::exclude_empty, "Exclude Empty Content"),
        flag(4, "include_seo", &O::include_seo, "Include SEO Meta Tags"),
        text(4, "base_url", &O::base_url, "Base URL (for canonical/OG tags)"),
        text(4, "site_name", &O::site_name, "Site Name"),
        text(4, "site_description", &O::site_description, "Site Description"),
        flag(4, "url_folder_structure", &O::url_folder_structure, "Create URL-based Folder Structure"),
        choice(5, "html_theme", &O::html_theme, themes::ALL, "Theme"),
        choice(5, "color_scheme", &O::color_scheme, color_schemes::ALL, "Color Scheme"),
        choice(5, "layout_type", &O::layout_type, layouts::ALL, "Layout"),
        choice(5, "font_family", &O::font_family, fonts::ALL, "Font Family"),
        flag(5, "show_header", &O::show_header, "Header"),
        flag(5, "show_footer", &O::show_footer, "Footer"),
        flag(5, "show_sidebar", &O::show_sidebar, "Sidebar"),
        flag(5, "show_navigation", &O::show_navigation, "Navigation"),
        flag(5, "show_author", &O::show_author, "Author"),
        flag(5, "show_date", &O::show_date, "Date"),
        flag(5, "show_categories", &O::show_categories, "Categories"),
        flag(5, "show_tags", &O::show_tags, "Tags"),
        flag(5, "responsive_design", &O::responsive_design, "Responsive Design"),
        flag(5, "print_friendly", &O::print_friendly, "Print Friendly"),
        flag(5, "smooth_scroll", &O::smooth_scroll, "Smooth Scroll"),
    };
}

}  // namespace

const std::vector<Setting>& conversion_settings() {
    // Built on the first call; the initialization of a local static is done once, even with
    // concurrent first calls.
    static const std::vector<Setting> table = build_table();
    return table;
}

// A linear scan of the 43 rows, comparing names exactly, case included.
const Setting* find_setting(std::string_view name) {
    for (const Setting& setting : conversion_settings()) {
        if (setting.name == name) {
            return &setting;
        }
    }
    return nullptr;
}

std::string_view step_title(int step) {
    static constexpr std::string_view TITLES[] = {"Step 1: Files", "Step 2: Export Format", "Step 3: Filters",
                                                  "Step 4: SEO & Structure", "Step 5: Design"};
    // Steps outside 1 to 5 give an empty view rather than indexing out of range; step 3, for
    // example, reads TITLES[2], "Step 3: Filters".
    return step >= 1 && step <= 5 ? TITLES[step - 1] : std::string_view();
}

// The trimmed view is copied into an owned string, so the result does not depend on the setting
// text staying alive.
std::string given_path(std::string_view setting_text) { return std::string(text::trim(setting_text)); }

const std::vector<std::string_view>& setting_choices(std::string_view name) {
    // An unknown name returns this shared empty vector, so the caller always gets a valid
    // reference; text and flag rows return their own empty choices.
    static const std::vector<std::string_view> none;
    const Setting* setting = find_setting(name);
    return setting != nullptr ? setting->choices : none;
}

}  // namespace vellumark
