/*
 * Turns a sentence into two rows, blanks in order and words shuffled, and lets the words be
 * dragged onto the blanks. Contacts between colliders keep each item's list of touched blanks up
 * to date, and the end of a drag is judged against that list. The outcome goes to
 * GameManeger::inst, which must be set before a round is built or an item is touched.
 */
#include "games/choice/mix_match_sentence/Sentence.h"

#include "games/choice/common/HeldDrop.h"
#include "games/choice/mix_match_sentence/GameManeger.h"
#include "kit/Utils.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/input/EventTrigger.h"
#include "platform/motion/Tween.h"

namespace pemby::MixMatchSentence {
namespace {

constexpr float kGlideTime = 0.5f;
constexpr float kLiftedScale = 1.15f;
constexpr float kLandingSparkle = 1.2f;

}  // namespace

void Trigger::OnCreate() {
    using Type = EventTriggerType;
    OnPointer(Object(), Type::PointerDown, Bind(&Trigger::PointerDown));
    OnPointer(Object(), Type::PointerUp, Bind([this] { Object().feedback.scale = 1; }));
    OnPointer(Object(), Type::BeginDrag, Bind(&Trigger::BeginDrag));
    OnPointer(Object(), Type::Drag, Bind([this](const PointerEventData& pointer) { Drag(pointer.world); }));
    OnPointer(Object(), Type::EndDrag, Bind(&Trigger::EndDrag));
    Collider& collider = *Object().Get<Collider>();
    collider.onEnter += Bind([this](Collider& other) {
        // Other colliders, such as another item's, have no Blank and are not listed.
        if (auto* blank = other.Object().Get<Blank>()) listBlank.emplace_back(blank);
    });
    collider.onExit +=
        Bind([this](Collider& other) { std::erase(listBlank, Ref<Blank>(other.Object().Get<Blank>())); });
}

void Trigger::PointerDown() {
    Log::Info("{} touched!!", piece);
    Object().feedback.scale = kLiftedScale;
    GameManeger::inst->SayPiece(piece);
}

void Trigger::BeginDrag() {
    if (!isInOriginPos) return;
    Choice::HeldDrop::Release(Object());
    Tweens::Kill(Object());
    if (!originPos) originPos = Object().localPosition;
    // As the last child it goes in front of the other words. The row's layout has to be off by
    // now, or the new order would change the line-up.
    Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
}

void Trigger::Drag(Vec2 pointer) {
    if (isInOriginPos) Object().SetPosition(pointer);
}

void Trigger::EndDrag() {
    if (isInOriginPos) Choice::HeldDrop::Judge(Object(), Bind(&Trigger::Drop));
}

void Trigger::Drop(bool madeInPause) {
    // The glide must start before the blank is marked as filled: ReturnAnswerPos asks FittingBlank
    // again, which passes over filled blanks, so the item would head for home instead.
    Tweens::Move(Object(), ReturnAnswerPos(), kGlideTime).SetEase(Ease::OutCubic);
    Blank* blank = FittingBlank();
    if (!blank) {
        if (!madeInPause) GameManeger::inst->OnMissed();
        return;
    }
    blank->filled = true;
    isInOriginPos = false;
    Sound::Play(Clips::Get("effects/snap"));
    Effects::Sparkle(blank->Object(), {}, kLandingSparkle);
    GameManeger::inst->OnPlaced();
}

Blank* Trigger::FittingBlank() const {
    const auto found = std::ranges::find_if(
        listBlank, [this](const Ref<Blank>& blank) { return blank && !blank->filled && blank->piece == piece; });
    return found == listBlank.end() ? nullptr : found->Get();
}

Vec2 Trigger::ReturnAnswerPos() const {
    if (const Blank* blank = FittingBlank()) return blank->Object().Position();
    // originPos is local to the row, so the row's matrix, with its scale, takes it into the world.
    // An item that was never dragged stays where it is.
    return Object().Parent()->WorldMatrix().Point(originPos.value_or(Object().localPosition));
}

void Sentence::MakeMixSentence(const std::string& sentence) {
    std::vector<std::string> pieces = Split(sentence, '/');
    for (const std::string& piece : pieces) AddPiece(*answerTransform, textBlank, piece).Add<Blank>().piece = piece;
    // The shuffle is done in place, so the blanks have to be made first, while the pieces are
    // still in sentence order.
    Utils::DifferRandom(pieces);
    for (const std::string& piece : pieces) AddPiece(*scrambleTransform, textItem, piece).Get<Trigger>()->piece = piece;
    for (const Ref<GameObject>& row : {answerTransform, scrambleTransform}) {
        ApplyLayout(*row);
        // The layout is applied first so that the size is current. A row 1200 wide with a rowWidth
        // of 960 is scaled to 0.8, and one 600 wide stays at 1.
        row->localScale = Vec2{1, 1} * std::min(1.0f, rowWidth / row->Size().x);
    }
}

GameObject& Sentence::AddPiece(GameObject& row, const Template& look, const std::string& piece) const {
    GameObject& object = row.Instantiate(look);
    object.name = "word";
    Text& text = *object.GetInChildren<Text>();
    text.text = Text::Escape(piece);
    object.frame.size.x = std::max(object.frame.size.x, text.Measure().x + 2 * margin);
    GameManeger::inst->listWordObject.emplace_back(object);
    return object;
}

}  // namespace pemby::MixMatchSentence
