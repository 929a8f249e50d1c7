#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/choices.hpp"

namespace vellumark {

// The live settings of the wizard. The front end keeps one object current and
// the core reads each setting at the moment it uses it. The defaults here are
// the program's start values.
struct ConversionOptions {
    std::string xml_path;
    std::string sql_path;
    std::string output_path;
    bool export_html = true;
    bool export_markdown = false;
    bool export_json = false;
    std::string markdown_style{markdown_styles::SIMPLE};
    bool markdown_front_matter = false;
    bool include_images = true;       // offered and kept, consulted by no step
    bool preserve_formatting = true;  // offered and kept, consulted by no step
    bool create_index = true;
    bool download_images = false;
    bool include_posts = true;
    bool include_pages = true;
    bool include_attachments = false;
    bool include_other_types = false;
    bool include_published = true;
    bool include_draft = false;
    bool include_private = false;
    bool include_pending = false;
    bool exclude_revisions = true;
    std::string min_content_length = "0";
    bool exclude_empty = true;
    bool include_seo = true;
    std::string base_url;
    std::string site_name = "My Website";
    std::string site_description;
    bool url_folder_structure = false;
    std::string html_theme{themes::MODERN};
    std::string color_scheme{color_schemes::BLUE};
    std::string layout_type{layouts::SINGLE_COLUMN};
    std::string font_family{fonts::ALL[0]};
    bool show_header = true;
    bool show_footer = true;
    bool show_sidebar = false;
    bool show_navigation = true;
    bool show_author = true;
    bool show_date = true;
    bool show_categories = true;
    bool show_tags = true;
    bool responsive_design = true;
    bool print_friendly = true;
    bool smooth_scroll = false;
};

enum class SettingKind { Text, Flag, Choice };

// One row of the settings table: the name used in code and on the command
// line, its kind, where it lives, for a choice the values offered in order,
// and where the window shows it.
// `label` is what the window calls the setting (its check box or field
// label, without a closing colon), `step` the wizard step that shows it.
struct Setting {
    std::string_view name;
    SettingKind kind;
    std::string ConversionOptions::*text = nullptr;  // Text and Choice
    bool ConversionOptions::*flag = nullptr;         // Flag
    std::vector<std::string_view> choices;           // Choice
    std::string_view label;
    int step = 0;
};

// The title of a wizard step that holds settings (1 to 5), as its tab shows it.
std::string_view step_title(int step);

// Every setting, in the order of the wizard.
const std::vector<Setting>& conversion_settings();

// The row of that name, or nullptr.
const Setting* find_setting(std::string_view name);

// The path that a path setting (xml_path, sql_path, output_path) gives: its
// text without white space at either end; "" when it gives none.
std::string given_path(std::string_view setting_text);

// The values offered by a choice setting (empty for other kinds).
const std::vector<std::string_view>& setting_choices(std::string_view name);

}  // namespace vellumark
