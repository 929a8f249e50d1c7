#include "readers/wxr_namespaces.hpp"

namespace vellumark {

namespace {

// Removes the scheme from the front of `name`; false when it is neither http
// nor https.
bool strip_scheme(std::string_view& name) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (name.starts_with(scheme)) {
            name.remove_prefix(scheme.size());
            return true;
        }
    }
    return false;
}

// What follows "wordpress.org/export/" in a WXR name of a known version.
WxrNamespace wordpress_namespace(std::string_view rest) {
    for (const std::string_view version : {"1.0/", "1.1/", "1.2/"}) {
        if (rest.starts_with(version)) {
            rest.remove_prefix(version.size());
            if (rest.empty()) {
                return WxrNamespace::WP;
            }
            return rest == "excerpt/" ? WxrNamespace::EXCERPT : WxrNamespace::OTHER;
        }
    }
    return WxrNamespace::OTHER;
}

}  // namespace

WxrNamespace wxr_namespace_of(std::string_view name) {
    if (!strip_scheme(name)) {
        return WxrNamespace::OTHER;
    }
    constexpr std::string_view WORDPRESS = "wordpress.org/export/";
    if (name.starts_with(WORDPRESS)) {
        return wordpress_namespace(name.substr(WORDPRESS.size()));
    }
    if (name == "purl.org/rss/1.0/modules/content/") {
        return WxrNamespace::CONTENT;
    }
    if (name == "purl.org/dc/elements/1.1/") {
        return WxrNamespace::DC;
    }
    return WxrNamespace::OTHER;
}

}  // namespace vellumark
