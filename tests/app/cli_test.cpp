// The command line, run as a user would run it.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/cli_host.hpp"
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

    const Result success =
        run_cli("--xml-path " + basic + " --output-path " + out + " --set export_json=yes");
    EXPECT_EQ(success.status, 0) << success.output;
    EXPECT_NE(success.output.find(" - Converting 1/2: Hello & Welcome\n"), std::string::npos);
    EXPECT_NE(success.output.find("[INFO] Success: Conversion completed successfully!"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/hello-world.json"));

    const Result warning = run_cli("--xml-path " + basic + " --output-path " + out +
                                   " --set include_posts=off "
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
        EXPECT_EQ(result.output.rfind(std::string("vellumark-cli: ") + c.reason + "\nusage: ", 0), 0u)
            << result.output;
    }
}

TEST(CommandLine, HelpListsEverySettingWithItsDefault) {
    const Result help = run_cli("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* line :
         {"  export_html  (default on;", "  min_content_length  (default \"0\"; any text)",
          "  layout_type  (default \"Single Column\"; \"Single Column\", \"Two Column\", \"Wide\","}) {
        EXPECT_NE(help.output.find(line), std::string::npos) << line;
    }
    EXPECT_NE(help.output.find("  smooth_scroll  (default off;"), std::string::npos);
}

// Runs the command line with standard error on a pseudo-terminal and standard
// output into a file; returns what the terminal showed.
std::string run_with_terminal_stderr(const std::string& arguments, const std::string& stdout_path) {
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        const std::string command = std::string(VELLUMARK_CLI) + " " + arguments + " > " + stdout_path;
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    waitpid(child, nullptr, 0);
    close(terminal);
    return shown;
}

TEST(CommandLine, ShowsProgressOnlyOnATerminal) {
    testing::TempDir dir;
    const std::string arguments =
        "--xml-path " + testing::fixture_path("wxr/basic.xml") + " --output-path " + dir.file("out");
    const std::string shown = run_with_terminal_stderr(arguments, dir.file("log.txt"));
    EXPECT_NE(shown.find("Converting 2 / 2 posts, 100%, "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" posts/s"), std::string::npos);
    const std::string log = testing::read_file_text(dir.file("log.txt"));
    EXPECT_NE(log.find(" - Converting 1/2: Hello & Welcome\n"), std::string::npos);
    EXPECT_EQ(log.find("posts/s"), std::string::npos);

    const Result piped = run_cli(arguments);
    EXPECT_EQ(piped.output.find("posts/s"), std::string::npos);
}

TEST(CommandLine, QuietPrintsOnlyTheClosingBoxAndVersionPrintsTheVersion) {
    testing::TempDir dir;
    const Result quiet = run_cli("--quiet --xml-path " + testing::fixture_path("wxr/basic.xml") +
                                 " --output-path " + dir.file("out"));
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.output.rfind("[INFO] Success: Conversion completed successfully!", 0), 0u)
        << quiet.output;
    EXPECT_EQ(quiet.output.find(" - "), std::string::npos);
    const Result version = run_cli("--version");
    EXPECT_EQ(version.output, "Vellumark 1.0\n");
}

TEST(CommandLine, GroupsDigitsInTheProgressLine) {
    EXPECT_EQ(progress_text(1234, 10000, 0.5), "Converting 1,234 / 10,000 posts, 12%, 2,468 posts/s");
    EXPECT_EQ(progress_text(0, 0, 0), "Converting 0 / 0 posts, 100%, 0 posts/s");
    EXPECT_EQ(grouped_number(1234567), "1,234,567");
    EXPECT_EQ(grouped_number(999), "999");
}

}  // namespace
}  // namespace vellumark
