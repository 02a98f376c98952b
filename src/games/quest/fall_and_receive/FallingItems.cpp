/*
 * Runs the lives of the falling bubbles and bombs, which end themselves through delayed calls.
 * When a bubble's time is up, Remove either clears it at once or, if a catch has kept it, halts it
 * and lets it stay a while. A bomb plays its blast after the fuse and is then destroyed.
 */
#include "games/quest/fall_and_receive/FallingItems.h"

#include "games/quest/fall_and_receive/QuestManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace pemby::FallAndReceive {
namespace {

// Seconds.
constexpr float kBubbleLife = 4;
constexpr float kKeptFor = 3;
constexpr float kFuse = 6;
constexpr float kBlast = 0.8f;

}  // namespace

void Halt(GameObject& item) {
    item.Get<Rigidbody>()->SetEnabled(false);
    item.Get<Collider>()->SetEnabled(false);
}

void BubbleItem::Start() {
    if (!_bgSprite.empty()) _BubbleSprite->sprite = Random::Pick(_bgSprite);
    Invoke(&BubbleItem::Remove, kBubbleLife);
}

void BubbleItem::SetBubble() const {
    const GameManager& game = *GameManager::instance;
    switch (RulesOf(game.GCG).bubble) {
        case Form::Text: return card->ShowText(Text::Escape(orderName));
        case Form::Letter: return card->ShowText(Text::Escape(BubbleLetterOf(orderName, game.WB)));
        case Form::Speaker: return card->ShowSpeaker();
        default: return card->ShowPicture(image);
    }
}

void BubbleItem::Remove() {
    // When Remove is called early, the call set in Start is still waiting and would run it a
    // second time.
    CancelInvoke(&BubbleItem::Remove);
    if (!isTriger) return Clear();
    Halt(Object());
    // A kept bubble that is left to its own timer lasts 4 + 3 = 7 seconds.
    Invoke(&BubbleItem::Clear, kKeptFor);
}

void BubbleItem::Clear() {
    onBurst();
    Object().SetActive(false);
    Object().Destroy();
}

void BubbleItem::OnExampleDown() const {
    QuestManager::Instance->onAnswerDown(orderName);
}

void Boom::Start() {
    Invoke(&Boom::SetAniPlay, kFuse);
}

void Boom::SetAniPlay() {
    _boomAni->Play("boom");
    Invoke(&Boom::Remove, kBlast);
}

void Boom::Remove() {
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace pemby::FallAndReceive
