/*
 * Encodes and decodes HTML character references. unescape walks from one '&' to the next, copying
 * the plain runs between them, and hands each reference to decode_numeric or decode_named. Both
 * append what they decode and return where scanning resumes, or 0 so that the '&' is copied as it
 * is. append_decoded is the only place where keep_markup acts.
 */
#include "writers/html_escape.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "base/text.hpp"

namespace vellumark {

namespace {

struct NamedReference {
    std::string_view name;
    std::string_view value;
};

// find_named searches this table with lower_bound, so its entries must stay sorted by name in byte
// order.
constexpr NamedReference NAMED_REFERENCES[] = {
#include "writers/html_entity_table.inc"
};

// Numbers 0x80-0x9F as Windows-1252 reads them, plus the two special cases.
char32_t replaced_code_point(std::uint64_t number, bool& replaced) {
    static constexpr char32_t WINDOWS_1252[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // These cases count as replaced even when they map to themselves, such as 0x0D or the table's
    // 0x81, so append_numeric appends them without the drop check.
    replaced = true;
    if (number == 0) {
        return 0xFFFD;
    }
    if (number == 0x0D) {
        return 0x0D;
    }
    if (number >= 0x80 && number <= 0x9F) {
        return WINDOWS_1252[number - 0x80];
    }
    replaced = false;
    return 0;
}

bool is_dropped_code_point(std::uint64_t cp) {
    // (cp & 0xFFFE) == 0xFFFE matches the last two code points of every plane, such as 0x1FFFE and
    // 0x10FFFF. Numbers 0x80 to 0x9F never get here, because replaced_code_point takes them first.
    return (cp >= 0x01 && cp <= 0x08) || cp == 0x0B || (cp >= 0x0E && cp <= 0x1F) ||
           (cp >= 0x7F && cp <= 0x9F) || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

void append_numeric(std::string& out, std::uint64_t number) {
    bool replaced = false;
    const char32_t special = replaced_code_point(number, replaced);
    if (replaced) {
        text::append_utf8(out, special);
    } else if ((number >= 0xD800 && number <= 0xDFFF) || number > 0x10FFFF) {
        text::append_utf8(out, 0xFFFD);
    } else if (!is_dropped_code_point(number)) {
        text::append_utf8(out, static_cast<char32_t>(number));
    }
}

int digit_value(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A reference that stands for one of these stays as written when markup is
// kept: decoded, it would turn text that shows markup into markup.
bool is_markup_character(std::string_view decoded) {
    return decoded.size() == 1 && (decoded[0] == '&' || decoded[0] == '<' || decoded[0] == '>' ||
                                   decoded[0] == '"' || decoded[0] == '\'');
}

// Appends what the reference `written` decodes to, or `written` itself when
// it stands for a markup character that is kept.
void append_decoded(std::string& out, std::string_view decoded, std::string_view written, bool keep_markup) {
    out.append(keep_markup && is_markup_character(decoded) ? written : decoded);
}

// Tries a numeric reference after "&#"; returns the end of what it consumed,
// or 0 when the text there is no numeric reference.
std::size_t decode_numeric(std::string_view text, std::size_t pos, std::string& out, bool keep_markup) {
    const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
    std::size_t digits = hex ? pos + 1 : pos;
    std::uint64_t number = 0;
    std::size_t end = digits;
    for (; end < text.size(); ++end) {
        const int value = digit_value(text[end], hex);
        if (value < 0) {
            break;
        }
        // Capping at 0x7FFFFFFF keeps a long run of digits from overflowing. Any capped value lies
        // above 0x10FFFF and still gives U+FFFD, and every digit is consumed.
        number = std::min<std::uint64_t>(number * (hex ? 16 : 10) + value, 0x7FFFFFFFull);
    }
    // No digit after "&#" or "&#x" means no reference: returning 0 makes unescape copy the '&' and
    // scan on from the next character, so "&#x;" stays text.
    if (end == digits) {
        return 0;
    }
    if (end < text.size() && text[end] == ';') {
        ++end;
    }
    std::string decoded;
    append_numeric(decoded, number);
    // pos - 2 is the '&', so the written form spans "&#", the digits and any ';'.
    append_decoded(out, decoded, text.substr(pos - 2, end - (pos - 2)), keep_markup);
    return end;
}

const NamedReference* find_named(std::string_view name) {
    const auto* found =
        std::lower_bound(std::begin(NAMED_REFERENCES), std::end(NAMED_REFERENCES), name,
                         [](const NamedReference& ref, std::string_view key) { return ref.name < key; });
    if (found != std::end(NAMED_REFERENCES) && found->name == name) {
        return found;
    }
    return nullptr;
}

bool ends_named_run(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == ' ' || c == '<' || c == '&' || c == '#' || c == ';';
}

// Decodes a named reference after "&"; returns the end of the consumed text
// (the candidate run), or 0 when there is no candidate run at all.
std::size_t decode_named(std::string_view text, std::size_t pos, std::string& out, bool keep_markup) {
    // The candidate: 1 to 32 code points outside the stop set, then an optional ';'.
    std::array<std::size_t, 34> boundaries{pos};
    // boundaries[i] is where the first i code points end; 32 code points plus a ';' fill indices 0
    // to 33, hence 34 entries.
    std::size_t count = 1;
    std::size_t end = pos;
    while (end < text.size() && count <= 32 && !ends_named_run(text[end])) {
        text::decode_next(text, end);
        boundaries[count++] = end;
    }
    if (end == pos) {
        return 0;
    }
    if (end < text.size() && text[end] == ';') {
        ++end;
        boundaries[count++] = end;
    }
    const std::string_view candidate = text.substr(pos, end - pos);
    // The candidate is looked up with its ';' included, so a name listed with ';' matches only
    // when it is written with one.
    if (const auto* ref = find_named(candidate)) {
        append_decoded(out, ref->value, text.substr(pos - 1, end - (pos - 1)), keep_markup);
        return end;
    }
    // The longest legacy name that the candidate starts with, two code points at least.
    for (std::size_t length = count - 2; length >= 2; --length) {
        // length starts at count - 2 because count - 1 is the whole candidate, already tried; with
        // count 2 the loop does not run. With a name amp in the table, "&ampx" gives its value
        // followed by "x", copied by the next lines.
        const std::string_view name = text.substr(pos, boundaries[length] - pos);
        if (const auto* ref = find_named(name)) {
            append_decoded(out, ref->value, text.substr(pos - 1, name.size() + 1), keep_markup);
            out.append(text.substr(boundaries[length], end - boundaries[length]));
            return end;
        }
    }
    // No name matches: the whole run is copied unchanged and scanning resumes after it.
    out += '&';
    out.append(candidate);
    return end;
}

std::string unescape(std::string_view text, bool keep_markup) {
    std::size_t amp = text.find('&');
    if (amp == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    while (amp != std::string_view::npos) {
        out.append(text.substr(copied, amp - copied));
        std::size_t end = 0;
        if (amp + 1 < text.size() && text[amp + 1] == '#') {
            end = decode_numeric(text, amp + 2, out, keep_markup);
        } else {
            end = decode_named(text, amp + 1, out, keep_markup);
        }
        if (end == 0) {
            out += '&';
            end = amp + 1;
        }
        copied = end;
        // Decoded output is never scanned again, so "&amp;lt;" gives "&lt;" and not "<".
        amp = text.find('&', end);
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string html_escape(std::string_view text) {
    std::string out;
    // One eighth of extra room covers a few escapes before the string must grow.
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#x27;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string html_unescape(std::string_view text) { return unescape(text, false); }

// With markup kept, "&amp;lt;" stays "&amp;lt;", while references to other characters still
// decode.
std::string html_unescape_keeping_markup(std::string_view text) { return unescape(text, true); }

}  // namespace vellumark
