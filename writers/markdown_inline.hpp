#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// The inline Markdown of one paragraph, heading or table cell as it is built:
// text is collapsed as a browser collapses it and escaped so that a CommonMark
// reader shows the same characters; markup goes in as it is.
class InlineMarkdown {
public:
    // Where the Markdown goes: a heading has one line (a line break becomes a
    // space), a table cell writes a line break "<br>".
    enum class Context { Paragraph, Heading, TableCell };

    explicit InlineMarkdown(Context context = Context::Paragraph) : context_(context) {}

    // HTML text: each run of white space becomes one space, none at the start.
    void add_text(std::string_view text);
    // Markdown or inline HTML, written as it is.
    void add_markup(std::string_view markup);
    void add_hard_break();
    // A span of code, fenced by more backticks than any run inside it.
    void add_code(std::string_view code);
    // `inner` between `open` and `close` (a link's brackets and target),
    // with the white space at its ends moved outside. An empty inner adds
    // nothing unless `keep_empty`.
    void add_wrapped(InlineMarkdown&& inner, std::string_view open, std::string_view close,
                     bool keep_empty = false);
    // Emphasis: `inner` between two `delimiter` runs ("**", "*", "~~"), or
    // between the HTML tags of `html_tag` where a run would not be read as
    // emphasis (punctuation inside it, a letter outside).
    void add_emphasis(InlineMarkdown&& inner, std::string_view delimiter, std::string_view html_tag);

    bool empty() const { return text_.empty(); }
    Context context() const { return context_; }
    // The Markdown, without white space or line breaks at its end.
    std::string take();

private:
    std::string text_;
    Context context_;
    bool line_start_ = true;          // the next character begins a line
    bool leading_space_ = false;      // white space came before anything else
    bool pending_space_ = false;      // white space to write before the next character
    bool in_leading_digits_ = false;  // the line so far is digits, as an ordered list marker's are
    std::size_t delimiter_end_ = std::string::npos;  // where the last closing "**", "*" or "~~" ends
    std::size_t delimiter_start_ = 0;                // where its opening run begins
    std::size_t delimiter_size_ = 0;
    // The last emphasis ends in punctuation: a letter after it would keep its
    // closing run from closing, so that it then becomes HTML.
    std::string_view unsettled_tag_;

    void settle_emphasis(char next);
    void write_pending_space();
    void add_character(std::string_view text, std::size_t& pos);
};

// Text escaped for a link destination, with angle brackets when it needs them.
std::string markdown_link_destination(std::string_view url);

// A link or image title in double quotes.
std::string markdown_link_title(std::string_view title);

}  // namespace vellumark
