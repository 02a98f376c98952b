// XML documents, read whole.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pemby {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct XmlElement {
    std::string name;   ///< Without a prefix.
    std::string xmlns;  ///< The namespace that it is in, its own or inherited.
    std::vector<std::pair<std::string, std::string>> attributes;  ///< In order, without namespace declarations.
    std::string text;                                             ///< All the text inside it.
    std::vector<XmlElement> children;

    /// The document, as a nameless element around its root. Throws `XmlError` when it is malformed or absurdly deep.
    static XmlElement Parse(std::string_view document);

    /// Empty when it has none of that name.
    std::string Attribute(std::string_view attribute) const;

    struct Found {
        const XmlElement& element;
        const XmlElement& parent;
    };
    /// The elements of a name and namespace at any depth, in document order.
    std::vector<Found> ElementsByTagName(std::string_view tag, std::string_view inNamespace = {}) const;
};

}  // namespace pemby
