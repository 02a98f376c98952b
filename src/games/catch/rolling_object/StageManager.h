// One stage of the wheel game: its question, and the targets of its wheel.
#pragma once

#include "games/catch/rolling_object/TargetObj.h"
#include "platform/draw/Text.h"

namespace pemby::RollingObject {

class StageManager : public Component {
public:
    std::vector<Ref<TargetObj>> targetObjs;
    Ref<Text> questionTxt;
    Ref<SpriteRenderer> questionImage;
    ClipPtr questionAudio;

    /// How many of the targets are no obstacles.
    size_t WordSeats() const;
    /// A word for each of those in turn; those beyond the words stay empty.
    void SetStage(const Words& words) const;
    void RemoveStage() const;
    /// Disarm and arm the targets.
    void SetIsChackNo() const;
    void SetIsChackReset() const;
    /// Shows the text in place of the picture, at twice its size.
    void ShowAsLetter();
    void playQuizSound();

private:
    bool showsLetter = false;
};

}  // namespace pemby::RollingObject
