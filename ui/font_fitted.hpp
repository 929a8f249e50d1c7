#pragma once

#include <QEvent>
#include <functional>
#include <utility>

class QWidget;

namespace vellumark {

// Sets a widget's size limits from the widget's own font and style.
using FontFit = std::function<void(QWidget&)>;

// A widget of type W whose sizes in characters or lines follow the font it is
// drawn with: `fit` runs once the widget is polished and again whenever its
// font or style changes. Before polishing, a widget under a style sheet still
// has the application's font, not the one the sheet gives it.
template <typename W>
class FontFitted : public W {
public:
    template <typename... Args>
    explicit FontFitted(FontFit fit, Args&&... args) : W(std::forward<Args>(args)...), fit_(std::move(fit)) {}

protected:
    bool event(QEvent* event) override {
        const bool handled = W::event(event);
        switch (event->type()) {
            case QEvent::Polish:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                fit_(*this);
                break;
            default:
                break;
        }
        return handled;
    }

private:
    FontFit fit_;
};

// At least `chars` average characters of the widget's font wide.
FontFit min_width_in_chars(int chars);

}  // namespace vellumark
