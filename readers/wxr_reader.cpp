/*
 * Streams a WordPress export through expat and builds one PostRecord per item element, without
 * keeping a tree of the document. The expat callbacks pass each event to a WxrHandler, which keeps
 * one Frame per open element and one OpenItem per open item. A start tag decides the element's
 * role, and text gathers in the innermost frame until its first child starts. The end tag writes a
 * field, a category or tag, or a meta pair into the innermost item's record. read_records reads
 * the file again with declarations inserted on the root when the first read fails only on
 * undeclared prefixes.
 */
#include "readers/wxr_reader.hpp"

#include <expat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "readers/read_error.hpp"
#include "readers/wxr_namespaces.hpp"
#include "readers/xml_encodings.hpp"
#include "readers/xml_file_feed.hpp"
#include "readers/xml_unbound_prefixes.hpp"

namespace vellumark {

namespace {

// expat hands namespaced names over as "{namespace}\x01{local name}".
constexpr char NS_SEP = '\x01';

// An element name as expat gives it: the WXR namespace it is in, and its local name.
struct WxrName {
    WxrNamespace ns = WxrNamespace::OTHER;  // also for a name in no namespace
    std::string_view local;
};

// No separator means a name in no namespace: it gets OTHER and an empty local name, so only
// field_of's test of the full name can match it.
WxrName wxr_name(std::string_view name) {
    const std::size_t separator = name.find(NS_SEP);
    if (separator == std::string_view::npos) {
        return {};
    }
    return {wxr_namespace_of(name.substr(0, separator)), name.substr(separator + 1)};
}

// The scalar fields of a record, each taken from the first direct child of its name.
enum Field { TITLE, CONTENT, EXCERPT, POST_TYPE, POST_DATE, POST_NAME, STATUS, AUTHOR, FIELD_COUNT };

// The title test is on the whole expat name, so only a title in no namespace counts; a namespaced
// title arrives with its URI and separator in front.
std::optional<Field> field_of(std::string_view name, const WxrName& wxr) {
    if (name == "title") return TITLE;
    switch (wxr.ns) {
        case WxrNamespace::CONTENT:
            if (wxr.local == "encoded") return CONTENT;
            break;
        case WxrNamespace::EXCERPT:
            if (wxr.local == "encoded") return EXCERPT;
            break;
        case WxrNamespace::WP:
            if (wxr.local == "post_type") return POST_TYPE;
            if (wxr.local == "post_date") return POST_DATE;
            if (wxr.local == "post_name") return POST_NAME;
            if (wxr.local == "status") return STATUS;
            break;
        case WxrNamespace::DC:
            if (wxr.local == "creator") return AUTHOR;
            break;
        case WxrNamespace::OTHER:
            break;
    }
    return std::nullopt;
}

bool is_wp_name(const WxrName& wxr, std::string_view local) {
    return wxr.ns == WxrNamespace::WP && wxr.local == local;
}

std::string* field_slot(PostRecord& record, Field field) {
    switch (field) {
        case TITLE:
            return &record.title;
        case CONTENT:
            return &record.content;
        case EXCERPT:
            return &record.excerpt;
        case POST_TYPE:
            return &record.post_type;
        case POST_DATE:
            return &record.post_date;
        case POST_NAME:
            return &record.post_name;
        case STATUS:
            return &record.post_status;
        case AUTHOR:
            return &record.author;
        // Not reached for a Field from field_of, which end_field relies on when it writes through
        // the slot.
        default:
            return nullptr;
    }
}

// The meta map of one item: entries in first-seen order, a later value for a
// key already there replacing the earlier one in place.
class MetaBuilder {
public:
    // A present key maps in positions_ to its entry's index. Its first set stores meta.size(), the
    // index its entry is about to get; a later set finds that index and replaces only the value.
    // Every set with an absent key shares one entry, the first. These indexes hold only while meta
    // grows through this builder alone.
    void set(std::vector<MetaEntry>& meta, MetaText key, MetaText value) {
        std::size_t* slot = nullptr;
        if (key) {
            auto [it, added] = positions_.try_emplace(*key, meta.size());
            slot = added ? nullptr : &it->second;
        } else if (absent_key_position_) {
            slot = &*absent_key_position_;
        } else {
            absent_key_position_ = meta.size();
        }
        if (slot != nullptr) {
            meta[*slot].value = std::move(value);
        } else {
            meta.push_back({std::move(key), std::move(value)});
        }
    }

private:
    std::unordered_map<std::string, std::size_t> positions_;
    std::optional<std::size_t> absent_key_position_;
};

struct OpenItem {
    // record is an index into WxrHandler::records, not a pointer, because records grows when a
    // nested item starts and may move its elements.
    OpenItem(std::size_t record_index, std::size_t item_depth) : record(record_index), depth(item_depth) {}
    std::size_t record;
    std::size_t depth;
    bool seen[FIELD_COUNT] = {};
    MetaBuilder meta;
};

enum class Role { OTHER, ITEM, FIELD, CATEGORY, POSTMETA, META_KEY, META_VALUE };

struct Frame {
    Role role = Role::OTHER;
    Field field = FIELD_COUNT;
    bool collecting = false;  // true until the first child element starts
    std::string text;
    std::string domain;  // CATEGORY
    // POSTMETA: the first key and value children met.
    bool key_seen = false;
    bool value_seen = false;
    MetaText key;
    MetaText value;
};

// An element with no text gives an absent MetaText rather than an empty string.
MetaText text_or_absent(std::string& text) { return text.empty() ? MetaText{} : MetaText{std::move(text)}; }

// Builds the records while expat streams through the document: only the
// records are kept, never a tree of the whole file.
class WxrHandler {
public:
    std::vector<PostRecord> records;
    std::string encoding_failure;   // set when the encoding handler stops the parse
    std::optional<ReadError> stop;  // set when the reader stops the parse
    XML_Parser parser = nullptr;
    const UnboundPrefixes* binding = nullptr;  // declarations read on the root, if any

    void start(std::string_view name, const XML_Char** attributes) {
        if (!frames_.empty()) {
            // Text after a child element starts is no longer the parent's: <title>a<b/>c</title>
            // gives a.
            frames_.back().collecting = false;
        }
        Frame frame;
        const std::size_t depth = frames_.size() + 1;
        // parent is used only before the push below, which may move every frame.
        Frame* parent = frames_.empty() ? nullptr : &frames_.back();
        const bool child_of_item = !items_.empty() && items_.back().depth + 1 == depth;
        // An item in no namespace anywhere below the root starts a record, nested ones too. Its
        // status begins as publish and keeps that value unless a non-empty status field follows.
        if (name == "item" && depth > 1) {
            frame.role = Role::ITEM;
            records.emplace_back();
            records.back().post_status = "publish";
            items_.emplace_back(records.size() - 1, depth);
        } else if (child_of_item) {
            start_item_child(name, attributes, frame);
        } else if (parent != nullptr && parent->role == Role::POSTMETA) {
            start_meta_child(name, *parent, frame);
        }
        frames_.push_back(std::move(frame));
    }

    void text(const XML_Char* data, int length) {
        // expat may deliver one run of text in several pieces, so the pieces are appended.
        if (!frames_.empty() && frames_.back().collecting) {
            frames_.back().text.append(data, static_cast<std::size_t>(length));
        }
    }

    void end() {
        Frame& frame = frames_.back();
        switch (frame.role) {
            case Role::ITEM:
                items_.pop_back();
                break;
            case Role::FIELD:
                end_field(frame);
                break;
            case Role::CATEGORY:
                end_category(frame);
                break;
            case Role::POSTMETA:
                end_postmeta(frame);
                break;
            case Role::META_KEY:
                // A meta key or value frame is only made under a POSTMETA frame, so the frame just
                // below it is that postmeta.
                frames_[frames_.size() - 2].key = text_or_absent(frame.text);
                break;
            case Role::META_VALUE:
                frames_[frames_.size() - 2].value = text_or_absent(frame.text);
                break;
            case Role::OTHER:
                break;
        }
        frames_.pop_back();
    }

private:
    std::vector<Frame> frames_;
    std::vector<OpenItem> items_;

    void start_item_child(std::string_view name, const XML_Char** attributes, Frame& frame) {
        OpenItem& item = items_.back();
        const WxrName wxr = wxr_name(name);
        if (const auto field = field_of(name, wxr)) {
            // Only the first direct child of each field name is read, even when it turns out
            // empty; later ones stay OTHER and their text is dropped.
            if (!item.seen[*field]) {
                item.seen[*field] = true;
                frame.role = Role::FIELD;
                frame.field = *field;
                frame.collecting = true;
            }
        } else if (name == "category") {
            frame.role = Role::CATEGORY;
            frame.collecting = true;
            // expat passes attributes as a null-terminated list of name, value pairs.
            for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
                if (std::string_view(attribute[0]) == "domain") {
                    frame.domain = attribute[1];
                }
            }
        } else if (is_wp_name(wxr, "postmeta")) {
            frame.role = Role::POSTMETA;
        }
    }

    static void start_meta_child(std::string_view name, Frame& postmeta, Frame& frame) {
        const WxrName wxr = wxr_name(name);
        // Only the first meta_key and the first meta_value child of a postmeta are taken, and only
        // in the WordPress namespace.
        if (is_wp_name(wxr, "meta_key") && !postmeta.key_seen) {
            postmeta.key_seen = true;
            frame.role = Role::META_KEY;
            frame.collecting = true;
        } else if (is_wp_name(wxr, "meta_value") && !postmeta.value_seen) {
            postmeta.value_seen = true;
            frame.role = Role::META_VALUE;
            frame.collecting = true;
        }
    }

    void end_field(Frame& frame) {
        // An empty field leaves the record's default, so an empty status stays publish.
        if (!frame.text.empty()) {
            *field_slot(records[items_.back().record], frame.field) = std::move(frame.text);
        }
    }

    void end_category(Frame& frame) {
        PostRecord& record = records[items_.back().record];
        // A category whose domain is neither category nor post_tag is dropped; an empty one of
        // either domain is still kept.
        if (frame.domain == "category") {
            record.categories.push_back(std::move(frame.text));
        } else if (frame.domain == "post_tag") {
            record.tags.push_back(std::move(frame.text));
        }
    }

    void end_postmeta(Frame& frame) {
        // A postmeta with no key child or no value child adds nothing; one with both adds a pair
        // even when either text is empty.
        if (frame.key_seen && frame.value_seen) {
            OpenItem& item = items_.back();
            item.meta.set(records[item.record].meta, std::move(frame.key), std::move(frame.value));
        }
    }
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<WxrHandler*>(data)->start(name, attributes);
}
void XMLCALL on_end(void* data, const XML_Char*) { static_cast<WxrHandler*>(data)->end(); }
void XMLCALL on_text(void* data, const XML_Char* text, int length) {
    static_cast<WxrHandler*>(data)->text(text, length);
}

// In a second read the parser has also read the inserted declarations, so place_in_file moves
// columns on the root's line back to the file.
ReadError error_here(const WxrHandler& handler, std::string description) {
    const std::uint64_t line = XML_GetCurrentLineNumber(handler.parser);
    const std::uint64_t column = XML_GetCurrentColumnNumber(handler.parser);
    if (handler.binding == nullptr) {
        return ReadError(std::move(description), line, column);
    }
    const auto [file_line, file_column] = handler.binding->place_in_file(line, column);
    return ReadError(std::move(description), file_line, file_column);
}

// Everything expat hands to no other handler arrives here. A reference to an
// external entity is refused instead of silently dropped: nothing outside the
// export is ever read.
void XMLCALL on_other(void* data, const XML_Char* text, int length) {
    const std::string_view markup(text, static_cast<std::size_t>(length));
    // Markup of the form &...; here is an entity reference expat passed on unexpanded. Stopping
    // with XML_FALSE ends the parse for good, and parse_error then reports this message ahead of
    // expat's own.
    if (markup.size() > 1 && markup.front() == '&' && markup.back() == ';') {
        auto* handler = static_cast<WxrHandler*>(data);
        handler->stop = error_here(*handler, "undefined entity " + std::string(markup));
        XML_StopParser(handler->parser, XML_FALSE);
    }
}

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

ReadError parse_error(const WxrHandler& handler) {
    // A stop from on_other comes first, then an encoding failure, which has no position, and only
    // then expat's own error at the parser's current place.
    if (handler.stop) {
        return *handler.stop;
    }
    if (!handler.encoding_failure.empty()) {
        return ReadError(handler.encoding_failure, 0, 0);
    }
    return error_here(handler, XML_ErrorString(XML_GetErrorCode(handler.parser)));
}

// The records of one read of the file, or why it failed.
struct WxrPass {
    std::vector<PostRecord> records;
    std::optional<ReadError> failure;
    bool unbound_prefix = false;  // the failure is a prefix that nothing declares
};

// Reads the file with namespace processing, with `binding`'s declarations on
// the root element when it is given.
WxrPass read_pass(const std::string& path, const UnboundPrefixes* binding) {
    // The namespace parser hands names over as URI, NS_SEP, local name, the form wxr_name splits.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS(nullptr, NS_SEP));
    WxrHandler handler;
    XML_SetUserData(parser.get(), &handler);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    XML_SetCharacterDataHandler(parser.get(), on_text);
    XML_SetDefaultHandlerExpand(parser.get(), on_other);
    handler.parser = parser.get();
    handler.binding = binding;
    // handler outlives the parse, so the failure string given to the encoding handler stays valid
    // throughout.
    install_encoding_handler(parser.get(), handler.encoding_failure);

    const bool read = binding == nullptr
                          ? parse_xml_file(parser.get(), path)
                          : parse_xml_file(parser.get(), path, binding->declarations, binding->offset);
    if (!read) {
        // The unbound-prefix flag lets read_records decide whether a second read can help.
        return {{}, parse_error(handler), XML_GetErrorCode(parser.get()) == XML_ERROR_UNBOUND_PREFIX};
    }
    return {std::move(handler.records), std::nullopt, false};
}

struct WxrRead {
    std::vector<PostRecord> records;
    std::vector<std::string> unbound_prefixes;  // read as namespaces of their own
};

// One pass over a well-formed export. An export that fails only for want of
// prefix declarations is read again with its unbound prefixes bound.
WxrRead read_records(const std::string& path) {
    WxrPass pass = read_pass(path, nullptr);
    if (!pass.failure) {
        return {std::move(pass.records), {}};
    }
    if (!pass.unbound_prefix) {
        throw *pass.failure;
    }
    // The scan drops prefixes it cannot write in the document's encoding, and it finds none when
    // it cannot place the root; with none left, the first failure stands.
    UnboundPrefixes binding = find_unbound_prefixes(path);
    if (binding.prefixes.empty()) {
        throw *pass.failure;
    }
    // A second failure, including another unbound prefix, is thrown as it is.
    pass = read_pass(path, &binding);
    if (pass.failure) {
        throw *pass.failure;
    }
    return {std::move(pass.records), std::move(binding.prefixes)};
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

}  // namespace

std::vector<PostRecord> parse_wordpress_xml(const std::string& path, ConversionHost& host) {
    host.log("Parsing WordPress XML export...");
    WxrRead read;
    try {
        read = read_records(path);
    } catch (const std::exception& error) {
        // On a caught exception the caller gets an empty list, not the records read so far.
        host.log_error(std::string("Error parsing XML: ") + error.what());
        return {};
    }
    if (!read.unbound_prefixes.empty()) {
        host.log("Note: undeclared namespace prefix(es) read as unknown namespaces: " +
                 joined(read.unbound_prefixes));
    }
    host.log("Found " + std::to_string(read.records.size()) + " items in XML export");
    return std::move(read.records);
}

}  // namespace vellumark
