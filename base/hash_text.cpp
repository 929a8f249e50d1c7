#include "base/hash_text.hpp"

#include <xxhash.h>

#include <cstdint>

namespace vellumark {

namespace {

// Never change it: file names already written depend on it.
constexpr XXH64_hash_t HASH_KEY = 0;

}  // namespace

std::string hash_text(std::string_view text) {
    const auto value = static_cast<std::int64_t>(XXH3_64bits_withSeed(text.data(), text.size(), HASH_KEY));
    return std::to_string(value);
}

}  // namespace vellumark
