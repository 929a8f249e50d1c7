#include "ui/window_host.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <vector>

#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

// Records, at every drawing of a log box, when it happened and how many lines
// the box held then.
class DrawingRecorder : public QObject {
public:
    struct Drawing {
        qint64 at_ms;
        int lines;
    };

    explicit DrawingRecorder(QPlainTextEdit& log) : log_(log) {
        log.viewport()->installEventFilter(this);
        clock_.start();
    }
    qint64 now() const { return clock_.elapsed(); }
    const std::vector<Drawing>& drawings() const { return drawings_; }

    // When the box was first drawn holding at least `lines` lines; -1 if never.
    qint64 first_drawn_with(int lines) const {
        for (const Drawing& drawing : drawings_) {
            if (drawing.lines >= lines) {
                return drawing.at_ms;
            }
        }
        return -1;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            drawings_.push_back({clock_.elapsed(), log_.document()->blockCount() - 1});
        }
        return false;
    }

private:
    QPlainTextEdit& log_;
    QElapsedTimer clock_;
    std::vector<Drawing> drawings_;
};

void busy_wait_us(qint64 microseconds) {
    QElapsedTimer wait;
    wait.start();
    while (wait.nsecsElapsed() < microseconds * 1000) {
    }
}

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

// Lines of a fast run are drawn in batches, each within 100 ms of being
// logged, and the box stays shown with its frame throughout.
TEST(WindowHost, EveryLineOfAFastRunIsDrawnWithinATenthOfASecond) {
    Window window;
    window.click_tab(5);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    WindowHost host(log, *window.find<QProgressBar>("progress"), window.messages());
    DrawingRecorder recorder(log);
    std::vector<qint64> logged_at;
    host.start_progress();
    while (recorder.now() < 1000) {
        host.log("Converting " + std::to_string(logged_at.size() + 1) + ": a post");
        logged_at.push_back(recorder.now());
        EXPECT_TRUE(log.isVisible() && log.updatesEnabled());
        busy_wait_us(50);
    }
    host.stop_progress();
    ASSERT_GT(logged_at.size(), 1000u);
    EXPECT_LT(recorder.drawings().size(), logged_at.size() / 4) << "drawn at every line";
    for (std::size_t line = 0; line < logged_at.size(); ++line) {
        const qint64 drawn = recorder.first_drawn_with(static_cast<int>(line) + 1);
        ASSERT_GE(drawn, 0) << "line " << line + 1 << " never drawn";
        ASSERT_LE(drawn - logged_at[line], 100) << "line " << line + 1;
    }
}

// A line followed by a long silent step (an export being read) is on screen
// while that step works.
TEST(WindowHost, TheLinesBeforeALongStepAreDrawnAtOnce) {
    Window window;
    window.click_tab(5);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    WindowHost host(log, *window.find<QProgressBar>("progress"), window.messages());
    DrawingRecorder recorder(log);
    host.log("Starting conversion...");
    host.start_progress();
    host.log("Parsing XML file: export.xml");
    EXPECT_GE(recorder.first_drawn_with(2), 0);
}

}  // namespace
}  // namespace vellumark::testing
