#pragma once

#include <QElapsedTimer>
#include <QTimer>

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
    // Appends "{HH:MM:SS} - {message}\n" at the end of the log, scrolls to the
    // end and lets the window handle every pending event before returning.
    // Lines that come within one frame of the last drawing are drawn together.
    void log(std::string_view message) override;
    // Lets the window handle every pending event while the run waits.
    void keep_responsive() override;
    void start_progress() override;
    void stop_progress() override;
    void show_error(std::string_view title, std::string_view text) override;
    void show_warning(std::string_view title, std::string_view text) override;
    void show_info(std::string_view title, std::string_view text) override;

private:
    void draw_new_lines();

    QPlainTextEdit& log_text_;
    QProgressBar& progress_;
    MessageSeam& messages_;
    // The log is drawn at most once a frame: lines that come faster are
    // drawn together, by the next line after the frame or by the catch-up timer.
    QElapsedTimer since_drawn_;
    QTimer catch_up_;
};

}  // namespace vellumark
