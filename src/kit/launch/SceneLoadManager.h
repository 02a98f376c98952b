// The two loading screens.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Scene.h"

namespace pemby {

/// Loads the game that `Instance::nextSceneName` names behind its cover, makes it the active scene and unloads itself.
class SceneLoadManager : public Component {
public:
    Ref<GameObject> loadingScreen;
    Ref<GameObject> fadeCg;  ///< The cover over the screen.
    float fadeDuration = 1;
    Ref<Animator> loadingAnim;
    bool isTest = false;  ///< Shows the developer's progress bar.
    Ref<GameObject> progresBg;
    Ref<Image> progressBar;
    Ref<Text> progress2Txt;

    void InitSceneInfo();
    Routine LoadScene(std::string name, LoadSceneMode mode);
    Routine LoadingAniPlay();
    Routine Fade(float finalAlpha);

protected:
    void Start() override { StartCoroutine(Run()); }

private:
    Routine Run();
    Routine Poll();
    Routine PollWithBar();
    void HandOver(Scene& game);

    std::string nextSceneName;
    std::shared_ptr<SceneLoad> aop;
};

/// A menu whose buttons are named after scenes. A character runs across the screen while one loads.
class LoadManager : public Component {
public:
    Ref<GameObject> loadingCamera;
    Ref<Animator> loadingCharacter;
    Ref<GameObject> mainCanvas;

    void OnClickLoadScene(GameObject& gameObject);
    void ApplicationQuit();
    void OpenBook() {}

private:
    Routine Run(std::shared_ptr<SceneLoad> load);
};

}  // namespace pemby
