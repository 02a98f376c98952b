/*
 * Finds a game's bundles in the JSON or the XML list and turns their entries into pictures, sounds
 * and words through AssetSource::current, which must be set before an asset is asked for. The JSON
 * side runs through GetBundleElement and ForEachEntry, the XML side through XmlList and a search
 * by tag name. Nothing is cached: each call reads and parses its list again.
 */
#include "kit/sources/BundleLists.h"

#include "platform/core/Strings.h"
#include "platform/storage/Xml.h"

namespace pemby {
namespace {

// Doubles as the tag name in XML and, in lower case, as the type in JSON. Any T other than
// SpritePtr counts as a sound, here and in AssetOf.
template <class T>
constexpr std::string_view kKindName = std::is_same_v<T, SpritePtr> ? "Sprite" : "AudioClip";

template <class T>
T AssetOf(const std::string& bundle, const std::string& name) {
    // The branch has to be chosen at compile time, because the other one returns the other asset
    // type.
    if constexpr (std::is_same_v<T, SpritePtr>) {
        return AssetSource::current->Picture(bundle, name);
    } else {
        return AssetSource::current->Sound(bundle, name);
    }
}

// A picture or sound that cannot be had leaves a null in the word; the word itself is kept.
Word WordOf(const std::string& bundle, std::string name, const std::string& image, const std::string& audio) {
    return {std::move(name), AssetOf<SpritePtr>(bundle, image), AssetOf<ClipPtr>(bundle, audio)};
}

/// Visits the entries of one type in the `member` list of each of a game's bundles.
template <class Visit>
void ForEachEntry(std::string_view game, std::string_view member, std::string_view type, Visit visit) {
    // An unknown game becomes an empty Json, which the loop relies on to have no items.
    const Json bundles = Utils::GetBundleElement(game).value_or(Json());
    for (const Json& bundle : bundles.Items()) {
        for (const Json& entry : bundle[member].Items()) {
            if (entry["type"].AsText() == type) visit(bundle["name"].AsText(), entry);
        }
    }
}

XmlElement XmlList() {
    return XmlElement::Parse(Files::Read(DataPath::assetbundleXmlFile()));
}

// The attribute's own name is not checked, so the order of attributes in the list matters: the
// value that counts must come first. The result refers into `element` and must not outlive it.
const std::string& FirstAttribute(const XmlElement& element) {
    if (element.attributes.empty()) throw XmlError("an element " + element.name + " has no attribute");
    return element.attributes.front().second;
}

}  // namespace

Path DataPath::assetbundleJsonFile() {
    return Folders::Installation() / "Resources/DuzoviDuvavarBundleList.json";
}

Path DataPath::assetbundleXmlFile() {
    // Only the extension differs, so both lists must lie in the same folder under the same base
    // name.
    return assetbundleJsonFile().replace_extension(".xml");
}

std::optional<Json> Utils::GetBundleElement(std::string_view gameName) {
    const Json list = Json::Parse(Files::ReadText(DataPath::assetbundleJsonFile()));
    for (const Json& game : list["games"].Items()) {
        // Returned by value, because the parsed list ends with this call.
        if (game["name"].AsText() == gameName) return game["assetbundles"];
    }
    return std::nullopt;
}

std::vector<std::string> Utils::GetBundleList(std::string_view gameName) {
    const Json bundles = GetBundleElement(gameName).value_or(Json());
    std::vector<std::string> names;
    for (const Json& bundle : bundles.Items()) names.push_back(bundle["name"].AsText());
    return names;
}

template <class T>
std::vector<T> Utils::LoadFromBundle(std::string_view gameName) {
    std::vector<T> assets;
    // The lower-case name is a temporary that lives until ForEachEntry returns, long enough for
    // the string_view that refers to it.
    ForEachEntry(gameName, "objects", ToLower(kKindName<T>), [&](const std::string& bundle, const Json& object) {
        assets.push_back(AssetOf<T>(bundle, object["name"].AsText()));
    });
    return assets;
}

Words Utils::LoadFromBundle(std::string_view gameName, std::string_view type) {
    Words words;
    ForEachEntry(gameName, "words", type, [&](const std::string& bundle, const Json& word) {
        words.push_back(WordOf(bundle, word["name"].AsText(), word["image"].AsText(), word["audio"].AsText()));
    });
    return words;
}

template <class T>
std::vector<T> Utils::XmlLoadFromBundle(std::string_view gameXmlns) {
    const XmlElement list = XmlList();
    std::vector<T> assets;
    // Each hit pairs the asset's element with that of its bundle: the asset's name is the
    // element's text, the bundle's name is its first attribute.
    for (const auto& [asset, bundle] : list.ElementsByTagName(kKindName<T>, gameXmlns)) {
        assets.push_back(AssetOf<T>(FirstAttribute(bundle), asset.text));
    }
    return assets;
}

Words Utils::XmlLoadFromBundle(std::string_view gameXmlns, std::string_view type) {
    const XmlElement list = XmlList();
    Words words;
    for (const auto& [word, bundle] : list.ElementsByTagName("Word", gameXmlns)) {
        if (FirstAttribute(word) != type) continue;
        const std::vector<XmlElement>& parts = word.children;
        // The parts are taken by position, as name, picture and sound, whatever their tags are. A
        // word with fewer than three makes at() throw, which ends the whole load.
        words.push_back(WordOf(FirstAttribute(bundle), parts.at(0).text, parts.at(1).text, parts.at(2).text));
    }
    return words;
}

std::vector<std::string> XML::LoadAssetBundleList(std::string_view gameXmlns) {
    const XmlElement list = XmlList();
    std::vector<std::string> names;
    for (const auto& found : list.ElementsByTagName("AssetBundle", gameXmlns))
        names.push_back(FirstAttribute(found.element));
    return names;
}

// The template bodies are visible in this source file only, so callers elsewhere link against
// these four. Another asset type needs its own lines here, besides a branch in kKindName and
// AssetOf.
template std::vector<SpritePtr> Utils::LoadFromBundle(std::string_view);
template std::vector<ClipPtr> Utils::LoadFromBundle(std::string_view);
template std::vector<SpritePtr> Utils::XmlLoadFromBundle(std::string_view);
template std::vector<ClipPtr> Utils::XmlLoadFromBundle(std::string_view);

}  // namespace pemby
