/*
 * Builds the export step. Three format check boxes sit in one group, with the Markdown style list
 * and front-matter box indented under Markdown. Four further options sit in a grid in a second
 * group. Every control is bound to its own setting. The page's only logic is enabling the Markdown
 * row from the export_markdown flag, both when it is built and on each later write of that flag.
 */
#include "ui/step_export_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/live_options.hpp"
#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

// The Markdown settings, under the Markdown check box, usable only while it is on.
QWidget* make_markdown_settings(LiveOptions& options) {
    auto* box = new QWidget;
    box->setObjectName("markdown_settings");
    auto* row = new QHBoxLayout(box);
    // The 40-pixel left margin indents the row under the Markdown check box.
    row->setContentsMargins(40, 0, 0, 0);
    row->setSpacing(0);
    auto* label = new QLabel(StepExportPage::tr("Markdown St&yle"));
    QWidget* list = make_setting_choice_list(options, "markdown_style", min_width_in_chars(10));
    // The label's mnemonic moves focus to the style list.
    label->setBuddy(list);
    row->addLayout(padded(label, 0, 5, 10, 5));
    row->addWidget(list);
    row->addLayout(padded(
        make_setting_check_box(options, "markdown_front_matter", StepExportPage::tr("Markdown Front Matter")),
        20, 5, 0, 5));
    row->addStretch();
    // Looked up once; the lambda compares the written setting by address with this same object, as
    // the bound controls do.
    const Setting& markdown = LiveOptions::setting("export_markdown");
    // Set from the current flag at build time, because the connection below reacts only to later
    // writes.
    box->setEnabled(options.flag(markdown));
    // The box is the connection's context, so the connection ends with it; a write of any other
    // setting is ignored.
    QObject::connect(&options, &LiveOptions::settingChanged, box,
                     [box, &options, &markdown](const Setting& changed) {
                         if (&changed == &markdown) {
                             box->setEnabled(options.flag(markdown));
                         }
                     });
    return box;
}

}  // namespace

StepExportPage::StepExportPage(LiveOptions& options)
    : StepPage(tr("Choose the export formats you want"), 20) {
    auto* formats = new QVBoxLayout;
    formats->setSpacing(0);
    formats->addLayout(padded(make_setting_check_box(options, "export_html", tr("Export as HTML")), 20, 10));
    formats->addLayout(
        padded(make_setting_check_box(options, "export_markdown", tr("Export as Markdown")), 20, 10));
    formats->addWidget(make_markdown_settings(options));
    formats->addLayout(padded(make_setting_check_box(options, "export_json", tr("Export as JSON")), 20, 10));
    formats->addStretch();

    auto* extras = new QGridLayout;
    extras->setSpacing(0);
    // Places one padded check box at the given cell; the calls below use only columns 0 to 2.
    const auto add_option = [&](const char* setting, const QString& label, int row, int column) {
        extras->addLayout(padded(make_setting_check_box(options, setting, label), 20, 5), row, column);
    };
    add_option("include_images", tr("Include Images/Media"), 0, 0);
    add_option("preserve_formatting", tr("Preserve Formatting"), 0, 1);
    add_option("create_index", tr("Create Index Page"), 0, 2);
    add_option("download_images", tr("Download images to images/ folder"), 1, 0);
    // Column 3 stays empty and takes all spare width, keeping the option columns at their natural
    // width on the left.
    extras->setColumnStretch(3, 1);

    add_gap(*page_layout(), 10);
    // The formats group gets stretch 1 and the options group none, so spare height goes to the
    // formats group, where the addStretch at the bottom of its column absorbs it.
    page_layout()->addWidget(make_group(tr("Export Formats"), formats, 20), 1);
    add_gap(*page_layout(), 20);
    page_layout()->addWidget(make_group(tr("Additional Options"), extras, 20));
    add_gap(*page_layout(), 10);
}

}  // namespace vellumark
