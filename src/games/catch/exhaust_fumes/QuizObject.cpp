/*
 * Shows the question and, where letters fly, reveals its answer in the same window. There the
 * calls of SetWord alternate: one stores its word and shows Question, the next ignores its
 * argument and shows Revealed for the stored word. In the other categories each call stores its
 * word and shows it through Question, which reads the manager's category, rules and state.
 */
#include "games/catch/exhaust_fumes/QuizObject.h"

#include "games/catch/exhaust_fumes/GameManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::ExhaustFumes {
namespace {

using enum GameCategory;

constexpr std::string_view kBlankBox = "<color=#000000><size=50>ㅁ</size></color>";

std::string Coloured(std::string_view name, int letter, std::string_view colour) {
    return WordText::Wrapped(name, letter, fmt::format("<color={}>", colour), "</color>");
}

}  // namespace

void QuizObject::SetWord(const Word& word) {
    // The exchange sets the flag and tests its old value in one step. With flying letters it goes
    // from false to true for the question, then back to false for the answer; without them it ends
    // up false after each call.
    if (std::exchange(isSet, !isSet && GameManager::inst->Rules().lettersFly)) {
        return board->Show({.picture = _word.image, .text = Revealed()});
    }
    _word = word;
    board->Show(Question());
}

Catch::Notice QuizObject::Question() const {
    const GameManager& game = *GameManager::inst;
    // SmokeObject::Touched sets WAIT before it calls SetWord, so a right tap fails this test and
    // the picture takes the speaker's place.
    if (game.VelmoGameCategory == Sound_To_Pic && speakerSp && game.gameState() == GameState::PLAY) {
        const bool onDark = game.VelmoGameCharStyle == GameCharStyle::Restaurant;
        return {.picture = speakerSp, .tint = onDark ? Palette::kWhite : Palette::kInk};
    }
    Catch::Notice notice{.picture = _word.image};
    if (game.Rules().blank) notice.text = WordText::Blank(_word.name, game.Rules().letter, kBlankBox);
    if (game.VelmoGameCategory == Letter_To_Pic) {
        // Such a name brings its own colour tag.
        notice.text = Contains(_word.name, "<") ? _word.name + "</color>" : Coloured(_word.name, 0, "#F26522");
    }
    return notice;
}

std::string QuizObject::Revealed() const {
    const GameManager& game = *GameManager::inst;
    const std::string& name = _word.name;
    switch (game.VelmoGameCategory) {
        case First_Blank_Letter: return "<size=50></size>" + Coloured(name, 0, "#000000");
        case Middle_Blank_Letter: return "<size=50>" + Coloured(name, 1, "#000000") + "</size>";
        case Pic_To_Letter: {
            // What the round dealt where the list lacks the answer is revealed as an entry of the list would be.
            Words entries = game._wordInfo;
            entries.push_back(game.Dealt());
            // The first entry that fits decides which letter turns red: the last for an ending,
            // otherwise the first.
            for (const Word& entry : entries) {
                if (!Fits(ToLower(entry.name), ToLower(name))) continue;
                return Coloured(name, Catch::IsEnding(entry.name) ? Catch::kLastLetter : 0, "#FF0000");
            }
            return "";
        }
        default: return Coloured(name, game.Rules().letter, "#FF0000");
    }
}

void QuizObject::OnClickWordSprite() {
    Catch::Say(_word);
}

}  // namespace pemby::ExhaustFumes
