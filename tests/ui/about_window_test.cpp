/*
 * Tests the About dialog opened from the main window's About menu: how its banner reacts to a
 * logo.png in the resource folder, its fixed size, modality and read-only text, its two buttons,
 * and keep_every_nth_pixel, whose row keeping the banner checks also expect. Each test points the
 * program's resource folder at a fresh temporary folder while it runs, so only the test decides
 * whether a logo exists.
 */
#include "ui/about_window.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "tests/test_support.hpp"
#include "tests/ui/window_harness.hpp"
#include "ui/resources.hpp"

namespace vellumark::testing {
namespace {

// A folder the program takes for its own while the object lives.
class ResourceFolder {
public:
    // With the resource folder set to the empty temporary folder, no logo.png is found unless a
    // test writes one; the destructor resets it with an empty QString.
    ResourceFolder() { set_resource_folder(QString::fromStdString(temp_.path())); }
    ~ResourceFolder() { set_resource_folder(QString()); }
    std::string file(const char* name) const { return temp_.file(name); }

private:
    TempDir temp_;
};

// Rows alternate red and blue: a kept row keeps its pure colour, where
// smoothing would blend the two.
void write_striped_logo(const std::string& path, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, y % 2 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
    }
    // An ASSERT inside a void helper only returns from the helper, so a failed save is reported
    // but the calling test carries on.
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

QDialog* open_about(Window& window) {
    window.trigger("About", "About Software");
    return window.find<QDialog>("about_window");
}

TEST(AboutWindow, BannerByLogo) {
    struct Case {
        int logo_height;  // 0: no logo.png, -1: a logo.png that is no image
        bool shows_logo;
        QSize shown_size;
    };
    // Logos up to 119 rows show at full size; taller ones keep every n-th pixel from the first,
    // with n = height / 60 rounded down. For example, 200 rows give n = 3, which keeps 30 of the
    // 90 columns and 67 of the 200 rows (0, 3, ..., 198).
    const Case cases[] = {
        {0, false, {}},         {-1, false, {}},       {60, true, {90, 60}},
        {119, true, {90, 119}}, {150, true, {45, 75}}, {200, true, {30, 67}},
    };
    for (const Case& c : cases) {
        ResourceFolder resources;
        if (c.logo_height == -1) {
            write_file_text(resources.file("logo.png"), "not an image");
        } else if (c.logo_height > 0) {
            write_striped_logo(resources.file("logo.png"), 90, c.logo_height);
        }
        Window window;
        QDialog* about = open_about(window);
        ASSERT_NE(about, nullptr);
        auto* logo = about->findChild<QLabel*>("banner_logo");
        auto* maker = about->findChild<QLabel*>("banner_maker");
        auto* product = about->findChild<QLabel*>("banner_product");
        // With a usable logo, only the logo label exists; otherwise the maker label takes its
        // place. The product label appears only when there is no logo.png at all, not when the
        // file is unreadable.
        EXPECT_EQ(logo != nullptr, c.shows_logo) << c.logo_height;
        EXPECT_EQ(maker != nullptr, !c.shows_logo) << c.logo_height;
        EXPECT_EQ(product != nullptr, c.logo_height == 0) << c.logo_height;
        if (maker != nullptr) {
            EXPECT_EQ(maker->text(), "Ostrevane");
            // The maker label's y is 12 when the product label is also shown and 20 when it stands
            // alone after an unreadable logo.
            EXPECT_EQ(maker->y(), c.logo_height == 0 ? 12 : 20);
        }
        if (product != nullptr) {
            EXPECT_EQ(product->text(), "Vellumark");
        }
        if (logo != nullptr) {
            const QImage shown = logo->pixmap().toImage();
            EXPECT_EQ(shown.size(), c.shown_size) << c.logo_height;
            // Shown row r came from source row r * n, so its colour follows that row's parity. For
            // 200 rows, n = 3, and last row 66 maps to source row 198, which is even and so red.
            const int n = std::max(1, c.logo_height / 60);
            const int last_row = shown.height() - 1;
            EXPECT_EQ(shown.pixelColor(0, last_row),
                      (last_row * n) % 2 == 0 ? QColor(Qt::red) : QColor(Qt::blue))
                << c.logo_height;
            EXPECT_EQ(logo->y(), 12);
        }
        EXPECT_EQ(about->findChild<QWidget*>("about_banner")->height(), 110);
        about->close();
        settle();
    }
}

TEST(AboutWindow, ShowsTheReadOnlyAboutTextAndCloses) {
    ResourceFolder resources;
    Window window;
    QDialog* about = open_about(window);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Vellumark");
    EXPECT_EQ(about->size(), QSize(600, 520));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
    auto* text = about->findChild<QTextEdit*>("about_text");
    EXPECT_TRUE(text->isReadOnly());
    const QStringList lines = text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[2],
              "A powerful tool to convert WordPress XML and SQL exports to clean HTML, Markdown, and JSON "
              "formats.");
    EXPECT_EQ(lines[15], "Product: https://ostrevane.example/vellumark");
    EXPECT_EQ(lines[16], "Website: https://ostrevane.example");
    EXPECT_EQ(lines[17], "Email: contact@ostrevane.example");
    // The last line can be reached: scrolled to the end, the box shows it.
    settle();
    QScrollBar& scroll = *text->verticalScrollBar();
    const bool fits = text->document()->size().height() <= text->viewport()->height();
    EXPECT_EQ(scroll.isVisible(), !fits);
    scroll.setValue(scroll.maximum());
    // cursorRect is in viewport coordinates, so a bottom no greater than the viewport height means
    // the last block is on screen.
    const QRect last_line = text->cursorRect(QTextCursor(text->document()->lastBlock()));
    EXPECT_LE(last_line.bottom(), text->viewport()->height());

    about->findChild<QPushButton*>("visit_product")->click();
    settle();
    EXPECT_EQ(window.find<QDialog>("about_window"), nullptr);
    ASSERT_EQ(window.messages().opened_addresses.size(), 1u);
    EXPECT_EQ(window.messages().opened_addresses[0], "https://ostrevane.example/vellumark");

    open_about(window)->findChild<QPushButton*>("close_about")->click();
    settle();
    EXPECT_EQ(window.find<QDialog>("about_window"), nullptr);
}

TEST(AboutWindow, KeepsEveryNthPixelStartingWithTheFirst) {
    QImage image(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
        }
    }
    // From a 5 by 4 image with n = 3, columns 0 and 3 and rows 0 and 3 are kept, giving 2 by 2;
    // pixel (1, 0) comes from source (3, 0), whose red is 3 * 10 = 30.
    const QImage reduced = keep_every_nth_pixel(image, 3);
    ASSERT_EQ(reduced.size(), QSize(2, 2));
    EXPECT_EQ(reduced.pixel(1, 0), qRgb(30, 0, 0));
    EXPECT_EQ(reduced.pixel(0, 1), qRgb(0, 30, 0));
    EXPECT_EQ(reduced.pixel(1, 1), qRgb(30, 30, 0));
}

}  // namespace
}  // namespace vellumark::testing
