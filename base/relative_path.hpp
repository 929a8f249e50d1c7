#pragma once

#include <string>

namespace vellumark {

// The path that leads from the folder `start` to `path`, worked out from the
// texts alone: both are made absolute against the current folder and
// normalised ("." and ".." folded), symbolic links are not followed. Uses the
// platform's separator; "." when both are the same folder. Throws
// std::runtime_error when no relative path exists (different drives).
std::string relative_path(const std::string& path, const std::string& start);

}  // namespace vellumark
