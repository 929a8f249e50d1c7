#pragma once

#include <functional>
#include <string_view>

namespace vellumark {

// Hands `visit` each stretch of `html` that lies between tags (a tag is "<",
// one or more characters other than ">", then ">"), in order, stopping as soon
// as `visit` returns false. The stretches joined are the text with every tag
// removed; a caller that needs only part of it stops early.
void for_each_text_between_tags(std::string_view html, const std::function<bool(std::string_view)>& visit);

}  // namespace vellumark
