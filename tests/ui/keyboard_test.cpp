/*
 * Drives the window from the keyboard. Enter moves through the steps, and it presses a button that
 * has focus. The tests also check mnemonics on menus and field labels, an F10 shortcut that opens
 * the menu bar, and a Tab order that puts the page's controls before Previous and Next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <functional>

#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

// Sends a matching press and release carrying the carriage-return text, as a real key does, then
// settles so that the work the key queued has run before the test checks anything.
void press_enter(QWidget& target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&target, &release);
    settle();
}

// Enter on a control that has no use for it presses Next, and on step 6 Start
// Conversion; on a focused button it presses that button.
TEST(Keyboard, EnterPressesNextOnEachStepAndStartOnTheLast) {
    TempDir temp;
    const std::string xml = temp.file("export.xml");
    write_file_text(xml, wxr_export(wxr_item("Post", "post", "post", "publish", "<p>Text</p>")));
    Window window;
    window.type_into("xml_path", QString::fromStdString(xml));
    window.type_into("output_path", QString::fromStdString(temp.file("site")));
    // One control per step from 1 to 5, indexed by step minus one; none of them uses Enter for
    // itself, so Enter goes to the step.
    const std::function<QWidget*()> control_on_step[] = {
        [&] { return window.entry("output_path"); },          [&] { return window.check_box("export_html"); },
        [&] { return window.check_box("include_posts"); },    [&] { return window.entry("site_name"); },
        [&] { return window.find<QComboBox>("html_theme"); },
    };
    for (int step = 1; step <= 5; ++step) {
        QWidget* control = control_on_step[step - 1]();
        ASSERT_NE(control, nullptr) << step;
        press_enter(*control);
        EXPECT_EQ(window.current_step(), step + 1);
    }
    // On step 6 Enter starts the conversion of the one-post export, which ends in a single Success
    // box.
    press_enter(*window.find<QPlainTextEdit>("summary_text"));
    ASSERT_EQ(window.messages().boxes.size(), 1u);
    EXPECT_EQ(window.messages().boxes[0].title, "Success");

    window.click_tab(0);
    // A focused browse button takes Enter itself, so it opens a file chooser and the step stays at
    // 1.
    press_enter(*window.button("browse_xml_path"));
    EXPECT_EQ(window.current_step(), 1);
    EXPECT_EQ(window.messages().chooser_titles.size(), 1u);
}

// With an empty XML path the step 1 check fails, so Enter does not move on.
TEST(Keyboard, EnterLeavesAStepWhoseCheckFails) {
    Window window;
    press_enter(*window.entry("xml_path"));
    EXPECT_EQ(window.current_step(), 1);
}

// Menus, their entries and every field's label carry a mnemonic; a label's
// mnemonic leads to its field.
TEST(Keyboard, MenusAndFieldLabelsHaveMnemonics) {
    Window window;
    QStringList menus;
    for (QAction* top : window.root().menuBar()->actions()) {
        menus << top->text();
        for (QAction* entry : top->menu()->actions()) {
            if (!entry->isSeparator()) {
                EXPECT_TRUE(entry->text().contains('&')) << entry->text().toStdString();
            }
        }
    }
    EXPECT_EQ(menus, QStringList({"&File", "&Help", "&About"}));

    const QList<QLabel*> labels = window.root().findChildren<QLabel*>();
    const auto labelled = [&](QWidget* field) {
        for (QLabel* label : labels) {
            if (label->buddy() == field && label->text().contains('&')) {
                return true;
            }
        }
        return false;
    };
    int fields = 0;
    for (QLineEdit* entry : window.root().findChildren<QLineEdit*>()) {
        // An editable combo box holds its own line edit; that field is counted once, through its
        // combo box, in the loop below.
        if (qobject_cast<QComboBox*>(entry->parentWidget()) == nullptr) {
            EXPECT_TRUE(labelled(entry)) << entry->objectName().toStdString();
            ++fields;
        }
    }
    for (QComboBox* list : window.root().findChildren<QComboBox*>()) {
        EXPECT_TRUE(labelled(list)) << list->objectName().toStdString();
        ++fields;
    }
    // Twelve is the number of labelled line edits and combo boxes across all steps.
    EXPECT_EQ(fields, 12);
}

TEST(Keyboard, F10OpensTheMenuBar) {
    Window window;
    QShortcut* f10 = nullptr;
    // If more than one shortcut uses F10, the last one found is the one checked.
    for (QShortcut* shortcut : window.root().findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F10)) {
            f10 = shortcut;
        }
    }
    ASSERT_NE(f10, nullptr);
    // Emitting the signal directly stands in for the key press, which a window without focus might
    // not receive.
    emit f10->activated();
    settle();
    QMenuBar& bar = *window.root().menuBar();
    ASSERT_NE(bar.activeAction(), nullptr);
    EXPECT_EQ(bar.activeAction()->text(), "&File");
    EXPECT_TRUE(bar.activeAction()->menu()->isVisible());
    // Closing the menu leaves no popup open behind the test.
    bar.activeAction()->menu()->close();
}

// The navigation bar follows the pages in the Tab order.
TEST(Keyboard, TabGoesThroughThePageBeforeTheNavigationBar) {
    Window window;
    QWidget* after_output = window.entry("output_path")->nextInFocusChain();
    EXPECT_EQ(after_output, window.button("browse_output_path"));
    QWidget* widget = window.button("browse_output_path");
    // The walk stops after 200 widgets, so a focus chain that never reaches prev_btn fails instead
    // of looping forever.
    int guard = 0;
    while (widget != window.button("prev_btn") && ++guard < 200) {
        widget = widget->nextInFocusChain();
        // Next must not come before Previous, or the navigation bar would sit inside the page's
        // Tab order.
        EXPECT_NE(widget, window.button("next_btn"));
    }
    EXPECT_EQ(window.button("prev_btn")->nextInFocusChain(), window.button("next_btn"));
}

}  // namespace
}  // namespace vellumark::testing
