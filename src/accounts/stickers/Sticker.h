// The frame around a selected sticker: picking one, and the handles that move, scale, turn, mirror and delete it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/draw/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"
#include "platform/ui/Canvas.h"

namespace pemby {

/// The sets of handles that a sticker's name may end in.
enum class StickerType { _Delete = 0, _Delete_Rotate_Scale = 1, _Delete_Rotate_Scale_Flip = 2 };

/// The frame lies on a canvas whose units are a sticker's pixels on a 16:9 screen.
class Sticker : public Component {
public:
    static inline Ref<SpriteRenderer> targetSticker;

    Ref<GameObject> sticker;            ///< The frame.
    Ref<GameObject> stickerBackground;  ///< Its body, by which the sticker is moved.
    Ref<GameObject> stickerDelete;
    Ref<GameObject> stickerRotate;
    Ref<GameObject> stickerScale;
    Ref<GameObject> stickerFlip;

    /// `eventID` is "Drag", "PointerDown", "PointerUp" or "PointerClick".
    static void Trigger(Function function, std::string_view eventID, GameObject& eventObject);
    static bool IsPointerOverUIObject();

protected:
    struct Handle {
        Ref<GameObject> object;
        std::string_view word;  ///< In the name of a sticker that has it.
        Vec2 corner;
    };
    std::array<Handle, 4> Handles() const;
    void ShowFrame(bool state) const;
};

class StickerControl : public Sticker {
public:
    void ScaleDrag();
    void RotateClick();
    void RotateDrag();
    void MoveClick();
    void MoveDrag();
    void FlipClick();
    void Delete();
    /// Fits the frame to the sticker.
    void StickerSelectedResize();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Vec2 oldLocation;  ///< Of the pointer in the world, at the last step of a drag.
    float flip = 1;    ///< -1 for a mirrored sticker.
};

class StickerSelect : public Sticker {
public:
    static inline Ref<StickerSelect> Instance;

    bool targetOn = false;

    /// Brings a sticker to the front and frames it; null hides the frame.
    void SelectSticker(GameObject* obj);
    /// The sticker under the pointer, or null.
    static GameObject* GetClickedObject();
    void StickerSetActive(bool state);
    /// The handles that `objName` names follow `state`, and the others do the opposite.
    void StickerSetActive(bool state, const std::string& objName);
    /// Hides the frame after a while.
    Routine FadeSticker();
    /// Told the picture of every sticker that is selected.
    void OnClick(Callback<const SpritePtr&> callback) { Click = std::move(callback); }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Canvas>> canvas;
    int sortingNumber = 3;
    Callback<const SpritePtr&> Click;
};

}  // namespace pemby
