#pragma once

#include <string>
#include <string_view>

namespace vellumark {

// The form of an image address ("http(s)://authority/path?query#fragment", as
// found in a post) that goes out in the request: every byte of the path and
// query that is at most 0x20 or at least 0x7F is percent-encoded (upper-case
// hex; "%" itself is left as it is), a host name holding non-ASCII characters
// becomes its IDNA form, and the fragment, which is never sent, is left off.
// User information and port go out as found. Throws std::runtime_error when
// the host name has no IDNA form.
std::string sendable_address(std::string_view address);

}  // namespace vellumark
