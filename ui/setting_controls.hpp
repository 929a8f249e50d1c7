#pragma once

#include <string_view>

#include "ui/font_fitted.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QString;
class QWidget;

namespace vellumark {

class LiveOptions;

// Controls bound two-way to one setting: each shows the setting's value,
// writes every change back at once, and follows every write of the setting
// made elsewhere (a Browse result, New Conversion) for as long as it lives.
// Each is named after its setting and marked as a setting editor (see
// set_setting_editors_enabled). `fit` sizes the control from its own font.

QLineEdit* make_setting_entry(LiveOptions& options, std::string_view name, FontFit fit);
QCheckBox* make_setting_check_box(LiveOptions& options, std::string_view name, const QString& label);
// A read-only drop-down list offering the setting's choices in order.
QComboBox* make_setting_choice_list(LiveOptions& options, std::string_view name, FontFit fit);

// Marks a widget that changes a setting without being bound to it (a Browse button).
void mark_setting_editor(QWidget& widget);

// Enables or disables every setting editor inside `root`.
void set_setting_editors_enabled(QWidget& root, bool enabled);

}  // namespace vellumark
