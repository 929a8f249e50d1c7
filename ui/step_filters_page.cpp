#include "ui/step_filters_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

struct FlagControl {
    const char* setting;
    const char* label;
};

// One row of left-aligned check boxes with 10 pixels beside and 5 above and below each.
void add_check_row(QGridLayout& grid, LiveOptions& options, int row,
                   std::initializer_list<FlagControl> flags) {
    int column = 0;
    for (const FlagControl& flag : flags) {
        grid.addLayout(padded(make_setting_check_box(options, flag.setting, literal_text(flag.label)), 10, 5),
                       row, column++);
    }
}

QGroupBox* make_post_types(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    add_check_row(*grid, options, 0,
                  {{"include_posts", "Posts"},
                   {"include_pages", "Pages"},
                   {"include_attachments", "Attachments"},
                   {"include_other_types", "Other Types"}});
    return make_group("Post Types", grid, 16);
}

QGroupBox* make_post_status(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    add_check_row(*grid, options, 0,
                  {{"include_published", "Published"},
                   {"include_draft", "Draft"},
                   {"include_private", "Private"},
                   {"include_pending", "Pending"}});
    grid->addLayout(padded(make_setting_check_box(options, "exclude_revisions",
                                                  literal_text("Exclude Revisions & Auto-drafts")),
                           10, 5),
                    1, 0, 1, 4);
    return make_group("Post Status", grid, 16);
}

QGroupBox* make_additional_filters(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    auto* length = make_setting_entry(options, "min_content_length");
    length->setFixedWidth(width_for_chars(*length, 15, 8));
    grid->addLayout(padded(new QLabel("Min Content Length (chars):"), 10, 5), 0, 0);
    grid->addLayout(padded(length, 5, 0), 0, 1);
    grid->addLayout(padded(make_setting_check_box(options, "exclude_empty", "Exclude Empty Content"), 20, 5),
                    0, 2);
    return make_group("Additional Filters", grid, 16);
}

}  // namespace

StepFiltersPage::StepFiltersPage(LiveOptions& options) : StepPage("Filter which posts/pages to convert", 20) {
    auto* panel = new QFrame;
    auto* groups = new QVBoxLayout(panel);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    for (QGroupBox* group :
         {make_post_types(options), make_post_status(options), make_additional_filters(options)}) {
        groups->addSpacing(10);
        groups->addWidget(group);
        groups->addSpacing(10);
    }
    panel->adjustSize();
    page_layout()->addWidget(make_scroll_area(panel), 1);
}

}  // namespace vellumark
