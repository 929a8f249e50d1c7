/*
 * Builds the first wizard page: three titled groups, each holding a label, a text entry bound to a
 * named setting, and a Browse button, followed by a centred tip. Each Browse slot asks the message
 * seam for a file or folder. When the user picks one, the slot writes the path into the live
 * options under the same setting name the entry was built on, so typing and browsing feed one
 * setting.
 */
#include "ui/step_files_page.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/live_options.hpp"
#include "ui/message_seam.hpp"
#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

// Only a non-empty choice is written; an empty one leaves the stored path exactly as it was.
void write_chosen_path(LiveOptions& options, const char* setting, const QString& chosen) {
    if (!chosen.isEmpty()) {
        options.write_text(LiveOptions::setting(setting), chosen.toStdString());
    }
}

}  // namespace

StepFilesPage::StepFilesPage(LiveOptions& options, MessageSeam& messages)
    : StepPage(tr("Select your WordPress export files and output directory"), 20),
      options_(options),
      messages_(messages) {
    add_path_group(tr("WordPress XML Export (WXR)"), tr("&XML File:"), "xml_path", &StepFilesPage::browse_xml,
                   8);
    add_path_group(tr("WordPress SQL Export (Optional)"), tr("&SQL File:"), "sql_path",
                   &StepFilesPage::browse_sql, 5);
    add_path_group(tr("Output Directory"), tr("&Output Folder:"), "output_path",
                   &StepFilesPage::browse_output, 5);

    auto* tip = make_tip_label(tr("Tip: Use either XML or SQL file, or both. XML is recommended."));
    tip->setAlignment(Qt::AlignCenter);
    // The tip gets a gap of 20 above and below, and the final stretch takes any spare height so
    // the groups stay at the top.
    add_gap(*page_layout(), 20);
    page_layout()->addWidget(tip);
    add_gap(*page_layout(), 20);
    page_layout()->addStretch();
}

// Each call appends a gap of 10, the group, and another gap of 10, so two neighbouring groups end
// up with two gaps between them.
void StepFilesPage::add_path_group(const QString& title, const QString& label, const char* setting,
                                   void (StepFilesPage::*browse)(), int button_margin) {
    auto* row = new QGridLayout;
    row->setHorizontalSpacing(0);
    auto* entry = make_setting_entry(options_, setting, min_width_in_chars(20));
    auto* button = make_button(with_blanks(tr("Browse"), 1), ButtonStyle::Plain, 10);
    // The name adds the setting to "browse_", for example "browse_xml_path", so each of the three
    // buttons gets its own name.
    button->setObjectName(QString("browse_") + setting);
    mark_setting_editor(*button);
    // The member pointer lets this one builder wire each row's button to its own slot on this
    // page.
    connect(button, &QPushButton::clicked, this, browse);

    row->addLayout(padded(make_field_label(label, entry), 0, 5), 0, 0);
    row->addLayout(padded(entry, 5, 0, 5, 0, true), 0, 1);
    row->addLayout(padded(button, button_margin, 0, button_margin, 0), 0, 2);
    // Only column 1, the entry, stretches, so the label and button keep their size while the entry
    // takes the spare width.
    row->setColumnStretch(1, 1);

    add_gap(*page_layout(), 10);
    page_layout()->addWidget(make_group(title, row, 16));
    add_gap(*page_layout(), 10);
}

void StepFilesPage::browse_xml() {
    write_chosen_path(options_, "xml_path",
                      messages_.choose_open_file(tr("Select WordPress XML Export"),
                                                 tr("XML files (*.xml);;All files (*.*)")));
}

void StepFilesPage::browse_sql() {
    write_chosen_path(options_, "sql_path",
                      messages_.choose_open_file(tr("Select WordPress SQL Export"),
                                                 tr("SQL files (*.sql);;All files (*.*)")));
}

// Asks for a folder rather than a file; the same empty-choice rule applies.
void StepFilesPage::browse_output() {
    write_chosen_path(options_, "output_path", messages_.choose_folder(tr("Select Output Directory")));
}

}  // namespace vellumark
