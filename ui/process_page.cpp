#include "ui/process_page.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/conversion_options.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

QString path_or_not_selected(const std::string& path) {
    return path.empty() ? QString("Not selected") : QString::fromStdString(path);
}

QString chosen_formats(const ConversionOptions& o) {
    QStringList formats;
    if (o.export_html) {
        formats << "HTML";
    }
    if (o.export_markdown) {
        formats << "Markdown";
    }
    if (o.export_json) {
        formats << "JSON";
    }
    return formats.isEmpty() ? QString("None") : formats.join(", ");
}

QString settings_summary(const ConversionOptions& o) {
    return QString("Selected Settings:\n\n") +
           QString("\u2022 XML File: %1\n").arg(path_or_not_selected(o.xml_path)) +
           QString("\u2022 SQL File: %1\n").arg(path_or_not_selected(o.sql_path)) +
           QString("\u2022 Output: %1\n\n").arg(path_or_not_selected(o.output_path)) +
           QString("\u2022 Export Formats: %1\n").arg(chosen_formats(o)) +
           QString("\u2022 Theme: %1\n").arg(QString::fromStdString(o.html_theme)) +
           QString("\u2022 Color Scheme: %1\n").arg(QString::fromStdString(o.color_scheme)) +
           QString("\u2022 Layout: %1\n").arg(QString::fromStdString(o.layout_type)) +
           QString("\u2022 Font: %1\n").arg(QString::fromStdString(o.font_family)) +
           QString("\u2022 SEO Tags: %1\n").arg(yes_no(o.include_seo)) +
           QString("\u2022 URL Structure: %1\n").arg(yes_no(o.url_folder_structure)) +
           QString("\u2022 Download images: %1\n").arg(yes_no(o.download_images));
}

QPlainTextEdit* make_text_box(const char* name) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    return box;
}

// The height of a text box showing `lines` lines of the 9-point text font.
int height_for_lines(const QPlainTextEdit& box, int lines) {
    const QFontMetrics metrics(QFont("Segoe UI", 9));
    const int margins = static_cast<int>(2 * box.document()->documentMargin()) + 2 * box.frameWidth();
    return metrics.lineSpacing() * lines + margins + 2;
}

}  // namespace

// At the window's start size the page is too low for the summary, the button
// and the log with all their gaps; gaps and summary then give way, so that
// some lines of the log always remain visible.
ProcessPage::ProcessPage() : StepPage("Review settings and start conversion", 20, Heading::Strong) {
    summary_text_ = make_text_box("summary_text");
    summary_text_->setReadOnly(true);
    summary_text_->setMinimumHeight(height_for_lines(*summary_text_, 4));
    summary_text_->setMaximumHeight(height_for_lines(*summary_text_, 8));
    auto* summary_layout = new QVBoxLayout;
    summary_layout->addWidget(summary_text_);

    process_btn_ = make_button("  Start Conversion  ", ButtonStyle::Accent, 22);
    process_btn_->setObjectName("process_btn");

    progress_ = new QProgressBar;
    progress_->setObjectName("progress");
    progress_->setTextVisible(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);

    log_text_ = make_text_box("log_text");
    log_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log_text_->setMinimumHeight(height_for_lines(*log_text_, 4));
    // The log keeps no undo history: it would record every line a run adds,
    // and a user has no use for undoing the program's own lines.
    log_text_->document()->setUndoRedoEnabled(false);
    auto* log_layout = new QVBoxLayout;
    log_layout->addWidget(log_text_);

    QVBoxLayout& page = *page_layout();
    add_gap(page, 12);
    page.addWidget(make_group("Conversion Summary", summary_layout, 16));
    add_gap(page, 12 + 20 + 16);
    page.addWidget(process_btn_, 0, Qt::AlignHCenter);
    add_gap(page, 16 + 20 + 10 + 6);
    page.addWidget(progress_);
    add_gap(page, 6 + 10 + 12);
    page.addWidget(make_group("Conversion Log", log_layout, 12), 1);
    add_gap(page, 12);
}

void ProcessPage::update_summary(const ConversionOptions& options) {
    summary_text_->setPlainText(settings_summary(options));
}

}  // namespace vellumark
