#include "ui/run_control.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include "ui/setting_controls.hpp"

namespace vellumark {

namespace {

constexpr const char* CLOSING_TITLE_SUFFIX = " (closes when the conversion ends)";

}  // namespace

RunControl::RunControl(QMainWindow& root) : root_(root) { root_.installEventFilter(this); }

void RunControl::run(QWidget& start_button, const std::function<void()>& conversion) {
    struct Lock {
        RunControl& control;
        QWidget& start_button;
        Lock(RunControl& c, QWidget& button) : control(c), start_button(button) {
            control.running_ = true;
            start_button.setEnabled(false);
            set_setting_editors_enabled(control.root_, false);
        }
        // Also when the conversion fails outward, so that Start is never left disabled.
        ~Lock() {
            control.running_ = false;
            set_setting_editors_enabled(control.root_, true);
            start_button.setEnabled(true);
            if (control.leave_after_run_) {
                control.exit_program();
            }
        }
    };
    const Lock lock(*this, start_button);
    conversion();
}

void RunControl::exit_program() {
    if (running_) {
        leave_after_run();
        return;
    }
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

void RunControl::leave_after_run() {
    if (!leave_after_run_) {
        leave_after_run_ = true;
        root_.setWindowTitle(root_.windowTitle() + CLOSING_TITLE_SUFFIX);
    }
}

}  // namespace vellumark
