#pragma once

#include <QApplication>

namespace vellumark {

// The application object of the window program. A failure that escapes an
// event handler is written to standard error and the event is dropped; the
// event loop and the window carry on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};

// Writes what is known about the failure being handled (its type and message)
// to standard error, under `context`. Call only inside a catch block.
void report_current_failure(const char* context);

}  // namespace vellumark
