/*
 * Supports round-trip tests by turning HTML into a comparable summary and Markdown back into HTML.
 * visible_html parses with libxml2's lenient HTML parser and walks the tree, gathering non-blank
 * text and counting list items, images, linking anchors, pre blocks and headings. render_markdown
 * runs cmark-gfm with tables and strikethrough enabled and raw HTML kept.
 */
#include "tests/writers/markdown_round_trip.hpp"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
#include <libxml/HTMLparser.h>

#include <cstdlib>
#include <memory>

namespace vellumark::testing {

namespace {

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view candidate : names) {
        if (name == candidate) {
            return true;
        }
    }
    return false;
}

// Text and CDATA add every character except the HTML white-space set, so differing line breaks or
// indentation never count as a difference. Comments and other node types are skipped.
void visit(const xmlNode* node, VisibleHtml& visible) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            for (const char* c = reinterpret_cast<const char*>(child->content); c != nullptr && *c != '\0';
                 ++c) {
                if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r' && *c != '\f') {
                    visible.text += *c;
                }
            }
            continue;
        }
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        const std::string_view name = reinterpret_cast<const char*>(child->name);
        // The whole subtree is skipped, so script and style text never counts.
        if (name == "script" || name == "style") {
            continue;
        }
        visible.list_items += name == "li";
        visible.images += name == "img";
        // An anchor without href, such as a name target, is not counted as a link.
        visible.links +=
            name == "a" && xmlHasProp(child, reinterpret_cast<const xmlChar*>("href")) != nullptr;
        visible.code_blocks += name == "pre";
        visible.headings += is_one_of(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
        visit(child, visible);
    }
}

}  // namespace

VisibleHtml visible_html(std::string_view html) {
    VisibleHtml visible;
    // RECOVER lets fragments and malformed markup still give a tree, and NONET keeps the parser
    // off the network.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    if (document) {
        // xmlDoc begins with the same fields as xmlNode, so visit can walk the document's children
        // directly. With no document, everything stays empty.
        visit(reinterpret_cast<const xmlNode*>(document.get()), visible);
    }
    return visible;
}

std::string render_markdown(std::string_view markdown) {
    cmark_gfm_core_extensions_ensure_registered();
    cmark_parser* parser = cmark_parser_new(CMARK_OPT_UNSAFE);
    for (const char* name : {"table", "strikethrough"}) {
        // The core extensions must be registered first, or cmark_find_syntax_extension finds
        // nothing.
        cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
    }
    cmark_parser_feed(parser, markdown.data(), markdown.size());
    cmark_node* document = cmark_parser_finish(parser);
    // CMARK_OPT_UNSAFE lets raw HTML blocks and inline HTML through instead of replacing them. The
    // returned buffer uses the default allocator, hence free.
    char* html = cmark_render_html(document, CMARK_OPT_UNSAFE, cmark_parser_get_syntax_extensions(parser));
    std::string rendered(html);
    std::free(html);
    cmark_node_free(document);
    cmark_parser_free(parser);
    return rendered;
}

std::string describe(const VisibleHtml& visible) {
    return "list items " + std::to_string(visible.list_items) + ", images " + std::to_string(visible.images) +
           ", links " + std::to_string(visible.links) + ", code blocks " +
           std::to_string(visible.code_blocks) + ", headings " + std::to_string(visible.headings) +
           ", text: " + visible.text;
}

}  // namespace vellumark::testing
