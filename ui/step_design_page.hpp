#pragma once

#include "ui/live_options.hpp"
#include "ui/page_parts.hpp"

class QPlainTextEdit;

namespace vellumark {

// Step 5: the design of the HTML pages, with a preview that lists the
// current design and follows every change of it.
class StepDesignPage : public StepPage {
    Q_OBJECT

public:
    explicit StepDesignPage(LiveOptions& options);

public slots:
    // Rewrites the preview from the current settings.
    void update_design_preview();

private slots:
    void follow_design(const vellumark::Setting& written);

private:
    QWidget* make_choices();
    QWidget* make_preview_panel();

    LiveOptions& options_;
    const SettingSet design_settings_;
    QPlainTextEdit* design_preview_text_ = nullptr;
};

}  // namespace vellumark
