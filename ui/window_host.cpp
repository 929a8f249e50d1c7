#include "ui/window_host.hpp"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "base/clock_time.hpp"
#include "ui/message_seam.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

// Drawing the log costs far more than adding a line, so a fast run draws it
// about 30 times a second rather than at every line. The first few lines of
// a frame are drawn one by one all the same: a run's lines before a long
// step (reading an export) come in such short runs, and each must show
// while that step works.
constexpr int FRAME_MS = 33;
constexpr int LINES_DRAWN_ONE_BY_ONE = 4;

}  // namespace

WindowHost::WindowHost(QPlainTextEdit& log_text, QProgressBar& progress, MessageSeam& messages)
    : log_text_(log_text), progress_(progress), messages_(messages) {}

void WindowHost::clear_log() {
    pending_lines_.clear();
    log_text_.clear();
}

void WindowHost::log(std::string_view message) {
    if (pending_lines_.isEmpty()) {
        // Lines not yet drawn when the run gives the thread back are added then.
        QTimer::singleShot(0, &log_text_, [this] { add_pending_lines(); });
    }
    pending_lines_ += QString::fromStdString(clock_time_now()) + " - " + qt_text(message) + "\n";
    if (!frame_.isValid() || frame_.elapsed() >= FRAME_MS) {
        frame_.restart();
        draws_in_frame_ = 0;
    }
    if (draws_in_frame_ < LINES_DRAWN_ONE_BY_ONE) {
        ++draws_in_frame_;
        draw_now();
    }
}

void WindowHost::add_pending_lines() {
    if (pending_lines_.isEmpty()) {
        return;
    }
    // A cursor of its own appends at the end whatever the user has selected,
    // and keeps the line break as the message's last character.
    QTextCursor end(log_text_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(pending_lines_);
    pending_lines_.clear();
    QScrollBar* scroll = log_text_.verticalScrollBar();
    scroll->setValue(scroll->maximum());
}

void WindowHost::keep_responsive() { draw_now(); }

void WindowHost::draw_now() {
    add_pending_lines();
    QCoreApplication::processEvents();
}

void WindowHost::start_progress() { progress_.setRange(0, 0); }

void WindowHost::stop_progress() {
    progress_.setRange(0, 1);
    progress_.setValue(0);
    draw_now();
}

void WindowHost::show_error(std::string_view title, std::string_view text) {
    draw_now();
    messages_.show_message(MessageKind::Error, qt_text(title), qt_text(text));
}

void WindowHost::show_warning(std::string_view title, std::string_view text) {
    draw_now();
    messages_.show_message(MessageKind::Warning, qt_text(title), qt_text(text));
}

void WindowHost::show_info(std::string_view title, std::string_view text) {
    draw_now();
    messages_.show_message(MessageKind::Info, qt_text(title), qt_text(text));
}

}  // namespace vellumark
