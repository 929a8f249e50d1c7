/*
 * Builds the third page from three groups of check boxes and one length entry, each control bound
 * by name to a setting in the live options. Every group is laid out on a grid with zero spacing,
 * so all distances come from the margins given to padded. The groups are stacked in a plain frame
 * inside a scroll area, which takes the page's spare height.
 */
#include "ui/step_filters_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

// The minimum-length entry gets a fixed width that fits this many average characters, instead of
// stretching.
constexpr int LENGTH_WIDTH_CHARS = 15;

// Pairs a setting name with the translated label of the check box that edits it.
struct FlagControl {
    const char* setting;
    QString label;
};

// One row of left-aligned check boxes with 10 pixels beside and 5 above and below each.
void add_check_row(QGridLayout& grid, LiveOptions& options, int row,
                   std::initializer_list<FlagControl> flags) {
    // The column advances once per flag, so the four flags of each call fill columns 0 to 3 of the
    // given row.
    int column = 0;
    for (const FlagControl& flag : flags) {
        grid.addLayout(padded(make_setting_check_box(options, flag.setting, literal_text(flag.label)), 10, 5),
                       row, column++);
    }
}

QGroupBox* make_post_types(LiveOptions& options) {
    auto* grid = new QGridLayout;
    // Zero spacing leaves the padded margins as the only space between the boxes.
    grid->setSpacing(0);
    add_check_row(*grid, options, 0,
                  {{"include_posts", StepFiltersPage::tr("Posts")},
                   {"include_pages", StepFiltersPage::tr("Pages")},
                   {"include_attachments", StepFiltersPage::tr("Attachments")},
                   {"include_other_types", StepFiltersPage::tr("Other Types")}});
    return make_group(StepFiltersPage::tr("Post Types"), grid, 16);
}

QGroupBox* make_post_status(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    add_check_row(*grid, options, 0,
                  {{"include_published", StepFiltersPage::tr("Published")},
                   {"include_draft", StepFiltersPage::tr("Draft")},
                   {"include_private", StepFiltersPage::tr("Private")},
                   {"include_pending", StepFiltersPage::tr("Pending")}});
    // The revisions box sits alone on row 1 and spans the four columns of the status boxes above
    // it.
    grid->addLayout(
        padded(make_setting_check_box(options, "exclude_revisions",
                                      literal_text(StepFiltersPage::tr("Exclude Revisions & Auto-drafts"))),
               10, 5),
        1, 0, 1, 4);
    return make_group(StepFiltersPage::tr("Post Status"), grid, 16);
}

// The length entry holds LENGTH_WIDTH_CHARS characters of text inside the style's padding and border.
void fit_length_entry(QWidget& entry) {
    // Initialising the frame option from the entry lets the style add its own padding and border
    // to the text area. For example, an average character width of 7 gives a 105-pixel text area,
    // and sizeFromContents returns that width plus the style's frame and padding. Only the
    // resulting width is applied, as a fixed width.
    QStyleOptionFrame option;
    option.initFrom(&entry);
    const QFontMetrics metrics = entry.fontMetrics();
    const QSize text_area(metrics.averageCharWidth() * LENGTH_WIDTH_CHARS, metrics.height());
    entry.setFixedWidth(
        entry.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text_area, &entry).width());
}

QGroupBox* make_additional_filters(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // This entry is sized with fit_length_entry rather than the minimum-width rule the other
    // entries use.
    auto* length = make_setting_entry(options, "min_content_length", fit_length_entry);
    grid->addLayout(
        padded(make_field_label(StepFiltersPage::tr("&Min Content Length (chars):"), length), 10, 5), 0, 0);
    grid->addLayout(padded(length, 5, 0), 0, 1);
    // The check box gets a first margin of 20 rather than 10, which sets it further apart from the
    // entry beside it.
    grid->addLayout(
        padded(make_setting_check_box(options, "exclude_empty", StepFiltersPage::tr("Exclude Empty Content")),
               20, 5),
        0, 2);
    return make_group(StepFiltersPage::tr("Additional Filters"), grid, 16);
}

}  // namespace

StepFiltersPage::StepFiltersPage(LiveOptions& options)
    : StepPage(tr("Filter which posts/pages to convert"), 20) {
    // The groups share one frame so that the whole column scrolls as a single widget.
    auto* panel = new QFrame;
    auto* groups = new QVBoxLayout(panel);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    // Each group gets 10 above and 10 below, so neighbouring groups are 20 apart and the outer
    // ones 10 from the edges.
    for (QGroupBox* group :
         {make_post_types(options), make_post_status(options), make_additional_filters(options)}) {
        groups->addSpacing(10);
        groups->addWidget(group);
        groups->addSpacing(10);
    }
    // The stretch factor of 1 gives the scroll area all of the page's leftover height.
    page_layout()->addWidget(make_scroll_area(panel), 1);
}

}  // namespace vellumark
