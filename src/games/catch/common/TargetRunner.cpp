#include "games/catch/common/TargetRunner.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::Catch {
namespace {

/// Seconds from a candy to the next round, or to the celebration.
constexpr float kCandyPause = 2;

}  // namespace

void TargetRunner::SetGame(int round) {
    // The teacher may step on while an answer is being spoken, which must not finish the new round.
    if (isMaterial) Utils::Invoke(nullptr, 0);
    Log::Info("NextQuiz :{}", round);
    NextQuiz(round);
}

void TargetRunner::LoadRounds() {
    if (!Instance::instance->jsonFileName.empty()) resourceJsonFile = Instance::instance->jsonFileName;
    wordInfo = Load("word");
    Log::Info("words: {}", wordInfo.size());
    Utils::DifferRandom(wordInfo);
    count->SetMaxCount(int(wordInfo.size()));
}

Words TargetRunner::Load(std::string_view type) const {
    return Utils::LoadFromJSON(resourceJsonFile, type);
}

void SpawningRunner::Start() {
    SetMax();
    SetGameState(GameState::PLAY);
}

void SpawningRunner::SetGameState(GameState state) {
    TargetRunner::SetGameState(state);
    if (state == GameState::END && !isMaterial) Invoke(&SpawningRunner::End, kCandyPause);
}

void SpawningRunner::End() {
    EndingEffect::instance->ShowEffect();
}

bool SpawningRunner::Reward() {
    // Rounds may have gone without a candy, which leaves candies over after the last.
    const bool goesOn = TopBarManager::instance->GetCandy() && !count->IsMax();
    SetGameState(goesOn ? GameState::WAIT : GameState::END);
    if (goesOn) Utils::Invoke(count->Bind(&Count::NextCount), kCandyPause);
    return goesOn;
}

}  // namespace pemby::Catch
