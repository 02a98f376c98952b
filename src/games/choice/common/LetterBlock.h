// The letters that a child drags in the spelling games, and the alphabet that they come from.
#pragma once

#include <map>

#include "platform/draw/Text.h"
#include "platform/media/Audio.h"

namespace pemby::Choice {

/// The base of every `DragDropAlphabet`. Its object is the hit area and is always where the rules have put it; only
/// its looks take time to get there. A block that the teacher lets go in a pause lies where it was let go until the
/// game goes on (`HeldDrop`).
class LetterBlock : public Component {
public:
    Ref<GameObject> looks;
    Ref<Text> lowerFace;
    Ref<Text> upperFace;

    /// Writes a character on both faces, and shows the one of its case.
    void SetLetter(const std::string& character);
    /// In lower case, whichever face shows.
    const std::string& letter() const { return lowerFace->text; }
    const std::string& VisibleFace() const;
    void setUpLow(bool upper);

    /// Runs `move`, which may put the block anywhere, and lets the looks glide after it.
    void Glide(const std::function<void()>& move);

protected:
    void OnAttach() override;

    virtual void OnBeginDrag() = 0;
    virtual void OnDrag(Vec2 pointer) = 0;
    virtual void OnEndDrag() = 0;
    virtual void OnPointerClick() = 0;

    /// Takes it out of its row, or up from where a pause left it, and over everything else on its canvas, where the
    /// pointer passes through it.
    void Lift(float scale);
    /// Makes it the last child of `parent`, in the middle, and lets it be touched again.
    void SetDown(GameObject& parent, float scale);
    /// The nearest drop target that is less than a world unit away, or null.
    GameObject* NearestBlank() const;
};

/// The base of every `AlphabetController`.
class Alphabet : public Component {
public:
    /// Makes a block with blank faces.
    Template blockPrefab;

    LetterBlock& MakeBlock(GameObject& parent, const std::string& character) const;
    /// Silent for a character that has no sound.
    void Say(const std::string& character) const;
    /// Turns every block of `keys` to one case.
    void UpperChange(bool isUpper) const;

protected:
    void OnCreate() override;

    std::vector<Ref<LetterBlock>> keys;

private:
    std::map<std::string, ClipPtr> alphabetSounds;  ///< By capital letter.
};

inline bool IsCapital(std::string_view character) {
    return character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z';
}

}  // namespace pemby::Choice
