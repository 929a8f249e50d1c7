#include "ui/step_export_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/setting_controls.hpp"

namespace vellumark {

StepExportPage::StepExportPage(LiveOptions& options)
    : StepPage(tr("Choose the export formats you want"), 20) {
    auto* formats = new QVBoxLayout;
    formats->setSpacing(0);
    formats->addLayout(padded(make_setting_check_box(options, "export_html", tr("Export as HTML")), 20, 10));
    formats->addLayout(
        padded(make_setting_check_box(options, "export_markdown", tr("Export as Markdown")), 20, 10));
    formats->addLayout(padded(make_setting_check_box(options, "export_json", tr("Export as JSON")), 20, 10));
    formats->addStretch();

    auto* extras = new QGridLayout;
    extras->setSpacing(0);
    const auto add_option = [&](const char* setting, const QString& label, int row, int column) {
        extras->addLayout(padded(make_setting_check_box(options, setting, label), 20, 5), row, column);
    };
    add_option("include_images", tr("Include Images/Media"), 0, 0);
    add_option("preserve_formatting", tr("Preserve Formatting"), 0, 1);
    add_option("create_index", tr("Create Index Page"), 0, 2);
    add_option("download_images", tr("Download images to images/ folder"), 1, 0);
    extras->setColumnStretch(3, 1);

    add_gap(*page_layout(), 10);
    page_layout()->addWidget(make_group(tr("Export Formats"), formats, 20), 1);
    add_gap(*page_layout(), 20);
    page_layout()->addWidget(make_group(tr("Additional Options"), extras, 20));
    add_gap(*page_layout(), 10);
}

}  // namespace vellumark
