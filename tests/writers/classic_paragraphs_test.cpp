/*
 * Tests add_classic_paragraphs, which wraps pieces separated by blank lines in p tags and turns
 * single line breaks inside them into br tags. The tables show what leaves input untouched, which
 * pieces with block tags stay unwrapped, and how pre sections keep their blank lines.
 */
#include "writers/classic_paragraphs.hpp"

#include <gtest/gtest.h>

namespace vellumark {
namespace {

TEST(ClassicParagraphs, ContentWithParagraphTagsOrBlocksOrOnOneLineStaysAsItIs) {
    const char* const cases[] = {
        "one line, no break",
        "<P >x</P>\n\ny",
        "<p>x\n\ny",
        "<p\nclass=\"a\">x</p>\n\ny",
        "<p\u00a0class=\"a\">x\n\ny",
        "<!-- wp:paragraph -->\n<p>x</p>\n<!-- /wp:paragraph -->",
        "<!-- wp:html -->\nx\n\ny",
        "",
    };
    for (const std::string in : cases) {
        EXPECT_EQ(add_classic_paragraphs(in), in) << in;
    }
}

// CR LF and a lone CR both become LF. A line of only spaces and tabs counts as blank, but U+00A0
// does not, so that line is joined with a br instead.
TEST(ClassicParagraphs, BlankLinesMakeParagraphs) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"One\ntwo\n\nThree", "<p>One<br />\ntwo</p>\n\n<p>Three</p>"},
        {"a\r\n\r\nb\rc\r\nd", "<p>a</p>\n\n<p>b<br />\nc<br />\nd</p>"},
        {"a \n \t\n\n  b", "<p>a</p>\n\n<p>b</p>"},
        {"a\n\u00a0\nb", "<p>a<br />\n\u00a0<br />\nb</p>"},  // only spaces and tabs join a run
        // "<p" without white space or ">" is no paragraph tag; neither is an upper-case block comment
        {"<p/>x\n\ny", "<p><p/>x</p>\n\n<p>y</p>"},
        {"<!-- WP:x -->\n\ny", "<!-- WP:x -->\n\n<p>y</p>"},
        {"<!--more-->\nText", "<!--more-->\nText"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(add_classic_paragraphs(c.in), c.out) << c.in;
    }
}

// A piece that holds a block tag's name anywhere, opening or closing and in any case, is left
// unwrapped and gets no br tags. A longer name that only starts the same way is wrapped.
TEST(ClassicParagraphs, PiecesWithBlockTagsStayAsTheyAre) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"<ul>\n<li>a</li>\n</ul>\n\nText", "<ul>\n<li>a</li>\n</ul>\n\n<p>Text</p>"},
        {"x </DIV>\n\n<h1>T</h1>\nz", "x </DIV>\n\n<h1>T</h1>\nz"},
        {"a <hr/>\n\n<table\tclass=t>\n\n<figure class=\"wp-caption\">f</figure>",
         "a <hr/>\n\n<table\tclass=t>\n\n<figure class=\"wp-caption\">f</figure>"},
        // names that only begin like a block tag's
        {"<span>a</span>\n\n<divx>b</divx>\n\n<h7>c\n\n<blockquotes>",
         "<p><span>a</span></p>\n\n<p><divx>b</divx></p>\n\n<p><h7>c</p>\n\n<p><blockquotes></p>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(add_classic_paragraphs(c.in), c.out) << c.in;
    }
}

// Each pre section becomes a piece of its own, set off by blank lines. Inside it, only CR LF turns
// into LF, and an unclosed pre runs to the end.
TEST(ClassicParagraphs, PreformattedTextIsLeftWhole) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"<pre>a\n\nb</pre>", "<pre>a\n\nb</pre>"},
        {"a <PRE class=\"x\">1\n\n2</Pre> b\nc",
         "<p>a</p>\n\n<PRE class=\"x\">1\n\n2</Pre>\n\n<p>b<br />\nc</p>"},
        {"<pre>1</pre><pre>2</pre>\n", "<pre>1</pre>\n\n<pre>2</pre>"},
        {"a\n\n<pre>x\n\ny", "<p>a</p>\n\n<pre>x\n\ny"},  // never closed: to the end
        {"x\r\n<pre>a\r\n\r\nb</pre>", "<p>x</p>\n\n<pre>a\n\nb</pre>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(add_classic_paragraphs(c.in), c.out) << c.in;
    }
}

TEST(ClassicParagraphs, AHalfMillionParagraphsTakeOnePass) {
    std::string html;
    for (int i = 0; i < 500000; ++i) {
        html += "one\ntwo\n \n<pre>x</pre>\n\n";
    }
    const std::string paragraphs = add_classic_paragraphs(html);
    const std::string one = "<p>one<br />\ntwo</p>\n\n<pre>x</pre>\n\n";
    // The " \n" line is blank, so each pre starts its own piece. The last repeat's trailing "\n\n"
    // is not written, hence minus 2.
    EXPECT_EQ(paragraphs.size(), 500000 * one.size() - 2);
    EXPECT_EQ(paragraphs.substr(0, one.size()), one);
}

}  // namespace
}  // namespace vellumark
