// The manager's stream: which word the next fish carries.

#include "games/catch/catch_bottom/CatchObject.h"
#include "games/catch/catch_bottom/GameManager.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"

namespace pemby::CatchBottom {
namespace {

using Catch::TakePlace;
using Catch::WordAt;

/// Seconds.
constexpr float kItemGap = 1;

/// The answer is the second of every three items.
bool IsAnswersPlace(int place) {
    // Places count from 0, so the answers stand at 1, 4, 7 and so on.
    return place % 3 == 1;
}

}  // namespace

Routine GameManager::MakeObject() {
    if (Rules().shoal == Shoal::RoundWord) SetCatchList(count->count() - 1);
    if (Rules().shoal == Shoal::PickedWord) SetCatchList(nowNum);
    const auto playing = [this] { return gameState() == GameState::PLAY; };
    for (;;) {
        co_await Until(playing);
        co_await Seconds(kItemGap);
        // Play may have stopped during the gap. If the button is pressed 0.4 s into it, the fish
        // that was due waits here and goes out as soon as play resumes.
        co_await Until(playing);
        SendItem();
    }
}

void GameManager::SetCatchList(int nowAnswer) {
    Log::Info("=== SetCatchList ===");
    // Works on a copy, because the order of wordInfo is the order of the rounds.
    catchList = wordInfo;
    const auto answer = std::ranges::find(catchList, WordAt(wordInfo, nowAnswer));
    if (answer != catchList.end()) catchList.erase(answer);
    Utils::DifferRandom(catchList);
}

void GameManager::SendItem() {
    // Taken before NextCount, which in STUDY moves RoundWord on to the following word.
    const Word word = NextWord();
    if (word.name.empty()) return;
    CatchObject& item = *Object().Instantiate(Random::Pick(catchObject)).Get<CatchObject>();
    item.SetLetterMode(Rules().shoal == Shoal::Letters);
    item.SetWord(word);
    if (studyType == StudyType::STUDY) {
        count->NextCount();
        if (count->IsMax()) SetGameState(GameState::END);
    }
    lastName = word.name;
    item.MoveStart();
}

Word GameManager::NextWord() {
    switch (Rules().shoal) {
        case Shoal::StudyList: return RoundWord();
        case Shoal::RoundWord: return NextAmongDistractors();
        case Shoal::PickedWord: return NextAmongPicked();
        case Shoal::Letters:
            // A round may deal one letter more than the last.
            if (index >= int(letters.size())) index = 0;
            return WordAt(letters, TakePlace(index, letters));
    }
    return {};
}

// Avoids sending the same word twice running where the list allows it. With the single distractor
// "cat" and the round word "dog", the place is 0 each time: "cat" goes first, its repeat finds no
// other word and becomes "dog", and the two then alternate.
Word GameManager::NextAmongDistractors() {
    const int place = TakePlace(index, catchList);
    const Word& word = IsAnswersPlace(place) || catchList.empty() ? RoundWord() : WordAt(catchList, place);
    if (word.name != lastName) return word;
    Log::Info("연속단어 대체");
    Words others = catchList;
    std::erase_if(others, [this](const Word& other) { return other.name == lastName; });
    // A list that short never reaches the answer's place either.
    return others.empty() ? RoundWord() : Random::Pick(others);
}

Word GameManager::NextAmongPicked() {
    const Word& picked = WordAt(wordInfo, nowNum);
    // If the picked word has just gone by, its place is skipped and two distractors follow before
    // it returns.
    if (IsAnswersPlace(wordCount) && lastName == picked.name) ++wordCount;
    const bool answers = IsAnswersPlace(wordCount++) && nowNum >= 0;
    // The index also advances on an answer's turn, so it can run past the end. With four
    // distractors the turns give 0, answer, 2, 3, answer, which leaves it at 5, and the next
    // distractor starts again at 0.
    if (!answers && index >= int(catchList.size())) index = 0;
    const int place = index++;
    return answers ? picked : WordAt(catchList, place);
}

}  // namespace pemby::CatchBottom
