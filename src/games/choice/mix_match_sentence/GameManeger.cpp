/*
 * Runs the sentence game's rounds: a picture is shown, its sentence is laid out in pieces, and the
 * round is won when enough pieces have been placed. SetGame clears the last round, SetQuiz builds
 * the new one behind a board, and CloseHideBoard uncovers it and says the sentence. OnPlaced
 * counts the placements, and after the last one the sentence is said again before Correct moves on
 * or ends the game. In teacher mode the round stops after that sentence.
 */
#include "games/choice/mix_match_sentence/GameManeger.h"

#include "games/choice/mix_match_sentence/Sentence.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace pemby::MixMatchSentence {
namespace {

// Seconds.
constexpr float kEmptyTime = 1;
constexpr float kCoverTime = 0.5f;
constexpr float kLookTime = 0.8f;
constexpr float kCandyPause = 1;
constexpr float kEndingDelay = 2.5f;

// Canvas units: a word meets a blank a little before their sides touch.
constexpr float kContactMargin = 24;
// A word 120 wide gets a collider of 144 by 100.
constexpr float kContactHeight = 100;

}  // namespace

void GameManeger::OnCreate() {
    inst = this;
    const std::string& file = Instance::instance->jsonFileName;
    if (file.empty()) return;
    wordInfo = Utils::LoadFromJSON(file, "word");
    // If a piece is listed twice, emplace keeps the first recording.
    for (const Word& piece : Utils::LoadFromJSON(file, "splited")) splitedInfo.emplace(piece.name, piece.audio);
    Utils::DifferRandom(wordInfo);
    count->SetMaxCount(int(wordInfo.size()));
}

void GameManeger::Start() {
    if (!isMaterial) TopBarManager::instance->SetCandyMax(int(wordInfo.size()));
}

void GameManeger::SetGameState(GameState state) {
    _gameState = state;
    if (state == GameState::END && !isMaterial)
        Utils::Invoke(Bind([] { EndingEffect::instance->ShowEffect(); }), kEndingDelay);
}

void GameManeger::SetGame(int index) {
    CancelInvoke();
    // A teacher may move on while the last sentence is still being praised.
    Utils::Invoke(nullptr, 0);
    round = size_t(index);
    checkCount = 0;
    // The list is emptied before its objects are destroyed, so it does not hold any dead ones in
    // the meantime.
    for (const Ref<GameObject>& object : std::exchange(listWordObject, {})) object->DestroyNow();
    // The layouts have to be on again to arrange the pieces that SetQuiz is about to make.
    for (const Ref<Layout>& layout : HLG) layout->SetEnabled(true);
    quizImege->SetActive(false);
    Invoke(&GameManeger::SetQuiz, kEmptyTime);
}

void GameManeger::SetQuiz() {
    SetGameState(GameState::PLAY);
    Object().Get<Sentence>()->MakeMixSentence(wordInfo.at(round).name);
    hideBoard->SetActive(true);
    picture->sprite = wordInfo.at(round).image;
    quizImege->SetActive(true);
    Invoke(&GameManeger::CloseHideBoard, kCoverTime);
}

void GameManeger::CloseHideBoard() {
    hideBoard->SetActive(false);
    // The pieces have been arranged behind the board by now. With the layouts off, a piece can
    // leave its place without being put back or shifting the others.
    for (const Ref<Layout>& layout : HLG) layout->SetEnabled(false);
    SaySentence();
    // The colliders are sized only here, once the layouts have had time to settle the widths they
    // are taken from.
    for (const Ref<GameObject>& object : listWordObject)
        object->Get<BoxCollider>()->size = {object->Size().x + kContactMargin, kContactHeight};
}

void GameManeger::SayPiece(const std::string& piece) const {
    const auto found = splitedInfo.find(piece);
    // A piece with no recording is passed over in silence.
    if (found != splitedInfo.end()) AudioManager::Instance->PlayEffAudio(found->second, 1);
}

void GameManeger::SaySentence(Function then) const {
    AudioManager::Instance->PlayEffAudio(wordInfo.at(round).audio, 1, std::move(then));
}

// Has to be called once for each piece placed, as the win depends on the count alone.
void GameManeger::OnPlaced() {
    ++checkCount;
    if (!CheckAnswer()) return;
    Log::Info("correct!!");
    onComplete.Raise();
    const Function cheer = Bind([this] { correctSound->PlayRandomSoundEffect(Bind(&GameManeger::showText)); });
    // After 0.8 seconds a teacher's round plays the cheer and then the sentence, while a child's
    // goes straight to the sentence.
    Utils::Invoke(isMaterial ? cheer : Bind(&GameManeger::showText), kLookTime);
}

void GameManeger::OnMissed() const {
    incorrectSound->PlayRandomSoundEffect();
    onMiss.Raise();
}

bool GameManeger::CheckAnswer() const {
    // Half of the listed objects have to be placed: with eight in the list, the fourth placement
    // wins. SetGame resets the count for the next round.
    return checkCount == listWordObject.size() / 2;
}

void GameManeger::showText() {
    // The empty function ends a teacher's round here, with no candy and no next count.
    SaySentence(isMaterial ? Function() : Bind(&GameManeger::Correct));
}

void GameManeger::Correct() {
    if (TopBarManager::instance->GetCandy()) {
        Utils::Invoke(count->Bind(&Count::NextCount), kCandyPause);
    } else {
        SetGameState(GameState::END);
    }
}

void MaterialBtn::ImageTouched() {
    GameManeger::inst->SaySentence();
}

void MaterialBtn::Quit() {
    Device::Current().Quit();
}

}  // namespace pemby::MixMatchSentence
