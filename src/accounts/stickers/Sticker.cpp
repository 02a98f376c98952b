/*
 * Lets the pointer pick a sticker in the scene and edit it through a frame of handles. A press
 * goes from Update to SelectSticker, which stores the sprite in the static targetSticker that both
 * components share, then moves the frame there and switches it on. StickerControl's handlers,
 * bound through Trigger, change the sticker and the frame together. A release starts a timed
 * hiding of the frame, which a press on the frame or a new selection stops.
 */
#include "accounts/stickers/Sticker.h"

#include "kit/Utils.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace pemby {
namespace {

/// The smallest half-width and half-height of the frame.
constexpr float fMinSize = 40;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 2;
/// Seconds from a release until the frame hides.
constexpr float kFrameStays = 2;

/// The canvas grows with the screen's width and the stickers do not; this takes the difference out.
float ScreenAspectRatio() {
    // Multiply sticker pixels by this to get canvas units, and divide canvas units by it to get
    // pixels back, as ScaleDrag does.
    return 1 / Utils::RatioFactor();
}

}  // namespace

void Sticker::Trigger(Function function, std::string_view eventID, GameObject& eventObject) {
    using enum EventTriggerType;
    // An eventID outside these four makes at() throw std::out_of_range, so a misspelt name fails
    // while it is being bound.
    const std::map<std::string_view, EventTriggerType> types{
        {"Drag", Drag}, {"PointerDown", PointerDown}, {"PointerUp", PointerUp}, {"PointerClick", PointerClick}};
    OnPointer(eventObject, types.at(eventID), std::move(function));
}

bool Sticker::IsPointerOverUIObject() {
    return Utils::IsPointerOverUIObject(0);
}

// A corner is a pair of signs for the frame's half size: with a reach of 100 by 60, Delete sits at
// (-100, 60) before the screen factor.
std::array<Sticker::Handle, 4> Sticker::Handles() const {
    return {{{stickerDelete, "Delete", {-1, 1}},
             {stickerRotate, "Rotate", {1, 1}},
             {stickerScale, "Scale", {1, -1}},
             {stickerFlip, "Flip", {-1, -1}}}};
}

void Sticker::ShowFrame(bool state) const {
    for (const Handle& handle : Handles()) handle.object->SetActive(state);
    stickerBackground->SetActive(state);
}

void StickerControl::OnCreate() {
    Trigger(Bind(&StickerControl::ScaleDrag), "Drag", *stickerScale);
    // Turning and moving work by steps and need a press first to set oldLocation; scaling reads
    // the pointer's place outright and needs none.
    Trigger(Bind(&StickerControl::RotateClick), "PointerDown", *stickerRotate);
    Trigger(Bind(&StickerControl::RotateDrag), "Drag", *stickerRotate);
    Trigger(Bind(&StickerControl::Delete), "PointerUp", *stickerDelete);
    Trigger(Bind(&StickerControl::MoveClick), "PointerDown", *stickerBackground);
    Trigger(Bind(&StickerControl::MoveDrag), "Drag", *stickerBackground);
    Trigger(Bind(&StickerControl::FlipClick), "PointerClick", *stickerFlip);
}

void StickerControl::OnEnable() {
    if (!targetSticker) return;
    sticker->rotation = targetSticker->Object().rotation;
    // Mirroring is kept in the sign of the x scale, so -0.8 gives -1 here and later scaling keeps
    // the sticker mirrored.
    flip = targetSticker->Object().localScale.x < 0 ? -1 : 1;
    StickerSelectedResize();
}

void StickerControl::StickerSelectedResize() {
    const Vec2 half = targetSticker->sprite->pixels * targetSticker->Object().localScale / 2;
    // A mirrored sticker's half width is negative, hence the absolute value. A sprite of 200 by 60
    // pixels at scale (-1, 1) has the half (-100, 30) and gets the reach (100, 40).
    const Vec2 reach{std::max(fMinSize, std::abs(half.x)), std::max(fMinSize, half.y)};
    for (const Handle& handle : Handles()) handle.object->localPosition = handle.corner * reach * ScreenAspectRatio();
    stickerBackground->frame.size = Vec2{std::round(2 * reach.x), std::round(2 * reach.y)} * ScreenAspectRatio();
}

void StickerControl::ScaleDrag() {
    const Vec2 point = Input::PointerWorld();
    const float centre = stickerBackground->Position().y;
    // The pointer must be on the handle's side of the centre. Past it, the absolute value below
    // would make the sticker grow again.
    if (!targetSticker || (centre - stickerScale->Position().y) * (centre - point.y) <= 0) return;
    stickerScale->SetPosition(point);
    // Setting the world position above gives the point back in local units, where y is half the
    // new height. At a screen factor of 1, a y of -150 means 300 pixels, which is scale 1.5 for a
    // sprite 200 high.
    const float height = 2 * std::abs(stickerScale->localPosition.y) / ScreenAspectRatio();
    const float scale = std::clamp(height / targetSticker->sprite->pixels.y, kMinScale, kMaxScale);
    targetSticker->Object().localScale = {scale * flip, scale};
    // Puts the handle back on the corner, which differs from the pointer's place when the scale
    // was clamped or the proportions were not kept.
    StickerSelectedResize();
}

void StickerControl::RotateClick() {
    oldLocation = Input::PointerWorld();
}

void StickerControl::RotateDrag() {
    const Vec2 from = std::exchange(oldLocation, Input::PointerWorld()) - sticker->Position();
    const Vec2 to = oldLocation - sticker->Position();
    // The cross and dot products give atan2 the signed angle of this step: from (1, 0) to (0, 1)
    // is 90 degrees. Adding steps avoids a jump where an absolute angle would wrap round.
    sticker->rotation += Degrees(std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)));
    targetSticker->Object().rotation = sticker->rotation;
}

void StickerControl::MoveClick() {
    oldLocation = Input::PointerWorld();
}

void StickerControl::MoveDrag() {
    const Vec2 from = std::exchange(oldLocation, Input::PointerWorld());
    // Adding the pointer's step keeps the distance between the pointer and the centre, so the
    // sticker does not jump to the pointer when gripped off centre.
    sticker->SetPosition(sticker->Position() + oldLocation - from);
    targetSticker->Object().SetPosition(sticker->Position());
}

void StickerControl::FlipClick() {
    flip = -flip;
    float& width = targetSticker->Object().localScale.x;
    width = std::abs(width) * flip;
}

void StickerControl::Delete() {
    ShowFrame(false);
    if (targetSticker) targetSticker->Object().Destroy();
}

void StickerSelect::Start() {
    Instance = this;
    // A press on the frame cancels a pending FadeSticker, and the release after it starts the wait
    // afresh.
    const Function keepFrame = Bind(&Component::StopAllCoroutines);
    for (const Handle& handle : Handles()) Trigger(keepFrame, "PointerDown", *handle.object);
    Trigger(keepFrame, "PointerDown", *stickerBackground);
    // The canvases are gathered once, so one that is added later is not raised by SelectSticker.
    for (Canvas* found : Object().GetScene().Root().AllInChildren<Canvas>()) canvas.emplace_back(found);
}

void StickerSelect::Update() {
    if (Input::PointerDown() && !IsPointerOverUIObject()) SelectSticker(GetClickedObject());
    if (Input::PointerUp()) StartCoroutine(FadeSticker());
}

GameObject* StickerSelect::GetClickedObject() {
    const Collider* hit = Physics::OverlapPoint(Input::PointerWorld());
    return hit && hit->Object().tag == "Sticker" ? &hit->Object() : nullptr;
}

void StickerSelect::SelectSticker(GameObject* obj) {
    if (!obj) {
        // targetSticker keeps its last value here; targetOn is what tells that nothing is
        // selected.
        targetOn = false;
        StickerSetActive(false);
        return;
    }
    targetSticker = obj->Get<SpriteRenderer>();
    if (!targetSticker) return;
    targetOn = true;
    targetSticker->sortingOrder = ++sortingNumber;
    // The canvases rise by one along with the top sticker, which keeps their distance from it. One
    // that is gone by now is skipped.
    for (const Ref<Canvas>& each : canvas) {
        if (each) ++each->sortingOrder;
    }
    StopAllCoroutines();
    // Switching off first makes the switching on below a real change, so OnEnable runs and refits
    // the frame even when it was already showing around another sticker.
    StickerSetActive(false);
    sticker->SetPosition(obj->Position());
    StickerSetActive(true, obj->name);
    Click(targetSticker->sprite);
}

// Switching the frame on makes its controls fit themselves to the sticker.
void StickerSelect::StickerSetActive(bool state) {
    ShowFrame(state);
    sticker->SetActive(state);
}

void StickerSelect::StickerSetActive(bool state, const std::string& objName) {
    StickerSetActive(state);
    // With state true, a name ending in _Delete_Rotate_Scale shows those three handles and hides
    // Flip.
    for (const Handle& handle : Handles()) handle.object->SetActive(Contains(objName, handle.word) == state);
}

Routine StickerSelect::FadeSticker() {
    co_await Seconds(kFrameStays);
    StickerSetActive(false);
}

}  // namespace pemby
