#define PCRE2_CODE_UNIT_WIDTH 8
#include "base/regex.hpp"

#include <pcre2.h>

#include <memory>
#include <stdexcept>

#include "base/text.hpp"

namespace vellumark {

static_assert(Regex::CASELESS == PCRE2_CASELESS && Regex::DOTALL == PCRE2_DOTALL);

namespace {

std::string error_text(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

// Large inputs (a 50 MB post) need more JIT stack than the 32 KB default, and
// more steps than the default limit of ten million: a shortest-match group
// takes about one step per character, so a 12 MB paragraph would fail. The
// limit stays, far off, as a bound on time.
constexpr std::uint32_t MATCH_STEP_LIMIT = 1u << 30;

struct MatchResources {
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    pcre2_jit_stack* stack = pcre2_jit_stack_create(64 * 1024, 64 * 1024 * 1024, nullptr);
    MatchResources() {
        pcre2_jit_stack_assign(context, nullptr, stack);
        pcre2_set_match_limit(context, MATCH_STEP_LIMIT);
    }
    ~MatchResources() {
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(context);
    }
};

pcre2_match_context* match_context() {
    thread_local MatchResources resources;
    return resources.context;
}

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

}  // namespace

Regex::Regex(std::string_view pattern, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          options | PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (code_ == nullptr) {
        throw std::logic_error("bad pattern " + std::string(pattern) + ": " + error_text(error));
    }
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
}

Regex::~Regex() { pcre2_code_free(code_); }

std::string_view Regex::Match::group(std::string_view subject, std::size_t index) const {
    const auto [begin, end] = spans.at(index);
    if (begin == std::string::npos) {
        return {};
    }
    return subject.substr(begin, end - begin);
}

namespace {

// `checked` tells that an earlier call already validated the subject's UTF-8:
// validating again at every match of a long text would make a scan quadratic.
// A subject not yet checked is checked here, by the text module's check, which
// is several times faster than PCRE2's own; an ill-formed one, or a start
// inside a character, is left to PCRE2, which reports the fault.
bool run_match(pcre2_code* code, pcre2_match_data* data, std::string_view subject, std::size_t start,
               Regex::Match& match, bool checked = false) {
    const bool starts_a_character =
        start >= subject.size() || (static_cast<unsigned char>(subject[start]) & 0xC0) != 0x80;
    checked = checked || (starts_a_character && text::is_valid_utf8(subject));
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                               checked ? PCRE2_NO_UTF_CHECK : 0, data, match_context());
    if (rc == PCRE2_ERROR_NOMATCH) {
        return false;
    }
    if (rc < 0) {
        throw std::runtime_error("text could not be matched: " + error_text(rc));
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    const std::uint32_t pairs = pcre2_get_ovector_count(data);
    match.spans.resize(pairs);
    for (std::uint32_t i = 0; i < pairs; ++i) {
        const bool set = i < static_cast<std::uint32_t>(rc) && ovector[2 * i] != PCRE2_UNSET;
        match.spans[i] = set ? std::pair{ovector[2 * i], ovector[2 * i + 1]}
                             : std::pair{std::string::npos, std::string::npos};
    }
    return true;
}

}  // namespace

bool Regex::search(std::string_view subject, std::size_t start, Match& match, Subject subject_kind) const {
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code_, nullptr));
    return run_match(code_, data.get(), subject, start, match, subject_kind == Subject::VALID_UTF8);
}

std::string Regex::replace_all(std::string_view subject, const Replacer& replacer,
                               Subject subject_kind) const {
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code_, nullptr));
    std::string out;
    out.reserve(subject.size());
    std::size_t copied = 0;
    std::size_t start = 0;
    Match match;
    bool checked = subject_kind == Subject::VALID_UTF8;
    while (start <= subject.size() && run_match(code_, data.get(), subject, start, match, checked)) {
        checked = true;
        const auto [begin, end] = match.spans[0];
        out.append(subject, copied, begin - copied);
        replacer(out, subject, match);
        copied = end;
        if (end == begin) {
            // An empty match: keep the next character and search on after it.
            if (end >= subject.size()) {
                break;
            }
            std::size_t next = end + 1;
            while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80) {
                ++next;
            }
            out.append(subject, end, next - end);
            copied = next;
            start = next;
        } else {
            start = end;
        }
    }
    out.append(subject, copied, std::string::npos);
    return out;
}

std::string Regex::remove_all(std::string_view subject) const {
    return replace_all(subject, [](std::string&, std::string_view, const Match&) {});
}

}  // namespace vellumark
