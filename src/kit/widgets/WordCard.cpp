/*
 * A word card has a picture and a text as child objects, and each show method clears both before
 * it fills and activates one, so the two never show together through these methods. The speaker is
 * a picture like others and takes the same path. The `WordText` functions build markup for
 * `ShowText`: both go through one helper that splits a word into letters and changes the one
 * picked out.
 */
#include "kit/widgets/WordCard.h"

#include "platform/core/Strings.h"

namespace pemby {
namespace {

template <class Change>
std::string WithLetterChanged(std::string_view word, int index, Change change) {
    const std::vector<std::string> letters = Letters(word);
    // In a word of three letters, -1 becomes 2, the last one. -4 becomes -1, which no letter
    // matches, so the word comes back escaped but otherwise whole.
    if (index < 0) index += int(letters.size());
    std::string markup;
    for (int i = 0; const std::string& letter : letters) {
        // The letter is escaped before `change` gets it, so the tags that `Wrapped` puts around it
        // remain markup.
        markup += i++ == index ? change(Text::Escape(letter)) : Text::Escape(letter);
    }
    return markup;
}

}  // namespace

void WordCard::Clear() const {
    picture->sprite = nullptr;
    picture->Object().SetActive(false);
    text->text.clear();
    text->Object().SetActive(false);
}

void WordCard::ShowPicture(SpritePtr sprite, Color tint) const {
    Clear();
    picture->sprite = std::move(sprite);
    picture->color = tint;
    picture->Object().SetActive(true);
}

void WordCard::ShowText(std::string markup) const {
    Clear();
    text->text = std::move(markup);
    text->Object().SetActive(true);
}

void WordCard::ShowSpeaker(Color tint) const {
    ShowPicture(Sprites::Get("kit/ui/speaker"), tint);
}

WordCard& AddWordCard(GameObject& parent, const WordCardDef& def) {
    // A line of the children's font is much taller than its letters, so only the width limits a text.
    constexpr float kEmPerHeight = 0.72f;
    constexpr float kOutline = 0.08f;
    GameObject& object = parent.AddChild("Word Card", def.at);
    auto& card = object.Add<WordCard>();
    card.picture = AddSprite(object, "", {.order = def.order, .fit = def.size});
    card.picture->Object().name = "Picture";
    // Without a font size, the default box of height 2 gives 2 * 0.72 = 1.44.
    card.text = AddText(object, "",
                        {.frame = {{def.size.x, 0}},
                         .color = def.ink,
                         .order = def.order,
                         .style = {.fontSize = def.fontSize > 0 ? def.fontSize : def.size.y * kEmPerHeight,
                                   .outline = def.outlined ? kOutline : 0}});
    card.Clear();
    return card;
}

std::string WordText::Wrapped(std::string_view word, int index, std::string_view open, std::string_view close) {
    return WithLetterChanged(word, index,
                             [&](const std::string& letter) { return fmt::format("{}{}{}", open, letter, close); });
}

std::string WordText::Blank(std::string_view word, int index, std::string_view blank) {
    return WithLetterChanged(word, index, [&](const std::string&) { return std::string(blank); });
}

}  // namespace pemby
