// The jump's two worlds: a jungle river under waterfalls for the frog, and an ice sea under an aurora for the penguin.

#include "games/quest/common/CountDrivenStage.h"
#include "games/quest/moving_jump/Course.h"
#include "games/quest/moving_jump/LaneLooks.h"
#include "games/quest/moving_jump/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"
#include "platform/input/EventTrigger.h"
#include "platform/ui/Canvas.h"

namespace pemby::Moving_jump {
namespace {

struct Place {
    std::string_view name;  ///< Begins the names of its pictures.
    const char* character;
    const char* music;
    Color ink;
    bool hasWaterfalls;
};
// Build picks by position, 0 for the jungle and 1 for the ice, so the order matters.
constexpr std::array kPlaces{
    Place{"jungle", "quest/moving_jump/frog", "calypso", Palette::kInk, true},
    Place{"ice", "quest/moving_jump/penguin", "sea", Palette::kBlack, false},
};

// From the origin of a stage.
constexpr Vec2 kLaneAt{-1.5f, -1};
constexpr Vec2 kBankAt{-4.7f, -1};
constexpr Vec2 kSignAt{1.75f, -1.3f};
constexpr float kCameraX = -1.2f;

/// Of the sign's board, from the foot of its post.
constexpr Vec2 kBoardAt{0, 1.95f};
constexpr float kTileSize = 2.4f;
/// Seconds. A fast tile reaches further than it shows, so that it leaves a child about as much time as a slow one.
constexpr float kLeastPassTime = 1.05f;
constexpr float kCharacterY = -2.6f;
constexpr int kTileLooks = 3;

// Higher values are drawn in front. kStageArea comes to 11 and kSign to 12; AddSign puts the
// question card on 13, which has no name here and has to stay free.
enum Order {
    kCurrent = -50,
    kWaterfall,
    kBank,
    kAim,
    kTile = 0,
    kFace,
    kCharacter = 10,
    kStageArea,
    kSign,
    kHint = 20
};

// With "ice" and "props/sign" this gives "quest/moving_jump/ice_props/sign": the place joins the
// folder's name, not the file's.
std::string ArtOf(const Place& place, std::string_view piece) {
    return fmt::format("quest/moving_jump/{}_{}", place.name, piece);
}

// The strings have to match what the settings contain, while the enumerators may be renamed
// freely. Build reads "character" a second time to choose the pictures, so a new character needs a
// change in both places.
void ApplySettings(GameManager& game, const Settings& settings) {
    using enum GameCategory;
    using enum GameLetterStyle;
    using enum GameLetterSplit;
    game.VelmoGameCategory = settings.Variant<GameCategory>({{"Pic_To_Pic", Pic_To_Pic},
                                                             {"Pic_To_Word", Pic_To_Word},
                                                             {"Pic_To_Letter", Pic_To_Letter},
                                                             {"Word_To_Pic", Word_To_Pic},
                                                             {"Letter_To_Letter", Letter_To_Letter},
                                                             {"Letter_To_Pic", Letter_To_Pic},
                                                             {"Sound_To_Pic", Sound_To_Pic},
                                                             {"Sound_To_Word", Sound_To_Word},
                                                             {"Sound_To_Pic_SOUNDNOTSAME", Sound_To_Pic_SOUNDNOTSAME},
                                                             {"Pic_To_Pic_PICNOTSAME", Pic_To_Pic_PICNOTSAME}});
    game.VelmoGameLetterStyle = settings.Choice<GameLetterStyle>(
        "style", {{"Default", Default}, {"ToUpper", ToUpper}, {"ToLower", ToLower}, {"IMAGE", IMAGE}});
    game.VelmoGameLetterSplit =
        settings.Choice<GameLetterSplit>("split", {{"FIRST", FIRST}, {"MIDDLE", MIDDLE}, {"LAST", LAST}, {"MIX", MIX}});
    game.VelmoGameCharacters = settings.Choice<GameCharacters>(
        "character", {{"Frog", GameCharacters::Frog}, {"Penguin", GameCharacters::Penguin}});
}

GameObject& AddTile(GameObject& spawner, const Place& place) {
    const float speed = spawner.Get<AnswerManager>()->setSpeed();
    GameObject& object = spawner.AddChild("Tile");
    object.tag = Course::kTileTag;
    // Up to about 2.29 units a second the collider is a plain 2.4 square; at speed 3 it is 3.15
    // high, which still takes 1.05 seconds to pass a point.
    object.Add<BoxCollider>(Vec2{kTileSize, std::max(kTileSize, speed * kLeastPassTime)});
    auto& tile = object.Add<AnswerArea>();
    OnPointer(object, EventTriggerType::PointerDown, tile.Bind(&AnswerArea::OnAnswerClick));
    // Perspective and the pictures sit on a child, since Perspective takes its parent for the
    // tile; the collider stays on the tile itself.
    GameObject& looks = object.AddChild("Looks");
    looks.Add<SortingGroup>(kTile);
    looks.Add<Perspective>(speed);
    for (int i = 1; i <= kTileLooks; ++i) {
        tile.answerBg.emplace_back(AddSprite(looks, ArtOf(place, fmt::format("props/tile{}", i))).Object());
    }
    tile.face = AddWordCard(looks, {.size = {2.1f, 1.7f}, .order = kFace, .fontSize = 1.3f, .ink = place.ink});
    return object;
}

LoopManager& AddCurrent(GameObject& stage) {
    // Its pieces are drawn lowered, so that two of them reach the foot of a 4:3 screen, and are cut off upstream.
    constexpr Rect kWater{{-2, -6.7f}, {2, 2}};
    constexpr Vec2 kPictureAt{0, -2.1f};
    GameObject& water = stage.AddChild("Water", kLaneAt + kWater.Centre());
    water.frame = {kWater.Size()};
    water.Add<Clip>();
    // Subtracting the centre undoes the offset of the water object, so the clipping frame can be
    // resized without moving the current. The negative x cancels the kLanePieceX that LoopManager
    // gives each piece.
    auto& current = water.AddChild("Current", Vec2{-Course::kLanePieceX, 0.1f} - kWater.Centre()).Add<LoopManager>();
    current.loopSp = [kPictureAt](GameObject& parent) -> GameObject& {
        GameObject& piece = parent.AddChild("Piece");
        AddSprite(piece, "quest/moving_jump/water/current", {.at = kPictureAt, .order = kCurrent});
        return piece;
    };
    return current;
}

GameObject& AddBank(GameObject& stage, const Place& place, int look) {
    return AddSprite(stage, ArtOf(place, fmt::format("props/bank{}", look)), {.at = kBankAt, .order = kBank}).Object();
}

void AddWaterfall(GameObject& stage, const Place& place) {
    if (place.hasWaterfalls) AddRig(stage, ArtOf(place, "waterfall"), {.at = kLaneAt, .order = kWaterfall});
}

void AddSign(GameObject& stage, SetManager& set, const Place& place) {
    set.sign = AddSprite(stage, ArtOf(place, "props/sign"), {.at = kSignAt, .order = kSign}).Object();
    set.question = AddWordCard(
        *set.sign, {.at = kBoardAt, .size = {2.5f, 2}, .order = kSign + 1, .fontSize = 1.6f, .ink = place.ink});
    MakeTappable(*set.sign, {3.1f, 2.7f}, set.Bind(&SetManager::OnMissionSound), kBoardAt);
}

/// Each stage brings its own camera stop and its part of the area that takes the taps.
GameObject& AddStage(GameObject& row, const QuestManager& quest, const Place& place) {
    const int index = row.ChildCount();
    const Vec2 stop{Course::StageAt(index).x + kCameraX, 0};
    GameObject& stage = row.AddChild("Stage");
    auto& set = stage.Add<SetManager>();
    // Both banks are built on each stage; SetManager::setConfig shows one of them, bg1 on even
    // stages and bg2 on odd.
    set.bg1 = AddBank(stage, place, 1);
    set.bg2 = AddBank(stage, place, 2);
    if (index == quest.maxQuest()) {
        // Carries the alternation one stage further. With 3 questions the last stage is 3 and
        // shows bank 2, and 2 - 3 % 2 puts bank 1 beyond it.
        AddBank(stage.AddChild("Far Side", Course::StageAt(1) - Course::StageAt(0)), place, 2 - index % 2);
    }
    AddWaterfall(stage, place);
    AddSign(stage, set, place);
    set._loopManager = AddCurrent(stage);
    set.aim = AddSprite(stage, "quest/moving_jump/water/aim", {.at = kLaneAt, .order = kAim}).Object();
    Sway(*set.aim, {.swell = 0.04f, .period = 1.2f});
    // Taking off the tile start's x leaves tiles that begin at Course::kTileStart in mid-lane. The
    // height of 0 holds until SetManager::setConfig works one out from the speed; the last stage
    // keeps it.
    set._answerManager = stage.AddChild("Spawner", {kLaneAt.x - Course::kTileStart.x, 0}).Add<AnswerManager>();
    set._answerManager->_answerArea = [&place](GameObject& parent) -> GameObject& { return AddTile(parent, place); };
    set.aim->Add<AimLight>(*set._answerManager);

    // Stops are added in stage order, which is what lets QuestManager find a round's stop by its
    // index.
    quest._cameraPosList->AddChild("Stop", stop);
    // Lies under stageArea rather than under the stage, so that one switch in OnMaterialPuaseDown
    // turns the taps of all stages off and on.
    GameObject& area = quest.stageArea->AddChild("Area", stop);
    area.Add<BoxCollider>(Vec2{26, 16});
    AddSprite(area, "", {.order = kStageArea});
    OnPointer(area, EventTriggerType::PointerDown, set.Bind(&SetManager::OnUserClick));
    return stage;
}

void AddCourse(GameStage& stage, QuestManager& quest, const Place& place) {
    // What lies to the left of the first stage is only scenery.
    GameObject& upstream = stage.world.AddChild("Scenery", Course::StageAt(-1));
    AddBank(upstream, place, 2);
    AddWaterfall(upstream, place);
    // No SetManager sits here to start the water, so it is set running at once.
    AddCurrent(upstream).isLoop = true;

    quest._cameraObj = stage.camera.Object();
    // The x of the first stop, so the first round begins without a journey.
    quest._cameraObj->SetX(Course::StageAt(0).x + kCameraX);
    quest._cameraPosList = stage.world.AddChild(QuestManager::kCameraStops);
    quest.stageArea = stage.world.AddChild("Stage Area");
    quest.setManangerContainer = stage.world.AddChild("Stages");
    // Only a recipe: the stages are built in QuestManager::SetGameContainer. AddStage needs the
    // questions for maxQuest, and it writes into the stop list and the tap area, so both are set
    // above.
    quest.setManangerObj = [&quest, &place](GameObject& row) -> GameObject& { return AddStage(row, quest, place); };
}

PlayerControl& AddCharacter(GameObject& world, const Place& place) {
    // Round 1's resting place, in step with the 1 at which PlayerControl::currentIndex starts.
    GameObject& object = world.AddChild("frog", {Course::RestX(1), kCharacterY});
    object.Add<Rigidbody>();
    // Needed before PlayerControl, whose OnCreate looks for the collider.
    object.Add<BoxCollider>(Vec2{0.8f, 1}, Vec2{0, 0.3f});
    auto& player = object.Add<PlayerControl>();
    // The rig gets a holder of its own because ReposBack pops in the rig's parent; directly under
    // the character that would be the object with the collider.
    player._aniplayer = AddRig(object.AddChild("Looks"), place.character, {.scale = 0.68f, .order = kCharacter});

    // A child of the world, so it stays behind when the character jumps.
    GameObject& hint = world.AddChild("Hint", object.localPosition + Vec2{0.8f, 0.1f});
    hint.Add<FingerGuideController>();
    Sway(AddSprite(hint, "kit/ui/finger", {.scale = 0.75f, .order = kHint}).Object(),
         {.move = {0.08f, -0.12f}, .period = 0.9f});
    return player;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    // Any text but "Penguin" gives the jungle. The reference is into a constant that outlives
    // Build, which the tile and stage recipes rely on, as they capture it and run later.
    const Place& place = kPlaces.at(settings.Text("character") == "Penguin" ? 1 : 0);
    GameStage stage(scene, settings, {.backdrop = ArtOf(place, "backdrop"), .music = place.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    ApplySettings(game, settings);
    quest._countManager = Quest::WireCountDriven(stage, settings, game, quest);
    stage.teacher.SetActions(quest.Bind(&QuestManager::OnMaterialPrevRoundDown), nullptr,
                             quest.Bind(&QuestManager::OnMaterialNextRoundDown));
    stage.teacher.pause.onClick += quest.Bind(&QuestManager::OnMaterialPuaseDown);

    AddCourse(stage, quest, place);
    game._playerControl = AddCharacter(stage.world, place);
    game.backCanvas = stage.AddGameCanvas();
    game.blackScreenObj = AddCover(*game.backCanvas, Palette::kInk);
    game.blackScreenObj->raycastTarget = false;
    game.backCanvas->SetActive(false);
}

}  // namespace pemby::Moving_jump
