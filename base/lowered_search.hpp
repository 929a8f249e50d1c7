#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellumark {

// Answers whether text::to_lower(text) contains a fixed needle, lowering the
// text a window at a time instead of copying it whole. Linear in the size of
// the text whatever the needle (Knuth-Morris-Pratt, with the match state
// carried from one window into the next).
class LoweredSearch {
public:
    explicit LoweredSearch(std::string_view needle);

    bool found_in(std::string_view text) const;

private:
    std::string needle_;
    std::vector<std::size_t> fallback_;  // longest proper border of each needle prefix
};

}  // namespace vellumark
