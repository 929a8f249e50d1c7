#pragma once

#include "ui/page_parts.hpp"

class QPlainTextEdit;

namespace vellumark {

class LiveOptions;

// Step 5: the design of the HTML pages, with a preview that lists the
// current design and follows every change of it.
class StepDesignPage : public StepPage {
public:
    explicit StepDesignPage(LiveOptions& options);

    // Rewrites the preview from the current settings.
    void update_design_preview();

private:
    QWidget* make_choices();
    QWidget* make_preview_panel();

    LiveOptions& options_;
    QPlainTextEdit* design_preview_text_ = nullptr;
};

}  // namespace vellumark
