#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QMainWindow;
class QWidget;

namespace vellumark {

// Keeps the window safe while a conversion runs on its thread. During a run
// every setting editor and the start button are disabled, and leaving the
// program (File -> Exit, closing the window) waits for the run's end.
class RunControl : public QObject {
public:
    explicit RunControl(QMainWindow& root);

    bool running() const { return running_; }

    // Runs `conversion` with the editors and `start_button` disabled; they
    // are enabled again however it ends. A request to leave made meanwhile
    // is carried out afterwards.
    void run(QWidget& start_button, const std::function<void()>& conversion);

    // File -> Exit: ends the program now, or once the run has ended.
    void exit_program();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave_after_run();

    QMainWindow& root_;
    bool running_ = false;
    bool leave_after_run_ = false;
};

}  // namespace vellumark
