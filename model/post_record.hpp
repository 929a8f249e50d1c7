#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vellumark {

// A meta key or value: absent (no value) differs from empty text.
using MetaText = std::optional<std::string>;

struct MetaEntry {
    MetaText key;
    MetaText value;
};

// One post, page, attachment or other item read from an export. A reader sets
// every field; nothing changes a record afterwards.
struct PostRecord {
    std::string title;
    std::string content;
    std::string excerpt;
    std::string post_type;
    std::string post_date;
    std::string post_name;
    std::string post_status;
    std::string author;
    std::vector<std::string> categories;
    std::vector<std::string> tags;
    std::vector<MetaEntry> meta;  // in the order the reader met the keys; keys unique
};

}  // namespace vellumark
