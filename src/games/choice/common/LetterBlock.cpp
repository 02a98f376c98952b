/*
 * Handles the dragging of letter blocks and the making, voicing and casing of an alphabet of them.
 * Pointer events reach the hooks of a derived block, which can use Lift to take it up,
 * NearestBlank to find a target and SetDown to place it. Glide wraps such a move, so that the
 * object jumps while its looks follow.
 */
#include "games/choice/common/LetterBlock.h"

#include "games/choice/common/HeldDrop.h"
#include "games/choice/common/SpellingCard.h"
#include "kit/AudioManager.h"
#include "platform/core/Strings.h"
#include "platform/input/EventTrigger.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace pemby::Choice {
namespace {

/// World units from a blank's middle within which a drop counts.
constexpr float kReach = 1;
constexpr float kGlideTime = 0.25f;
/// How much a block swells under a finger before it has moved.
constexpr float kTouchedScale = 1.12f;

// The length of the world x axis brings in the scale of all parents, so widths under different
// parents can be compared.
float WidthInWorld(const GameObject& object) {
    return object.WorldMatrix().xAxis.Length() * object.Size().x;
}

}  // namespace

void LetterBlock::OnAttach() {
    using enum EventTriggerType;
    OnPointer(Object(), PointerDown, Bind([this] {
                  Object().feedback.scale = kTouchedScale;
                  Sound::Play(Clips::Get("effects/tap"));
              }));
    OnPointer(Object(), PointerUp, Bind([this] { Object().feedback.scale = 1; }));
    OnPointer(Object(), PointerClick, Bind(&LetterBlock::OnPointerClick));
    OnPointer(Object(), BeginDrag, Bind([this] {
                  Object().feedback.scale = 1;
                  OnBeginDrag();
              }));
    OnPointer(Object(), Drag, Bind([this](const PointerEventData& pointer) { OnDrag(pointer.world); }));
    OnPointer(Object(), EndDrag, Bind(&LetterBlock::OnEndDrag));
}

void LetterBlock::SetLetter(const std::string& character) {
    lowerFace->text = ToLower(character);
    upperFace->text = ToUpper(character);
    // letter() reads the lower face, so the faces must be written first. "B" gives the faces "b"
    // and "B", the name "Block b", and shows the capital.
    Object().name = "Block " + letter();
    setUpLow(IsCapital(character));
}

const std::string& LetterBlock::VisibleFace() const {
    return (upperFace->Object().ActiveSelf() ? upperFace : lowerFace)->text;
}

void LetterBlock::setUpLow(bool upper) {
    upperFace->Object().SetActive(upper);
    lowerFace->Object().SetActive(!upper);
}

void LetterBlock::Glide(const std::function<void()>& move) {
    // Measured before the move, which may reparent or rescale the block. A glide cut off halfway
    // goes on from where the looks are seen.
    const Vec2 from = looks->Position();
    const float width = WidthInWorld(*looks);
    move();
    Tweens::Kill(*looks);
    looks->SetPosition(from);
    // Starts the looks at their old width: if they were 1.2 wide and the object is now 0.8, they
    // start at 1.5 and shrink to 1.
    looks->localScale = Vec2{1, 1} * (width / WidthInWorld(Object()));
    Tweens::LocalMove(*looks, {}, kGlideTime).SetEase(Ease::OutCubic);
    Tweens::Scale(*looks, 1, kGlideTime).SetEase(Ease::OutBack);
}

void LetterBlock::Lift(float scale) {
    HeldDrop::Release(Object());
    // A block that is caught in the middle of a glide must not trail behind the finger.
    Tweens::Kill(*looks);
    looks->localPosition = {};
    looks->localScale = {1, 1};
    Object().SetParent(Object().GetInParent<Canvas>()->Object());
    Object().localScale = {scale, scale};
    // Stays off until SetDown, or until HeldDrop::Judge lets the block lie in a pause.
    Object().takesPointer = false;
}

void LetterBlock::SetDown(GameObject& parent, float scale) {
    Object().SetParent(parent, false);
    Object().localPosition = {};
    Object().localScale = {scale, scale};
    Object().takesPointer = true;
}

GameObject* LetterBlock::NearestBlank() const {
    GameObject* found = nullptr;
    // Starting at the reach makes it the limit: a blank exactly 1 away is refused. With blanks at
    // 0.8 and 0.5 the second wins, and of two equally near the first found stays.
    float nearest = kReach;
    for (GameObject* blank : Scenes::FindWithTag(BlankRow::kOpen)) {
        const float distance = Distance(blank->Position(), Object().Position());
        if (distance >= nearest) continue;
        nearest = distance;
        found = blank;
    }
    return found;
}

void Alphabet::OnCreate() {
    for (const std::string& name : Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        alphabetSounds[name] = AudioManager::findResourceAudio(name);
}

LetterBlock& Alphabet::MakeBlock(GameObject& parent, const std::string& character) const {
    const Ref<LetterBlock> block = parent.Instantiate(blockPrefab).Get<LetterBlock>();
    block->SetLetter(character);
    return *block;
}

void Alphabet::Say(const std::string& character) const {
    // The sounds are stored under capitals, so either case finds its clip.
    const auto found = alphabetSounds.find(ToUpper(character));
    if (found != alphabetSounds.end()) AudioManager::Instance->PlayEffAudio(found->second, 1);
}

void Alphabet::UpperChange(bool isUpper) const {
    for (const Ref<LetterBlock>& key : keys) {
        if (key) key->setUpLow(isUpper);
    }
}

}  // namespace pemby::Choice
