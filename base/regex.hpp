#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace vellumark {

// A compiled PCRE2 pattern in UTF mode with Unicode properties (UCP), JIT
// compiled when the platform allows. Compile once, at namespace scope or as a
// function-local static, never per call on a hot path.
class Regex {
public:
    // Compile options, the values of PCRE2's own.
    static constexpr std::uint32_t CASELESS = 0x00000008u;
    static constexpr std::uint32_t DOTALL = 0x00000020u;

    // `options` are extra compile options (CASELESS, DOTALL).
    explicit Regex(std::string_view pattern, std::uint32_t options = 0);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // Byte offsets of the whole match (index 0) and of each capture group;
    // an unset group has begin == end == npos.
    struct Match {
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        std::string_view group(std::string_view subject, std::size_t index) const;
    };

    // Whether the subject's UTF-8 must be checked first (an ill-formed subject
    // makes a match fail with an error), or the caller already knows it is
    // valid (several passes over one long text check it once).
    enum class Subject { UNCHECKED, VALID_UTF8 };

    // Finds the first match at or after byte offset `start`.
    bool search(std::string_view subject, std::size_t start, Match& match,
                Subject subject_kind = Subject::UNCHECKED) const;

    using Replacer = std::function<void(std::string& out, std::string_view subject, const Match&)>;

    // Replaces every non-overlapping match, left to right; `replacer` appends
    // the replacement text to `out`.
    std::string replace_all(std::string_view subject, const Replacer& replacer,
                            Subject subject_kind = Subject::UNCHECKED) const;

    // Deletes every non-overlapping match.
    std::string remove_all(std::string_view subject) const;

private:
    pcre2_real_code_8* code_ = nullptr;
};

}  // namespace vellumark
