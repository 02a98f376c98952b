// The farmyard's stage: the keeper and the loose things on the left, the pen and the OK button on the right.

#include "games/catch/collect/Fence.h"
#include "games/catch/collect/GameManager.h"
#include "games/catch/collect/Player.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/DragHint.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/physics/Collider.h"

namespace pemby::Collect {
namespace {

constexpr Vec2 kKeeperAt{-6.05f, 0.65f};
// The lower left corner, which both sizes share: the small window is centred at (-2.3, 2.5) and
// the wide one at (-0.4, 2.5), so the wide one grows to the right, away from the keeper.
constexpr Vec2 kWindowCorner{-4, 1.45f};
constexpr Vec2 kSmallWindow{3.4f, 2.1f};
constexpr Vec2 kWideWindow{7.2f, 2.1f};
constexpr Vec2 kOkAt{7.6f, -1.6f};

constexpr Vec2 kItemSize{1.62f, 1.62f};
constexpr Vec2 kYardMiddle{-5.1f, -2.05f};
// The row of four ends at x = -5.1 + 1.5 * 1.75 = -2.475, and half an item's width takes it to
// -1.665. That has to stay left of the pen's trigger at -0.4, or a loose item would count as
// penned.
constexpr Vec2 kYardPitch{1.75f, 1.7f};
constexpr Vec2 kPenMiddle{2.55f, -1.5f};
// The leftmost slot is at x = 2.55 - 1.5 * 1.62 = 0.12, within the trigger, so an item that slides
// home stays in contact with the pen.
constexpr Vec2 kPenPitch{1.62f, 1.5f};
/// Whatever is let go on the pen's side of the screen counts as inside.
constexpr Rect kPenTrigger{{-0.4f, -9}, {15, 9}};

// Drawn from low to high: items stand behind the rails, and one that is held passes in front of
// everything else here.
enum Order { kSky = -20, kKeeper = 0, kWindow = 10, kItem = 20, kRail = 30, kButton = 40, kHeld = 50 };

std::string Art(std::string_view name) {
    return fmt::format("catch/collect/{}", name);
}

GameObject& MakeItem(GameObject& parent, Fence& fence) {
    GameObject& object = parent.AddChild("Item");
    // The pen's trigger notices an item by this collider.
    object.Add<BoxCollider>(kItemSize);
    object.Add<Button>();
    // The group moves basket and picture through the layers as one.
    auto& group = object.Add<SortingGroup>(kItem);
    GameObject& looks = AddSprite(object, Art("props/basket")).Object();
    // The pop-in plays on a child, apart from the root, which the pen places and slides.
    Effects::PopIn(looks);
    auto& item = object.Add<CollectObject>();
    // Has no picture yet: `SetWord` supplies it, and a counting round may replace it with
    // `ObjSprite`.
    item.wordSprite = AddSprite(looks, "", {.at = {0, 0.08f}, .order = 1, .fit = {1.25f, 1.25f}});
    item.fence = fence;
    item.dropSound = Clips::Get("effects/drop");
    OnPointer(object, EventTriggerType::BeginDrag, group.Bind([&group] { group.sortingOrder = kHeld; }));
    OnPointer(object, EventTriggerType::EndDrag, group.Bind([&group] { group.sortingOrder = kItem; }));
    return object;
}

/// Rows of three, four and three.
std::vector<Ref<GameObject>> AddSlots(GameObject& world, Vec2 middle, Vec2 pitch) {
    // The order of the slots is the order in which a row fills, from the top left. There are ten,
    // as many as a round has items, so either row can hold them all.
    std::vector<Ref<GameObject>> slots;
    for (const int row : {1, 0, -1}) {
        const int columns = row == 0 ? 4 : 3;
        for (int column = 0; column < columns; ++column) {
            // Centres each row: four columns give -1.5, -0.5, 0.5 and 1.5, three give -1, 0 and 1.
            const Vec2 place{float(column) - float(columns - 1) / 2, float(row)};
            slots.emplace_back(world.AddChild("Slot", middle + place * pitch));
        }
    }
    return slots;
}

Fence& AddPen(GameObject& world) {
    GameObject& object = world.AddChild("Pen", kPenTrigger.Centre());
    object.Add<Rigidbody>();
    // Has to be there before the `Fence`, whose `OnCreate` looks for a collider on the same
    // object.
    object.Add<BoxCollider>(kPenTrigger.Size());
    auto& fence = object.Add<Fence>();
    fence.listStartPosition = AddSlots(world, kYardMiddle, kYardPitch);
    fence.listSortPosition = AddSlots(world, kPenMiddle, kPenPitch);
    // Besides holding the penned items, it is the point to which the drag hint leads a loose one.
    fence.fenceMove = world.AddChild("Penned", kPenMiddle);
    AddSprite(world, Art("props/rails"), {.at = {kPenMiddle.x, -4.55f}, .order = kRail});
    return fence;
}

Player& AddKeeper(GameStage& stage, const Fence& fence, bool fishing) {
    Animator& rig = AddRig(stage.world, Art("keeper"), {.at = kKeeperAt, .scale = 0.7f, .order = kKeeper});
    auto& keeper = rig.Object().Add<Player>();
    keeper.animator = rig;
    keeper.wrongSounds = stage.wrongSounds;
    // The rod is more than a prop: with it `Player::Start` ends the intro by a timer and does not
    // wait for the animator.
    if (fishing) keeper.fishing = AddSprite(rig.Part("hand"), Art("props/rod"), {.rotation = 15}).Object();
    keeper.cheered += fence.fenceMove->Bind([&fence] {
        // Reads the list at the moment of the cheer, so the sparkles fall on the items that were
        // handed in.
        for (const Ref<CollectObject>& item : fence.listCollectObject) Effects::Sparkle(item->Object(), {}, 1.2f);
    });
    return keeper;
}

Catch::QuizBoard& AddWindow(GameObject& world, StudyType type) {
    // These two types get the wide window.
    const bool wide = type == StudyType::SENTENCE_IMAGE || type == StudyType::TEXT_MIXLIST;
    const Vec2 size = wide ? kWideWindow : kSmallWindow;
    GameObject& window = AddSpeechBubble(
        world, "Quiz Window", {.at = kWindowCorner + size / 2, .size = size, .order = kWindow, .roundness = 1.3f});
    MakeTappable(window, size, window.Add<Btn>().Bind(&Btn::OnPointerDown));
    // Hidden until `SetQuiz` has something to show.
    window.SetActive(false);
    // The margin leaves 2.5 by 1.7 of the small window for the question.
    return window.Add<Catch::QuizBoard>(size - Vec2{0.9f, 0.4f});
}

GameObject& AddOkButton(GameObject& world) {
    GameObject& holder = world.AddChild("OK", kOkAt);
    // The holder sways while the button inside it is scaled by a press, so the two motions do not
    // disturb each other.
    Sway(holder, {.turn = 3, .swell = 0.025f, .period = 2});
    GameObject& button = AddSprite(holder, Art("props/ok"), {.order = kButton}).Object();
    MakeTappable(button, {2.5f, 2.8f}, button.Add<OKbutton>().Bind(&OKbutton::OnPointerDown));
    // The holder is returned and not the button, so that hiding it hides both.
    return holder;
}

/// Across the pen's edge, for an item that is on the wrong side of it.
DragWay NextDrag(const GameManager& game) {
    // Outside PLAY there is no hint, as the items may be on their way in or already judged.
    CollectObject* item = game.gameState() == GameState::PLAY ? game.FirstAmiss() : nullptr;
    if (!item) return {};
    const Fence& pen = *game.fence;
    const bool penned = item->Object().Parent() == pen.fenceMove.Get();
    // A penned item is led to the last outside slot, a loose one to the middle of the pen.
    return {item->Object(), penned ? pen.listStartPosition.back() : pen.fenceMove};
}

void AddScenery(GameObject& world) {
    Drift(AddSprite(world, "kit/scenery/cloud1", {.at = {-3, 4.1f}, .scale = 0.8f, .order = kSky}).Object(), 0.12f);
    Spin(AddSprite(world, Art("props/sails"), {.at = {1.9f, 2.75f}, .order = kSky + 1}).Object(), -18);
    Sway(AddSprite(world, Art("props/hen"), {.at = {7.7f, 0.26f}, .order = kSky}).Object(),
         {.turn = 7, .period = 1.7f});
}

std::vector<int> Numbers(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    // A text that is not a number makes `value` throw, which ends the build.
    for (const std::string& text : texts) numbers.push_back(ParseInt(text).value());
    return numbers;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum StudyType;
    GameStage stage(scene, settings, {.backdrop = Art("farmyard"), .music = "country"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    // `GameManager::OnCreate` reads the type, the number of rounds, the numbers and the count, so
    // they have to be set before it runs.
    game.studyType = settings.Variant<StudyType>({{"SOUND_IMAGE", SOUND_IMAGE},
                                                  {"IMAGE_IMAGE", IMAGE_IMAGE},
                                                  {"P_IMAGE", P_IMAGE},
                                                  {"COUNT", COUNT},
                                                  {"ALPHABET", ALPHABET},
                                                  {"TEXT_MIXLIST", TEXT_MIXLIST},
                                                  {"SENTENCE_IMAGE", SENTENCE_IMAGE},
                                                  {"COUNT_N", COUNT_N},
                                                  {"SOUND_MATCHIMAGE", SOUND_MATCHIMAGE},
                                                  {"IMAGE_MIXLIST", IMAGE_MIXLIST},
                                                  {"SOUND_MIXLIST", SOUND_MIXLIST},
                                                  {"IMAGE_OTHERIMAGE", IMAGE_OTHERIMAGE},
                                                  {"ADD", ADD}});
    game.isMaterial = settings.teacher;
    // The default is kept where the setting is absent, and `OnCreate` takes it to mean one round
    // for each word.
    game.maxRound = settings.Int("maxRound", game.maxRound);
    game.quizNum = Numbers(settings.List("quizNum"));
    // Without this setting `ObjSprite` stays null and counting rounds show a word from the list.
    if (const std::string counted = settings.Text("ObjSprite"); !counted.empty()) {
        game.ObjSprite = Sprites::Get(Art("props/" + counted));
    }
    game.candyStart = Clips::Get("effects/candy_start");
    game.count = stage.AddCount(game);

    Fence& fence = AddPen(stage.world);
    game.fence = fence;
    // Called by `MakeObject` for each item of a round, so every item gets the same pen.
    game.collectObj = [&fence](GameObject& parent) -> GameObject& { return MakeItem(parent, fence); };
    game.player = AddKeeper(stage, fence, settings.Flag("fishing"));
    game.quizWindow = AddWindow(stage.world, game.studyType);
    game.OkBtn = AddOkButton(stage.world);
    // Asks anew for each hint, because the item that is amiss changes with every drag.
    AddDragHint(stage.world, [&game] { return NextDrag(game); });
    AddScenery(stage.world);
}

}  // namespace pemby::Collect
