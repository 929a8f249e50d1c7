#pragma once

#include <QFrame>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vellumark {

// The common frame of a step page: 24 pixels of padding and a centred heading
// at the top. The page's controls go into layout(), under the heading.
class StepPage : public QFrame {
    Q_OBJECT

public:
    enum class Heading { Muted, Strong };

    StepPage(const QString& heading, int space_below_heading, Heading style = Heading::Muted);

    QVBoxLayout* page_layout() const { return layout_; }

private:
    QVBoxLayout* layout_ = nullptr;
};

// Adds a vertical gap that keeps its height while the page has room and
// gives way first when the window is too low for the page at full size.
void add_gap(QBoxLayout& layout, int height);

// A titled group frame holding `content` with `padding` pixels of inner margin.
QGroupBox* make_group(const QString& title, QLayout* content, int padding);

// A field's label: a keyboard mnemonic ("&") in `text` moves the focus to
// `field`, which screen readers also name after the label.
QLabel* make_field_label(const QString& text, QWidget* field);

// A label in the muted small font of tips and help texts.
QLabel* make_tip_label(const QString& text);

// A vertical scroll area for a panel that keeps the size its content asks
// for; the scroll bar always stands along the right edge, as there is no
// sideways scrolling.
QScrollArea* make_scroll_area(QWidget* panel);

// `control` with empty margins around it, left-aligned in its cell or, when
// `stretched`, filling it sideways.
QLayout* padded(QWidget* control, int left, int top, int right, int bottom, bool stretched = false);
inline QLayout* padded(QWidget* control, int horizontal, int vertical) {
    return padded(control, horizontal, vertical, horizontal, vertical);
}

// The text for a tab, group title, check box or button, where "&" would
// otherwise mark a keyboard shortcut instead of being shown.
QString literal_text(const QString& text);

// `text` with `blanks` spaces on each side, as tabs and buttons pad their labels.
QString with_blanks(const QString& text, int blanks);

enum class ButtonStyle { Plain, Accent };

// A themed button at least as wide as the style makes a button whose text
// area holds `width_chars` average characters of the button's own font.
QPushButton* make_button(const QString& text, ButtonStyle style, int width_chars);

}  // namespace vellumark
