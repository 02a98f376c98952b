// Carries the stages past the walker, and brings on the next when a round is won.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::RollingObject {

class MoveManager : public Component {
public:
    static constexpr Vec2 kNextZoneAt{16.5f, 0};

    float xForce = -0.1f;  ///< Times `speed`, the units a second to the left: a scene must make it positive.
    float speed = 2;
    std::vector<Template> Zoons;
    Ref<GameObject> Azone;  ///< The round's stage.
    Ref<GameObject> Bzone;  ///< The next.

    /// Puts both back where the round began.
    void ResetStage() const;
    /// A new `Bzone`.
    void Make();
    void SetSpeed(float value) { speed = value; }

protected:
    void OnCreate() override { RecordPositions(); }
    void Update() override;

private:
    void RecordPositions();

    Vec2 APosition;
    Vec2 BPosition;
};

}  // namespace pemby::RollingObject
