#pragma once

namespace vellumark {

class MessageSeam;
struct ConversionOptions;

// The checks that Next makes before leaving steps 1 and 2. Each shows the
// error box of the first check that fails and returns false, or returns true.
// validate_step1 creates the output folder, with its parents, when it passes.
bool validate_step1(const ConversionOptions& options, MessageSeam& messages);
bool validate_step2(const ConversionOptions& options, MessageSeam& messages);

// Whether Next may be pressed on steps 1 and 2 (the file system is not consulted).
bool step1_complete(const ConversionOptions& options);
bool step2_complete(const ConversionOptions& options);

}  // namespace vellumark
