// A picture that fades from opaque to a set alpha, at one whole a second.
#pragma once

#include "platform/draw/Drawable.h"

namespace pemby {

class BgObj : public Component {
public:
    explicit BgObj(float finalAlpha = 0) : AlpahNum(finalAlpha) {}

    float AlpahNum;  ///< The alpha to stop at.

protected:
    void Start() override { renderer = Object().Get<Drawable>(); }

    void Update() override {
        a -= Time::Delta();
        if (a >= AlpahNum) renderer->color = Palette::kWhite.WithAlpha(a);
    }

private:
    Ref<Drawable> renderer;
    float a = 1;
};

}  // namespace pemby
