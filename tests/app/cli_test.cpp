// The command line, run as a user would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/cli_host.hpp"
#include "app/terminal_text.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

struct Result {
    int status;
    std::string output;  // standard output and standard error together
};

Result run_cli(const std::string& arguments) {
    // Appending "2>&1" makes the shell send standard error into the same pipe, so `output` holds
    // both streams in the order they were written.
    const std::string command = std::string(VELLUMARK_CLI) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at end of input, which ends the loop; every chunk read is appended whole.
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status; WEXITSTATUS takes out the shell's exit code, which is the
    // command line's own status because the shell runs it last.
    return {WEXITSTATUS(status), output};
}

// Exit status 0 means success, 3 means a warning closed the run and 1 means an error did; the
// closing box is the final "[LEVEL] Title: message" line.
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

    // Both filters are turned off, each with a different spelling of a false value, so no post can
    // match and the run ends with a warning.
    const Result warning = run_cli("--xml-path " + basic + " --output-path " + out +
                                   " --set include_posts=off "
                                   "--set include_pages=0");
    EXPECT_EQ(warning.status, 3) << warning.output;
    EXPECT_NE(warning.output.find("[WARNING] Warning: No posts match"), std::string::npos);

    // Without an output path nothing is converted, and the whole output is the single error line.
    const Result error = run_cli("--xml-path " + basic);
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.output, "[ERROR] Error: Please select an output directory\n");
}

// Runs the command line with standard output and standard error apart.
struct SplitResult {
    int status;
    std::string out;
    std::string err;
};

// Each stream is sent to its own file in a temporary folder, and both files are read before `dir`
// goes out of scope.
SplitResult run_cli_split(const std::string& arguments) {
    testing::TempDir dir;
    const std::string command =
        std::string(VELLUMARK_CLI) + " " + arguments + " >" + dir.file("out") + " 2>" + dir.file("err");
    // std::system also returns a wait status, so WEXITSTATUS is needed here as it is for pclose.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), testing::read_file_text(dir.file("out")),
            testing::read_file_text(dir.file("err"))};
}

// Usage errors use status 2, are written only to standard error, and put the usage or hint text
// there, while --help writes to standard output with status 0.
TEST(CommandLine, UsageErrorsGoToStandardErrorWithStatusTwo) {
    const SplitResult none = run_cli_split("");
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    // `rfind(prefix, 0) == 0` checks that the text starts with the prefix.
    EXPECT_EQ(none.err.rfind("usage: vellumark-cli ", 0), 0u) << none.err;
    const SplitResult typo = run_cli_split("--set export_markdwon=on");
    EXPECT_EQ(typo.status, 2);
    EXPECT_EQ(typo.err,
              "vellumark-cli: unknown setting 'export_markdwon'; did you mean 'export_markdown'?\n"
              "Try 'vellumark-cli --help' for more information.\n");
    const SplitResult help = run_cli_split("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("\nExit status:\n"), std::string::npos);
}

// Errors and warnings reach standard error, also when quiet; a reader that
// fails makes "nothing to convert" an error, and does not spoil a run that
// converts the other export's posts.
TEST(CommandLine, ErrorsGoToStandardErrorAndDecideTheStatus) {
    testing::TempDir dir;
    // The input is cut off after 20 characters (5 + 9 + 6), so the parser reports "no element
    // found" at column 20, just past the last byte.
    testing::write_file_text(dir.file("broken.xml"), "<rss><channel><item>");
    const std::string out = " --output-path " + dir.file("out");
    const std::string broken = " --xml-path " + dir.file("broken.xml");
    const std::string basic = " --xml-path " + testing::fixture_path("wxr/basic.xml");
    const std::string dump = " --sql-path " + testing::fixture_path("sql/mysqldump_complete_insert.sql");

    // Even with -q the error and the warning appear, and only on standard error; standard output
    // stays empty.
    const SplitResult malformed = run_cli_split("-q" + broken + out);
    EXPECT_EQ(malformed.status, 1);
    EXPECT_EQ(malformed.out, "");
    EXPECT_NE(malformed.err.find(" - Error parsing XML: no element found: line 1, column 20\n"),
              std::string::npos)
        << malformed.err;
    EXPECT_NE(malformed.err.find("[WARNING] Warning: No posts found in the export files\n"),
              std::string::npos);

    // For a missing file, the message puts the path on a line of its own after the colon.
    const SplitResult missing = run_cli_split("--xml-path " + dir.file("nothing.xml") + out);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "[ERROR] Error: XML file not found:\n" + dir.file("nothing.xml") + "\n");

    const SplitResult filtered =
        run_cli_split(basic + out + " --set include_posts=off --set include_pages=off");
    EXPECT_EQ(filtered.status, 3);
    EXPECT_NE(filtered.err.find("[WARNING] Warning: No posts match"), std::string::npos);
    // The warning goes to standard error and is not copied to standard output.
    EXPECT_EQ(filtered.out.find("[WARNING]"), std::string::npos);

    // Here the XML file fails but the SQL dump converts. The XML error is then only a progress
    // line on standard output, the run succeeds with status 0 and standard error stays empty.
    const SplitResult half = run_cli_split(broken + dump + out);
    EXPECT_EQ(half.status, 0) << half.err;
    EXPECT_NE(half.out.find(" - Error parsing XML: "), std::string::npos);
    EXPECT_NE(half.out.find("[INFO] Success: "), std::string::npos);
    EXPECT_EQ(half.err, "");
}

// Runs the command line with standard error on a pseudo-terminal and standard
// output into a file; returns what the terminal showed.
std::string run_with_terminal_stderr(const std::string& arguments, const std::string& stdout_path) {
    int terminal = -1;
    // forkpty gives the child a new pseudo-terminal as its controlling terminal and standard
    // streams, and returns the parent the master end in `terminal`.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        // The shell sends standard output to the file, so only standard error is still on the
        // terminal. The run thus sees a terminal on one stream and a file on the other.
        const std::string command = std::string(VELLUMARK_CLI) + " " + arguments + " > " + stdout_path;
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // _exit(127) ends the child only if execl could not start the shell; 127 is the shell's
        // code for a command that cannot run.
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    // The loop reads from the master until read returns 0 or an error, which happens once the
    // child and its shell have closed the terminal.
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    // The child is reaped only after its output is drained, so it can never block on a full
    // terminal buffer.
    waitpid(child, nullptr, 0);
    close(terminal);
    return shown;
}

TEST(CommandLine, ShowsProgressOnlyOnATerminal) {
    testing::TempDir dir;
    const std::string arguments =
        "--xml-path " + testing::fixture_path("wxr/basic.xml") + " --output-path " + dir.file("out");
    const std::string shown = run_with_terminal_stderr(arguments, dir.file("log.txt"));
    // The live progress line, with its rate in posts/s, shows only on the terminal.
    EXPECT_NE(shown.find("Converting 2 / 2 posts, 100%, "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" posts/s"), std::string::npos);
    // The per-post log lines go to the redirected standard output, with no rate.
    const std::string log = testing::read_file_text(dir.file("log.txt"));
    EXPECT_NE(log.find(" - Converting 1/2: Hello & Welcome\n"), std::string::npos);
    EXPECT_EQ(log.find("posts/s"), std::string::npos);

    // With both streams on a pipe there is no terminal, so the progress line never appears.
    const Result piped = run_cli(arguments);
    EXPECT_EQ(piped.output.find("posts/s"), std::string::npos);
}

TEST(CommandLine, QuietPrintsOnlyTheClosingBoxAndVersionPrintsTheVersion) {
    testing::TempDir dir;
    const Result quiet = run_cli("--quiet --xml-path " + testing::fixture_path("wxr/basic.xml") +
                                 " --output-path " + dir.file("out"));
    EXPECT_EQ(quiet.status, 0);
    // In quiet mode the output starts with the closing box, and no " - " log lines appear
    // anywhere.
    EXPECT_EQ(quiet.output.rfind("[INFO] Success: Conversion completed successfully!", 0), 0u)
        << quiet.output;
    EXPECT_EQ(quiet.output.find(" - "), std::string::npos);
    const Result version = run_cli("--version");
    EXPECT_EQ(version.output, "Vellumark 1.0\n");
}

TEST(CommandLine, GroupsDigitsInTheProgressLine) {
    // 1234 of 10000 is 12.34 %, shown as 12 %, and 1234 posts in 0.5 s is 2468 posts/s. With zero
    // posts the line shows 100 % and, with zero time, 0 posts/s.
    EXPECT_EQ(progress_text(1234, 10000, 0.5), "Converting 1,234 / 10,000 posts, 12%, 2,468 posts/s");
    EXPECT_EQ(progress_text(0, 0, 0), "Converting 0 / 0 posts, 100%, 0 posts/s");
    EXPECT_EQ(grouped_number(1234567), "1,234,567");
    EXPECT_EQ(grouped_number(999), "999");
}

// A generated export of `count` posts, each with enough text to take a while.
std::string many_posts_export(int count) {
    std::string items;
    // The same 2000-character paragraph is used for every post, so each page takes noticeable time
    // to write.
    const std::string body = "<p>" + std::string(2000, 'x') + "</p>";
    for (int i = 0; i < count; ++i) {
        items += testing::wxr_item("Post " + std::to_string(i), "post-" + std::to_string(i), "post",
                                   "publish", body);
    }
    return testing::wxr_export(items);
}

// Starts the command line with standard output going to `out_fd`.
pid_t start_cli(const std::string& arguments, int out_fd) {
    // This uses a plain fork rather than popen, so the test holds the child's pid and can signal
    // it and read its exit status.
    const pid_t child = fork();
    if (child == 0) {
        // dup2 makes `out_fd` the child's standard output before exec; the caller keeps and closes
        // its own copy.
        dup2(out_fd, STDOUT_FILENO);
        // "exec" replaces the shell with the command line, so the pid returned is the command
        // line's own and a signal sent to it is not caught by a shell in between.
        const std::string command = std::string("exec ") + VELLUMARK_CLI + " " + arguments + " 2>/dev/null";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Counts the entries of `folder` whose extension, including its dot, equals `extension`. It
// returns 0 when the folder does not exist yet, as it may while a run is starting.
std::size_t count_files(const std::string& folder, const std::string& extension) {
    std::size_t count = 0;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            count += entry.path().extension() == extension ? 1 : 0;
        }
    }
    return count;
}

// SIGINT lets the file being written finish and ends the run: every page on
// disk is whole, no index is written, and the status tells the signal.
TEST(CommandLine, InterruptEndsTheRunBetweenFiles) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("export.xml"), many_posts_export(5000));
    const std::string out = dir.file("out");
    // The log file is opened in the parent, inherited by the child, and closed in the parent right
    // after the fork.
    const int log = open(dir.file("log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t child = start_cli("--xml-path " + dir.file("export.xml") + " --output-path " + out +
                                      " --set export_markdown=on --set export_json=on",
                                  log);
    close(log);
    // The test polls every millisecond until 30 pages exist, so the interrupt lands in the middle
    // of a run of 5000 posts.
    while (count_files(out, ".html") < 30) {
        usleep(1000);
    }
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // 130 is 128 plus the number of SIGINT (2), the usual shell status for a run ended by that
    // signal.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_FALSE(std::filesystem::exists(out + "/index.html"));
    const std::size_t pages = count_files(out, ".html");
    EXPECT_LT(pages, 5000u);
    // Every HTML page left must end with its closing tag. No other file may start with a dot,
    // since that would be a temporary file left behind.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        const std::string text = testing::read_file_text(entry.path().string());
        if (entry.path().extension() == ".html") {
            EXPECT_TRUE(text.ends_with("</html>")) << entry.path();
        } else {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "temporary file left";
        }
    }
    const std::string logged = testing::read_file_text(dir.file("log.txt"));
    // On failure this prints the last 200 bytes of the log.
    EXPECT_NE(logged.find(" - Conversion interrupted after "), std::string::npos)
        << logged.substr(logged.size() - 200);
    EXPECT_NE(logged.find(" of 5000 posts\n"), std::string::npos);
}

// A reader that goes away does not end the conversion: it runs to its end,
// writes the index, and the status says the log could not be written.
TEST(CommandLine, AClosedOutputStopsTheLogNotTheRun) {
    testing::TempDir dir;
    testing::write_file_text(dir.file("export.xml"), many_posts_export(300));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The read end is closed before the child starts, so the pipe has no reader and every write to
    // the child's standard output fails.
    close(ends[0]);
    const pid_t child =
        start_cli("--xml-path " + dir.file("export.xml") + " --output-path " + dir.file("out"), ends[1]);
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    // The run must exit by itself rather than be killed, for example by SIGPIPE from writing to
    // the closed pipe.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("out/index.html")));
    // 301 pages are expected: one for each of the 300 posts plus index.html.
    EXPECT_EQ(count_files(dir.file("out"), ".html"), 301u);
}

// Control bytes are shown as \xNN escapes, and tab and newline pass through. A C1 control written
// as two UTF-8 bytes is escaped as one code, while other multi-byte characters pass unchanged.
TEST(CommandLine, ControlCharactersReachATerminalEscaped) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"plain \t tab\n", "plain \t tab\n"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"bell\a cr\r del\x7f", "bell\\x07 cr\\x0d del\\x7f"},
        {"c1 \xc2\x9b"
         "31m, caf\xc3\xa9 \xc2\xa0",
         "c1 \\x9b31m, caf\xc3\xa9 \xc2\xa0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escape_controls(c.text), c.shown);
    }
}

}  // namespace
}  // namespace vellumark
