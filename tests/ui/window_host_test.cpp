#include "ui/window_host.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>

#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

TEST(WindowHost, LogLinesCarryTheTimeAndKeepTheirLineBreaks) {
    Window window;
    window.click_tab(5);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    WindowHost host(log, *window.find<QProgressBar>("progress"), window.messages());
    host.log("first");
    host.log("\nstarts on a line of its own");
    host.log("two\nlines");
    const QStringList lines = log.toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 6);  // the last line break ends the text
    EXPECT_TRUE(
        QRegularExpression(R"(^([01]\d|2[0-3]):[0-5]\d:[0-5]\d - first$)").match(lines[0]).hasMatch());
    EXPECT_TRUE(lines[1].endsWith(" - "));
    EXPECT_EQ(lines[2], "starts on a line of its own");
    EXPECT_TRUE(lines[3].endsWith(" - two"));
    EXPECT_EQ(lines[4], "lines");
    EXPECT_EQ(lines[5], "");
    host.clear_log();
    EXPECT_EQ(log.toPlainText(), "");
}

TEST(WindowHost, FiftyThousandLinesAllLandAndStayScrolledToTheEnd) {
    Window window;
    window.click_tab(5);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    WindowHost host(log, *window.find<QProgressBar>("progress"), window.messages());
    host.start_progress();
    for (int i = 0; i < 50000; ++i) {
        host.log("Converting " + std::to_string(i) + "/50000: a post with a title of ordinary length");
    }
    host.stop_progress();
    EXPECT_EQ(log.document()->blockCount(), 50001);
    EXPECT_EQ(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum());
    // Lines that came after the last frame are drawn once the window is idle.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 200) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(log.updatesEnabled());
}

}  // namespace
}  // namespace vellumark::testing
