#pragma once

class QDialog;
class QImage;
class QWidget;

namespace vellumark {

class MessageSeam;

// Logos taller than this are reduced for the About banner.
inline constexpr int LOGO_MAX_HEIGHT = 60;

// The image made of every n-th pixel of `image` in both directions, starting
// with the first: ceil(width / n) by ceil(height / n) pixels. No smoothing.
QImage keep_every_nth_pixel(const QImage& image, int n);

// The About window: banner (logo.png or the maker's name), the About text and
// the Visit product and Close buttons. It is modal for the whole application,
// shown at once, and deletes itself when closed.
QDialog* open_about_window(QWidget& main_window, MessageSeam& messages);

}  // namespace vellumark
