/*
 * Runs the matching game's rounds as a chain of delayed steps. SetGame resets the stage, the
 * windows are dealt, and SetQuiz then shows and says the word and opens the round for taps. A
 * right tap sends a copy of the window to the frame and opens the curtain, after which the second
 * word is said and Correct moves on to the next round or the ending. In teacher mode the round
 * stays open for more answers instead. The state guards the taps, and pending steps must be
 * cancelled before a round is started over.
 */
#include "games/choice/matching_season/GameManager.h"

#include <numeric>

#include "games/choice/common/ExampleQuiz.h"
#include "games/choice/matching_season/Objects.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/widgets/Controls.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scene.h"

namespace pemby::matchingSeason {
namespace {

// Seconds.
constexpr float kDealDelay = 0.5f;
constexpr float kQuestionDelay = 1.3f;
constexpr float kFlightTime = 0.5f;
constexpr float kAdmireTime = 2;
constexpr float kClosingTime = 0.4f;
constexpr float kCelebrationDelay = 2.5f;
constexpr float kCurtainTime = 1;
constexpr float kGatherDelay = 0.5f;

constexpr Vec2 kGatheredCurtain{1, 0.04f};
constexpr float kHaloScale = 2.3f;
// How far in front of its window the copy and its halo are drawn.
constexpr int kCopyLift = 4;
// The halo lies just behind the copy: for a window picture of order 10, the copy is drawn at 14
// and the halo at 13.
constexpr int kHaloLift = 3;

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    if (const std::string& launched = Instance::instance->jsonFileName; !launched.empty()) resourcesJSON = launched;
    wordInfo = Utils::LoadFromJSON(resourcesJSON, "word");
    _wordInfo = Utils::LoadFromJSON(resourcesJSON, "_word");

    // A negative or too large limit becomes the number of words: with 10 words, -1 and 25 both
    // give 10, and 5 stays 5. The indices then run from 0 to maxRound - 1, so a limit of 5 asks
    // only the first five words of the list.
    if (const int words = int(wordInfo.size()); maxRound < 0 || maxRound > words) maxRound = words;
    count->SetMaxCount(maxRound);
    roundIndex.resize(size_t(maxRound));
    std::iota(roundIndex.begin(), roundIndex.end(), 0);
    Utils::DifferRandom(roundIndex);
}

void GameManager::SetMax() const {
    if (!isMaterial) TopBarManager::instance->SetCandyMax(std::max(maxRound, 0));
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    if (state != GameState::END || isMaterial) return;
    Utils::Invoke(Bind([] { EndingEffect::instance->ShowEffect(); }), kCelebrationDelay);
}

// Falls back to the round's own word when the second list is shorter: index 7 with five second
// entries gives RoundWord().
const Word& GameManager::SecondWord() const {
    return WordIndex() < int(_wordInfo.size()) ? _wordInfo[size_t(WordIndex())] : RoundWord();
}

std::vector<std::string> GameManager::AnimalNames() const {
    if (studyType == StudyType::CANDO) return aniStrArr;
    return studyType == StudyType::CURTAINUP ? aniSoundArr : std::vector<std::string>();
}

void GameManager::Trigger(std::string_view trigger) const {
    if (playerAnimator) playerAnimator->SetTrigger(trigger);
}

/// A teacher may move on at any moment, and what the round still had coming must not reach the next.
void GameManager::AbandonRound() {
    // READY keeps the windows from answering until SetQuiz sets PLAY.
    _gameState = GameState::READY;
    CancelInvoke();
    // Steps are delayed both through this component's Invoke and through Utils::Invoke, so each
    // kind has to be called off separately.
    Utils::Invoke(nullptr, 0);
}

void GameManager::SetGame(int receivedRound) {
    AbandonRound();
    round = receivedRound;
    if (playerAnimator) playerAnimator->Play("idle");
    if (curtainAnimator) curtainAnimator->Play("idle");
    curtainSpriteClose();
    Invoke(&GameManager::ResetAll, kDealDelay);
}

void GameManager::ResetAll() {
    if (correctWindowImage) correctWindowImage->Destroy();
    quizObj->SetActive(false);
    // With no player animator the sprite is the character itself, and it stays hidden until
    // SetQuiz shows it again.
    if (!playerAnimator) playerSprite->Object().SetActive(false);
    for (const Ref<GameObject>& image : windowImages) image->Get<ImageObject>()->SetWord({});
    curtainSpriteClose();
    NextQuiz();
}

void GameManager::NextQuiz() {
    // The windows are filled at once by the call below, but taps on them do not count until this
    // delayed SetQuiz has run.
    Invoke(&GameManager::SetQuiz, kQuestionDelay);
    MakeObject();
}

void GameManager::MakeObject() {
    returnWordArray = Choice::DealExamples(wordInfo, WordIndex(), kWindows);
    for (size_t i = 0; i < kWindows; ++i) windowImages[i]->Get<ImageObject>()->SetWord(returnWordArray[i]);
}

void GameManager::SetQuiz() {
    _gameState = GameState::PLAY;
    quizObj->SetActive(true);
    if (!playerAnimator || studyType == StudyType::CURTAINUP) ShowCharacter();
    quizObj->Get<QuizObject>()->SetWord(RoundWord());
    Choice::Say(RoundWord());
}

void GameManager::ShowCharacter() const {
    playerSprite->Object().SetActive(true);
    const std::vector<std::string> animals = AnimalNames();
    if (animals.empty()) playerSprite->sprite = SecondWord().image;

    // A word with no image gives an empty name, in which no animal is found.
    const std::string pictureName = RoundWord().image ? RoundWord().image->name : "";
    for (size_t i = 0; i < animals.size(); ++i) {
        const size_t found = pictureName.find(animals[i]);
        const int position = found == std::string::npos ? -1 : int(found);
        Log::Info("{}", position);
        // A name counts only from the second character on: "cow" is taken in "a_cow", where it
        // stands at 2, but not in "cow_a", where it stands at 0. The first animal in list order
        // that fits wins.
        if (position < 1) continue;
        playerSprite->sprite = AnimalsListImages.at(i);
        return;
    }
}

void GameManager::CheckWord(const Word& checkWord, GameObject& go) {
    const bool right = checkWord.name == RoundWord().name;
    judged.Raise(go, right);
    Trigger(right ? "correct" : "incorrect");
    if (!right) return incorrectSound->PlayRandomSoundEffect();

    // Leaving PLAY stops a second tap from being judged while the copy is in flight.
    _gameState = GameState::WAIT;
    GameObject& copy = CopyWindow(go);
    const Tween flight = Tweens::Move(copy, window->Position(), kFlightTime);
    Tweens::Scale(copy, maxSize, kFlightTime);
    // The second word waits for the cheer to finish in teacher mode, and otherwise for the copy to
    // land after half a second.
    if (isMaterial) {
        correctSound->PlayRandomSoundEffect(Bind(&GameManager::ShowText));
    } else {
        flight.OnComplete(Bind(&GameManager::ShowText));
    }
    curtainAnimator ? curtainAnimator->SetTrigger("open") : curtainSpriteOpen();
}

GameObject& GameManager::CopyWindow(GameObject& go) {
    // In teacher mode a round can be answered again and again.
    if (correctWindowImage) correctWindowImage->Destroy();
    // The copy goes under the scene's root, so its position has to be set again from the window.
    // Clearing the rotation keeps it upright in the frame.
    GameObject& copy = go.CopyLooks(Object().GetScene().Root());
    correctWindowImage = copy;
    copy.SetPosition(go.Position());
    copy.rotation = 0;

    const SpriteRenderer& original = *go.Get<SpriteRenderer>();
    auto& image = copy.Add<ImageObject>();
    // Makes a tap on the copy repeat its word instead of being judged.
    image.isCorrect = true;
    image.wordSprite = copy.Get<SpriteRenderer>();
    image.wordSprite->sortingOrder = original.sortingOrder + kCopyLift;
    image.SetWord(diffCorrect ? SecondWord() : go.Get<ImageObject>()->word());
    MakeTappable(copy, original.fit, image.Bind(&ImageObject::OnClick));

    // Expects the halo to be the picture's only child; with any other number of children nothing
    // is grown.
    if (copy.ChildCount() == 1) {
        GameObject& halo = copy.Child(0);
        halo.Get<SpriteRenderer>()->sortingOrder = original.sortingOrder + kHaloLift;
        Tweens::Scale(halo, kHaloScale, kFlightTime);
    }
    return copy;
}

void GameManager::ShowText() {
    // In teacher mode the state returns to PLAY once the word has been said, so the same windows
    // can be tapped again.
    Choice::Say(SecondWord(),
                isMaterial ? Bind([this] { _gameState = GameState::PLAY; }) : Bind(&GameManager::Correct));
}

// Teacher mode gets here from NextQuizMaterial and deals afresh. Otherwise, if GetCandy returns
// true, the curtain closes after 2 seconds and the next count follows at 2.4; if not, the ending
// starts after 2 seconds.
void GameManager::Correct() {
    _gameState = GameState::WAIT;
    if (isMaterial) {
        ResetAll();
    } else if (TopBarManager::instance->GetCandy()) {
        Invoke(&GameManager::CurtainClose, kAdmireTime);
        Utils::Invoke(count->Bind(&Count::NextCount), kAdmireTime + kClosingTime);
    } else {
        Invoke(&GameManager::ChangeEnd, kAdmireTime);
    }
}

void GameManager::CurtainClose() {
    quizObj->SetActive(false);
    curtainAnimator ? curtainAnimator->SetTrigger("close") : curtainSpriteClose();
}

void GameManager::ChangeEnd() {
    SetGameState(GameState::END);
    Trigger("ending");
}

void GameManager::NextQuizMaterial() {
    if (roundIndex.empty()) return;
    // Must come before the Invoke below, which it would otherwise cancel.
    AbandonRound();
    CurtainClose();
    Invoke(&GameManager::Correct, kClosingTime);
}

void GameManager::curtainSpriteOpen() const {
    if (!curtainSprite) return;
    GameObject& curtain = curtainSprite->Object();
    // Ends any earlier motion, including a gathering that is still waiting out its delay, so that
    // opening and closing do not pull against each other.
    Tweens::Kill(curtain);
    Tweens::LocalMove(curtain, kCurtainUp, kCurtainTime);
    Tweens::Scale(curtain, kGatheredCurtain, kCurtainTime).SetDelay(kGatherDelay);
}

void GameManager::curtainSpriteClose() const {
    if (!curtainSprite) return;
    GameObject& curtain = curtainSprite->Object();
    Tweens::Kill(curtain);
    Tweens::LocalMove(curtain, kCurtainDown, kCurtainTime);
    Tweens::Scale(curtain, 1, kCurtainTime);
}

}  // namespace pemby::matchingSeason
