/*
 * Builds the shared widgets of the step pages. StepPage wraps its content frame in a resizable
 * scroll area and puts the heading and a gap of space_below_heading pixels at the top of
 * page_layout, where callers add their controls. The other helpers each return a new, unparented
 * widget or layout, which Qt parents once the caller places it. Several set the "role" or
 * "buttonStyle" property that style rules can match. make_button sets its minimum width through
 * FontFitted, so the width follows font and style changes.
 */
#include "ui/page_parts.hpp"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "ui/font_fitted.hpp"

namespace vellumark {

StepPage::StepPage(const QString& heading, int space_below_heading, Heading style) {
    setProperty("role", "panel");
    // The page's content never shrinks below what it needs: when the window
    // is too small for it, the page scrolls.
    auto* content = new QFrame;
    content->setProperty("role", "panel");
    auto* scroll = new QScrollArea;
    scroll->setObjectName("page_scroll");
    scroll->setProperty("role", "panel");
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable scroll area stretches the content to fill the page when there is room and keeps
    // its size hint as a minimum, scrolling only when the page is smaller.
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    layout_ = new QVBoxLayout(content);
    layout_->setContentsMargins(24, 24, 24, 24);
    // Spacing 0 leaves every vertical gap to explicit spacings such as add_gap.
    layout_->setSpacing(0);
    auto* label = new QLabel(heading);
    label->setObjectName("page_heading");
    label->setProperty("role", style == Heading::Strong ? "strong_heading" : "heading");
    label->setAlignment(Qt::AlignCenter);
    layout_->addWidget(label);
    layout_->addSpacing(space_below_heading);
    scroll->setWidget(content);
}

void add_gap(QBoxLayout& layout, int height) {
    // The spacer asks for `height` pixels vertically but may be squeezed to zero, so gaps shrink
    // before widgets with a larger minimum height.
    layout.addItem(new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Maximum));
}

QGroupBox* make_group(const QString& title, QLayout* content, int padding) {
    auto* group = new QGroupBox(title);
    // The padding replaces the content layout's own margins, and the group takes ownership of the
    // layout.
    content->setContentsMargins(padding, padding, padding, padding);
    group->setLayout(content);
    return group;
}

QLabel* make_field_label(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

QLabel* make_tip_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setProperty("role", "tip");
    return label;
}

QScrollArea* make_scroll_area(QWidget* panel) {
    auto* area = new QScrollArea;
    area->setProperty("role", "panel");
    area->setFrameShape(QFrame::NoFrame);
    // Not resizable, so the panel keeps its own size instead of stretching to the viewport.
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setProperty("role", "panel");
    // `panel` must already have a layout, since layout() is used without a check; SetFixedSize
    // pins the panel to its layout's size hint.
    panel->layout()->setSizeConstraint(QLayout::SetFixedSize);
    area->setWidget(panel);
    return area;
}

QString literal_text(const QString& text) {
    QString shown = text;
    // Doubling each "&" shows it literally: "Save & Quit" becomes "Save && Quit".
    return shown.replace('&', "&&");
}

QLayout* padded(QWidget* control, int left, int top, int right, int bottom, bool stretched) {
    auto* box = new QHBoxLayout;
    box->setContentsMargins(left, top, right, bottom);
    box->setSpacing(0);
    // Stretch factor 1 gives a stretched control all spare width; otherwise the trailing stretch
    // takes it and keeps the control at the left.
    box->addWidget(control, stretched ? 1 : 0);
    if (!stretched) {
        box->addStretch();
    }
    return box;
}

QString with_blanks(const QString& text, int blanks) {
    // with_blanks("Next", 2) gives "  Next  "; with 0 blanks the text comes back unchanged.
    const QString blank(blanks, QChar(' '));
    return blank + text + blank;
}

QPushButton* make_button(const QString& text, ButtonStyle style, int width_chars) {
    // The style puts its padding and border around the text area.
    const auto fit = [width_chars](QWidget& button) {
        QStyleOptionButton option;
        option.initFrom(&button);
        const QFontMetrics metrics = button.fontMetrics();
        // For 16 characters at an average width of 7 pixels the text area is 112 pixels wide;
        // sizeFromContents then adds the style's padding and border.
        const QSize text_area(metrics.averageCharWidth() * width_chars, metrics.height());
        button.setMinimumWidth(
            button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text_area, &button).width());
    };
    // `text` is forwarded to QPushButton's constructor after the fit.
    auto* button = new FontFitted<QPushButton>(fit, text);
    button->setProperty("buttonStyle", style == ButtonStyle::Accent ? "accent" : "plain");
    // Enter on a button that has the focus presses that button, as Space does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace vellumark
