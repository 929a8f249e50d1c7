#include "base/hash_text.hpp"

#include <xxhash.h>

#include <cstdint>
#include <random>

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

std::string hash_text(std::string_view text) {
    const auto value = static_cast<std::int64_t>(XXH3_64bits_withSeed(text.data(), text.size(), hash_key()));
    return std::to_string(value);
}

}  // namespace vellumark
