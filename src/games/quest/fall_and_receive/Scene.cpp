// The bubble game's stage: one of three catchers in its own place, a board that asks, and two arrows to step with.

#include "games/quest/common/RoundSteppingStage.h"
#include "games/quest/fall_and_receive/Player.h"
#include "games/quest/fall_and_receive/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Tween.h"

namespace pemby::FallAndReceive {
namespace {

constexpr int kSlots = 9;
constexpr Vec2 kFirstSlotAt{-5.1f, 2.5f};
// Slot i stands at x = -5.1 + 1.38 * i, so the middle slot, 4, is at 0.42 and the last, 8, at
// 5.94.
constexpr float kSlotGap = 1.38f;
constexpr float kFloorY = -4.55f;
constexpr float kCatcherScale = 0.64f;
/// From the catcher's feet to the bowl on its head. It is narrow, so that it catches from one slot only.
constexpr Vec2 kBowlAt{0, 2.65f};
// Half the bowl's width is 0.2, which leaves 1.18 between its edge and the centre line of the next
// slot. That is more than kBubbleRadius, so a bubble one slot over passes by. A bowl wider than
// 0.76, or a kSlotGap under 1.2, would begin to catch from the neighbours.
constexpr Vec2 kBowlSize{0.4f, 0.5f};

// A child has nearly three seconds to get under an item.
constexpr float kDropSpeed = 0.65f;
constexpr float kGravityScale = 0.036f;
constexpr float kBubbleRadius = 1;
constexpr float kBombRadius = 0.7f;

constexpr Vec2 kBoardAt{-6.85f, 1.35f};
constexpr Vec2 kBoardSize{3.5f, 3.3f};
constexpr Vec2 kArrowAt{7.7f, -2.85f};
constexpr Vec2 kArrowHitSize{2.4f, 2.4f};

enum Order { kMotes = -10, kBoard = 0, kBomb = 5, kItem = 10, kCatcher = 20, kArrow = 30 };

struct Place {
    const char* backdrop;
    const char* catcher;
    const char* mote;  ///< What floats about in the air.
    const char* music;
    Color boardRim;
    Color boardFill;
    Color boardInk;
};

/// In the order of `GameCharacter`.
constexpr std::array<Place, 3> kPlaces{{
    {"bathroom", "hippo", "things/duck", "calypso", Palette::kSky, Palette::kCard, Palette::kInk},
    {"attic", "ghost", "things/moth", "magic", Palette::kSun, Palette::kCard, Palette::kInk},
    {"glade", "goblin", "things/firefly", "country", Color::Hex(0xd39459), Color::Hex(0x4f7d72), Palette::kCard},
}};

std::string Art(std::string_view name) {
    return fmt::format("quest/fall_and_receive/{}", name);
}

// Makes the body that both kinds of item share. It starts at the slot's own position, so its local
// y is the distance fallen with a minus sign, which is what Player compares with kReach.
GameObject& AddFallingBody(GameObject& slot, const char* tag, float radius, int order) {
    GameObject& item = slot.AddChild(tag);
    item.tag = tag;
    item.Add<SortingGroup>(order);
    item.Add<CircleCollider>(radius);
    auto& body = item.Add<Rigidbody>();
    body.velocity = {0, -kDropSpeed};
    body.gravityScale = kGravityScale;
    return item;
}

void ShowBurst(GameObject& bubble) {
    constexpr float kBurstTime = 0.25f;
    // The drops hang on the slot rather than on the bubble, so they can outlast it. They carry
    // neither Boom nor BubbleItem, so MakeRemove passes them by, and the delayed Destroy below
    // takes them away when both tweens are over.
    GameObject& drops =
        AddSprite(*bubble.Parent(), Art("things/burst"), {.at = bubble.localPosition, .order = kItem}).Object();
    Tweens::Scale(drops, 1.35f, kBurstTime);
    Tweens::Fade(drops, 0, kBurstTime);
    drops.Destroy(kBurstTime);
}

GameObject& AddBubble(GameObject& slot) {
    GameObject& item = AddFallingBody(slot, "Bubble", kBubbleRadius, kItem);
    auto& bubble = item.Add<BubbleItem>();
    for (const char* colour : {"sky", "pink", "leaf", "sun"}) {
        bubble._bgSprite.push_back(Sprites::Get(Art("things/bubble_") + colour));
    }
    // The picture is a child of its own and the card hangs on it, so PopIn acts on both together
    // and leaves the object with the collider alone.
    bubble._BubbleSprite = AddSprite(item, "");
    GameObject& looks = bubble._BubbleSprite->Object();
    bubble.card = AddWordCard(looks, {.size = {1.95f, 1.6f}, .order = 1, .fontSize = 1.6f});
    bubble.onBurst = item.Bind([&item] { ShowBurst(item); });
    Effects::PopIn(looks);
    return item;
}

GameObject& AddBomb(GameObject& slot) {
    GameObject& item = AddFallingBody(slot, "Boom", kBombRadius, kBomb);
    Animator& looks = AddRig(item, Art("bomb"));
    item.Add<Boom>()._boomAni = looks;
    Effects::PopIn(looks.Object());
    return item;
}

void AddBoard(GameObject& world, const Place& place, Form form, QuestManager& quest) {
    GameObject& board = AddPanel(world, "Question",
                                 {.at = kBoardAt,
                                  .size = kBoardSize,
                                  .rim = place.boardRim,
                                  .fill = place.boardFill,
                                  .order = kBoard,
                                  .roundness = 1.4f});
    const bool marked = form == Form::MarkedWord;
    // A marked word's picture is raised by 0.5 and cut to a height of 1.75. Its lower edge is then
    // at 0.5 - 0.875 = -0.375, which leaves room for the name at -0.85.
    quest.question = AddWordCard(
        board, {.at = {0, marked ? 0.5f : 0}, .size = {2.8f, marked ? 1.75f : 2.6f}, .ink = place.boardInk});
    const TextDef underPicture{
        .at = {0, -0.85f}, .frame = {{2.8f, 0}}, .color = place.boardInk, .style = {.fontSize = 0.85f}};
    quest.QuestTextMesh = AddText(board, "", underPicture);
    quest.CheckQuestTextMesh = AddText(board, "", underPicture);
    MakeTappable(board, kBoardSize, quest.Bind(&QuestManager::onQuestDown));
    // With nothing to ask, the board is still built and only switched off, because QuestManager
    // uses its card and texts in every round.
    board.SetActive(form != Form::Nothing);
}

Player& AddCatcher(GameObject& world, const Place& place) {
    GameObject& object = world.AddChild("Player", {0, kFloorY});
    object.tag = "Player";
    // The bowl belongs to the object itself and only the rig takes kCatcherScale, so a change of
    // the figure's size does not move the bowl along with it.
    object.Add<BoxCollider>(kBowlSize, kBowlAt);
    auto& player = object.Add<Player>();
    player._playAni = AddRig(object, Art(place.catcher), {.scale = kCatcherScale, .order = kCatcher});
    player.boomSound = Clips::Get("effects/puff");
    return player;
}

void AddArrows(GameObject& world, Player& player) {
    const auto add = [&](const char* picture, float side, void (Player::*move)()) {
        GameObject& arrow = AddSprite(world, Art(picture), {.at = kArrowAt * Vec2{side, 1}, .order = kArrow}).Object();
        MakeTappable(arrow, kArrowHitSize, player.Bind(move));
        const SpriteDef hint{.at = {0, -0.45f}, .scale = 0.55f, .order = kArrow + 1, .flipX = side > 0};
        GameObject& finger = AddSprite(arrow, "kit/ui/finger", hint).Object();
        finger.Add<FingerGuideController>();
        // The phases come out as 0.25 on the left and 0.75 on the right, so the two fingers do not
        // move in step.
        Sway(finger, {.move = {0, 0.12f}, .period = 1.2f, .phase = side / 4 + 0.5f});
    };
    add("things/left", -1, &Player::LeftPlayerMove);
    add("things/right", 1, &Player::RightPlayerMove);
}

void AddMotes(GameObject& world, const Place& place) {
    constexpr std::array<Vec2, 3> kMotesAt{{{7.2f, -0.35f}, {8.3f, -0.25f}, {9.6f, -0.4f}}};
    for (const Vec2 at : kMotesAt) {
        // The fraction of x serves as the phase, here 0.2, 0.3 and 0.6, so the motes do not sway
        // together.
        Sway(AddSprite(world, Art(place.mote), {.at = at, .order = kMotes}).Object(),
             {.move = {0.18f, 0.07f}, .turn = 7, .period = 3.5f, .phase = at.x - std::floor(at.x)});
    }
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum GameCharacter;
    using enum WordMode;
    const auto character = settings.Choice<GameCharacter>(
        "character", {{"RuviZovo", RuviZovo}, {"DustGhost", DustGhost}, {"Goblin", Goblin}});
    const Place& place = kPlaces.at(size_t(character));
    GameStage stage(scene, settings, {.backdrop = Art(place.backdrop), .music = place.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    Quest::WireRounds(stage, settings, game, quest);
    Quest::AddBlackScreen(stage, game);
    game.VelmoGameCharacter = character;
    // The category has to be set before AddBoard is called, which lays the board out by the form
    // of its question.
    game.GCG = CategoryNamed(settings.variant);
    game.WB = settings.Choice<WordMode>(
        "letters",
        {{"ToDefault", ToDefault}, {"ToUpper", ToUpper}, {"ToLower", ToLower}, {"UpperToLower", UpperToLower}});

    for (int i = 0; i < kSlots; ++i) {
        quest.makePosition.emplace_back(stage.world.AddChild("Slot", kFirstSlotAt + Vec2{kSlotGap * float(i), 0}));
    }
    quest._BubbleControll = stage.AddManager<BubbleControll>("BubbleControll");
    quest._BubbleControll->_bubbleObj = AddBubble;
    quest._BoomControll = stage.AddManager<BoomControll>("BoomControll");
    quest._BoomControll->_boomObj = AddBomb;
    AddMotes(stage.world, place);
    AddBoard(stage.world, place, RulesOf(game.GCG).question, quest);
    Player& player = AddCatcher(stage.world, place);
    // The player gets the same slots as the quest, so a slot number means the same column in both.
    // The loop above must have filled the list by now, or StepTo would find no slot to go to.
    player.makePosition = quest.makePosition;
    game._playerAni = player._playAni;
    AddArrows(stage.world, player);
}

}  // namespace pemby::FallAndReceive
