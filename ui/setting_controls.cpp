/*
 * Creates line edits, check boxes and drop-down lists that stay in step with one setting of a
 * LiveOptions store. User edits reach the store through a connection whose context is the store.
 * Store writes reach the control through settingChanged, connected with the control as context, so
 * that link ends when the control is destroyed. Both directions compare before writing, which ends
 * the echo: a store write updates the control, whose change signal then finds the value already
 * equal and writes nothing. A dynamic property marks these controls so a whole page can be enabled
 * or disabled at once.
 */
#include "ui/setting_controls.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "ui/live_options.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

// Name of the dynamic property read by set_setting_editors_enabled; any widget holding it as true
// is switched there.
constexpr const char* EDITOR_PROPERTY = "editsSetting";

void name_control(QWidget& control, std::string_view name) {
    control.setObjectName(qt_text(name));
    mark_setting_editor(control);
}

// Runs `show` after every write of `setting`, until `control` is destroyed.
void follow_setting(LiveOptions& options, const Setting& setting, QWidget& control,
                    std::function<void()> show) {
    QObject::connect(&options, &LiveOptions::settingChanged, &control,
                     [&setting, show = std::move(show)](const Setting& written) {
                         if (&written == &setting) {
                             show();
                         }
                     });
}

// Writes a control's text into a Text or Choice setting unless it already holds it,
// so that the control's echo of a setting write does not write again.
void write_if_changed(LiveOptions& options, const Setting& setting, const QString& text) {
    // The comparison uses the UTF-8 std::string form the store keeps, so an edit that converts
    // back to the same bytes writes nothing.
    std::string value = text.toStdString();
    if (value != options.text(setting)) {
        options.write_text(setting, std::move(value));
    }
}

}  // namespace

QLineEdit* make_setting_entry(LiveOptions& options, std::string_view name, FontFit fit) {
    const Setting& setting = LiveOptions::setting(name);
    // The stored text is set before the textChanged connection below exists, so building the entry
    // writes nothing to the store.
    auto* entry = new FontFitted<QLineEdit>(std::move(fit), qt_text(options.text(setting)));
    name_control(*entry, name);
    QObject::connect(entry, &QLineEdit::textChanged, &options,
                     [&options, &setting](const QString& text) { write_if_changed(options, setting, text); });
    follow_setting(options, setting, *entry, [entry, &options, &setting] {
        const QString shown = qt_text(options.text(setting));
        // Skipping equal text leaves the cursor where it is, since setText would move it to the
        // end.
        if (entry->text() != shown) {
            entry->setText(shown);
        }
    });
    return entry;
}

QCheckBox* make_setting_check_box(LiveOptions& options, std::string_view name, const QString& label) {
    const Setting& setting = LiveOptions::setting(name);
    auto* box = new QCheckBox(label);
    // The box is checked before the toggled connection exists, so the initial state causes no
    // write.
    box->setChecked(options.flag(setting));
    name_control(*box, name);
    QObject::connect(box, &QCheckBox::toggled, &options, [&options, &setting](bool checked) {
        if (checked != options.flag(setting)) {
            options.write_flag(setting, checked);
        }
    });
    follow_setting(options, setting, *box, [box, &options, &setting] {
        if (box->isChecked() != options.flag(setting)) {
            box->setChecked(options.flag(setting));
        }
    });
    return box;
}

QComboBox* make_setting_choice_list(LiveOptions& options, std::string_view name, FontFit fit) {
    const Setting& setting = LiveOptions::setting(name);
    auto* list = new FontFitted<QComboBox>(std::move(fit));
    // The items are added before the current text is set and before the connection exists, so
    // filling the list writes nothing. A stored value that is not among the choices leaves the
    // list on its first choice.
    for (const std::string_view choice : setting.choices) {
        list->addItem(qt_text(choice));
    }
    list->setCurrentText(qt_text(options.text(setting)));
    name_control(*list, name);
    QObject::connect(list, &QComboBox::currentTextChanged, &options,
                     [&options, &setting](const QString& text) { write_if_changed(options, setting, text); });
    follow_setting(options, setting, *list, [list, &options, &setting] {
        const QString shown = qt_text(options.text(setting));
        if (list->currentText() != shown) {
            list->setCurrentText(shown);
        }
    });
    return list;
}

void mark_setting_editor(QWidget& widget) { widget.setProperty(EDITOR_PROPERTY, true); }

// findChildren searches all descendants, not only direct children, so editors inside group boxes
// and scroll areas are reached; unmarked widgets keep their state.
void set_setting_editors_enabled(QWidget& root, bool enabled) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->property(EDITOR_PROPERTY).toBool()) {
            widget->setEnabled(enabled);
        }
    }
}

}  // namespace vellumark
