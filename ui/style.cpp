#include "ui/style.hpp"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "ui/colors.hpp"

namespace vellumark {

namespace {

// The neutral greys of the Fusion-like base look, for what has no colour of its own.
constexpr const char* BASE_BUTTON_BG = "#dcdad5";
constexpr const char* BASE_BUTTON_PRESSED = "#bab5ab";
constexpr const char* BASE_LINE = "#9e9a91";
constexpr const char* BASE_DISABLED_TEXT = "#999999";

QString style_sheet() {
    return QString(R"(
* { font: 9pt "Segoe UI"; }
QWidget#central, QFrame#main_area { background: PANEL; }
QFrame#banner_frame, QFrame#banner_content { background: HEADER_BG; }
QLabel#banner_title { color: HEADER_FG; background: HEADER_BG; font: bold 22pt "Segoe UI"; }
QFrame#notebook_holder { background: CARD; border: none; }
QFrame#nav_bar { background: NAV; border: none; }
QLabel#step_label { color: TEXT; background: NAV; font: bold 11pt "Segoe UI"; }

QTabWidget#notebook { background: NAV; }
QTabWidget#notebook::pane { background: NAV; border: 1px solid LINE; top: -1px; }
QTabBar::tab {
    font: bold 10pt "Segoe UI"; padding: 12px 20px; margin-top: 1px;
    border: 1px solid LINE; background: NAV; color: MUTED;
}
QTabBar::tab:selected {
    background: CARD; color: ACCENT; margin-top: 0px; margin-left: -1px; margin-right: -1px;
    border-bottom-color: CARD;
}
QTabBar::tab:first:selected { margin-left: 0px; }
QTabBar::tab:last:selected { margin-right: 0px; }

QFrame[role="panel"], QScrollArea[role="panel"] > QWidget#qt_scrollarea_viewport { background: PANEL; }
QLabel[role="heading"] { color: MUTED; background: PANEL; font: 10pt "Segoe UI"; }
QLabel[role="strong_heading"] { color: TEXT; background: PANEL; font: bold 12pt "Segoe UI"; }
QLabel { color: TEXT; background: transparent; }
QLabel[role="tip"] { color: MUTED; background: transparent; font: 9pt "Segoe UI"; }

QGroupBox {
    background: CARD; color: TEXT; font: bold 10pt "Segoe UI";
    border: 1px solid LINE; margin-top: 10px; padding-top: 8px;
}
QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0px 3px;
    color: TEXT; background: CARD;
}
QCheckBox { color: TEXT; }
QLineEdit { background: CARD; color: TEXT; border: 1px solid LINE; padding: 3px; }
QLineEdit:disabled { color: DISABLED_TEXT; }
QPlainTextEdit, QTextEdit { background: CARD; color: TEXT; border: 1px solid LINE; }
QPlainTextEdit#log_text { font: 9pt "Consolas"; }
QLabel#preview_title { color: TEXT; background: PANEL; font: bold 10pt "Segoe UI"; }
QFrame#preview_card { background: CARD; border: 1px solid BORDER; }
QPlainTextEdit#design_preview_text { border: none; padding: 10px; }

QPushButton[buttonStyle="plain"] {
    font: 9pt "Segoe UI"; padding: 8px 14px; color: TEXT;
    background: BUTTON_BG; border: 1px solid LINE; border-radius: 2px;
}
QPushButton[buttonStyle="plain"]:hover { background: BORDER; }
QPushButton[buttonStyle="plain"]:pressed { background: BUTTON_PRESSED; }
QPushButton[buttonStyle="plain"]:disabled { color: DISABLED_TEXT; background: BUTTON_BG; }
QPushButton[buttonStyle="accent"] {
    font: bold 10pt "Segoe UI"; padding: 12px 24px; color: PRIMARY_FG;
    background: PRIMARY_BG; border: 1px solid PRIMARY_BG; border-radius: 2px;
}
QPushButton[buttonStyle="accent"]:hover, QPushButton[buttonStyle="accent"]:pressed {
    background: ACCENT_HOVER; border-color: ACCENT_HOVER;
}
QPushButton[buttonStyle="accent"]:disabled {
    color: DISABLED_TEXT; background: BUTTON_BG; border-color: LINE;
}
)")
        .replace("HEADER_BG", COLOR_HEADER_BG)
        .replace("HEADER_FG", COLOR_HEADER_FG)
        .replace("ACCENT_HOVER", COLOR_ACCENT_HOVER)
        .replace("ACCENT", COLOR_ACCENT)
        .replace("PANEL", COLOR_PANEL_BG)
        .replace("CARD", COLOR_CARD_BG)
        .replace("NAV", COLOR_NAV_BG)
        .replace("DISABLED_TEXT", BASE_DISABLED_TEXT)
        .replace("BUTTON_BG", BASE_BUTTON_BG)
        .replace("BUTTON_PRESSED", BASE_BUTTON_PRESSED)
        .replace("BORDER", COLOR_BORDER)
        .replace("MUTED", COLOR_TEXT_MUTED)
        .replace("PRIMARY_BG", COLOR_BTN_PRIMARY_BG)
        .replace("PRIMARY_FG", COLOR_BTN_PRIMARY_FG)
        .replace("LINE", BASE_LINE)
        .replace("TEXT", COLOR_TEXT);
}

}  // namespace

void apply_modern_style(QWidget& content) {
    // Where the Windows fonts are missing, prefer faces of similar width.
    QFont::insertSubstitutions("Segoe UI", {"Selawik", "Liberation Sans", "Arimo", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions("Consolas", {"Inconsolata", "Liberation Mono", "DejaVu Sans Mono"});
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
    }
    content.setStyleSheet(style_sheet());
}

}  // namespace vellumark
