/*
 * Sets up the row of stages once and then runs the rounds on it. setConfig completes and shuffles
 * the words, SetGameContainer builds the stages and gathers their camera stops, and
 * SetCountManager hands over to the counter. SetRound then moves the camera, tells the stages and
 * the character, and has the question asked. Rounds count from 1 while stages, questions and stops
 * count from 0, hence the Round() - 1 in the lookups.
 */
#include "games/quest/moving_jump/QuestManager.h"

#include <numeric>

#include "games/quest/moving_jump/Course.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::Moving_jump {
namespace {

/// Seconds that the camera takes to the round's stage, where the question is then asked aloud.
constexpr float kTravelTime = 1;

}  // namespace

void QuestManager::setConfig() {
    Log::Info("=== setConfig ===");
    Log::Info("질문은 {}개", maxQuest());
    Log::Info("답변은 {}개", Game().examplesWord.size());
    // Comes before the shuffles, so that added answers do not gather at the end, and before
    // mixIndexArr takes its size from the examples.
    AddMissingAnswers();
    Utils::DifferRandom(Game().questionsWord);
    Utils::DifferRandom(Game().examplesWord);
    SetGameContainer();
}

// A lane without a right tile could never be crossed.
void QuestManager::AddMissingAnswers() {
    for (const Word& question : Game().questionsWord) {
        const auto isRight = [&](const Word& tile) {
            return Game().Answers(tile, question) && !Game().IsSkipped(tile, question);
        };
        // An answer added for one question is in the list when the next is checked, so it can
        // serve both.
        if (std::ranges::none_of(Game().examplesWord, isRight)) Game().examplesWord.push_back(question);
    }
}

void QuestManager::SetGameContainer() {
    Log::Info("=== SetGameContainer ===");
    Game().GameReady();
    mixIndexArr.resize(Game().examplesWord.size());
    std::iota(mixIndexArr.begin(), mixIndexArr.end(), 0);
    Utils::DifferRandom(mixIndexArr);
    // Runs one past the questions, for the stage that the last crossing leads to: 5 questions make
    // stages 0 to 5.
    for (int index = 0; index <= maxQuest(); ++index) {
        GameObject& stage = setManangerContainer->Instantiate(setManangerObj);
        stage.localPosition = Course::StageAt(index);
        _setManager.emplace_back(stage.Get<SetManager>())->setConfig(index);
    }
    // Has to follow the loop, because building a stage is what adds its stop.
    _cameraPosList->Walk([this](GameObject& stop) {
        if (stop.name == kCameraStops) return;
        Log::Info("{} : {}", stop.name, stop.Position().x);
        _cameraMovePos.push_back(stop.Position());
    });
    SetCountManager();
}

void QuestManager::SetCountManager() {
    Log::Info("=== SetCountManager ===");
    Game().StartRounds(*_countManager, maxQuest());
    Game().GameIntro();
    Game().alphaHideColor();
}

void QuestManager::SetGame(int) {
    Log::Info("currentRound:{}({})", Round(), _countManager->maxCount());
    SetRound();
}

void QuestManager::SetRound() {
    Log::Info("=== SetRound ===");
    Log::Info("camera move X : {}", CameraStopX());
    // Otherwise a quick change of round would leave two moves pulling at the camera.
    Tweens::Kill(*_cameraObj);
    Tweens::MoveX(*_cameraObj, CameraStopX(), kTravelTime);
    for (const Ref<SetManager>& stage : _setManager) stage->OnRoundStart();
    Game()._playerControl->PlayerCheckPosition();
    Utils::Invoke(Bind([this] { AskAloud(); }), kTravelTime);
    Game().GameStart();
}

void QuestManager::AskAloud() const {
    // PhonicsOf may give null, and then nothing is asked aloud.
    const Word* asking = Game().Rules().asksByPhonics ? Game().PhonicsOf(Question()) : &Question();
    if (asking) AudioManager::Instance->PlayEffAudio(asking->audio, 1);
}

void QuestManager::QuestSound() const {
    if (Game().IsTeacherPaused()) {
        AudioManager::Instance->PlayEffAudio(Question().audio, 1);
    } else if (Game().Rules().asksByPhonics || Game().Rules().question == Form::Speaker) {
        AskAloud();
    }
}

void QuestManager::CheckAnswerWord(const Word& checkWord) const {
    _setManager.at(size_t(Round() - 1))->CheckAnswerWord(checkWord);
}

void QuestManager::MaterialNextRound() {
    _countManager->IsMax() ? Log::Info("Last Question") : _countManager->NextCount();
}

void QuestManager::MaterialPrevRound() {
    _countManager->IsMin() ? Log::Info("First Question") : _countManager->PrevCount();
}

}  // namespace pemby::Moving_jump
