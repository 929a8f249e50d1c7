/*
 * Checks relative_path, which gives the way from start to path from their texts alone. Doubled
 * slashes, "." and ".." are folded, and a trailing slash on start is ignored. Equal paths give
 * ".", and a relative argument is taken from the current folder.
 */
#include "base/relative_path.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace vellumark {
namespace {

TEST(RelativePath, WorksOnTheTextsOfAbsolutePaths) {
    const struct {
        const char* path;
        const char* start;
        const char* relative;
    } cases[] = {
        {"/out/images", "/out", "images"},
        {"/out/images", "/out/news/2024", "../../images"},
        {"/out/images", "/out/news/2024/", "../../images"},
        {"/out//images/", "/out/./a/../b", "../images"},
        {"/out/images", "/out/images", "."},
        {"/out/images", "/other/place", "../../out/images"},
        {"/out/images", "/", "out/images"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(relative_path(c.path, c.start), c.relative) << c.path << " from " << c.start;
    }
}

TEST(RelativePath, TakesRelativePathsFromTheCurrentFolder) {
    const std::string current = std::filesystem::current_path().string();
    EXPECT_EQ(relative_path(current + "/site/images", "site"), "images");
    EXPECT_EQ(relative_path("site/images", current + "/site/a"), "../images");
    // An empty start counts as the current folder, so the current folder seen from it is ".".
    EXPECT_EQ(relative_path(current, ""), ".");
}

}  // namespace
}  // namespace vellumark
