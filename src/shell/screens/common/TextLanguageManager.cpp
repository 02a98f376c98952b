/*
 * Loads the numbered texts into a flat list and searches it from the front at each request. The
 * language is looked at on every call, so a change affects later requests but not texts already
 * handed out.
 */
#include "shell/screens/common/TextLanguageManager.h"

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"

namespace pemby {

void TextLanguageManager::LoadText() {
    const XmlElement table = XmlElement::Parse(Files::ReadText(Folders::Installation() / "texts/Texts.xml"));
    const auto numbers = table.ElementsByTagName("index");
    const auto korean = table.ElementsByTagName("kr");
    const auto english = table.ElementsByTagName("en");
    // Numbers and texts are paired by their position in the whole table, so every entry needs all
    // three elements, in the same order as the other entries.
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ParseInt(numbers[i].element.text);
        if (!number || i >= korean.size() || i >= english.size()) {
            throw XmlError(fmt::format("entry {} of the text table lacks its number or a text", i + 1));
        }
        TextAll.push_back({*number, korean[i].element.text, english[i].element.text});
    }
}

std::string TextLanguageManager::GetLocalText(int n) const {
    const auto found = std::ranges::find(TextAll, n, &TextLocal::Index);
    if (found == TextAll.end()) return " 텍스트가 없습니다.";
    return language == Language::EN ? found->EN : found->KR;
}

}  // namespace pemby
