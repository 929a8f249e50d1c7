/*
 * Builds the fourth page: an SEO group holding a check box and three labelled text entries, and a
 * folder-structure group holding a check box and a tip. Every control is bound by name to a
 * setting in the live options. The page stacks the two groups with gaps and ends with a stretch.
 */
#include "ui/step_seo_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

// Puts the label in column 0 and the entry in column 1 of `row`. The `vertical` value sets the
// margin above and below both, which is 10 for the first text row and 5 for the rows after it.
void add_text_row(QGridLayout& grid, LiveOptions& options, int row, const QString& label, const char* setting,
                  int vertical) {
    auto* entry = make_setting_entry(options, setting, min_width_in_chars(20));
    grid.addLayout(padded(make_field_label(label, entry), 5, vertical), row, 0);
    grid.addLayout(padded(entry, 5, vertical, 5, vertical, true), row, 1);
}

QGroupBox* make_seo_options(LiveOptions& options) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // Only the entry column stretches, so the entries take the spare width while the labels keep
    // theirs.
    grid->setColumnStretch(1, 1);
    // The check box occupies only column 0, so it shares that column's width with the labels
    // below.
    grid->addLayout(
        padded(make_setting_check_box(options, "include_seo", StepSeoPage::tr("Include SEO Meta Tags")), 5,
               5),
        0, 0);
    add_text_row(*grid, options, 1, StepSeoPage::tr("&Base URL (for canonical/OG tags):"), "base_url", 10);
    add_text_row(*grid, options, 2, StepSeoPage::tr("Site &Name:"), "site_name", 5);
    add_text_row(*grid, options, 3, StepSeoPage::tr("Site &Description:"), "site_description", 5);
    return make_group(StepSeoPage::tr("SEO Options"), grid, 16);
}

QGroupBox* make_folder_structure(LiveOptions& options) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(padded(make_setting_check_box(options, "url_folder_structure",
                                                    StepSeoPage::tr("Create URL-based Folder Structure")),
                             5, 5));
    column->addLayout(padded(
        make_tip_label(StepSeoPage::tr("Creates nested folders from post URLs (e.g. blog/2024/post-name/)")),
        5, 5));
    return make_group(StepSeoPage::tr("Folder Structure"), column, 16);
}

}  // namespace

StepSeoPage::StepSeoPage(LiveOptions& options)
    : StepPage(tr("Configure SEO settings and folder structure"), 20) {
    add_gap(*page_layout(), 10);
    page_layout()->addWidget(make_seo_options(options));
    add_gap(*page_layout(), 20);
    page_layout()->addWidget(make_folder_structure(options));
    add_gap(*page_layout(), 10);
    // The stretch takes the leftover height, keeping both groups at the top of the page.
    page_layout()->addStretch();
}

}  // namespace vellumark
