#pragma once

#include <string>

#include "model/post_record.hpp"

namespace vellumark {

// The text that identifies a record for de-duplication: "{slug}|{type}" when
// the trimmed slug is not empty, else "{title}|{type}|{first 10 characters of
// the date}" when the trimmed title is not empty, else
// "hash_{hash of the first 100 characters of the content}|{type}".
std::string record_key(const PostRecord& record);

}  // namespace vellumark
