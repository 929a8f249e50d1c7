// The command line, run as a user would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

struct Result {
    int status;
    std::string output;  // standard output and standard error together
};

Result run_cli(const std::string& arguments) {
    const std::string command = std::string(VELLUMARK_CLI) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(CommandLine, ExitStatusFollowsTheClosingBox) {
    testing::TempDir dir;
    const std::string out = dir.file("out");
    const std::string basic = testing::fixture_path("wxr/basic.xml");

    const Result success = run_cli("--xml-path " + basic + " --output-path " + out + " --set export_json=yes");
    EXPECT_EQ(success.status, 0) << success.output;
    EXPECT_NE(success.output.find(" - Converting 1/2: Hello & Welcome\n"), std::string::npos);
    EXPECT_NE(success.output.find("[INFO] Success: Conversion completed successfully!"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/hello-world.json"));

    const Result warning = run_cli("--xml-path " + basic + " --output-path " + out + " --set include_posts=off "
                                   "--set include_pages=0");
    EXPECT_EQ(warning.status, 3) << warning.output;
    EXPECT_NE(warning.output.find("[WARNING] Warning: No posts match"), std::string::npos);

    const Result error = run_cli("--xml-path " + basic);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.output, "[ERROR] Error: Please select an output directory\n");
}

TEST(CommandLine, UsageErrorsNameTheReason) {
    const struct {
        const char* arguments;
        const char* reason;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--set nonsense=1", "unknown setting 'nonsense'"},
        {"--set export_html=maybe", "setting 'export_html' takes on/off, not 'maybe'"},
        {"--set html_theme=dark", "setting 'html_theme' cannot take 'dark'"},
        {"--set export_html", "expected NAME=VALUE after --set, got 'export_html'"},
        {"--output-path", "option '--output-path' needs a value"},
    };
    for (const auto& c : cases) {
        const Result result = run_cli(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.output.rfind(std::string("vellumark-cli: ") + c.reason + "\nusage: ", 0), 0u) << result.output;
    }
}

TEST(CommandLine, HelpListsEverySettingWithItsDefault) {
    const Result help = run_cli("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* line : {"  export_html  (default on;", "  min_content_length  (default \"0\"; any text)",
                             "  layout_type  (default \"Single Column\"; \"Single Column\", \"Two Column\", \"Wide\","}) {
        EXPECT_NE(help.output.find(line), std::string::npos) << line;
    }
    EXPECT_NE(help.output.find("  smooth_scroll  (default off;"), std::string::npos);
}

}  // namespace
}  // namespace vellumark
