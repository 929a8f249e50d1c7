#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include "tests/ui/window_harness.hpp"

namespace vellumark::testing {
namespace {

// What a control of `page` lacks at the window's present size: a width or
// height under its size hint (under its minimum for groups and text boxes,
// which share what is left), or a part cut off by its page without a scroll
// bar to reach it.
QStringList squeezed_controls(QWidget& page) {
    QStringList squeezed;
    for (QWidget* control : page.findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        const bool text_box = qobject_cast<QPlainTextEdit*>(control) != nullptr;
        const bool container = text_box || qobject_cast<QGroupBox*>(control) != nullptr;
        const bool control_kind = text_box || qobject_cast<QAbstractButton*>(control) != nullptr ||
                                  qobject_cast<QComboBox*>(control) != nullptr ||
                                  qobject_cast<QLabel*>(control) != nullptr ||
                                  qobject_cast<QGroupBox*>(control) != nullptr ||
                                  (qobject_cast<QLineEdit*>(control) != nullptr &&
                                   qobject_cast<QComboBox*>(control->parentWidget()) == nullptr);
        if (!control_kind) {
            continue;
        }
        // A layout keeps a widget at its set minimum, or else at its minimum hint.
        const QSize smallest(
            control->minimumWidth() > 0 ? control->minimumWidth() : control->minimumSizeHint().width(),
            control->minimumHeight() > 0 ? control->minimumHeight() : control->minimumSizeHint().height());
        const QSize wanted =
            container
                ? smallest
                : control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
        const QString name =
            control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
        if (control->width() < wanted.width() || control->height() < wanted.height()) {
            squeezed << QString("%1 %2x%3 < %4x%5")
                            .arg(name)
                            .arg(control->width())
                            .arg(control->height())
                            .arg(wanted.width())
                            .arg(wanted.height());
        }
        // A control may reach past the view of its scroll area, not past its page.
        QWidget* content = control->parentWidget();
        while (qobject_cast<QScrollArea*>(content->parentWidget() != nullptr
                                              ? content->parentWidget()->parentWidget()
                                              : nullptr) == nullptr) {
            content = content->parentWidget();
        }
        const QRect in_content(control->mapTo(content, QPoint(0, 0)), control->size());
        if (!content->rect().contains(in_content)) {
            squeezed << QString("%1 cut off").arg(name);
        }
    }
    return squeezed;
}

// At the smallest, the start and a large size every step's controls keep at
// least the size they ask for, and the tabs keep their whole titles.
TEST(Layout, EveryControlOfEveryStepKeepsItsSizeFromTheMinimumUp) {
    const QSize sizes[] = {{920, 580}, {1024, 680}, {1600, 1000}};
    for (const QSize& size : sizes) {
        Window window;
        window.root().resize(size);
        settle();
        auto& notebook = *window.find<QTabWidget>("notebook");
        // Tabs keep their whole titles; those that do not fit scroll into view.
        EXPECT_TRUE(notebook.usesScrollButtons());
        EXPECT_EQ(notebook.elideMode(), Qt::ElideNone);
        for (int step = 0; step < notebook.count(); ++step) {
            notebook.setCurrentIndex(step);
            settle();
            const QStringList squeezed = squeezed_controls(*notebook.widget(step));
            EXPECT_TRUE(squeezed.isEmpty()) << size.width() << "x" << size.height() << " step " << step + 1
                                            << ": " << squeezed.join("; ").toStdString();
        }
    }
}

// At the start size the summary shows all its lines; the log takes the rest.
TEST(Layout, TheSummaryShowsAllItsLinesAtTheStartSize) {
    Window window;
    window.click_tab(5);
    auto& summary = *window.find<QPlainTextEdit>("summary_text");
    const int lines_shown =
        (summary.viewport()->height() - 2 * static_cast<int>(summary.document()->documentMargin())) /
        summary.fontMetrics().lineSpacing();
    EXPECT_GE(lines_shown, 8);
    auto& log = *window.find<QPlainTextEdit>("log_text");
    EXPECT_GE(log.viewport()->height() / log.fontMetrics().lineSpacing(), 4);
}

}  // namespace
}  // namespace vellumark::testing
