#pragma once

#include "ui/page_parts.hpp"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vellumark {

class LiveOptions;

// Step 6: the settings summary, Start Conversion, the progress bar and the
// conversion log. The window's ConversionHost writes into the last two.
class ProcessPage : public StepPage {
    Q_OBJECT

public:
    explicit ProcessPage(const LiveOptions& options);

    QPushButton& process_button() const { return *process_btn_; }
    QProgressBar& progress_bar() const { return *progress_; }
    QPlainTextEdit& log_box() const { return *log_text_; }

public slots:
    // Rewrites the summary from the current settings.
    void update_summary();

private:
    const LiveOptions& options_;
    QPlainTextEdit* summary_text_;
    QPushButton* process_btn_;
    QProgressBar* progress_;
    QPlainTextEdit* log_text_;
};

}  // namespace vellumark
