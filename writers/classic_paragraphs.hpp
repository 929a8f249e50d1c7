#pragma once

#include <string>

namespace vellumark {

// Classic-editor content keeps its paragraphs as blank lines, and WordPress
// adds the tags only when it shows a post. Content is classic when it holds a
// line break (LF or CR), no `<p>` or `<p` followed by white space (any letter
// case) and no `<!-- wp:` comment. Such content gets the tags here: line
// breaks become LF; `<pre` ... `</pre>` spans stay as they are; the text
// between them is cut at every run of two or more line breaks (spaces and
// tabs between them), each piece trimmed and empty ones dropped; a piece that
// begins with "<!--" or holds a block-level tag stays, every other one becomes
// `<p>` + piece + `</p>` with its line breaks as `<br />` and a line break.
// The parts are joined with two line breaks. Other content comes back unchanged.
std::string add_classic_paragraphs(std::string html);

}  // namespace vellumark
