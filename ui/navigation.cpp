/*
 * Drives page moves in the QTabWidget that holds the step pages. Previous and Next change the
 * current index through select_step, and the notebook's currentChanged signal leads to
 * on_tab_change, which refreshes the buttons and counter and emits the step-entered signals. The
 * enabled state of Next is recomputed on each page change and whenever LiveOptions announces one
 * of the settings in next_rule_settings. Next runs the current step's validation, which may show
 * messages through the MessageSeam, before it advances. An event filter turns an unmodified Enter
 * on a page into a press of Next or of the start button.
 */
#include "ui/navigation.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "ui/live_options.hpp"
#include "ui/page_parts.hpp"
#include "ui/step_checks.hpp"

namespace vellumark {

namespace {

constexpr int BUTTON_WIDTH_CHARS = 16;

QPushButton* make_nav_button(const QString& text, const char* name, ButtonStyle style) {
    auto* button = make_button(text, style, BUTTON_WIDTH_CHARS);
    button->setObjectName(name);
    return button;
}

// The settings that the Next rule of steps 1 and 2 reads.
SettingSet next_rule_settings() {
    // Resolved once in the constructor's initialiser, so follow_setting only compares row
    // addresses.
    return {"xml_path", "sql_path", "output_path", "export_html", "export_markdown", "export_json"};
}

QString step_counter_text(Step step) {
    // Steps count from 0, so the first step reads "Step 1 of" followed by STEP_COUNT.
    return WizardNavigation::tr("Step %1 of %2").arg(step + 1).arg(STEP_COUNT);
}

}  // namespace

WizardNavigation::WizardNavigation(QTabWidget& notebook, LiveOptions& options, MessageSeam& messages)
    : notebook_(notebook), options_(options), messages_(messages), next_rule_settings_(next_rule_settings()) {
    // The bar is built before the connections, so its buttons exist when the first currentChanged
    // or settingChanged arrives.
    build_bar();
    connect(&notebook_, &QTabWidget::currentChanged, this, &WizardNavigation::on_tab_change);
    connect(&options_, &LiveOptions::settingChanged, this, &WizardNavigation::follow_setting);
}

void WizardNavigation::build_bar() {
    bar_ = new QFrame;
    bar_->setObjectName("nav_bar");
    bar_->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar_);
    // The buttons with their paddings are taller than the 32 pixels that 12-pixel
    // margins would leave in the fixed bar, so they are centred in its full height.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    prev_btn_ = make_nav_button(with_blanks(tr("\u2190 Previous"), 2), "prev_btn", ButtonStyle::Plain);
    // The bar starts in the state of step 1, matching the counter text set below.
    prev_btn_->setEnabled(false);
    step_label_ = new QLabel(step_counter_text(STEP_FILES));
    step_label_->setObjectName("step_label");
    next_btn_ = make_nav_button(with_blanks(tr("Next \u2192"), 2), "next_btn", ButtonStyle::Accent);
    // Next sits in its own widget with 8-pixel side margins, so hiding that widget on step 6
    // removes the button and its margins together.
    next_slot_ = new QWidget;
    auto* next_margins = new QHBoxLayout(next_slot_);
    next_margins->setContentsMargins(8, 0, 8, 0);
    next_margins->addWidget(next_btn_);

    row->addStretch();
    row->addSpacing(8);
    row->addWidget(prev_btn_);
    // 8 + 28 mirrors the 28 before Next plus Next's 8-pixel left margin, and the leading 8 mirrors
    // its right margin, so the counter sits midway between the buttons.
    row->addSpacing(8 + 28);
    row->addWidget(step_label_);
    row->addSpacing(28);
    row->addWidget(next_slot_);
    row->addStretch();

    connect(prev_btn_, &QPushButton::clicked, this, &WizardNavigation::prev_tab);
    connect(next_btn_, &QPushButton::clicked, this, &WizardNavigation::next_tab);
}

int WizardNavigation::current_tab() const { return notebook_.currentIndex(); }

void WizardNavigation::select_step(Step step) { notebook_.setCurrentIndex(step); }

void WizardNavigation::set_start_button(QPushButton& start) {
    start_btn_ = &start;
    // Keys a page's controls leave unused (Enter in an entry or on a check
    // box) come up to the notebook.
    notebook_.installEventFilter(this);
    // Walks the whole focus chain once, starting after the notebook, and keeps the last widget
    // inside the notebook that takes Tab focus; with none, the notebook itself comes before
    // Previous.
    QWidget* last_on_pages = &notebook_;
    for (QWidget* widget = notebook_.nextInFocusChain(); widget != &notebook_;
         widget = widget->nextInFocusChain()) {
        if (notebook_.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            last_on_pages = widget;
        }
    }
    QWidget::setTabOrder(last_on_pages, prev_btn_);
    QWidget::setTabOrder(prev_btn_, next_btn_);
}

bool WizardNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &notebook_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked off so it counts as plain Enter; Shift,
    // Ctrl or Alt with Enter pass through to the notebook.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        return false;
    }
    // On step 6, where Next is hidden, Enter presses the start button instead.
    QPushButton* pressed = current_tab() == STEP_PROCESS ? start_btn_ : next_btn_;
    if (pressed != nullptr && pressed->isEnabled()) {
        pressed->click();
    }
    // Enter is consumed even when the button is disabled, so the notebook never handles it.
    return true;
}

// Selecting a step updates the buttons through on_tab_change.
void WizardNavigation::prev_tab() {
    // On step 1 Previous does nothing.
    if (current_tab() > STEP_FILES) {
        select_step(static_cast<Step>(current_tab() - 1));
    }
}

void WizardNavigation::next_tab() {
    // A failed check keeps the current step; the validate function shows any message.
    if (!validate_current_step()) {
        return;
    }
    // On step 6 Next moves nowhere, though it is hidden there anyway.
    if (current_tab() < STEP_PROCESS) {
        select_step(static_cast<Step>(current_tab() + 1));
    }
}

void WizardNavigation::on_tab_change() {
    update_navigation_buttons();
    // processStepEntered is emitted inside update_navigation_buttons, so the two step signals
    // never both fire on one change.
    if (current_tab() == STEP_DESIGN) {
        emit designStepEntered();
    }
}

void WizardNavigation::update_navigation_buttons() {
    prev_btn_->setEnabled(current_tab() != STEP_FILES);
    if (current_tab() == STEP_PROCESS) {
        next_slot_->hide();
    } else {
        next_slot_->show();
        update_next_button_state();
    }
    step_label_->setText(step_counter_text(static_cast<Step>(current_tab())));
    // Because this is also a public slot, a call on step 6 emits processStepEntered again without
    // a page change.
    if (current_tab() == STEP_PROCESS) {
        emit processStepEntered();
    }
}

void WizardNavigation::update_next_button_state() {
    switch (current_tab()) {
        // Only steps 1 and 2 have a rule; every other step keeps Next enabled.
        case STEP_FILES:
            next_btn_->setEnabled(step1_complete(options_.values()));
            break;
        case STEP_EXPORT_FORMAT:
            next_btn_->setEnabled(step2_complete(options_.values()));
            break;
        default:
            next_btn_->setEnabled(true);
            break;
    }
}

void WizardNavigation::follow_setting(const Setting& written) {
    // Writes of other settings leave Next as it is.
    if (next_rule_settings_.contains(written)) {
        update_next_button_state();
    }
}

bool WizardNavigation::validate_current_step() {
    // Only steps 1 and 2 are checked; leaving any other step never fails.
    switch (current_tab()) {
        case STEP_FILES:
            return validate_step1(options_.values(), messages_);
        case STEP_EXPORT_FORMAT:
            return validate_step2(options_.values(), messages_);
        default:
            return true;
    }
}

}  // namespace vellumark
