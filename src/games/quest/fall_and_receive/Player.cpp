/*
 * Catches what falls from the slots: contact with a bomb stuns the catcher, and contact with a
 * bubble judges its word against the round's question. Moving is a jump from slot to slot, and
 * both arrow steps start from the current `index`. Contacts count only while the game is in START
 * and no stun is running. A stun ends by itself after kStunTime, when ResetMe lets contacts count
 * again.
 */
#include "games/quest/fall_and_receive/Player.h"

#include "games/quest/fall_and_receive/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/widgets/Effects.h"

namespace pemby::FallAndReceive {
namespace {

constexpr int kFirstSlot = 4;
constexpr float kStunTime = 1.2f;
/// An item that has fallen further than this from its slot is past catching.
constexpr float kReach = 6.5f;

}  // namespace

void Player::Start() {
    StepTo(kFirstSlot);
    Object().Get<Collider>()->onEnter += Bind(&Player::OnContact);
}

void Player::StepTo(int slot) {
    // A step past either end is ignored and leaves `index` alone, so at slot 0 a left step asks
    // for -1 and nothing moves.
    if (slot < 0 || slot >= std::ssize(makePosition)) return;
    index = slot;
    Object().SetX(makePosition[size_t(slot)]->Position().x);
}

void Player::OnContact(Collider& other) {
    GameObject& item = other.Object();
    if (GameManager::instance->GS != GameState::START || item.localPosition.y < -kReach || !isAreYouOK) return;
    if (auto* bomb = item.Get<Boom>()) Stun(*bomb);
    if (auto* bubble = item.Get<BubbleItem>()) Catch(*bubble);
}

void Player::Stun(Boom& bomb) {
    isAreYouOK = false;
    Halt(bomb.Object());
    bomb.SetAniPlay();
    AudioManager::Instance->PlayMultiAudio(boomSound, 1);
    _playAni->Play("die");
    Invoke(&Player::ResetMe, kStunTime);
}

void Player::Catch(BubbleItem& bubble) {
    const GameManager& game = *GameManager::instance;
    const std::string& question = QuestManager::Instance->questWord.name;
    if (Answers(game.GCG, game.WB, bubble.orderName, question)) Effects::Sparkle(bubble.Object());
    // In these two the caught letter goes to the question instead.
    const bool joinsQuestion =
        game.GCG == GameCategory::UpperLower_LowerUpper || game.GCG == GameCategory::FirstBlank_Letter;
    bubble.isTriger = !joinsQuestion && IsKept(game.GCG, game.WB, bubble.orderName, question);
    bubble.isTriger ? Halt(bubble.Object()) : bubble.Remove();
    bubble.OnExampleDown();
}

void Player::ResetMe() {
    _playAni->Play("idle");
    isAreYouOK = true;
}

}  // namespace pemby::FallAndReceive
