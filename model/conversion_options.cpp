#include "model/conversion_options.hpp"

#include <iterator>

#include "base/text.hpp"
#include "model/choices.hpp"

namespace vellumark {

namespace {

using O = ConversionOptions;

Setting text(std::string_view name, std::string O::*member) {
    return {name, SettingKind::Text, member, nullptr, {}};
}

Setting flag(std::string_view name, bool O::*member) {
    return {name, SettingKind::Flag, nullptr, member, {}};
}

template <std::size_t N>
Setting choice(std::string_view name, std::string O::*member, const std::string_view (&values)[N]) {
    return {name, SettingKind::Choice, member, nullptr, {std::begin(values), std::end(values)}};
}

std::vector<Setting> build_table() {
    return {
        text("xml_path", &O::xml_path),
        text("sql_path", &O::sql_path),
        text("output_path", &O::output_path),
        flag("export_html", &O::export_html),
        flag("export_markdown", &O::export_markdown),
        flag("export_json", &O::export_json),
        flag("include_images", &O::include_images),
        flag("preserve_formatting", &O::preserve_formatting),
        flag("create_index", &O::create_index),
        flag("download_images", &O::download_images),
        flag("include_posts", &O::include_posts),
        flag("include_pages", &O::include_pages),
        flag("include_attachments", &O::include_attachments),
        flag("include_other_types", &O::include_other_types),
        flag("include_published", &O::include_published),
        flag("include_draft", &O::include_draft),
        flag("include_private", &O::include_private),
        flag("include_pending", &O::include_pending),
        flag("exclude_revisions", &O::exclude_revisions),
        text("min_content_length", &O::min_content_length),
        flag("exclude_empty", &O::exclude_empty),
        flag("include_seo", &O::include_seo),
        text("base_url", &O::base_url),
        text("site_name", &O::site_name),
        text("site_description", &O::site_description),
        flag("url_folder_structure", &O::url_folder_structure),
        choice("html_theme", &O::html_theme, themes::ALL),
        choice("color_scheme", &O::color_scheme, color_schemes::ALL),
        choice("layout_type", &O::layout_type, layouts::ALL),
        choice("font_family", &O::font_family, fonts::ALL),
        flag("show_header", &O::show_header),
        flag("show_footer", &O::show_footer),
        flag("show_sidebar", &O::show_sidebar),
        flag("show_navigation", &O::show_navigation),
        flag("show_author", &O::show_author),
        flag("show_date", &O::show_date),
        flag("show_categories", &O::show_categories),
        flag("show_tags", &O::show_tags),
        flag("responsive_design", &O::responsive_design),
        flag("print_friendly", &O::print_friendly),
        flag("smooth_scroll", &O::smooth_scroll),
    };
}

}  // namespace

const std::vector<Setting>& conversion_settings() {
    static const std::vector<Setting> table = build_table();
    return table;
}

const Setting* find_setting(std::string_view name) {
    for (const Setting& setting : conversion_settings()) {
        if (setting.name == name) {
            return &setting;
        }
    }
    return nullptr;
}

std::string given_path(std::string_view setting_text) { return std::string(text::trim(setting_text)); }

const std::vector<std::string_view>& setting_choices(std::string_view name) {
    static const std::vector<std::string_view> none;
    const Setting* setting = find_setting(name);
    return setting != nullptr ? setting->choices : none;
}

}  // namespace vellumark
