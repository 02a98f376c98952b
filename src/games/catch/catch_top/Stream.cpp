// The manager's stream: which word the next bubble carries.

#include "games/catch/catch_top/GameManager.h"
#include "games/catch/catch_top/Player.h"
#include "kit/Deal.h"
#include "platform/core/Log.h"

namespace pemby::CatchTop {
namespace {

/// Units.
constexpr float kBubbleGap = 4.2f;

}  // namespace

// Runs for as long as the manager does. PLAY is awaited before each word is chosen, so a bubble
// sent after an answer already fits the new round.
Routine GameManager::MakeObject() {
    for (;;) {
        co_await Until([this] { return gameState() == GameState::PLAY; });
        const Word word = Rules().question == Question::Blank ? NextLetter() : NextPicture();
        if (word.name.empty()) {
            // Without this pause, a list that yields no name could keep the loop turning within a
            // single frame.
            co_await NextFrame();
            continue;
        }
        const Ref<CatchObject> bubble = SendBubble(word);
        // The lane starts at x 12.8, so the next bubble may come once this one is left of 8.6. A
        // destroyed bubble ends the wait as well.
        co_await Until(
            [this, bubble] { return !bubble || bubble->Object().Position().x < Object().Position().x - kBubbleGap; });
    }
}

Word GameManager::NextPicture() {
    // Eating shortens the list, so the index may be beyond its end.
    if (listIndex >= listShuffleWord.size()) listIndex = 0;
    Catch::TopUp(listShuffleWord, extraWord, extrasUsed);
    return Catch::WordAt(listShuffleWord, int(listIndex++));
}

Word GameManager::NextLetter() {
    if (Rules().key != Key::LastLetter || extraWord.empty()) return wordInfo.empty() ? Word() : Random::Pick(wordInfo);
    // A copy, so that the round word added below does not stay among the extra words.
    Words extras = extraWord;
    // Extra words that lack the round's letter have the round word fly among them.
    if (std::ranges::none_of(extras, [this](const Word& extra) { return Answers(extra); })) {
        extras.push_back(RoundWord());
    }
    // Avoids the previous index: of 3 words after index 1, 0 or 2 is taken. A single word leaves
    // no other choice, and 0 repeats it.
    lastExtra = Deal::IndexWhere(int(extras.size()), [this](int i) { return i != lastExtra; }).value_or(0);
    return Catch::WordAt(extras, lastExtra);
}

CatchObject& GameManager::SendBubble(const Word& word) {
    CatchObject& bubble = *Object().Instantiate(Random::Pick(catchObject)).Get<CatchObject>();
    bubble.playerScript = player;
    bubble.mouse = mouse;
    // Must precede `SetWord`, which reads the letter at this position.
    bubble.MiddleNum = TestedLetter();
    bubble.SetLetterMode(Rules().question == Question::Blank);
    bubble.SetWord(word);
    bubble.MoveStart();
    return bubble;
}

void GameManager::findObjNameChack() {
    Log::Info("findObjNameChack");
    // Taking the name also clears it, so a second call matches no bubble: the stream sends none
    // without a name.
    const std::string eaten = std::exchange(ckName, "");
    for (CatchObject* bubble : Object().AllInChildren<CatchObject>()) {
        if (bubble->word().name != eaten || extraWord.empty()) continue;
        Log::Info("중복 cobj  {} is named {}", bubble->Object().Describe(), eaten);
        return bubble->SetWord(Random::Pick(extraWord));
    }
}

}  // namespace pemby::CatchTop
