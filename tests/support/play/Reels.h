// Reading the reel game's toy, and turning its reels.
#pragma once

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby::Reels {

/// The picture or the word under the toy's face; empty while there is none. A picture of reel slices reads as the
/// word that its slices spell.
inline std::string Question(const Child& child) {
    const std::vector<Shown> shown = child.Words(Child::Area({-11.25f, -3.6f}, {9, 9}));
    if (shown.empty()) return "";
    const std::string& word = shown.front().word;
    if (!word.starts_with("reel ")) return word;
    std::string spelt;
    for (const std::string& piece : Split(word.substr(5), ' ')) spelt += piece;
    return spelt;
}

/// The slice that each reel shows on the line, from left to right.
inline std::vector<Shown> OnLine(const Child& child) {
    return child.Pictures(Child::Area({6.6f, -0.4f}, {18, 0.1f}));
}

/// Whether a slice is the one that `word` needs in that place. Of a written word only the slice's own piece is read.
inline bool Fits(const Shown& slice, size_t place, std::string word) {
    word = ToLower(word);
    if (!slice.word.starts_with("reel ")) return Alike(slice.word, word);
    const std::vector<std::string> pieces = Split(slice.word, ' ');
    const std::string& piece = pieces.at(place + 1);
    if (place == 0) return word.starts_with(piece);
    return place + 2 == pieces.size() ? word.ends_with(piece) : LetterAt(word, int(place)) == piece;
}

/// Drags a reel down by about that many pictures, lets go and waits for it to settle.
inline void Turn(Child& child, const Shown& slice, float pictures) {
    constexpr float kPictureHeight = 12.9f;
    child.Drag(slice.Centre(), slice.Centre() - Child::Area({}, {0, kPictureHeight}).Size() * pictures, 0.2f);
    child.Wait(0.35f);
}

/// Turns the first reel that is wrong by one picture. False when none is.
inline bool TurnAWrongOne(Child& child, const std::string& word) {
    const std::vector<Shown> slices = OnLine(child);
    for (size_t place = 0; place < slices.size(); ++place) {
        if (Fits(slices[place], place, word)) continue;
        Turn(child, slices[place], place == 1 ? -0.6f : 0.9f);
        return true;
    }
    return false;
}

/// Waits until a picture has stood still on every reel for a moment.
inline bool AwaitRest(Child& child) {
    const size_t reels = child.lesson.variant.ends_with('3') ? 3 : 2;
    const auto atRest = [&] {
        const bool before = OnLine(child).size() == reels;
        child.Wait(0.1f);
        return before && OnLine(child).size() == reels;
    };
    return child.WaitUntil(atRest);
}

}  // namespace pemby::Reels
