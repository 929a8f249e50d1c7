/*
 * Produces the application's style sheet from a template whose colours are written as @NAME@ and
 * filled from a fixed table. The table combines the palette from colors.hpp with four neutral base
 * greys. apply_modern_style registers fallback fonts for the two font families the sheet names,
 * switches the application to Fusion when that style can be created, and then sets the filled
 * sheet on the given widget. A name missing from the table, or an @ without a partner, throws
 * std::invalid_argument while the sheet is built. Because the template is fixed, such an error
 * throws on every call rather than leaving a partly styled window.
 */
#include "ui/style.hpp"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/colors.hpp"

namespace vellumark {

namespace {

// The neutral greys of the Fusion-like base look, for what has no colour of its own.
constexpr const char* BASE_BUTTON_BG = "#dcdad5";
constexpr const char* BASE_BUTTON_PRESSED = "#bab5ab";
constexpr const char* BASE_LINE = "#9e9a91";
constexpr const char* BASE_DISABLED_TEXT = "#999999";

// The name as written between the @ signs, without them, and the colour string that replaces it.
struct NamedColor {
    std::string_view name;
    const char* value;
};

// The colours the sheet may name, each as @NAME@.
constexpr NamedColor SHEET_COLORS[] = {
    {"COLOR_HEADER_BG", COLOR_HEADER_BG},
    {"COLOR_HEADER_FG", COLOR_HEADER_FG},
    {"COLOR_ACCENT", COLOR_ACCENT},
    {"COLOR_ACCENT_HOVER", COLOR_ACCENT_HOVER},
    {"COLOR_PANEL_BG", COLOR_PANEL_BG},
    {"COLOR_CARD_BG", COLOR_CARD_BG},
    {"COLOR_NAV_BG", COLOR_NAV_BG},
    {"COLOR_BORDER", COLOR_BORDER},
    {"COLOR_TEXT", COLOR_TEXT},
    {"COLOR_TEXT_MUTED", COLOR_TEXT_MUTED},
    {"COLOR_BTN_PRIMARY_BG", COLOR_BTN_PRIMARY_BG},
    {"COLOR_BTN_PRIMARY_FG", COLOR_BTN_PRIMARY_FG},
    {"BASE_BUTTON_BG", BASE_BUTTON_BG},
    {"BASE_BUTTON_PRESSED", BASE_BUTTON_PRESSED},
    {"BASE_LINE", BASE_LINE},
    {"BASE_DISABLED_TEXT", BASE_DISABLED_TEXT},
};

// Selectors match object names (such as #central or #notebook) and dynamic properties (role,
// buttonStyle), so a widget picks up these rules only when it carries that name or property. The
// `*` rule gives every widget 9pt Segoe UI unless a more specific rule sets another font. An @ may
// appear only around a colour name.
constexpr std::string_view SHEET_TEMPLATE = R"(
* { font: 9pt "Segoe UI"; }
QWidget#central, QFrame#main_area { background: @COLOR_PANEL_BG@; }
QFrame#banner_frame, QFrame#banner_content { background: @COLOR_HEADER_BG@; }
QLabel#banner_title { color: @COLOR_HEADER_FG@; background: @COLOR_HEADER_BG@; font: bold 22pt "Segoe UI"; }
QFrame#notebook_holder { background: @COLOR_CARD_BG@; border: none; }
QFrame#nav_bar { background: @COLOR_NAV_BG@; border: none; }
QLabel#step_label { color: @COLOR_TEXT@; background: @COLOR_NAV_BG@; font: bold 11pt "Segoe UI"; }

QTabWidget#notebook { background: @COLOR_NAV_BG@; }
QTabWidget#notebook::pane { background: @COLOR_NAV_BG@; border: 1px solid @BASE_LINE@; top: -1px; }
QTabBar::tab {
    font: bold 10pt "Segoe UI"; padding: 12px 20px; margin-top: 1px;
    border: 1px solid @BASE_LINE@; background: @COLOR_NAV_BG@; color: @COLOR_TEXT_MUTED@;
}
QTabBar::tab:selected {
    background: @COLOR_CARD_BG@; color: @COLOR_ACCENT@; margin-top: 0px; margin-left: -1px; margin-right: -1px;
    border-bottom-color: @COLOR_CARD_BG@;
}
QTabBar::tab:first:selected { margin-left: 0px; }
QTabBar::tab:last:selected { margin-right: 0px; }

QFrame[role="panel"], QScrollArea[role="panel"] > QWidget#qt_scrollarea_viewport { background: @COLOR_PANEL_BG@; }
QLabel[role="heading"] { color: @COLOR_TEXT_MUTED@; background: @COLOR_PANEL_BG@; font: 10pt "Segoe UI"; }
QLabel[role="strong_heading"] { color: @COLOR_TEXT@; background: @COLOR_PANEL_BG@; font: bold 12pt "Segoe UI"; }
QLabel { color: @COLOR_TEXT@; background: transparent; }
QLabel[role="tip"] { color: @COLOR_TEXT_MUTED@; background: transparent; font: 9pt "Segoe UI"; }

QGroupBox {
    background: @COLOR_CARD_BG@; color: @COLOR_TEXT@; font: bold 10pt "Segoe UI";
    border: 1px solid @BASE_LINE@; margin-top: 10px; padding-top: 8px;
}
QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0px 3px;
    color: @COLOR_TEXT@; background: @COLOR_CARD_BG@;
}
QCheckBox { color: @COLOR_TEXT@; }
QLineEdit { background: @COLOR_CARD_BG@; color: @COLOR_TEXT@; border: 1px solid @BASE_LINE@; padding: 3px; }
QLineEdit:disabled { color: @BASE_DISABLED_TEXT@; }
QPlainTextEdit, QTextEdit { background: @COLOR_CARD_BG@; color: @COLOR_TEXT@; border: 1px solid @BASE_LINE@; }
QPlainTextEdit#log_text { font: 9pt "Consolas"; }
QLabel#preview_title { color: @COLOR_TEXT@; background: @COLOR_PANEL_BG@; font: bold 10pt "Segoe UI"; }
QFrame#preview_card { background: @COLOR_CARD_BG@; border: 1px solid @COLOR_BORDER@; }
QPlainTextEdit#design_preview_text { border: none; padding: 10px; }

QPushButton[buttonStyle="plain"] {
    font: 9pt "Segoe UI"; padding: 8px 14px; color: @COLOR_TEXT@;
    background: @BASE_BUTTON_BG@; border: 1px solid @BASE_LINE@; border-radius: 2px;
}
QPushButton[buttonStyle="plain"]:hover { background: @COLOR_BORDER@; }
QPushButton[buttonStyle="plain"]:pressed { background: @BASE_BUTTON_PRESSED@; }
QPushButton[buttonStyle="plain"]:disabled { color: @BASE_DISABLED_TEXT@; background: @BASE_BUTTON_BG@; }
QPushButton[buttonStyle="accent"] {
    font: bold 10pt "Segoe UI"; padding: 12px 24px; color: @COLOR_BTN_PRIMARY_FG@;
    background: @COLOR_BTN_PRIMARY_BG@; border: 2px solid @COLOR_BTN_PRIMARY_BG@; border-radius: 2px;
}
QPushButton[buttonStyle="accent"]:hover, QPushButton[buttonStyle="accent"]:pressed {
    background: @COLOR_ACCENT_HOVER@; border-color: @COLOR_ACCENT_HOVER@;
}
QPushButton[buttonStyle="accent"]:focus { border: 2px solid @COLOR_HEADER_BG@; }
QPushButton[buttonStyle="accent"]:disabled {
    color: @BASE_DISABLED_TEXT@; background: @BASE_BUTTON_BG@; border-color: @BASE_LINE@;
}
)";

// Searches the table linearly and compares names exactly, letter case included, so "color_accent"
// throws.
const char* color_named(std::string_view name) {
    for (const NamedColor& color : SHEET_COLORS) {
        if (color.name == name) {
            return color.value;
        }
    }
    throw std::invalid_argument("style sheet names no colour " + std::string(name));
}

// Replaces each @NAME@ by its colour in one pass from left to right, so that
// no name can be taken for a part of another.
std::string fill_colors(std::string_view sheet) {
    // The template's size is only a first estimate; append grows the string when colour values are
    // longer than their names.
    std::string filled;
    filled.reserve(sheet.size());
    std::size_t at = 0;
    while (true) {
        // Trace for "a: @BASE_LINE@;": open is 3 and close is 13, so "a: " is copied and the name
        // "BASE_LINE" becomes "#9e9a91". `at` moves to 14, the next search finds no @, and ";" is
        // appended before the result is returned.
        const std::size_t open = sheet.find('@', at);
        if (open == std::string_view::npos) {
            filled.append(sheet.substr(at));
            return filled;
        }
        const std::size_t close = sheet.find('@', open + 1);
        if (close == std::string_view::npos) {
            // A lone @ is an error rather than text, so the template can never hold a literal @.
            throw std::invalid_argument("style sheet has an unclosed colour name");
        }
        filled.append(sheet.substr(at, open - at));
        // Two @ signs side by side give an empty name, which color_named rejects by throwing.
        filled.append(color_named(sheet.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
}

}  // namespace

// Builds the sheet afresh on every call.
QString modern_style_sheet() { return QString::fromStdString(fill_colors(SHEET_TEMPLATE)); }

void apply_modern_style(QWidget& content) {
    // Where the Windows fonts are missing, prefer faces of similar width.
    QFont::insertSubstitutions("Segoe UI", {"Selawik", "Liberation Sans", "Arimo", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions("Consolas", {"Inconsolata", "Liberation Mono", "DejaVu Sans Mono"});
    // QStyleFactory returns null when Fusion is not available, and the current style is then kept.
    // QApplication takes ownership of the style it is given.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
    }
    // The sheet is set on `content` rather than on the application, so only that widget and its
    // children use these rules.
    content.setStyleSheet(modern_style_sheet());
}

}  // namespace vellumark
