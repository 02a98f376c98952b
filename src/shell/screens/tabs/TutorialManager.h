// The guided walk through the tabs that a new account is given once. Each tab's scene runs one stage of it.
#pragma once

#include <span>

#include "platform/draw/Text.h"
#include "shell/services/Answer.h"

namespace pemby {

class TutorialManager : public Component {
public:
    Ref<GameObject> topbar;
    Ref<GameObject> character;
    Ref<GameObject> Img1;  ///< The player with a lesson.
    Ref<GameObject> Img2;  ///< The player with its controls.
    Ref<GameObject> Imgstory;
    Ref<Text> mTxt;
    std::vector<Ref<GameObject>> movPionts;  ///< Where the character stands, for each line.
    float pSec = 3;                          ///< Seconds for each line.
    bool isAutoPlay = true;                  ///< Whether a stage leads on to the next one's scene.
    std::vector<Ref<GameObject>> PImgs;      ///< One for each stage.
    Ref<GameObject> gate;                    ///< The walk waits while a parent has this open.
    Event<> lineShown;

    void TutorialStart(int mdepth);
    void PImgsChinge();
    void MovStart();
    void nextMov();
    void Tutorial_DataLoadComp(const Answer& o);

private:
    void ShowHighlights();
    Routine Complete();

    int mainDepth = 0;  ///< The stage.
    int subDepth = 0;   ///< The line.
    std::span<const char* const> selectArr;
    bool completed_ = false;
};

}  // namespace pemby
