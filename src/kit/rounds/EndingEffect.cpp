/*
 * Runs the end of a game: a random character dances behind a panel that blocks input, then a
 * callback decides what follows. Start must have filled animations before ShowEffect picks from
 * it. ShowEffect books DeactiveObject through Utils::Invoke, and that hides the dancer, lowers the
 * panel and runs the callback, or DefaltCallback when there is none.
 */
#include "kit/rounds/EndingEffect.h"

#include "kit/Instance.h"
#include "kit/ReturnToLesson.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace pemby {
namespace {

constexpr int kDances = 5;
/// Seconds that the character stays after its dance.
constexpr float kLinger = 2.5f;

}  // namespace

void EndingEffect::Start() {
    instance = this;
    // AddCelebration hands the dancers over switched off, so the search has to take in inactive
    // objects.
    for (Animator* character : Object().AllInChildren<Animator>(true)) {
        animations.emplace_back(character);
        character->Object().SetActive(false);
    }
}

void EndingEffect::ShowEffect() {
    ShowEffect({}, Bind(&EndingEffect::DefaltCallback));
}

void EndingEffect::ShowEffect(Vec2 position, Function p_callback) {
    // Kept in a member because StopEffect and Hide must switch off this same character later.
    randomCharacter = size_t(Random::Range(0, int(animations.size())));
    Animator& character = *animations.at(randomCharacter);
    const std::string randomAnimation = fmt::format("success_{0}", Random::Range(1, kDances + 1));
    Instance::instance->bannedPannel->SetActive(true);
    character.Object().localPosition = position;
    character.Object().SetActive(true);
    character.Play(randomAnimation);
    callback = std::move(p_callback);
    // A dance of 3 seconds brings the end after 5.5.
    Utils::Invoke(Bind(&EndingEffect::DeactiveObject), character.Length() + kLinger);
}

void EndingEffect::StopEffect() {
    animations.at(randomCharacter)->Object().SetActive(false);
    callback = nullptr;
}

void EndingEffect::Hide() {
    animations.at(randomCharacter)->Object().SetActive(false);
    Instance::instance->bannedPannel->SetActive(false);
}

void EndingEffect::DeactiveObject() {
    Hide();
    callback ? callback() : DefaltCallback();
}

void EndingEffect::DefaltCallback() {
    const GameHistoryManager& run = *GameHistoryManager::instance;
    // Tested before plain test mode, which would otherwise catch this case and change the scene.
    if (run.isTestMode && run.isEdu) {
        Log::Info("태스트 모드 입니다.");
    } else if (run.isTestMode) {
        if (!Instance::instance->prevSceneName.empty()) Scenes::Load(Instance::instance->prevSceneName);
    } else if (run.isLesson) {
        ReturnToLesson();
    } else {
        Log::Info("게임에서 나감");
        Device::Current().Quit();
    }
}

Routine EndingEffect::ShortcutKeyReady() {
    co_await Until([] { return Input::KeyDown(Key::X); });
    if (Instance::instance->prevSceneName.empty()) co_return;
    Hide();
    Scenes::Load(Instance::instance->prevSceneName);
}

}  // namespace pemby
