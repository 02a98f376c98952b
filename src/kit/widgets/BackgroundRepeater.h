// An endless strip of scenery that scrolls while a game runs.
#pragma once

#include <utility>
#include <vector>

#include "kit/widgets/IMoving.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider.h"

namespace pemby {

/// Goes on an object with a sprite that is at least as wide as the view, and gives it a body if it has none.
class BackgroundRepeater : public Component, public IMoving {
public:
    Vec2 velocity{-2, 0};  ///< World units a second.
    /// What a strip does that has fallen a width behind the camera: jump two widths ahead, or back to where it began.
    bool circular = true;
    bool withChild = false;  ///< Whether the copies at its sides also show its children, moving as they do.

    void MoveStart() override;
    void MoveStop() override;

protected:
    void OnAttach() override;
    void Start() override;
    void LateUpdate() override;

private:
    void MakeSideCopies();
    GameObject& MakeCopy(int side);
    void PairChildren(const GameObject& original, const GameObject& copy);
    Routine Wrap(Vec2 axis, float length);

    bool setting = false;  ///< Whether the side copies exist.
    float spriteWidth = 0;
    float spriteHight = 0;
    Vec2 firstPos;
    Ref<GameObject> cameraTransform;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody> rigidbody;
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> twins_;  ///< Each thing on the strip, with a copy of it.
};

}  // namespace pemby
