#pragma once

class QWidget;

namespace vellumark {

// Switches the application to the Fusion style when it exists and gives the
// window's content its colours, fonts and paddings. Only `content` and what
// it holds are styled; message boxes and the About window keep the toolkit's look.
void apply_modern_style(QWidget& content);

}  // namespace vellumark
