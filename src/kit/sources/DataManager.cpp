/*
 * Reads a game's lists from an XML document on the test server, either as words of one key or as
 * raw entries grouped by key. Both loaders go through FetchFiles, which downloads and parses the
 * document again on each call. DataManager::Load chooses by dataMode between this source and
 * CSV::Load.
 */
#include "kit/sources/DataManager.h"

#include "kit/CSV.h"
#include "kit/DeveloperSettings.h"
#include "platform/core/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Xml.h"

namespace pemby {
namespace {

/// The "File" elements of a game; none for a game that the document lacks.
std::vector<XmlElement> FetchFiles(std::string_view game) {
    const WebRequest request({.url = DeveloperSettings::current.server + "/QuorvXML.xml"});
    if (!request.Response().Ok()) throw std::runtime_error("QuorvXML.xml: " + request.Response().error);
    const XmlElement document = XmlElement::Parse(request.Response().body);
    const auto games = document.ElementsByTagName("GAME", game);
    if (games.empty()) return {};
    // Copied, because the document ends with this function. Only the first matching GAME is used.
    std::vector<XmlElement> files = games.front().element.children;
    std::erase_if(files, [](const XmlElement& element) { return element.name != "File"; });
    return files;
}

}  // namespace

Words XML::Load(std::string_view fileName) {
    const std::vector<std::string> parts = Split(fileName, '_');
    // "12_x_Verb" asks game "12" for the key "Verb", while "12" and "12_x" fall back to
    // "WordInfo".
    const std::string key = parts.size() > 2 ? parts[2] : "WordInfo";
    Words words;
    for (const XmlElement& file : FetchFiles(parts[0])) {
        if (file.Attribute("key") != key) continue;
        words.push_back(CSV::BuiltInWord(file.children.at(0).text, file.children.at(1).text, file.children.at(2).text));
    }
    return words;
}

std::map<std::string, std::vector<XML::Files>> XML::LoadA(std::string_view gameNumber) {
    std::map<std::string, std::vector<Files>> lists;
    std::optional<std::string> previous;
    for (const XmlElement& file : FetchFiles(gameNumber)) {
        const std::string key = file.Attribute("key");
        // The files of one key must stand together: A, A, B is accepted, but A, B, A throws at the
        // second run of A.
        if (key != previous && !lists.try_emplace(key).second) throw XmlError("the key " + key + " comes twice");
        previous = key;
        for (const XmlElement& part : file.children)
            lists[key].push_back({file.Attribute("name"), part.name, part.text});
    }
    return lists;
}

Words DataManager::Load(std::string_view fileName) const {
    return dataMode == DataMode::XML ? XML::Load(fileName) : CSV::Load(fileName);
}

}  // namespace pemby
