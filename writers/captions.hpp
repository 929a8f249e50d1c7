#pragma once

#include <string>

namespace vellumark {

// Turns every `[caption ATTRS]INNER[/caption]` shortcode into
// `<figure class="wp-caption{ALIGN}">{MEDIA}<figcaption>{CAPTION}</figcaption></figure>`.
// {ALIGN} is a space and the align attribute's value, or nothing; {MEDIA} is
// the link (`<a` to `</a>`) or image (`<img` to `>`) that INNER begins with,
// or nothing; {CAPTION} is the caption attribute's value, or else the rest of
// INNER, trimmed. Attribute values go in as written. Both shortcode names
// match in any ASCII letter case, shortcodes do not nest, and one left open
// stays as it is. Text without a shortcode comes back unchanged.
std::string captions_to_figures(std::string html);

}  // namespace vellumark
