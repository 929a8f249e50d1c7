/*
 * ScriptedMessages stands in for the message seam, recording boxes, questions, choosers and opened
 * addresses and answering from queues. Window builds the real ConverterApp in a QMainWindow and
 * drives it with synthetic key, mouse and click events. Each action ends with settle(), so queued
 * signals and repaints run before a test reads the widgets.
 */
#include "tests/ui/window_harness.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace vellumark::testing {

void ScriptedMessages::show_message(MessageKind kind, const QString& title, const QString& text) {
    boxes.push_back({kind, title, text});
    // on_box runs after the box is recorded, so a test can act while the window waits on the box.
    if (on_box) {
        on_box(boxes.back());
    }
}

bool ScriptedMessages::ask_yes_no(const QString& title, const QString& text) {
    questions.push_back(title + "|" + text);
    if (answers.empty()) {
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedMessages::choose_open_file(const QString& title, const QString& filter) {
    chooser_titles.push_back(title);
    chooser_filters.push_back(filter);
    return next_choice();
}

QString ScriptedMessages::choose_folder(const QString& title) {
    chooser_titles.push_back(title);
    // An empty filter is recorded, so chooser_filters stays index-aligned with chooser_titles.
    chooser_filters.push_back(QString());
    return next_choice();
}

QString ScriptedMessages::next_choice() {
    if (chosen_paths.empty()) {
        return QString();
    }
    QString path = chosen_paths.front();
    chosen_paths.pop_front();
    return path;
}

void ScriptedMessages::open_address(const QString& address) { opened_addresses.push_back(address); }

Window::Window() : root_(std::make_unique<QMainWindow>()) {
    app_ = std::make_unique<ConverterApp>(*root_, messages_);
    root_->show();
    settle();
}

// The app is destroyed before the QMainWindow it was built in and before messages_, which it was
// handed. settle() then drains events the teardown posted.
Window::~Window() {
    app_.reset();
    root_.reset();
    settle();
}

void Window::type_into(const QString& name, const QString& text) {
    QLineEdit* target = entry(name);
    target->setFocus();
    // Selecting all, then one Backspace, clears the old text, so the typed characters replace it
    // through the entry's normal editing path.
    target->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(target, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
    settle();
}

void Window::click_tab(int index) {
    QTabBar* bar = find<QTabWidget>("notebook")->tabBar();
    // A press and release at the tab's centre goes through QTabBar's own handling, as a user's
    // click would, rather than setting the index directly.
    const QPoint centre = bar->tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, bar->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, bar->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    settle();
}

void Window::click(const QString& button_name) {
    button(button_name)->click();
    settle();
}

void Window::trigger(const QString& menu, const QString& entry) {
    for (QAction* top : root_->menuBar()->actions()) {
        // Titles are compared with '&' removed, so "File" matches a mnemonic title such as
        // "&File"; the copy keeps the action's own text unchanged.
        if (QString(top->text()).remove('&') == menu && top->menu() != nullptr) {
            for (QAction* action : top->menu()->actions()) {
                if (QString(action->text()).remove('&') == entry) {
                    action->trigger();
                    settle();
                    return;
                }
            }
        }
    }
    // This is reached only when no menu entry matched; the test is marked failed but carries on.
    ADD_FAILURE() << "no menu entry " << menu.toStdString() << " -> " << entry.toStdString();
}

// Steps count from 1 and tab indexes from 0.
int Window::current_step() const { return root_->findChild<QTabWidget*>("notebook")->currentIndex() + 1; }

QString Window::step_label() const { return root_->findChild<QLabel*>("step_label")->text(); }

bool Window::next_enabled() { return button("next_btn")->isEnabled(); }

bool Window::next_visible() { return button("next_btn")->isVisible(); }

// A second pass handles events posted while the first batch was being processed.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace vellumark::testing
