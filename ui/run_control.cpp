/*
 * Tracks whether a conversion is running and delays leaving the program until it ends. run() sets
 * the running flag through a scope guard. An event filter on the main window swallows close events
 * while the flag is set. Both that filter and exit_program() record a pending exit, which the
 * guard's destructor carries out.
 */
#include "ui/run_control.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

namespace vellumark {

RunControl::RunControl(QMainWindow& root) : root_(root) { root_.installEventFilter(this); }

void RunControl::run(const std::function<void()>& conversion) {
    // The guard's destructor runs on a normal return and during exception unwinding alike, so the
    // flag is always cleared and the second signal always sent.
    struct Running {
        RunControl& control;
        explicit Running(RunControl& c) : control(c) {
            control.running_ = true;
            emit control.runningChanged(true);
        }
        // Also when the conversion fails outward, so that editing is never left locked.
        ~Running() {
            control.running_ = false;
            emit control.runningChanged(false);
            if (control.leave_after_run_) {
                control.exit_program();
            }
        }
    };
    const Running running(*this);
    conversion();
}

void RunControl::exit_program() {
    if (running_) {
        leave_after_run();
        return;
    }
    // At this point running_ is false, so the event filter lets this close event through to the
    // window's normal handling.
    root_.close();
    QCoreApplication::quit();
}

bool RunControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &root_ && event->type() == QEvent::Close && running_) {
        event->ignore();
        leave_after_run();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The flag check means the title gets its suffix once, however often the user asks to leave during
// one run.
void RunControl::leave_after_run() {
    if (!leave_after_run_) {
        leave_after_run_ = true;
        root_.setWindowTitle(tr("%1 (closes when the conversion ends)").arg(root_.windowTitle()));
    }
}

}  // namespace vellumark
