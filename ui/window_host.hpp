#pragma once

#include <QElapsedTimer>
#include <QString>

#include "model/conversion_host.hpp"

class QPlainTextEdit;
class QProgressBar;

namespace vellumark {

class MessageSeam;

// The window's side of a conversion run: the log and progress bar of step 6
// and the window's message boxes.
class WindowHost : public ConversionHost {
public:
    WindowHost(QPlainTextEdit& log_text, QProgressBar& progress, MessageSeam& messages);

    void clear_log() override;
    // Appends "{HH:MM:SS} - {message}\n" at the end of the log and scrolls to
    // the end. The window handles its pending events (and so draws the log)
    // at the first lines of each frame; lines that come faster are drawn
    // together at the next frame, wait, box or end of the run.
    void log(std::string_view message) override;
    // Lets the window handle every pending event while the run waits.
    void keep_responsive() override;
    void start_progress() override;
    void stop_progress() override;
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

private:
    // Handles the window's pending events, drawing every line logged so far.
    void draw_now();
    // Adds the lines logged since the last drawing to the log box, which
    // costs far less for many lines at once than line by line.
    void add_pending_lines();

    QPlainTextEdit& log_text_;
    QProgressBar& progress_;
    MessageSeam& messages_;
    // The current frame: when it began and how many lines it has drawn.
    QElapsedTimer frame_;
    int draws_in_frame_ = 0;
    QString pending_lines_;  // logged, not yet in the log box
};

}  // namespace vellumark
