/*
 * Runs the puff game's rounds. `SetGame` makes sure that an answer to the round can fly, then asks
 * the question, and `Update` sends out objects at a steady gap while the state is PLAY. `Answers`
 * decides both whether a round can be dealt and whether an object is right, so the two agree.
 * `ShowText` says the answer, and `FinishRound` then leads to the next round or to END. The place
 * in the list and the pictures already answered carry over from round to round.
 */
#include "games/catch/exhaust_fumes/GameManager.h"

#include "games/catch/common/StreamItem.h"
#include "games/catch/exhaust_fumes/QuizObject.h"
#include "games/catch/exhaust_fumes/SmokeObject.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::ExhaustFumes {
namespace {

using namespace Catch;
using enum GameCategory;

// Seconds.
constexpr float kQuizPause = 2;
constexpr float kEndingDelay = 2;

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    wordInfo = LoadWords("word");
    _wordInfo = LoadWords("_word");
    if (VelmoGameCategory == Letter_To_Pic) extraInfo = LoadWords("extra");
    // The check for an empty list keeps the modulo below from dividing by zero.
    const bool repeats = VelmoGameCategory == Letter_To_Pic && !_wordInfo.empty();
    for (size_t i = 0; i < (Rules().lettersFly ? _wordInfo : wordInfo).size(); ++i) {
        // With five pictures and two letters the indices are 0, 1, 0, 1, 0, so letters come up
        // again until each picture has a round.
        roundIndex.push_back(int(repeats ? i % _wordInfo.size() : i));
    }
    count->SetMaxCount(int(wordInfo.size()));
    Utils::DifferRandom(wordInfo);
    Utils::DifferRandom(roundIndex);
}

void GameManager::Start() {
    if (isMaterial) {
        maxRound = int(wordInfo.size()) - 1;
    } else {
        SetMax();
    }
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    // END is not broadcast, so objects in flight keep moving, while `Update` makes no new ones.
    if (state != GameState::END) return SendMotion(Object(), state);
    if (!isMaterial) CelebrateAfter(kEndingDelay);
}

int GameManager::IndexAt(int place) const {
    // The -1 for a place beyond the list becomes the empty word in `WordAt`.
    return place < int(roundIndex.size()) ? roundIndex.at(size_t(place)) : -1;
}

void GameManager::SetGame(int receivedRound) {
    // A teacher may step while an answer is being said, which must not end the new round.
    Utils::Invoke(nullptr, 0);
    quizWindow->isSet = false;
    SetGameState(GameState::PLAY);
    round = receivedRound;
    // Must come before `DealAnswer`, which does not accept a picture that was already answered.
    if (VelmoGameCategory == Letter_To_Pic) ReopenPictures();
    if (!DealAnswer()) return PassRound();
    const Word& question = Rules().lettersFly ? RoundWord() : QuizWord();
    quizWindow->SetWord(question);
    Say(question);
    if (VelmoGameCategory == Letter_To_Pic) Log::Info("QuestObject Game push index : {}", question.name);
}

// A second list out of step with the first may lack the answer, or the question itself.
bool GameManager::DealAnswer() {
    dealt = {};
    const Words& list = Rules().lettersFly ? _wordInfo : wordInfo;
    if (std::ranges::any_of(list, [this](const Word& word) { return Answers(word); })) return true;
    dealt = MissingAnswer();
    // The substitute has to pass the same rule as a listed word. An empty or unfitting one is
    // dropped, and `SetGame` passes the round.
    if (!dealt.name.empty() && Answers(dealt)) return true;
    dealt = {};
    return false;
}

Word GameManager::MissingAnswer() const {
    const std::string& name = RoundWord().name;
    switch (VelmoGameCategory) {
        case Pic_To_Pic:
        case Sound_To_Pic: return QuizWord();
        case Letter_To_Pic: {
            const auto fits = std::ranges::find_if(extraInfo, [this](const Word& extra) { return Answers(extra); });
            return fits == extraInfo.end() ? Word() : *fits;
        }
        case Pic_To_Letter: {
            // Keeps the substitute in the style of its list: for "Cat" it is "-at" beside "-og",
            // but "c" where the list holds no endings.
            const std::string ending = EndingAsInList(_wordInfo, ToLower(name));
            return {.name = ending.empty() ? ToLower(FirstLetter(name)) : ending};
        }
        case Last_Blank_Letter: return {.name = LastLetter(name)};
        default: return {.name = LetterAt(name, Rules().letter)};
    }
}

// A teacher chooses the rounds, and steps on from one that asks nothing and takes no answer.
void GameManager::PassRound() {
    const Function end = Bind([this] { SetGameState(GameState::END); });
    RoundPass::instance->Pass(round, isMaterial, "no answer of it can be dealt",
                              {.clear = Bind([this] {
                                   // WAIT comes first, so that nothing new flies while the window
                                   // is empty.
                                   SetGameState(GameState::WAIT);
                                   quizWindow->SetWord({});
                               }),
                               .next = Bind([this, end] { count->IsMax() ? end() : NextQuiz(); }),
                               .end = end});
}

bool GameManager::IsAnswered(const Word& picture) const {
    return std::ranges::count(listShuffleWord, picture) > 0;
}

// A letter that is asked again, as by a teacher who goes back, may have no picture left.
void GameManager::ReopenPictures() {
    const auto fits = [this](const Word& picture) { return Fits(QuizWord().name, picture.name); };
    // Acts only when no fitting picture is left, and then forgets only the fitting ones. If "ball"
    // and "bear" are both used up, asking "b" frees these two, while an answered "cat" stays
    // answered.
    if (std::ranges::none_of(wordInfo, [&](const Word& picture) { return fits(picture) && !IsAnswered(picture); })) {
        std::erase_if(listShuffleWord, fits);
    }
}

void GameManager::Update() {
    if (gameState() != GameState::PLAY) return;
    checkTime += Time::Delta();
    // The tolerance lets a sum of frame times that falls just short of the delay count as full.
    // Time outside PLAY is not added, so a pause keeps the part of the gap already waited.
    if (checkTime < delayTime - Time::kRounding) return;
    checkTime = 0;
    MakeObject();
}

Word GameManager::NextWord() {
    const Words& list = Rules().lettersFly ? _wordInfo : wordInfo;
    // A dealt answer takes one extra place after the list: with five words, place 5 gives `dealt`.
    const int places = int(list.size()) + (dealt.name.empty() ? 0 : 1);
    // The index outlives the round. If the last round had six places and this one has five, an
    // index of 5 must start over.
    if (wordIndex >= places) wordIndex = 0;
    const int place = std::exchange(wordIndex, wordIndex + 1 < places ? wordIndex + 1 : 0);
    if (place == int(list.size())) return dealt;
    // Other kinds follow the shuffled `roundIndex`. For Letter_To_Pic its entries are wrapped to
    // the number of letters, so pictures are taken straight from their own list.
    if (VelmoGameCategory != Letter_To_Pic) return WordAt(list, IndexAt(place));
    // Answered pictures give way to the extras in turn. Without extras they fly again, but
    // `Answers` turns them down.
    if (!IsAnswered(WordAt(list, place)) || extraInfo.empty()) return WordAt(list, place);
    Log::Info("이미 정답처리된 단어입니다. Extra 단어로 대체합니다.");
    return WordAt(extraInfo, TakePlace(extraCount, extraInfo));
}

void GameManager::MakeObject() {
    const Word word = NextWord();
    // An empty word sends nothing, and that turn passes without an object.
    if (!word.name.empty()) Object().Instantiate(smokeObject).GetInChildren<SmokeObject>()->SetWord(word);
}

bool GameManager::CheckAnswer(const Word& checkWord) const {
    if (VelmoGameCategory == Letter_To_Pic) Log::Info("{}", !IsAnswered(checkWord));
    return Answers(checkWord);
}

bool GameManager::Answers(const Word& checkWord) const {
    const std::string& name = checkWord.name;
    switch (VelmoGameCategory) {
        case Pic_To_Pic:
        case Sound_To_Pic: return SameLetters(name, QuizWord().name);
        case Letter_To_Pic: return !IsAnswered(checkWord) && Fits(QuizWord().name, name);
        // The flying entry may be a letter or an ending: for "cat" both "c" and "-at" are right,
        // the ending by its last letter alone.
        case Pic_To_Letter: return Fits(ToLower(name), ToLower(RoundWord().name));
        // Taking the last letter on both sides lets "t" and "-at" alike answer "cat".
        case Last_Blank_Letter: return SameLetters(LastLetter(name), LastLetter(RoundWord().name));
        // Covers the kinds that test one letter by its position: for "cat", Middle_Blank_Letter
        // has position 1 and wants "a".
        default: return SameLetters(name, LetterAt(RoundWord().name, Rules().letter));
    }
}

void GameManager::ShowText() {
    // Where pictures fly, the window holds the one that was tapped.
    const Word& answer = Rules().lettersFly ? RoundWord() : quizWindow->word();
    if (VelmoGameCategory == Letter_To_Pic) {
        Log::Info("{} == {}", QuizWord().name, answer.name);
        // From here on this picture is no answer, and `NextWord` replaces it with an extra if
        // there is one.
        listShuffleWord.push_back(answer);
    }
    if (VelmoGameCategory == Middle_Blank_Letter) {
        for (const Word& entry : _wordInfo) Log::Info("ShowText : {} == {}", LetterAt(answer.name, 1), entry.name);
    }
    // `FinishRound` waits as the pending call, which `SetGame` clears if a teacher steps on first.
    Say(answer, Bind(&GameManager::FinishRound));
}

void GameManager::FinishRound() {
    ++round;
    // Teacher mode gives no candy and goes on without the pause.
    if (!isMaterial) return Correct();
    count->IsMax() ? SetGameState(GameState::END) : NextQuiz();
}

void GameManager::Correct() {
    TopBarManager::instance->GetCandy();
    count->IsMax() ? SetGameState(GameState::END) : Invoke(&GameManager::NextQuiz, kQuizPause);
}

void GameManager::False() {
    Object().Broadcast(&SmokeObject::Incorrect);
    player->SetTrigger("incorrect");
}

void MaterialBtn::PauseBtn() {
    GameManager& game = *GameManager::inst;
    // The round is past the last one by then, so the last is asked again.
    if (game.gameState() == GameState::END) return game.count->ReplayCount();
    // `SetGameState` also broadcasts the motion, so objects in flight stop and start with the
    // switch.
    game.SetGameState(game.gameState() == GameState::PLAY ? GameState::WAIT : GameState::PLAY);
}

}  // namespace pemby::ExhaustFumes
