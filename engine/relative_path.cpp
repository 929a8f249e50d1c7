#include "engine/relative_path.hpp"

#include <filesystem>
#include <stdexcept>

namespace vellumark {

namespace {

namespace fs = std::filesystem;

fs::path absolute_normal(const std::string& path) {
    fs::path normal = (path.empty() ? fs::current_path() : fs::absolute(path)).lexically_normal();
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
        throw std::runtime_error("path is on mount '" + target.root_name().string() + "', start on mount '" +
                                 base.root_name().string() + "'");
    }
    return relative.string();
}

}  // namespace vellumark
