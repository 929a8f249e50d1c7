#pragma once

#include "ui/page_parts.hpp"

namespace vellumark {

class LiveOptions;

// Step 3: which post types and statuses are converted, and the content filters.
class StepFiltersPage : public StepPage {
    Q_OBJECT

public:
    explicit StepFiltersPage(LiveOptions& options);
};

}  // namespace vellumark
