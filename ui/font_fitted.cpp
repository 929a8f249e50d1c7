/*
 * Builds a FontFit that sets the minimum width to `chars` average character widths.
 */
#include "ui/font_fitted.hpp"

#include <QFontMetrics>
#include <QWidget>

namespace vellumark {

FontFit min_width_in_chars(int chars) {
    return
        [chars](QWidget& widget) { widget.setMinimumWidth(widget.fontMetrics().averageCharWidth() * chars); };
}

}  // namespace vellumark
