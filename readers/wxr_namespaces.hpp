#pragma once

#include <string_view>

namespace vellumark {

// The namespaces whose elements become fields of a record.
enum class WxrNamespace { OTHER, CONTENT, EXCERPT, WP, DC };

// The namespace a namespace name stands for. WordPress's own two are known by
// the names of export versions 1.0, 1.1 and 1.2; every name is known with
// "http://" and with "https://". Any other name is OTHER.
WxrNamespace wxr_namespace_of(std::string_view name);

}  // namespace vellumark
