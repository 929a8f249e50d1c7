#pragma once

#include "ui/page_parts.hpp"

namespace vellumark {

class LiveOptions;
class MessageSeam;

// Step 1: the export files to read and the folder to write into.
class StepFilesPage : public StepPage {
    Q_OBJECT

public:
    StepFilesPage(LiveOptions& options, MessageSeam& messages);

public slots:
    void browse_xml();
    void browse_sql();
    void browse_output();

private:
    void add_path_group(const QString& title, const QString& label, const char* setting,
                        void (StepFilesPage::*browse)(), int button_margin);

    LiveOptions& options_;
    MessageSeam& messages_;
};

}  // namespace vellumark
