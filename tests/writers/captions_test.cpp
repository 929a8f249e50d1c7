/*
 * Tests captions_to_figures, which turns caption shortcodes into figure elements with a
 * figcaption. The case table covers where the media and caption text come from, how attributes are
 * matched, and which inputs are left unchanged. A second test feeds in half a million shortcodes
 * and checks that the output is whole and exactly the expected size.
 */
#include "writers/captions.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

// The opening tag made when no align attribute counts.
constexpr const char* FIGURE = "<figure class=\"wp-caption\">";

TEST(Captions, BecomeFigures) {
    // Leading media (an img, or an a that wraps one) is kept before the figcaption, and the rest
    // of the inner text, trimmed, becomes the caption. A caption attribute replaces that text, and
    // align's value is appended to the class as written, even when empty. Only a lower-case,
    // quoted attribute that starts the list or follows white space (U+00A0 included) counts, and
    // the first match wins. Shortcodes do not nest: the first closing tag ends the figure.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        // the media and the caption from the inner text
        {"[caption id=\"attachment_1\" align=\"alignleft\" width=\"300\"]<a href=\"x.jpg\"><img "
         "src=\"x.jpg\" "
         "/></a> A cat[/caption]",
         "<figure class=\"wp-caption alignleft\"><a href=\"x.jpg\"><img src=\"x.jpg\" /></a>"
         "<figcaption>A cat</figcaption></figure>"},
        {"[caption]\n <img src=\"a.png\"> Hi \n[/caption]",
         std::string(FIGURE) + "<img src=\"a.png\"><figcaption>Hi</figcaption></figure>"},
        {"[caption][/caption]", std::string(FIGURE) + "<figcaption></figcaption></figure>"},
        // the caption attribute wins; values go in as written
        {"[caption align='center' caption='From &amp; attr']<img src=\"a.png\">Ignored[/caption]",
         "<figure class=\"wp-caption center\"><img src=\"a.png\"><figcaption>From &amp; attr</figcaption>"
         "</figure>"},
        {"[caption align=\"\"]x[/caption]",
         "<figure class=\"wp-caption \"><figcaption>x</figcaption></figure>"},
        // an attribute counts in lower case, at the start or after white space, quoted
        {"[caption data-align=\"no\" xalign='no' ALIGN=\"no\" align=no align=\"yes\" "
         "align=\"late\"]x[/caption]",
         "<figure class=\"wp-caption yes\"><figcaption>x</figcaption></figure>"},
        {"[caption\u00a0align=\"nbsp\"]x[/caption]",
         "<figure class=\"wp-caption nbsp\"><figcaption>x</figcaption></figure>"},
        // no media: a link without its end, markup in upper case, text first
        {"[caption]<a href=\"x\"><img src=\"x\"> text [/caption]",
         std::string(FIGURE) + "<figcaption><a href=\"x\"><img src=\"x\"> text</figcaption></figure>"},
        {"[caption]<IMG src=\"a\"> t[/caption]",
         std::string(FIGURE) + "<figcaption><IMG src=\"a\"> t</figcaption></figure>"},
        {"[caption]t <img src=\"a\">[/caption]",
         std::string(FIGURE) + "<figcaption>t <img src=\"a\"></figcaption></figure>"},
        // names in any case, several shortcodes, no nesting
        {"[CAPTION]x[/Caption]", std::string(FIGURE) + "<figcaption>x</figcaption></figure>"},
        {"a[caption]1[/caption]b[caption\t]2[/caption]c",
         std::string("a") + FIGURE + "<figcaption>1</figcaption></figure>b" + FIGURE +
             "<figcaption>2</figcaption></figure>c"},
        {"[caption]x[caption]y[/caption]z[/caption]",
         std::string(FIGURE) + "<figcaption>x[caption]y</figcaption></figure>z[/caption]"},
        // what stays as it is
        {"[captioned]x[/caption]", "[captioned]x[/caption]"},
        {"[caption]<img src=\"a.png\"> never closed", "[caption]<img src=\"a.png\"> never closed"},
        {"[caption align=\"x\" <img src=\"a.png\">", "[caption align=\"x\" <img src=\"a.png\">"},
        {"a[caption]1[/caption]b[caption]open",
         std::string("a") + FIGURE + "<figcaption>1</figcaption></figure>b[caption]open"},
        {"no shortcode [cap]", "no shortcode [cap]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captions_to_figures(c.in), c.out) << c.in;
    }
}

// Each repeat yields one figure plus the untouched "[captioned]". The unclosed "[caption]open" at
// the end stays as its 13 characters, so any shortcode dropped or doubled changes the size.
TEST(Captions, AHalfMillionShortcodesTakeOnePass) {
    std::string html;
    for (int i = 0; i < 500000; ++i) {
        html += "[caption]c[/caption][captioned]";
    }
    html += "[caption]open";
    const std::string figures = captions_to_figures(html);
    const std::string one = std::string(FIGURE) + "<figcaption>c</figcaption></figure>[captioned]";
    EXPECT_EQ(figures.size(), 500000 * one.size() + 13);
    EXPECT_EQ(figures.substr(0, one.size()), one);
}

}  // namespace
}  // namespace vellumark
