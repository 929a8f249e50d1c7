/*
 * Builds the About dialog as a column of three parts: a banner, a read-only text box and a row of
 * two buttons. The banner shows logo.png when that file holds an image, reduced by
 * keep_every_nth_pixel when tall, and shows the maker's name otherwise. The dialog is owned by the
 * main window and deleted when closed, so the pointer open_about_window returns is only good until
 * then. The button handlers reach both the dialog and the MessageSeam by reference.
 */
#include "ui/about_window.hpp"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/colors.hpp"
#include "ui/font_fitted.hpp"
#include "ui/message_seam.hpp"
#include "ui/page_parts.hpp"
#include "ui/product_info.hpp"
#include "ui/resources.hpp"

namespace vellumark {

namespace {

// Minimum height of the About text, counted in lines of the box's font.
constexpr int TEXT_LINES = 16;

// Each banner label carries the header background in its own style sheet, added after the given
// text style.
QLabel* make_banner_label(const QString& text, const QString& style) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style + QString("background: %1;").arg(COLOR_HEADER_BG));
    return label;
}

QLabel* make_maker_label() {
    auto* label = make_banner_label(QCoreApplication::translate("vellumark::AboutWindow", "Ostrevane"),
                                    "color: white; font: bold 22pt \"Segoe UI\";");
    label->setObjectName("banner_maker");
    return label;
}

// The logo, reduced to about LOGO_MAX_HEIGHT pixels by whole steps; a null
// pixmap when logo.png holds no image.
QPixmap load_logo(const QString& path) {
    const QImage image(path);
    if (image.isNull()) {
        return {};
    }
    // Whole-step factor: a 250-pixel logo gives 250 / 60 = 4 and a 63-pixel result. Any logo under
    // 120 pixels gives 1 and is kept as it is.
    const int n = std::max(1, image.height() / LOGO_MAX_HEIGHT);
    return QPixmap::fromImage(n > 1 ? keep_every_nth_pixel(image, n) : image);
}

// Three layouts: no logo.png gives the maker and product names; a file that is no image gives the
// maker's name alone with wider spacing; an image gives the logo.
void fill_banner(QVBoxLayout& banner) {
    const QString path = resource_path("logo.png");
    if (!QFileInfo::exists(path)) {
        banner.addSpacing(12);
        banner.addWidget(make_maker_label());
        banner.addSpacing(12);
        auto* product = make_banner_label(QCoreApplication::translate("vellumark::AboutWindow", "Vellumark"),
                                          QString("color: %1; font: 11pt \"Segoe UI\";").arg(COLOR_BORDER));
        product->setObjectName("banner_product");
        banner.addWidget(product);
        return;
    }
    const QPixmap logo = load_logo(path);
    if (logo.isNull()) {
        banner.addSpacing(20);
        banner.addWidget(make_maker_label());
        banner.addSpacing(20);
        return;
    }
    auto* image = new QLabel;
    image->setObjectName("banner_logo");
    image->setPixmap(logo);
    image->setAlignment(Qt::AlignCenter);
    banner.addSpacing(12);
    banner.addWidget(image);
    banner.addSpacing(12);
}

QWidget* make_banner() {
    auto* banner = new QWidget;
    banner->setObjectName("about_banner");
    // A plain QWidget paints no style-sheet background without this attribute. The id selector
    // limits the colour to the banner itself.
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QString("QWidget#about_banner { background: %1; }").arg(COLOR_HEADER_BG));
    banner->setFixedHeight(110);
    auto* column = new QVBoxLayout(banner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    fill_banner(*column);
    // The stretch keeps the banner's contents at its top within the fixed 110 pixels.
    column->addStretch();
    return banner;
}

QWidget* make_text_area() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* text = new FontFitted<QTextEdit>(
        [](QWidget& box) { box.setMinimumHeight(box.fontMetrics().lineSpacing() * TEXT_LINES); });
    text->setObjectName("about_text");
    // The About text is shown as plain text, so any markup characters in it appear as they are.
    text->setAcceptRichText(false);
    text->setPlainText(about_text());
    text->setReadOnly(true);
    text->setWordWrapMode(QTextOption::WordWrap);
    // The text is longer than the box's 16 lines in most fonts; the scroll bar
    // is the only way to reach its last lines.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setStyleSheet("QTextEdit { font: 10pt \"Segoe UI\"; padding: 10px; }");
    layout->addWidget(text);
    return area;
}

QWidget* make_buttons(QDialog& window, MessageSeam& messages) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(20);
    auto* visit = new QPushButton(
        with_blanks(QCoreApplication::translate("vellumark::AboutWindow", "Visit product"), 1));
    visit->setObjectName("visit_product");
    visit->setCursor(Qt::PointingHandCursor);
    visit->setStyleSheet(QString("QPushButton { color: white; background: %1; font: bold 10pt \"Segoe UI\";"
                                 " padding: 6px 20px; border: none; }")
                             .arg(COLOR_ACCENT));
    auto* close = new QPushButton(QCoreApplication::translate("vellumark::AboutWindow", "Close"));
    close->setObjectName("close_about");
    close->setStyleSheet("QPushButton { padding: 6px 20px; }");
    layout->addStretch();
    layout->addWidget(visit);
    layout->addWidget(close);
    layout->addStretch();
    // The lambda holds the dialog and the MessageSeam by reference. With the dialog as context the
    // connection ends when the dialog is deleted, and closing it after opening the product page
    // deletes it.
    QObject::connect(visit, &QPushButton::clicked, &window, [&window, &messages] {
        messages.open_address(PRODUCT_PAGE_URL);
        window.close();
    });
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::close);
    return row;
}

}  // namespace

// Converting to ARGB32 first lets every scan line be read as 32-bit QRgb values. For a 250 by 130
// image and n = 3 the result is 84 by 44. Row y reads source row 3y and column x reads 3x, so the
// last column read is 249.
QImage keep_every_nth_pixel(const QImage& image, int n) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage reduced((source.width() + n - 1) / n, (source.height() + n - 1) / n, QImage::Format_ARGB32);
    for (int y = 0; y < reduced.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y * n));
        auto* to = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < reduced.width(); ++x) {
            to[x] = from[x * n];
        }
    }
    return reduced;
}

QDialog* open_about_window(QWidget& main_window, MessageSeam& messages) {
    auto* window = new QDialog(&main_window);
    window->setObjectName("about_window");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("vellumark::AboutWindow", "About Vellumark"));
    window->setFixedSize(600, 520);
    window->setWindowModality(Qt::ApplicationModal);
    set_window_icon(*window);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(make_banner());
    // Only the text area stretches, taking the height left by the fixed banner and the button row.
    column->addWidget(make_text_area(), 1);
    column->addWidget(make_buttons(*window, messages));
    window->show();
    return window;
}

}  // namespace vellumark
