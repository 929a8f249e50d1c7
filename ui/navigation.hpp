#pragma once

#include <QObject>

#include "ui/live_options.hpp"
#include "ui/steps.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vellumark {

class MessageSeam;

// Moves between the wizard's steps: the Previous and Next buttons, the step
// counter, clicks on the step tabs, the checks before Next leaves steps 1 and
// 2, and the live enabled state of Next. Every page change ends in
// on_tab_change, whichever way it came.
class WizardNavigation : public QObject {
    Q_OBJECT

public:
    // Follows the notebook's page changes and the settings that decide the
    // Next state from the start.
    WizardNavigation(QTabWidget& notebook, LiveOptions& options, MessageSeam& messages);

    // The navigation bar with Previous, the counter and Next, made once.
    QFrame* navigation_bar() const { return bar_; }

    int current_tab() const;
    // Shows the step's page; the page-change handling follows.
    void select_step(Step step);
    // Enter on a page presses Next on steps 1-5 and `start` on step 6; the
    // navigation bar comes after the pages in the Tab order. Call once the
    // pages are built.
    void set_start_button(QPushButton& start);

signals:
    // Step 6 or step 5 has become the current step, by any way.
    void processStepEntered();
    void designStepEntered();

public slots:
    void prev_tab();
    void next_tab();
    void on_tab_change();
    void update_navigation_buttons();
    void update_next_button_state();

private slots:
    void follow_setting(const vellumark::Setting& written);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_bar();
    bool validate_current_step();

    QTabWidget& notebook_;
    LiveOptions& options_;
    MessageSeam& messages_;
    const SettingSet next_rule_settings_;
    QFrame* bar_ = nullptr;
    QPushButton* prev_btn_ = nullptr;
    QLabel* step_label_ = nullptr;
    QWidget* next_slot_ = nullptr;  // Next with its margins; taken out on step 6
    QPushButton* next_btn_ = nullptr;
    QPushButton* start_btn_ = nullptr;
};

}  // namespace vellumark
