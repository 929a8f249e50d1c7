#include "base/relative_path.hpp"

#include <filesystem>
#include <stdexcept>

#include "base/file_system.hpp"

namespace vellumark {

namespace {

namespace fs = std::filesystem;

fs::path absolute_normal(const std::string& path) {
    fs::path normal = (path.empty() ? fs::current_path() : fs::absolute(to_fs_path(path))).lexically_normal();
    // "a/b/" normalises to "a/b/" with an empty last element; drop it so that
    // the folder compares equal to "a/b".
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

}  // namespace

std::string relative_path(const std::string& path, const std::string& start) {
    const fs::path target = absolute_normal(path);
    const fs::path base = absolute_normal(start);
    const fs::path relative = target.lexically_relative(base);
    if (relative.empty()) {
        throw std::runtime_error("path is on mount '" + to_utf8(target.root_name()) + "', start on mount '" +
                                 to_utf8(base.root_name()) + "'");
    }
    return to_utf8(relative);
}

}  // namespace vellumark
