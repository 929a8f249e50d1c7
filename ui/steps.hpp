#pragma once

namespace vellumark {

// The wizard's pages in notebook order; a page's index is its step number minus one.
enum Step : int {
    STEP_FILES = 0,
    STEP_EXPORT_FORMAT,
    STEP_FILTERS,
    STEP_SEO_STRUCTURE,
    STEP_DESIGN,
    STEP_PROCESS,
    STEP_COUNT
};

}  // namespace vellumark
