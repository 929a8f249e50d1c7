#pragma once

#include <QObject>
#include <functional>

#include "ui/steps.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vellumark {

class LiveOptions;
class MessageSeam;

// Moves between the wizard's steps: the Previous and Next buttons, the step
// counter, clicks on the step tabs, the checks before Next leaves steps 1 and
// 2, and the live enabled state of Next. Every page change ends in
// on_tab_change, whichever way it came.
class WizardNavigation : public QObject {
public:
    struct PageRefresh {
        std::function<void()> update_design_preview;  // on entering step 5
        std::function<void()> update_summary;         // on entering step 6
    };

    WizardNavigation(QTabWidget& notebook, LiveOptions& options, MessageSeam& messages, PageRefresh refresh);

    // The navigation bar with Previous, the counter and Next, made once.
    QFrame* navigation_bar() const { return bar_; }

    // Starts following the notebook's page changes and the settings that
    // decide the Next state; called once every page is in the notebook.
    void bind();

    int current_tab() const;
    // Shows the step's page; the page-change handling follows.
    void select_step(Step step);

    void prev_tab();
    void next_tab();
    void on_tab_change();
    void update_navigation_buttons();
    void update_next_button_state();

private:
    void build_bar();
    bool validate_current_step();

    QTabWidget& notebook_;
    LiveOptions& options_;
    MessageSeam& messages_;
    PageRefresh refresh_;
    QFrame* bar_ = nullptr;
    QPushButton* prev_btn_ = nullptr;
    QLabel* step_label_ = nullptr;
    QWidget* next_slot_ = nullptr;  // Next with its margins; taken out on step 6
    QPushButton* next_btn_ = nullptr;
};

}  // namespace vellumark
