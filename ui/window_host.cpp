#include "ui/window_host.hpp"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>

#include "base/clock_time.hpp"
#include "ui/message_seam.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

// Drawing the log takes far longer than adding a line, so a long run draws it
// about 30 times a second rather than at every line.
constexpr int FRAME_MS = 33;

}  // namespace

WindowHost::WindowHost(QPlainTextEdit& log_text, QProgressBar& progress, MessageSeam& messages)
    : log_text_(log_text), progress_(progress), messages_(messages) {
    catch_up_.setSingleShot(true);
    catch_up_.setInterval(FRAME_MS);
    QObject::connect(&catch_up_, &QTimer::timeout, &catch_up_, [this] { draw_new_lines(); });
}

void WindowHost::clear_log() { log_text_.clear(); }

void WindowHost::log(std::string_view message) {
    // A cursor of its own appends at the end whatever the user has selected,
    // and keeps the line break as the message's last character.
    QTextCursor end(log_text_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(clock_time_now()) + " - " + qt_text(message) + "\n");
    QScrollBar* scroll = log_text_.verticalScrollBar();
    scroll->setValue(scroll->maximum());
    if (!since_drawn_.isValid() || since_drawn_.elapsed() >= FRAME_MS) {
        draw_new_lines();
    } else {
        log_text_.setUpdatesEnabled(false);
        if (!catch_up_.isActive()) {
            catch_up_.start();
        }
    }
    QCoreApplication::processEvents();
}

void WindowHost::keep_responsive() { QCoreApplication::processEvents(); }

void WindowHost::draw_new_lines() {
    catch_up_.stop();
    log_text_.setUpdatesEnabled(true);
    since_drawn_.restart();
}

void WindowHost::start_progress() { progress_.setRange(0, 0); }

void WindowHost::stop_progress() {
    progress_.setRange(0, 1);
    progress_.setValue(0);
}

void WindowHost::show_error(std::string_view title, std::string_view text) {
    messages_.show_message(MessageKind::Error, qt_text(title), qt_text(text));
}

void WindowHost::show_warning(std::string_view title, std::string_view text) {
    messages_.show_message(MessageKind::Warning, qt_text(title), qt_text(text));
}

void WindowHost::show_info(std::string_view title, std::string_view text) {
    messages_.show_message(MessageKind::Info, qt_text(title), qt_text(text));
}

}  // namespace vellumark
