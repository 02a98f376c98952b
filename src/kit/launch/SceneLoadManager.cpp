/*
 * Keeps something moving on screen while a scene loads, and holds back the activation until the
 * show may end. SceneLoadManager takes the game's name from Instance, loads the game additively
 * behind its cover, then fades and hands over, or abandons the launch if the load failed.
 * LoadManager instead loads the scene a button is named after, and ties a running character to the
 * progress. In both, the load finishes only after allowSceneActivation is set back to true.
 */
#include "kit/launch/SceneLoadManager.h"

#include "kit/Instance.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace pemby {
namespace {

/// Seconds that the loading scene stays however quick the load is, and between its looks at the load.
constexpr float kHold = 3;
constexpr float kPollGap = 0.2f;
/// The progress of a load that only waits for its activation.
constexpr float kLoaded = 0.9f;

}  // namespace

void SceneLoadManager::InitSceneInfo() {
    // Takes the name and leaves it empty, so a later launch cannot pick up this one by mistake.
    nextSceneName = std::exchange(Instance::instance->nextSceneName, {});
}

Routine SceneLoadManager::Run() {
    InitSceneInfo();
    fadeCg->opacity = 1;
    Routine loading = LoadScene(nextSceneName, LoadSceneMode::Additive);
    co_await loading;
    // The load is over by now, so a failure is known. Returning here keeps Fade from waiting on a
    // game that is not there.
    if (aop->failed) {
        AbandonLaunch(fmt::format("the game \"{}\" cannot be started", nextSceneName));
        co_return;
    }
    StartCoroutine(LoadingAniPlay());
    StartCoroutine(Fade(0));
}

Routine SceneLoadManager::LoadScene(std::string name, LoadSceneMode mode) {
    Log::Info("SceneLoadManager => {}", name);
    aop = Scenes::Load(name, mode);
    aop->allowSceneActivation = false;
    if (loadingScreen && !loadingScreen->ActiveSelf()) {
        loadingScreen->SetActive(true);
        if (progressBar) progressBar->fillAmount = 0;
    }
    if (progresBg) progresBg->SetActive(isTest);
    co_await Seconds(kHold);
    Routine polling = isTest ? PollWithBar() : Poll();
    co_await polling;
}

Routine SceneLoadManager::Poll() {
    while (!aop->isDone) {
        Log::Info("{}", aop->progress);
        co_await Seconds(kPollGap);
        // The first look comes after the hold of 3 seconds and one gap, so the game is activated
        // after 3.2 seconds at the earliest.
        if (aop->progress >= kLoaded) aop->allowSceneActivation = true;
    }
}

Routine SceneLoadManager::PollWithBar() {
    for (float timer = 0; !aop->isDone;) {
        timer += Time::Delta();
        Log::Info("{}", progressBar->fillAmount * 100);
        co_await Seconds(kPollGap);
        float& fill = progressBar->fillAmount;
        const bool finishing = fill >= kLoaded;
        // The fill chases the reported progress, and from 0.9 on it chases 1. With a fill of 0.5,
        // a progress of 0.9 and a timer of 0.5 it becomes 0.7.
        fill = Lerp(fill, finishing ? 1 : aop->progress, timer);
        progress2Txt->text = fmt::format("Loading...{}{:.2f}%", finishing ? " " : "", fill * 100);
        if (finishing && fill == 1) aop->allowSceneActivation = true;
        // Once the fill has caught up, the timer restarts, so the next stretch begins slowly
        // again.
        if (!finishing && fill >= aop->progress) timer = 0;
    }
}

Routine SceneLoadManager::LoadingAniPlay() {
    if (!loadingAnim) co_return;
    loadingAnim->Object().SetActive(true);
    loadingAnim->Play("ilde");
}

Routine SceneLoadManager::Fade(float finalAlpha) {
    fadeCg->takesPointer = true;
    // The speed follows from the distance: from 1 to 0 with a fadeDuration of 0.5 it is 2 per
    // second.
    const float speed = std::abs(fadeCg->opacity - finalAlpha) / fadeDuration;
    while (fadeCg->opacity != finalAlpha) {
        fadeCg->opacity = MoveTowards(fadeCg->opacity, finalAlpha, speed * Time::Delta());
        if (Scene* game = Scenes::Get(nextSceneName)) HandOver(*game);
        co_await NextFrame();
    }
}

void SceneLoadManager::HandOver(Scene& game) {
    if (loadingAnim) loadingAnim->Object().SetActive(false);
    fadeCg->takesPointer = false;
    Scenes::SetActive(game);
    Scenes::Unload(SceneNames::kLoading);
    // Later passes of Fade then no longer look up this game and repeat the handover.
    nextSceneName.clear();
}

void LoadManager::OnClickLoadScene(GameObject& gameObject) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(gameObject.name);
    load->allowSceneActivation = false;
    loadingCamera->SetActive(true);
    loadingCharacter->SetTrigger("intro");
    mainCanvas->SetActive(false);
    StartCoroutine(Run(load));
}

Routine LoadManager::Run(std::shared_ptr<SceneLoad> load) {
    constexpr Vec2 kFrom{-6, 0.87f};
    constexpr Vec2 kTo{7, 0.87f};
    constexpr float kPace = 0.8f;
    for (float time = 0; !load->isDone;) {
        time += Time::Delta() * kPace;
        // The smaller of time and progress sets the place, so the character neither outruns the
        // load nor jumps when it is quick. At 0.9 it stands at x 5.7.
        loadingCharacter->Object().localPosition = Lerp(kFrom, kTo, std::min(time, load->progress));
        // At a pace of 0.8 the time reaches 0.9 after 1.125 seconds, which is the shortest run
        // even for an instant load.
        if (time >= kLoaded && load->progress >= kLoaded) load->allowSceneActivation = true;
        co_await NextFrame();
    }
}

void LoadManager::ApplicationQuit() {
    Device::Current().Quit();
}

}  // namespace pemby
