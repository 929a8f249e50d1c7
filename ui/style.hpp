#pragma once

#include <QString>

class QWidget;

namespace vellumark {

// The style sheet of the window's content: its colours, fonts and paddings.
QString modern_style_sheet();

// Switches the application to the Fusion style when it exists and gives the
// window's content the modern style sheet. Only `content` and what it holds
// are styled; message boxes and the About window keep the toolkit's look.
void apply_modern_style(QWidget& content);

}  // namespace vellumark
