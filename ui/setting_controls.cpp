#include "ui/setting_controls.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "ui/live_options.hpp"
#include "ui/shown_text.hpp"

namespace vellumark {

namespace {

constexpr const char* EDITOR_PROPERTY = "editsSetting";

void name_control(QWidget& control, std::string_view name) {
    control.setObjectName(qt_text(name));
    mark_setting_editor(control);
}

// Writes a control's text into a Text or Choice setting unless it already holds it,
// so that the control's echo of a setting write does not write again.
void write_if_changed(LiveOptions* options, const Setting* setting, const QString& text) {
    std::string value = text.toStdString();
    if (value != options->text(*setting)) {
        options->write_text(*setting, std::move(value));
    }
}

}  // namespace

QLineEdit* make_setting_entry(LiveOptions& options, std::string_view name) {
    LiveOptions* live = &options;
    const Setting* setting = &LiveOptions::setting(name);
    auto* entry = new QLineEdit(qt_text(live->text(*setting)));
    name_control(*entry, name);
    QObject::connect(entry, &QLineEdit::textChanged, entry,
                     [live, setting](const QString& text) { write_if_changed(live, setting, text); });
    live->watch({name}, [live, setting, guarded = QPointer<QLineEdit>(entry)] {
        const QString shown = qt_text(live->text(*setting));
        if (guarded && guarded->text() != shown) {
            guarded->setText(shown);
        }
    });
    return entry;
}

QCheckBox* make_setting_check_box(LiveOptions& options, std::string_view name, const QString& label) {
    LiveOptions* live = &options;
    const Setting* setting = &LiveOptions::setting(name);
    auto* box = new QCheckBox(label);
    box->setChecked(live->flag(*setting));
    name_control(*box, name);
    QObject::connect(box, &QCheckBox::toggled, box, [live, setting](bool checked) {
        if (checked != live->flag(*setting)) {
            live->write_flag(*setting, checked);
        }
    });
    live->watch({name}, [live, setting, guarded = QPointer<QCheckBox>(box)] {
        if (guarded && guarded->isChecked() != live->flag(*setting)) {
            guarded->setChecked(live->flag(*setting));
        }
    });
    return box;
}

QComboBox* make_setting_choice_list(LiveOptions& options, std::string_view name) {
    LiveOptions* live = &options;
    const Setting* setting = &LiveOptions::setting(name);
    auto* list = new QComboBox;
    for (const std::string_view choice : setting->choices) {
        list->addItem(qt_text(choice));
    }
    list->setCurrentText(qt_text(live->text(*setting)));
    name_control(*list, name);
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [live, setting](const QString& text) { write_if_changed(live, setting, text); });
    live->watch({name}, [live, setting, guarded = QPointer<QComboBox>(list)] {
        const QString shown = qt_text(live->text(*setting));
        if (guarded && guarded->currentText() != shown) {
            guarded->setCurrentText(shown);
        }
    });
    return list;
}

void mark_setting_editor(QWidget& widget) { widget.setProperty(EDITOR_PROPERTY, true); }

void set_setting_editors_enabled(QWidget& root, bool enabled) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->property(EDITOR_PROPERTY).toBool()) {
            widget->setEnabled(enabled);
        }
    }
}

}  // namespace vellumark
