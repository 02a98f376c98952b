/*
 * Runs the rounds, from loading the word lists to the ending. `SetGame` stores the round and goes
 * through `ResetAll` to `SetNextRound`, which asks the question and lays out the items, or passes
 * a round that cannot be answered. PLAY begins a moment later and lets the pen and the OK button
 * respond. A right answer goes through `ShowText` to `Correct`, which moves the count on or
 * finishes the game.
 */
#include "games/catch/collect/GameManager.h"

#include <numeric>

#include "games/catch/collect/Fence.h"
#include "games/catch/collect/Player.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::Collect {
namespace {

using namespace Catch;

// Seconds.
constexpr float kPlayDelay = 0.2f;
constexpr float kNextRoundDelay = 2;
constexpr float kClearDelay = 0.5f;
constexpr float kEndingDelay = 2.5f;

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    wordInfo = LoadWords("word");
    if (Rules().secondList) subWordInfo = LoadWords(Rules().secondList);
    // Where the items are the words themselves, an entry without a picture would be an answer that no one sees.
    const bool itemsAreWords = Rules().items == Items::ByLetter || Rules().items == Items::Alphabet ||
                               (Rules().items == Items::Mix && Rules().source == Source::SecondList);
    if (itemsAreWords) std::erase_if(wordInfo, [](const Word& word) { return !word.image; });
    // COUNT keeps the loaded order. Counting items without a sprite of their own take the word at
    // `Target() - 1`, so the order decides which picture goes with which number.
    if (studyType != StudyType::COUNT) Utils::DifferRandom(wordInfo);
    if (studyType == StudyType::P_IMAGE) {
        count->SetMaxCount(int(subWordInfo.size()));
        Utils::DifferRandom(subWordInfo);
    } else {
        // A `maxRound` left at `kCandyPerWord` means one round for each word. The words without a
        // picture must be gone by now, or they would be counted as rounds.
        count->SetMaxCount(maxRound == kCandyPerWord ? int(wordInfo.size()) : maxRound);
    }
    _gameState = GameState::WAIT;
    if (studyType == StudyType::COUNT_N) {
        // Replaces whatever numbers were set: a second list of five entries gives 1 to 5, shuffled
        // below.
        quizNum.resize(subWordInfo.size());
        std::iota(quizNum.begin(), quizNum.end(), 1);
        Log::Info("COUNT_N 일 경우 quizNum :{}", quizNum.size());
    }
    Utils::DifferRandom(quizNum);
}

void GameManager::Start() {
    if (isMaterial) return;
    Rules().source == Source::SecondList ? SetCandies(kCandyPerWord, subWordInfo) : SetMax();
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    if (state == GameState::END && !isMaterial) CelebrateAfter(kEndingDelay);
}

void GameManager::SetGame(int receivedRound) {
    // A round that comes before the intro is over is dropped, its number too. `Player::EndIntro`
    // then starts the one that `round` holds.
    if (!endIntro) return;
    // A teacher may step while an answer is being said, which must not finish the new round.
    Utils::Invoke(nullptr, 0);
    round = receivedRound;
    ResetAll();
}

void GameManager::ResetAll() {
    Log::Info("=== ResetAll ===");
    quizWindow->Hide();
    // The list is emptied as its items are destroyed, because `MakeObject` adds nothing while it
    // still holds ten.
    for (const Ref<CollectObject>& item : std::exchange(listObject, {})) item->Object().DestroyNow();
    // The item in hand may be among those destroyed, so the drag is ended here and not left to its
    // release.
    fence->isDrag = false;
    fence->listCollectObject.clear();
    fence->listReadyObject.clear();
    OkBtn->SetActive(true);
    // After the end the stage stays empty.
    if (_gameState != GameState::END) SetNextRound();
}

void GameManager::SetNextRound() {
    Log::Info("=== SetNextRound ===");
    if (!CanBeAnswered()) return PassRound();
    // The question comes first and starts the delay after which PLAY begins.
    SetQuiz();
    MakeObject();
}

// Foresees what `DealWords` will manage to lay out, so a change to the one needs a look at the
// other.
bool GameManager::CanBeAnswered() const {
    const Word asked = Asked();
    if (Rules().rule == Rule::Count) {
        // The pen is counted, so a word that names no number of the items cannot be collected.
        const std::optional<int> wanted = ParseInt(asked.name);
        // Zero is allowed: the pen is then right when it is empty. Eleven is not, as there are
        // only ten items.
        return wanted && *wanted >= 0 && *wanted <= kItemCount;
    }
    if (asked.name.empty()) return false;
    const auto answers = [&](const Word& word) { return Matches(word, asked.name); };
    switch (Rules().items) {
        case Items::ByLetter: return std::ranges::any_of(wordInfo, answers);
        case Items::Mix:
            // A picture is enough, since `DealAsked` then puts the asked word itself among the
            // items.
            return asked.image ||
                   std::ranges::any_of(Rules().source == Source::Words ? subWordInfo : wordInfo, answers);
        // `MakeRandomList` falls back on the asked word when it finds no namesake, so only an
        // empty list leaves nothing to collect.
        case Items::RandomSeconds: return !subWordInfo.empty();
        default: return true;
    }
}

// `ResetAll` shows the OK button again, so a passed round can hide it without harm to the next.
void GameManager::PassRound() {
    RoundPass::instance->Pass(round, isMaterial, "nothing of the lists answers it",
                              {.clear = Bind([this] {
                                   quizWindow->Hide();
                                   OkBtn->SetActive(false);
                               }),
                               .next = Bind([this] { count->IsMax() ? Finish() : count->NextCount(); }),
                               .end = Bind(&GameManager::Finish)});
}

int GameManager::Target() const {
    // Without a list the numbers run from 1 to 10 and start over: round 12 asks for 12 % 10 + 1 =
    // 3.
    return round < int(quizNum.size()) ? quizNum[size_t(round)] : round % kItemCount + 1;
}

Word GameManager::Asked() const {
    if (Rules().source == Source::Numbers) return {.name = std::to_string(Target())};
    return WordAt(Rules().source == Source::Words ? wordInfo : subWordInfo, round);
}

void GameManager::SetQuiz() {
    Log::Info("=== SetQuiz ===");
    // Until PLAY the trigger's contacts and the OK button are ignored, which gives the new items
    // time to be laid out.
    Invoke(&GameManager::StatePlay, kPlayDelay);
    const Shows shows = Rules().shows;
    Notice notice = shows == Shows::Speaker || shows == Shows::SpeakerAndText ? Notice::Speaker() : Notice();
    if (shows == Shows::Picture) notice.picture = Asked().image;
    if (shows == Shows::Text || shows == Shows::SpeakerAndText) notice.text = Text::Escape(Asked().name);
    quizWindow->Show(notice);
    SayQuestion();
}

void GameManager::SayQuestion() const {
    // A number has no sound of its own, so the entry of that name in the second list is said
    // instead.
    Say(Rules().rule == Rule::Count || AskedByLetter() ? Namesake() : Asked());
}

bool GameManager::AskedByLetter() const {
    // A word that its list of sounds leaves out is asked with its own.
    return studyType == StudyType::SOUND_MATCHIMAGE && !Namesake().name.empty();
}

const Word& GameManager::Namesake() const {
    const Word* namesake = FindLastLetter(subWordInfo, Asked().name);
    // The fallback has an empty name, by which `AskedByLetter` knows that nothing was found.
    return namesake ? *namesake : WordAt(subWordInfo, -1);
}

bool GameManager::Matches(const Word& word, const std::string& asked) const {
    if (Rules().rule == Rule::Word) return SameLetters(word.name, asked);
    // An ending is compared with the word's last letter, anything else with its first: where "b"
    // is asked and is no ending, "bear" answers.
    return IsEnding(asked) ? SameLetters(LastLetter(word.name), LastLetter(asked))
                           : SameLetters(FirstLetter(word.name), asked);
}

// Serves both the judging of the pen and the drag hint, so the two agree on what is wrong.
CollectObject* GameManager::FirstAmiss() const {
    const std::string asked = Asked().name;
    if (Rules().rule == Rule::Count) {
        // With 7 asked and 4 penned, 3 are lacking and the last item outside is returned. With 9
        // penned the difference is -2 and the last one inside is returned.
        const int lacking = ParseInt(asked).value_or(0) - int(fence->listCollectObject.size());
        const Fence::ItemList& spare = lacking > 0 ? fence->listReadyObject : fence->listCollectObject;
        return lacking == 0 || spare.empty() ? nullptr : spare.back().Get();
    }
    for (const bool inside : {true, false}) {
        for (const Ref<CollectObject>& item : inside ? fence->listCollectObject : fence->listReadyObject) {
            if (studyType == StudyType::SENTENCE_IMAGE) {
                Log::Info("{}{}{}", item->word().name, inside ? " != " : "==", asked);
            }
            // Amiss is a penned item that does not answer or a loose one that does, so every
            // answer has to be brought in.
            if (Matches(item->word(), asked) != inside) return item.Get();
        }
    }
    return nullptr;
}

bool GameManager::CheckAnswer() const {
    if (Rules().rule == Rule::Count) return std::to_string(fence->listCollectObject.size()) == Asked().name;
    return !FirstAmiss();
}

void GameManager::ShowText() {
    Log::Info("=== ShowText ===");
    Say(Rules().rule == Rule::Count ? Namesake() : Asked(), Bind(&GameManager::Correct));
}

void GameManager::Correct() {
    Log::Info("=== Correct ===");
    player->animator->SetTrigger("correct");
    if (isMaterial) {
        // In the teacher's mode no candy is given and the next round waits for the sound.
        AudioManager::Instance->PlayEffAudio(candyStart, 1, count->Bind(&Count::NextCount));
    } else if (TopBarManager::instance->GetCandy() && !count->IsMax()) {
        Utils::Invoke(count->Bind(&Count::NextCount), kNextRoundDelay);
    } else {
        // Candies may be left when there are fewer rounds than sentences, or rounds have gone by.
        Finish();
    }
}

void GameManager::Finish() {
    // The state must be END before `ResetAll` runs, or that would lay out another round.
    SetGameState(GameState::END);
    Invoke(&GameManager::ResetAll, kClearDelay);
    player->animator->SetTrigger("ending");
}

}  // namespace pemby::Collect
