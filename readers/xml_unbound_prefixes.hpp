#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vellumark {

// The prefixes that a document's element and attribute names use outside the
// scope of every declaration of them, and the namespace declarations that
// bind each on the root element to a namespace of its own,
// "urn:x-vellumark:unbound:{prefix}".
struct UnboundPrefixes {
    std::vector<std::string> prefixes;  // in the order of their first unbound use

    // The declarations in the document's own encoding, to be read right after
    // the root element's name: at byte `offset` of the file, which expat
    // counts as line `line`, column `column`. They take `width` columns.
    std::string declarations;
    std::uint64_t offset = 0;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::uint64_t width = 0;

    // The line and column in the file of a place that expat reports while
    // reading it with the declarations inserted.
    std::pair<std::uint64_t, std::uint64_t> place_in_file(std::uint64_t reported_line,
                                                          std::uint64_t reported_column) const;
};

// Reads the XML file at `path` without namespace processing, to its end or its
// first error, and gathers its unbound prefixes with the declarations that
// bind them. "xml" is always bound; "xmlns" cannot be bound and is never
// gathered. Empty when there is nothing to bind. Throws FileError when the file
// cannot be read.
UnboundPrefixes find_unbound_prefixes(const std::string& path);

}  // namespace vellumark
