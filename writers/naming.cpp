#include "writers/naming.hpp"

#include <xxhash.h>

#include <cstdint>
#include <random>

#include "engine/regex.hpp"
#include "engine/text.hpp"
#include "engine/unicode_classes.hpp"

namespace vellumark {

namespace {

std::uint64_t hash_key() {
    static const std::uint64_t key = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return key;
}

}  // namespace

std::string make_safe_name(std::string_view text) {
    static const Regex unwanted("[^" WORD_CHARS SPACE_CHARS "\\-]+");
    static const Regex separators("[" SPACE_CHARS "\\-]+");
    const std::string kept = unwanted.remove_all(text);
    return separators.replace_all(text::trim(kept),
                                  [](std::string& out, std::string_view, const Regex::Match&) {
                                      out += '-';
                                  });
}

std::string hash_text(std::string_view text) {
    const auto value = static_cast<std::int64_t>(XXH3_64bits_withSeed(text.data(), text.size(), hash_key()));
    return std::to_string(value);
}

std::string fallback_name(std::string_view escaped_title) {
    return "post-" + std::string(text::prefix(hash_text(escaped_title), 8));
}

std::string safe_name_or_fallback(std::string_view slug, std::string_view escaped_title) {
    std::string name = make_safe_name(slug);
    return name.empty() ? fallback_name(escaped_title) : name;
}

}  // namespace vellumark
