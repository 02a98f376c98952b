/*
 * Lets pugixml parse the whole document, then copies its tree into XmlElement values that no
 * longer need the parser. Namespaces are resolved and text is gathered during that one recursive
 * copy, so the searches afterwards only compare strings.
 */
#include "platform/storage/Xml.h"

#include <pugixml.hpp>

namespace pemby {
namespace {

constexpr int kMaxDepth = 64;

// Walks outwards from the node, so the nearest declaration wins. Empty when there is none.
std::string NamespaceOf(pugi::xml_node node, const std::string& declaration) {
    for (; node; node = node.parent()) {
        if (const pugi::xml_attribute declared = node.attribute(declaration.c_str())) return declared.value();
    }
    return {};
}

XmlElement Convert(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw XmlError("XML is nested too deep");
    const std::string tag = node.name();
    // Without a colon this is npos, and npos + 1 wraps to 0, which keeps the whole tag. For "a:b"
    // the name is "b" and the declaration sought is "xmlns:a".
    const size_t colon = tag.find(':');
    XmlElement element{
        .name = tag.substr(colon + 1),
        .xmlns = NamespaceOf(node, colon == std::string::npos ? "xmlns" : "xmlns:" + tag.substr(0, colon)),
    };
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "xmlns" && !name.starts_with("xmlns:")) element.attributes.emplace_back(name, attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        const bool isElement = child.type() == pugi::node_element;
        // A child is converted before its text is added, so <a>x<b>y</b>z</a> gives "xyz" for a.
        element.text += isElement ? element.children.emplace_back(Convert(child, depth + 1)).text : child.value();
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw XmlError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    // The document node has depth 0 and the root 1, so 64 nested elements are the most that pass.
    return Convert(parsed, 0);
}

std::string XmlElement::Attribute(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? std::string() : found->second;
}

// Searches below this element and does not test the element itself. The results refer into this
// tree, which must outlive them unchanged.
std::vector<XmlElement::Found> XmlElement::ElementsByTagName(std::string_view tag, std::string_view inNamespace) const {
    std::vector<Found> all;
    for (const XmlElement& child : children) {
        if (child.name == tag && child.xmlns == inNamespace) all.push_back({child, *this});
        for (const Found& deeper : child.ElementsByTagName(tag, inNamespace)) all.push_back(deeper);
    }
    return all;
}

}  // namespace pemby
