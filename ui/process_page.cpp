#include "ui/process_page.hpp"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/font_fitted.hpp"
#include "ui/live_options.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

QString path_or_not_selected(const std::string& path) {
    return path.empty() ? ProcessPage::tr("Not selected") : QString::fromStdString(path);
}

QString chosen_formats(const ConversionOptions& o) {
    QStringList formats;
    if (o.export_html) {
        formats << ProcessPage::tr("HTML");
    }
    if (o.export_markdown) {
        formats << ProcessPage::tr("Markdown");
    }
    if (o.export_json) {
        formats << ProcessPage::tr("JSON");
    }
    return formats.isEmpty() ? ProcessPage::tr("None") : formats.join(", ");
}

// One line of the summary: a bullet, the shown text and a line break.
QString summary_line(const QString& text) { return QString("\u2022 %1\n").arg(text); }

// The Markdown settings, when Markdown is written.
QString markdown_summary(const ConversionOptions& o) {
    if (!o.export_markdown) {
        return {};
    }
    return summary_line(ProcessPage::tr("Markdown Style: %1").arg(QString::fromStdString(o.markdown_style))) +
           summary_line(ProcessPage::tr("Markdown Front Matter: %1").arg(yes_no(o.markdown_front_matter)));
}

QString settings_summary(const ConversionOptions& o) {
    return ProcessPage::tr("Selected Settings:") + "\n\n" +
           summary_line(ProcessPage::tr("XML File: %1").arg(path_or_not_selected(o.xml_path))) +
           summary_line(ProcessPage::tr("SQL File: %1").arg(path_or_not_selected(o.sql_path))) +
           summary_line(ProcessPage::tr("Output: %1").arg(path_or_not_selected(o.output_path))) + "\n" +
           summary_line(ProcessPage::tr("Export Formats: %1").arg(chosen_formats(o))) + markdown_summary(o) +
           summary_line(ProcessPage::tr("Theme: %1").arg(QString::fromStdString(o.html_theme))) +
           summary_line(ProcessPage::tr("Color Scheme: %1").arg(QString::fromStdString(o.color_scheme))) +
           summary_line(ProcessPage::tr("Layout: %1").arg(QString::fromStdString(o.layout_type))) +
           summary_line(ProcessPage::tr("Font: %1").arg(QString::fromStdString(o.font_family))) +
           summary_line(ProcessPage::tr("SEO Tags: %1").arg(yes_no(o.include_seo))) +
           summary_line(ProcessPage::tr("URL Structure: %1").arg(yes_no(o.url_folder_structure))) +
           summary_line(ProcessPage::tr("Download images: %1").arg(yes_no(o.download_images)));
}

// The height of a text box showing `lines` lines of its own font.
int height_for_lines(const QPlainTextEdit& box, int lines) {
    const int margins = static_cast<int>(2 * box.document()->documentMargin()) + 2 * box.frameWidth();
    return box.fontMetrics().lineSpacing() * lines + margins + 2;
}

// A wrapping text box `min_lines` lines tall at least and, unless 0, `max_lines` at most.
QPlainTextEdit* make_text_box(const char* name, int min_lines, int max_lines) {
    const auto fit = [min_lines, max_lines](QWidget& widget) {
        auto& box = static_cast<QPlainTextEdit&>(widget);
        box.setMinimumHeight(height_for_lines(box, min_lines));
        if (max_lines > 0) {
            box.setMaximumHeight(height_for_lines(box, max_lines));
        }
    };
    auto* box = new FontFitted<QPlainTextEdit>(fit);
    box->setObjectName(name);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    return box;
}

}  // namespace

// At the window's start size the page is too low for the summary, the button
// and the log with all their gaps; the gaps then give way, so that the whole
// summary and some lines of the log remain visible.
ProcessPage::ProcessPage(const LiveOptions& options)
    : StepPage(tr("Review settings and start conversion"), 20, Heading::Strong), options_(options) {
    summary_text_ = make_text_box("summary_text", 8, 8);
    summary_text_->setReadOnly(true);
    auto* summary_layout = new QVBoxLayout;
    summary_layout->addWidget(summary_text_);

    process_btn_ = make_button(with_blanks(tr("Start Conversion"), 2), ButtonStyle::Accent, 22);
    process_btn_->setObjectName("process_btn");

    progress_ = new QProgressBar;
    progress_->setObjectName("progress");
    progress_->setTextVisible(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);

    log_text_ = make_text_box("log_text", 4, 0);
    log_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The log keeps no undo history: it would record every line a run adds,
    // and a user has no use for undoing the program's own lines.
    log_text_->document()->setUndoRedoEnabled(false);
    auto* log_layout = new QVBoxLayout;
    log_layout->addWidget(log_text_);

    QVBoxLayout& page = *page_layout();
    add_gap(page, 12);
    page.addWidget(make_group(tr("Conversion Summary"), summary_layout, 16));
    add_gap(page, 12 + 20 + 16);
    page.addWidget(process_btn_, 0, Qt::AlignHCenter);
    add_gap(page, 16 + 20 + 10 + 6);
    page.addWidget(progress_);
    add_gap(page, 6 + 10 + 12);
    page.addWidget(make_group(tr("Conversion Log"), log_layout, 12), 1);
    add_gap(page, 12);
}

void ProcessPage::update_summary() { summary_text_->setPlainText(settings_summary(options_.values())); }

}  // namespace vellumark
