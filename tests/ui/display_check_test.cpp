/*
 * Tests the check that decides whether the window can start, given a platform name and the X11 and
 * Wayland display values, and runs the whole program where no window can open. The table shows the
 * platforms that start without a display: offscreen, minimal and a name followed by options after
 * a colon, and within a semicolon list any such entry is enough. A name that only begins like one,
 * as offscreenish, still needs a display. The second test clears the environment and closes
 * standard input, then compares the exit status and the whole standard output.
 */
#include "ui/display_check.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vellumark::testing {
namespace {

TEST(DisplayCheck, OnlyADisplayOrADisplaylessPlatformLetsTheWindowStart) {
    struct Case {
        const char* platform;
        const char* x11;
        const char* wayland;
        bool starts;
    };
    // Columns are platform, DISPLAY, WAYLAND_DISPLAY and whether the window may start; an empty
    // platform needs either display value.
    const Case cases[] = {
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", ":99", "", true},
        {"offscreen", "", "", true},
        {"minimal", "", "", true},
        {"vnc:size=800x600", "", "", true},
        {"xcb;offscreen", "", "", true},
        {"", "", "", false},
        {"xcb", "", "", false},
        {"wayland;xcb", "", "", false},
        {"offscreenish", "", "", false},
    };
    for (const Case& c : cases) {
        // No value means nothing is in the way; a value is the message explaining why the window
        // cannot open.
        const auto problem = missing_display(c.platform, c.x11, c.wayland);
        EXPECT_EQ(!problem.has_value(), c.starts) << c.platform << " / " << c.x11 << " / " << c.wayland;
    }
    EXPECT_EQ(missing_display("xcb", "", "").value_or(""),
              "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set, and the "
              "platform \"xcb\" needs one)");
}

// The program itself, started where no window can open, says why on standard
// output and ends with status 1, without waiting for a key that no one can press.
TEST(DisplayCheck, TheProgramExplainsAMissingDisplayAndEndsWithStatusOne) {
    // env -i leaves only QT_QPA_PLATFORM, so neither display variable is set; /dev/null gives the
    // exit prompt end of input at once, and standard error is dropped so that only standard output
    // is compared.
    const std::string command =
        std::string("env -i QT_QPA_PLATFORM=xcb ") + VELLUMARK_WINDOW + " </dev/null 2>/dev/null";
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char chunk[256];
    // fread returns 0 at end of output or on error, which ends the loop.
    while (const std::size_t read = fread(chunk, 1, sizeof chunk, program)) {
        output.append(chunk, read);
    }
    // pclose waits for the program and returns its wait status; WIFEXITED rules out a program
    // killed by a signal.
    const int status = pclose(program);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output,
              "Error starting application: no display to open the window on (neither DISPLAY nor "
              "WAYLAND_DISPLAY is set, and the platform \"xcb\" needs one)\n"
              "Press Enter to exit...\n");
}

}  // namespace
}  // namespace vellumark::testing
