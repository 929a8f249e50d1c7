#pragma once

#include "ui/page_parts.hpp"

namespace vellumark {

class LiveOptions;

// Step 4: SEO meta tags, the site's name and description, and slug folders.
class StepSeoPage : public StepPage {
    Q_OBJECT

public:
    explicit StepSeoPage(LiveOptions& options);
};

}  // namespace vellumark
