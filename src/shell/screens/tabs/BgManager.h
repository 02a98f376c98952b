// The app's background, in the colour of the level that was current when it first appeared.
#pragma once

#include "platform/draw/SpriteRenderer.h"

namespace pemby {

class BgManager : public Component {
public:
    static inline Ref<BgManager> instance;

    void LevelBgChange();

protected:
    void OnCreate() override;
    void Start() override;

private:
    Ref<SpriteRenderer> spr;
};

/// Shows the background behind a canvas whose backdrop leaves the sky open. It is drawn only while that canvas is on,
/// since every other screen would cover it.
void AddLevelBackground(GameObject& canvas);

}  // namespace pemby
