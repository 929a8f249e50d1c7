#pragma once

#include <cstddef>
#include <string_view>

namespace vellumark {

// The services of the program's front end (the window, or the console) that
// the run, the readers and the writers use. Nothing in the core talks to the
// user any other way.
class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    // Empties the conversion log.
    virtual void clear_log() = 0;
    // Appends one log line holding the message; a front end with a window also
    // processes its pending events here.
    virtual void log(std::string_view message) = 0;
    // Appends a reader's error line ("Error parsing XML: ..."), the one line
    // that says an export could not be read. A front end that keeps errors
    // apart overrides it; by default it is an ordinary log line.
    virtual void log_error(std::string_view message) { log(message); }
    virtual void start_progress() = 0;
    virtual void stop_progress() = 0;
    // Called before each post is written, `done` posts of `total` being
    // finished. A front end that can show a count overrides it.
    virtual void post_progress(std::size_t /*done*/, std::size_t /*total*/) {}
    // True once the user has asked the run to stop (the command line's SIGINT
    // or SIGTERM): the run then ends after the file it is writing.
    virtual bool stop_requested() const { return false; }
    // Called every 10 ms or so while the run waits for the network, and
    // for nothing else. A front end with a window processes its pending
    // events here, so that it stays responsive whatever the network does.
    virtual void keep_responsive() {}
    // Modal boxes: each returns when the user has closed it.
    virtual void show_error(std::string_view title, std::string_view text) = 0;
    virtual void show_warning(std::string_view title, std::string_view text) = 0;
    virtual void show_info(std::string_view title, std::string_view text) = 0;
};

}  // namespace vellumark
