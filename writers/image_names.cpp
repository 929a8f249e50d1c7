/*
 * Derives a saved image's file name from an address. The path is split off, and its last segment
 * is used when it is a plain name; otherwise the name is built from the address's MD5 with an
 * extension taken from the path. with_image_extension makes every result end in a known image
 * extension.
 */
#include "writers/image_names.hpp"

#include <array>

#include "base/regex.hpp"
#include "base/text.hpp"
#include "base/unicode_classes.hpp"
#include "writers/md5.hpp"

namespace vellumark {

namespace {

// Lower case, because callers compare these against lowercased text.
constexpr std::array<std::string_view, 6> IMAGE_EXTENSIONS = {"jpeg", "jpg", "png", "gif", "webp", "svg"};

// The path as a URL parser splits it off: after the host, before the query or
// fragment, and before parameters (";...") of the last segment. Not decoded.
std::string_view address_path(std::string_view address) {
    const auto scheme_end = address.find("://");
    std::string_view rest = scheme_end == std::string_view::npos ? address : address.substr(scheme_end + 3);
    const auto host_end = rest.find_first_of("/?#");
    if (host_end == std::string_view::npos) {
        return {};
    }
    rest = rest.substr(host_end);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto last_slash = rest.rfind('/');
    // The search starts at the last '/', so a ';' in an earlier segment stays part of the path.
    const auto parameters = rest.find(';', last_slash == std::string_view::npos ? 0 : last_slash);
    return rest.substr(0, parameters);
}

bool is_plain_name(std::string_view candidate) {
    // \A and \z anchor the pattern, so the whole candidate must consist of these characters.
    static const Regex plain_name("\\A[" WORD_CHARS ".\\-]+\\z");
    Regex::Match match;
    return !candidate.empty() && plain_name.search(candidate, 0, match);
}

bool is_image_extension(std::string_view extension_lower) {
    for (const auto known : IMAGE_EXTENSIONS) {
        if (extension_lower == known) {
            return true;
        }
    }
    return false;
}

// The extension for a generated name: up to 4 characters after the path's
// last ".", kept when it is a known image type, "jpg" otherwise.
std::string generated_extension(std::string_view path) {
    // Trailing slashes are dropped, so "/img/x.png/" still yields "png".
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    const auto dot = path.rfind('.');
    std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    if (extension.empty()) {
        extension = "jpg";
    }
    // The original case is kept when the extension is known. Example: "/x.jpeg2" gives "jpeg",
    // which is kept; "/photo" has no dot and gives "/pho", which becomes "jpg".
    extension = text::prefix(extension, 4);
    return is_image_extension(text::to_lower(extension)) ? std::string(extension) : "jpg";
}

bool has_image_extension(std::string_view name) {
    const std::string lower = text::to_lower(name);
    for (const auto known : IMAGE_EXTENSIONS) {
        // The extension must follow a '.', so "logo.PNG" matches but "scanpng" does not.
        if (lower.size() > known.size() && lower.ends_with(known) &&
            lower[lower.size() - known.size() - 1] == '.') {
            return true;
        }
    }
    return false;
}

std::string with_image_extension(std::string name) {
    if (has_image_extension(name)) {
        return name;
    }
    // Any other extension is replaced: "photo.tiff" becomes "photo.jpg", and "v1.2" becomes
    // "v1.jpg".
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name + ".jpg";
    }
    return name.substr(0, dot + 1) + "jpg";
}

}  // namespace

std::string image_file_name(std::string_view address) {
    const std::string_view path = address_path(address);
    // Backslash counts as a separator too, so no returned name holds either kind.
    const auto last_separator = path.find_last_of("/\\");
    const std::string_view candidate =
        text::trim(last_separator == std::string_view::npos ? path : path.substr(last_separator + 1));
    if (is_plain_name(candidate)) {
        return with_image_extension(std::string(candidate));
    }
    // The generated extension is always a known one, so with_image_extension leaves this name as
    // built.
    return with_image_extension(md5_hex(address).substr(0, 12) + "." + generated_extension(path));
}

}  // namespace vellumark
