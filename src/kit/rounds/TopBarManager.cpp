/*
 * Runs the top bar: the tune, the row of candies and the ways out of the game. SetCandyMax lays
 * the row, and GetCandy and SkipCandy then use up its places from one shared total, candyCount
 * plus skipped_, refusing once that reaches _max. CandyEffect and Particle are small helpers for
 * sound and sparks.
 */
#include "kit/rounds/TopBarManager.h"

#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/ReturnToLesson.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"

namespace pemby {
namespace {

constexpr float kCandyVolume = 0.3f;

}  // namespace

void TopBarManager::Start() {
    AudioManager::Instance->PlayBGM(bgmClip, bgmVolume);
}

void TopBarManager::Update() {
    if (GameHistoryManager::instance->isLesson || !Input::KeyHeld(Key::Escape)) return;
    Log::Info("Escape: quitting");
    Device::Current().Quit();
}

void TopBarManager::SetCandyMax(int count) {
    _max = count;
    skipped_ = 0;
    // A bar without candyParent still counts its places but draws none.
    if (!candyParent) return;
    for (const Ref<GameObject>& candy : std::exchange(candyList, {})) {
        if (candy) candy->DestroyNow();
    }
    for (int i = 0; i < count; ++i) candyList.emplace_back(candyParent->Instantiate(candyPrefeb));
}

bool TopBarManager::GetCandy() {
    if (candyCount + skipped_ >= _max) return false;
    if (candyParent) {
        if (GameHistoryManager::instance) GameHistoryManager::instance->AddCorrect();
        // Has to come before the increment below, since ShowCandy takes candyCount as the index of
        // the new candy.
        ShowCandy();
    }
    // With 5 places, 3 candies given and 1 skipped, this candy makes 4 + 1, so the result is false
    // and the row is finished.
    return ++candyCount + skipped_ < _max;
}

bool TopBarManager::SkipCandy() {
    if (candyCount + skipped_ >= _max) return false;
    return candyCount + ++skipped_ < _max;
}

// Each third of the row is celebrated more than the one before.
void TopBarManager::ShowCandy() {
    constexpr int kArrivals = 3;
    const Ref<Animator> candy = candyList.at(size_t(candyCount))->GetInChildren<Animator>(true);
    candy->Object().SetActive(true);
    // Integer division picks the stage: in a row of 6, candies 0 and 1 get stage 1, 2 and 3 get
    // stage 2, 4 and 5 get stage 3. GetCandy has already refused a row of 0, which would divide by
    // zero.
    candy->Play(fmt::format("particle{}_{}", Random::Range(1, kArrivals + 1), 1 + 3 * candyCount / _max));
}

bool TopBarManager::ToggleMusic(bool muted, Image& btnImage, const std::array<SpritePtr, 2>& sprites) const {
    // `muted` is the state before the switch, so true means that the music comes back on and the
    // first sprite is shown.
    btnImage.sprite = sprites[muted ? 0 : 1];
    if (muted) {
        AudioManager::Instance->PlayBGM(bgmClip, bgmVolume);
    } else {
        AudioManager::Instance->StopBGM();
    }
    return !muted;
}

void TopBarManager::OnClickMuteBtn(Image& btnImage) {
    isMute = ToggleMusic(isMute, btnImage, muteSprite);
    AudioManager::Instance->PlayEffAudio(buttonSound, 1);
}

void TopBarManager::OnClickBackBtn() {
    const GameHistoryManager& run = *GameHistoryManager::instance;
    // A lesson comes first here and so wins over test mode.
    if (run.isLesson) {
        Log::Info("{}", run.GameName);
        ReturnToLesson();
        AudioManager::Instance->StopBGM();
        AudioManager::Instance->StopEffAudio();
    } else if (!run.isTestMode) {
        Device::Current().Quit();
    } else if (const std::string& previous = Instance::instance->prevSceneName; !previous.empty()) {
        Scenes::Load(previous);
    } else {
        // Without a menu scene the current scene is loaded again.
        Scenes::Load(menuScene.empty() ? Scenes::ActiveName() : menuScene);
    }
}

void CandyEffect::OnCreate() {
    const Ref<Animator> animator = Object().Get<Animator>();
    // The animator must sit on this same object, and its clips must use exactly these event names.
    animator->On("CandyStart", Bind(&CandyEffect::CandyStart));
    animator->On("CandyIn", Bind(&CandyEffect::CandyIn));
}

void CandyEffect::CandyStart() {
    AudioManager::Instance->PlayMultiAudio(startSound, kCandyVolume);
}

void CandyEffect::CandyIn() {
    AudioManager::Instance->PlayMultiAudio(inSound, kCandyVolume);
}

void Particle::Start() {
    constexpr float kGrowTime = 0.3f;
    constexpr float kStayTime = 0.3f;
    // Growing and staying take 0.3 seconds each, so a spark is gone after about 0.6.
    Tweens::Scale(Object(), 1, kGrowTime).OnComplete(Bind([this] { Object().Destroy(kStayTime); }));
}

}  // namespace pemby
