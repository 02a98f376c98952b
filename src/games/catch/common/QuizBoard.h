// The window in which a catch game asks and answers: a picture and a word in a row, with a box for a missing letter.
#pragma once

#include <optional>

#include "games/catch/common/Spelling.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/Text.h"

namespace pemby::Catch {

/// From left to right. The texts may hold tags, whose sizes count from an em of 50.
struct Notice {
    SpritePtr picture;
    std::string text;
    std::optional<std::string> box;  ///< What the letter box holds; without this there is no box.
    std::string textBack;
    Color tint;  ///< Of the picture.

    static Notice Speaker(Color tint = Palette::kViolet);
    /// A name with one letter left out, and the same with that letter in its box.
    static Notice Blank(SpritePtr picture, const Cut& name);
    static Notice Filled(SpritePtr picture, const Cut& name);
};

/// It lays out what it is given, and shrinks a row that is too long.
class QuizBoard : public Component {
public:
    /// `room` is the part of its object, around the origin, that it may fill. It draws no card of its own.
    explicit QuizBoard(Vec2 room, Color ink = Palette::kInk) : room_(room), ink_(ink) {}

    Ref<SpriteRenderer> quizWindowSprite;
    Ref<Text> quizWindowText;
    Ref<Text> quizPhonicsBox;
    Ref<Text> quizWindowTextBack;

    /// Also switches its object on, which then springs up.
    void Show(const Notice& notice);
    void Hide() const { Object().SetActive(false); }

protected:
    void OnAttach() override;

private:
    void Arrange() const;

    Vec2 room_;
    Color ink_;
    Ref<GameObject> row_;
    Ref<GameObject> box_;
};

}  // namespace pemby::Catch
