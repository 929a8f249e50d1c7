#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QMainWindow;

namespace vellumark {

// Keeps the window safe while a conversion runs on its thread: it announces
// the run, so that editing can be locked meanwhile, and leaving the program
// (File -> Exit, closing the window) waits for the run's end.
class RunControl : public QObject {
    Q_OBJECT

public:
    explicit RunControl(QMainWindow& root);

    bool running() const { return running_; }

    // Runs `conversion` between runningChanged(true) and runningChanged(false);
    // the second comes however the conversion ends. A request to leave made
    // meanwhile is carried out afterwards.
    void run(const std::function<void()>& conversion);

signals:
    void runningChanged(bool running);

public slots:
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
