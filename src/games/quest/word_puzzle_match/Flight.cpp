// How the rockets and the question fly in, join and leave.

#include "games/quest/word_puzzle_match/QuestManager.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace pemby::WordPuzzleMatch {
namespace {

// Seconds.
constexpr float kMoveTime = 1;
// The right column leaves first and the left follows half a second later, landing 1.5 seconds
// after the start.
constexpr std::array<float, kColumns> kFlyInDelay{0.5f, 0};
// The question lands at 1 + 1 = 2 seconds, after the last rocket, so its arrival can stand for
// that of them all.
constexpr float kQuestionDelay = 1;
constexpr float kScatterTime = 5;
constexpr float kExitDelay = 1.5f;
constexpr float kExitTime = 4;
/// Flights end just outside a 16:9 view. On other screens what has left fades away, this long before it stops.
constexpr float kFadeTime = 1.4f;

constexpr std::array kRows{2.66f, 0.11f, -2.44f};
// frandom shifts a row by two of these steps at most, 0.24 either way.
constexpr float kRowJitter = 0.12f;
// Tells the middle row from the others by height alone. Shifted, it stays between -0.13 and 0.35,
// while the outer rows keep at least 2.2 away from 0.
constexpr float kMiddleRowReach = 1;
constexpr std::array<float, kColumns> kStartX{-15.851f, -12.091f};
constexpr std::array<float, kRockets> kRestX{0.31f, 4.07f, 0.31f, 4.02f, 0.31f, 4.07f};
constexpr std::array<float, kColumns> kJoinX{-1.4f, 1.26f};
constexpr float kJoinY = 0.03f;

constexpr float kQuestionStartX = -20;
constexpr float kQuestionRestX = -3.959f;
constexpr float kQuestionExitX = 11.14f;

constexpr float kBetweenColumns = 1;
constexpr std::array<float, kColumns> kScatterX{-6.8f, 6.2f};
constexpr std::array<float, kColumns> kScatterTurn{7, -7};
constexpr float kScatterY = 6.4f;

Tween GlideX(GameObject& object, float x) {
    return Tweens::MoveX(object, x, kMoveTime).SetEase(Ease::OutSine);
}

Tween GlideToRow(GameObject& object, float y) {
    return Tweens::LocalMoveY(object, y, kMoveTime).SetEase(Ease::OutSine);
}

// Running tweens are stopped first, or an old flight would carry the object off again. It stays
// invisible until StartInMotion.
void Park(GameObject& object, Vec2 at) {
    Tweens::Kill(object);
    object.localPosition = at;
    object.rotation = 0;
    object.opacity = 0;
}

}  // namespace

float QuestManager::frandom() {
    const bool below = Random::Range(0, 2) > 0;
    const int steps = 2 - Random::Range(0, 2);
    return float(below ? -steps : steps) * kRowJitter;
}

void QuestManager::ReadySetting() {
    outMotionObj = {};
    goLeftRocket = false;
    for (const Column column : {kLeft, kRight}) {
        std::array heights = kRows;
        for (float& height : heights) height -= frandom();
        // Each column is shuffled for itself, so the two pieces of a word need not share a row.
        // From here on a slot says nothing about height.
        Utils::DifferRandom(heights);
        for (size_t slot = 0; slot < heights.size(); ++slot) {
            const Rocket& rocket = rocketObj[slot * kColumns + column];
            // The two rockets that joined in the last round were not scattered and still hang
            // under charecterChild, so the parent is set before the local position.
            rocket.object->SetParent(*gameChild);
            Park(*rocket.object, {kStartX[column], heights[slot]});
            Tweens::Kill(rocket.face->Object());
            rocket.face->Object().localPosition = {};
            rocket.hull->Rebind();
        }
    }
    Park(*QuestObj, {kQuestionStartX, 0});
}

void QuestManager::StartInMotion() {
    for (size_t i = 0; i < kRockets; ++i) {
        rocketObj[i].object->opacity = 1;
        GlideX(*rocketObj[i].object, kRestX[i]).SetDelay(kFlyInDelay[i % kColumns]);
    }
    AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/whoosh"), 1);
    QuestObj->opacity = 1;
    GlideX(*QuestObj, kQuestionRestX).SetDelay(kQuestionDelay).OnComplete(Bind(&QuestManager::OnQuestionArrived));
}

void QuestManager::OnQuestionArrived() {
    OnQuestDown();
    // Scatter and ReadySetting put the rockets back under gameChild.
    for (const Rocket& rocket : rocketObj) rocket.object->SetParent(*charecterChild);
    Game().GameStart();
}

void QuestManager::Praise(const std::string& rocketBox) {
    const Rocket& rocket = rocketObj[RocketAt(rocketBox)];
    rocket.hull->Play("picked");
    Effects::Sparkle(*rocket.object);
}

void QuestManager::Refuse(const std::string& rocketBox) {
    rocketObj[RocketAt(rocketBox)].hull->Play("sputter");
}

void QuestManager::CheckMotion(Column column, const std::string& rocketBox) {
    // Each column takes one rocket a round, and a second call for it changes nothing.
    if (outMotionObj[column]) return;
    const size_t index = RocketAt(rocketBox);
    const Rocket& picked = rocketObj[index];
    outMotionObj[column] = &picked;
    // Reads the height of the picked rocket, so it comes before the glide that changes it.
    ClearMiddleRow(column, picked);
    const Tween move = GlideToRow(*picked.object, kJoinY);
    // The left rocket flies on to the joining place by itself, while the right one waits at its x
    // until Dock.
    if (column == kLeft) move.OnComplete(Bind(&QuestManager::rocketLeftGo));
    AnswerSoundPlay(int(SlotMeant(index)) + 1, picked.piece);
    if (isLeftCheck() && isRightCheck()) {
        Game().ConfirmSound();
    } else {
        Game().VelmoGameState = GameState::START;
    }
}

void QuestManager::ClearMiddleRow(Column column, const Rocket& picked) {
    for (size_t i = column; i < kRockets; i += kColumns) {
        GameObject& object = *rocketObj[i].object;
        if (std::abs(object.localPosition.y) >= kMiddleRowReach) continue;
        Log::Info("{} =>{}, {}, {}", column == kLeft ? "left" : "right", i, object.name, object.localPosition.y);
        // The two trade rows: with a pick at 2.66, the rocket at 0.11 glides up to 2.66 as the
        // pick comes down to 0.03. A pick from the middle row displaces nothing.
        if (&rocketObj[i] != &picked) GlideToRow(object, picked.object->localPosition.y);
    }
}

void QuestManager::rocketLeftGo() {
    // Called both when the left rocket reaches its row and when all leave. The flag lets only the
    // first of these start the glide.
    if (isLeftCheck() && !std::exchange(goLeftRocket, true)) GlideX(*outMotionObj[kLeft]->object, kJoinX[kLeft]);
}

// Needs a picked rocket in both columns, since Dock follows both pointers. The question's exit
// ends the round: it stops after 1.5 + 4 = 5.5 seconds and calls NextRound.
void QuestManager::OutRocketMotion() {
    AudioManager::Instance->PlayMultiAudio(engineEF, 1);
    rocketLeftGo();
    for (const Rocket& rocket : rocketObj) {
        // Compares addresses, so the loop has to take the rockets by reference. A copy would match
        // neither pick.
        if (std::ranges::count(outMotionObj, &rocket) == 0) Scatter(rocket);
    }
    Dock();
    Tweens::MoveX(*QuestObj, kQuestionExitX, kExitTime)
        .SetDelay(kExitDelay)
        .SetEase(Ease::InOutBack)
        .OnComplete(Game().Bind(&GameManager::NextRound));
    // Starts at 1.5 + 4 - 1.4 = 4.1 seconds and is done at 4.8, before the question stops.
    Tweens::Fade(*QuestObj, 0, kFadeTime / 2).SetDelay(kExitDelay + kExitTime - kFadeTime);
}

void QuestManager::Scatter(const Rocket& rocket) {
    GameObject& object = *rocket.object;
    object.SetParent(*gameChild);
    const Column side = object.localPosition.x < kBetweenColumns ? kLeft : kRight;
    const Vec2 away{kScatterX[side], object.localPosition.y > 0 ? kScatterY : -kScatterY};
    Tweens::Rotate(object, kScatterTurn[side], kScatterTime);
    Tweens::LocalMove(object, away, kScatterTime).SetEase(Ease::OutSine);
    // The rocket is invisible after 1.5 + 1.4 = 2.9 seconds, though its flight lasts 5.
    Tweens::Fade(object, 0, kFadeTime).SetDelay(kExitDelay);
}

// The two hulls become one, and their pieces slide up to the seam so that they read as the word.
void QuestManager::Dock() {
    GlideX(*outMotionObj[kRight]->object, kJoinX[kRight]);
    for (const Column column : {kLeft, kRight}) {
        const Rocket& rocket = *outMotionObj[column];
        const WordCard& face = *rocket.face;
        const float width = face.picture->sprite ? face.picture->LocalBounds().Size().x / 2 : face.text->Measure().x;
        // The middle of a piece stops half its width short of the seam, so that its edge meets it:
        // a piece 1 wide moves by kHullReach - 0.5, the left one rightwards and the right one
        // leftwards.
        const float toSeam = kHullReach - width / 2;
        Tweens::LocalMoveX(face.Object(), column == kLeft ? toSeam : -toSeam, kMoveTime).SetEase(Ease::InQuad);
        rocket.hull->Play("dock");
    }
}

}  // namespace pemby::WordPuzzleMatch
