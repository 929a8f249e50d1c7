/*
 * Builds the design step: a column of choice lists and check boxes bound to design settings,
 * beside a fixed-width, read-only preview listing those settings' current values. The controls
 * write into LiveOptions themselves. The page only listens to settingChanged, and follow_design
 * rebuilds the whole preview text when the written setting is one of the fifteen in
 * design_settings_. The preview is filled once in the constructor, after make_preview_panel has
 * created the text box it writes to.
 */
#include "ui/step_design_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/setting_controls.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

// Fixed pixel width of the preview panel; the choice column takes the rest of the row.
constexpr int PREVIEW_WIDTH = 300;

QString design_preview(const ConversionOptions& o) {
    // A run of 17 box-drawing horizontal lines underlines each section title.
    const QString rule = QString(17, QChar(0x2500));
    // Each entry becomes one line, and the empty strings give blank lines between the three
    // sections. Text values are shown exactly as the store holds them, and flags go through
    // yes_no.
    return QStringList{
        StepDesignPage::tr("Current design"),
        rule,
        StepDesignPage::tr("Theme: %1").arg(QString::fromStdString(o.html_theme)),
        StepDesignPage::tr("Color: %1").arg(QString::fromStdString(o.color_scheme)),
        StepDesignPage::tr("Layout: %1").arg(QString::fromStdString(o.layout_type)),
        StepDesignPage::tr("Font: %1").arg(QString::fromStdString(o.font_family)),
        "",
        StepDesignPage::tr("Display"),
        rule,
        StepDesignPage::tr("Header: %1  Footer: %2").arg(yes_no(o.show_header), yes_no(o.show_footer)),
        StepDesignPage::tr("Nav: %1  Sidebar: %2").arg(yes_no(o.show_navigation), yes_no(o.show_sidebar)),
        StepDesignPage::tr("Author: %1  Date: %2").arg(yes_no(o.show_author), yes_no(o.show_date)),
        StepDesignPage::tr("Categories: %1  Tags: %2").arg(yes_no(o.show_categories), yes_no(o.show_tags)),
        "",
        StepDesignPage::tr("Options"),
        rule,
        StepDesignPage::tr("Responsive: %1").arg(yes_no(o.responsive_design)),
        StepDesignPage::tr("Print friendly: %1").arg(yes_no(o.print_friendly)),
        StepDesignPage::tr("Smooth scroll: %1").arg(yes_no(o.smooth_scroll)),
    }
        .join('\n');
}

// The settings that the preview shows.
SettingSet design_settings() {
    // This must name every setting that design_preview reads. A setting missing here would leave
    // the preview stale after it changes, until some listed setting is written.
    return {"html_theme",      "color_scheme", "layout_type",       "font_family",    "show_header",
            "show_footer",     "show_sidebar", "show_navigation",   "show_author",    "show_date",
            "show_categories", "show_tags",    "responsive_design", "print_friendly", "smooth_scroll"};
}

// One row of a choice group: its translated label and the name of the setting its list edits.
struct LabelledChoice {
    QString label;
    const char* setting;
};

// Two rows of a label and a drop-down list; the lists take the extra width.
QGroupBox* make_choice_group(LiveOptions& options, const QString& title, int padding,
                             std::initializer_list<LabelledChoice> rows) {
    // Column 1 holds the lists and gets all the stretch, so extra width widens the lists while the
    // labels keep their natural width.
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // The row counter puts each LabelledChoice on its own grid row, in the order given.
    for (const LabelledChoice& choice : rows) {
        auto* list = make_setting_choice_list(options, choice.setting, min_width_in_chars(25));
        grid->addLayout(padded(make_field_label(choice.label, list), 5, 4, 10, 4), row, 0);
        grid->addLayout(padded(list, 5, 4, 5, 4, true), row, 1);
        ++row;
    }
    return make_group(literal_text(title), grid, padding);
}

QGroupBox* make_display_elements(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // The order sets the placement: with four columns, entries 0 to 3 fill the first row and
    // entries 4 to 7 the second.
    const std::pair<const char*, QString> flags[] = {
        {"show_header", StepDesignPage::tr("Header")},
        {"show_footer", StepDesignPage::tr("Footer")},
        {"show_sidebar", StepDesignPage::tr("Sidebar")},
        {"show_navigation", StepDesignPage::tr("Navigation")},
        {"show_author", StepDesignPage::tr("Author")},
        {"show_date", StepDesignPage::tr("Date")},
        {"show_categories", StepDesignPage::tr("Categories")},
        {"show_tags", StepDesignPage::tr("Tags")},
    };
    // The bound 8 must equal the number of entries in flags. Entry i goes to row i / 4 and column
    // i % 4, so entry 5 (Date) lands at row 1, column 1. Column 0 gets a left padding of 15
    // instead of 5.
    for (int i = 0; i < 8; ++i) {
        const int column = i % 4;
        grid->addLayout(padded(make_setting_check_box(options, flags[i].first, flags[i].second), 5, 3,
                               column == 0 ? 15 : 5, 3),
                        i / 4, column);
    }
    return make_group(StepDesignPage::tr("Display Elements"), grid, 10);
}

// Three check boxes stacked in one column, each with the same padding.
QGroupBox* make_additional_options(LiveOptions& options) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(padded(
        make_setting_check_box(options, "responsive_design", StepDesignPage::tr("Responsive Design")), 0, 2));
    column->addLayout(padded(
        make_setting_check_box(options, "print_friendly", StepDesignPage::tr("Print Friendly")), 0, 2));
    column->addLayout(
        padded(make_setting_check_box(options, "smooth_scroll", StepDesignPage::tr("Smooth Scroll")), 0, 2));
    return make_group(StepDesignPage::tr("Additional Options"), column, 10);
}

}  // namespace

StepDesignPage::StepDesignPage(LiveOptions& options)
    : StepPage(tr("Customize the HTML design and appearance"), 16),
      options_(options),
      design_settings_(design_settings()) {
    // The row holds the choices with stretch 1, then a 24-pixel gap, then the preview panel, which
    // keeps its fixed width.
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(make_choices(), 1);
    columns->addSpacing(12 + 12);
    columns->addWidget(make_preview_panel());
    page_layout()->addLayout(columns, 1);

    // The first fill below needs design_preview_text_, which make_preview_panel created above;
    // calling it earlier would dereference nullptr.
    connect(&options_, &LiveOptions::settingChanged, this, &StepDesignPage::follow_design);
    update_design_preview();
}

QWidget* StepDesignPage::make_choices() {
    auto* panel = new QFrame;
    auto* groups = new QVBoxLayout(panel);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    // Groups are added in display order, and each is followed by an 8-pixel gap, the last one
    // included.
    for (QGroupBox* group :
         {make_choice_group(options_, tr("Theme & Colors"), 12,
                            {{tr("&Theme:"), "html_theme"}, {tr("Color &Scheme:"), "color_scheme"}}),
          make_choice_group(options_, tr("Layout & Font"), 10,
                            {{tr("&Layout:"), "layout_type"}, {tr("F&ont Family:"), "font_family"}}),
          make_display_elements(options_), make_additional_options(options_)}) {
        groups->addWidget(group);
        groups->addSpacing(8);
    }
    return make_scroll_area(panel);
}

QWidget* StepDesignPage::make_preview_panel() {
    auto* panel = new QFrame;
    panel->setProperty("role", "panel");
    panel->setFixedWidth(PREVIEW_WIDTH);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* title = new QLabel(tr("Preview"));
    title->setObjectName("preview_title");
    title->setAlignment(Qt::AlignCenter);
    column->addSpacing(8);
    column->addWidget(title);
    column->addSpacing(8);

    auto* card = new QFrame;
    card->setObjectName("preview_card");
    auto* card_layout = new QVBoxLayout(card);
    card_layout->setContentsMargins(1, 1, 1, 1);
    // Kept as a member because update_design_preview rewrites it; it stays nullptr until this line
    // runs.
    design_preview_text_ = new QPlainTextEdit;
    design_preview_text_->setObjectName("design_preview_text");
    design_preview_text_->setReadOnly(true);
    // Wrapping at the widget's width and at word boundaries keeps long values readable inside the
    // 300-pixel panel.
    design_preview_text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    design_preview_text_->setWordWrapMode(QTextOption::WordWrap);
    design_preview_text_->setFrameShape(QFrame::NoFrame);
    card_layout->addWidget(design_preview_text_);
    column->addSpacing(4);
    column->addWidget(card, 1);
    column->addSpacing(4);
    return panel;
}

void StepDesignPage::update_design_preview() {
    // Rebuilds the whole text from the current values rather than editing only the changed line.
    design_preview_text_->setPlainText(design_preview(options_.values()));
}

void StepDesignPage::follow_design(const Setting& written) {
    // A write of any other setting leaves the preview untouched.
    if (design_settings_.contains(written)) {
        update_design_preview();
    }
}

}  // namespace vellumark
