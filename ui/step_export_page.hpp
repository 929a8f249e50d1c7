#pragma once

#include "ui/page_parts.hpp"

namespace vellumark {

class LiveOptions;

// Step 2: the output formats and four extra options.
class StepExportPage : public StepPage {
    Q_OBJECT

public:
    explicit StepExportPage(LiveOptions& options);
};

}  // namespace vellumark
