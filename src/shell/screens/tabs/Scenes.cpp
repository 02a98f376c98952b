// The places of the lesson tabs: a forest school, an alphabet train, a bandstand at night, a beach and a playroom.

#include "kit/widgets/Scenery.h"
#include "platform/ui/ScrollView.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/common/PictureCard.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/tabs/BgManager.h"
#include "shell/screens/tabs/GameTabs.h"
#include "shell/screens/tabs/LessonManager.h"
#include "shell/screens/tabs/MovieTabs.h"
#include "shell/screens/tabs/TabStage.h"

namespace pemby {
namespace {

// Game cards take these in turn, and the letter puffs use the first three.
constexpr std::array kCardColors{Palette::kCoral, Palette::kSky, Palette::kViolet, Palette::kLeaf, Palette::kPink};
constexpr int kLevels = 4;

// The colour repeats after five cards: number 0 and number 5 are both coral.
GameObject& AddGameCard(GameObject& parent, size_t number, Vec2 at, float width) {
    const PictureCard card = AddPictureCard(
        parent, "GameBox", {.at = at, .width = width, .color = kCardColors[number % kCardColors.size()]});
    AddImage(card.face, "kit/controls/play", {.at = {-28, -24}, .frame = Frame::At(Anchor::kTopRight, {68, 68})});
    // The tab managers look for this component on the card, and loadImg ties it to the picture
    // that the item replaces.
    card.object.Add<BaseButton>().loadImg = card.picture;
    return card.object;
}

// The entire card becomes the button. The picture is returned so that a manager can swap it for
// another level.
Image& AddMovieCard(GameObject& canvas, const PictureCardDef& def, Function onClick) {
    const PictureCard card = AddPictureCard(canvas, std::string(def.label), def);
    card.object.Add<Button>().onClick += std::move(onClick);
    return card.picture;
}

/// The engine puffs the alphabet.
void AddLetterSmoke(GameObject& canvas) {
    constexpr std::array kPuffs{Vec2{-566, 72}, Vec2{-462, 130}, Vec2{-325, 152}};
    for (size_t i = 0; i < kPuffs.size(); ++i) {
        // Smoke and letter hang on one parent, so they sway together. Across the three puffs the
        // scale grows from 0.66 to 0.92 and the letter from 52 to 68.
        GameObject& puff = canvas.AddChild("Puff", kPuffs[i]);
        AddProp(puff, "screens/props/puff", {}, 0.66f + 0.13f * float(i));
        AddText(puff, std::string(1, char('a' + i)),
                {.at = {0, 4}, .color = kCardColors[i], .style = {.fontSize = 52 + 8 * float(i)}});
        Sway(puff, {.move = {3, 7}, .turn = 4, .period = 2.6f, .phase = -0.2f * float(i)});
    }
}

void AddNotes(GameObject& canvas) {
    constexpr std::array kNotes{Vec2{-560, 40}, Vec2{-490, 130}, Vec2{500, 120}, Vec2{570, 20}};
    // Each note starts 0.3 later in its swing than the one before, so they do not bob in unison.
    for (float phase = 0; const Vec2 at : kNotes) {
        Sway(AddProp(canvas, "screens/props/note", at, 0.7f),
             {.move = {0, 12}, .turn = 12, .period = 2, .phase = phase});
        phase += 0.3f;
    }
}

void AddTeacherButton(GameObject& canvas, Vec2 at, Color color, Function onClick) {
    const ButtonDef def{.at = at, .frame = {{290, 116}}, .color = color, .onClick = std::move(onClick)};
    GameObject& button = AddButton(canvas, "Teacher", "screens/parts/card", def).Object();
    AddImage(button, "screens/props/teacher", {.at = {-82, 4}, .frame = {{96, 96}}});
    // The outline is a shade of the button's own colour, which sets the white words off on each
    // card colour.
    AddText(button, "선생님과\n함께",
            {.at = {48, 4},
             .color = Palette::kWhite,
             .style = {.fontSize = 34, .outline = 0.09f, .outlineColor = ShadeOf(color)}});
}

}  // namespace

void BuildLesson(Scene& scene) {
    constexpr Vec2 kBoardSize{780, 370};
    // The manager comes before the stage, which takes it as an argument.
    auto& manager = scene.Add("LessonManager").Add<LessonManager>();
    GameObject& canvas = AddTabStage(scene, manager, {Tab::Lesson, {"forest_school", "menu"}});
    AddLevelBackground(canvas);
    // Looked up once the stage stands, because the bar has to be on the canvas by then.
    // LessonClick uses it to open the gate when no child is chosen.
    manager.topBar = canvas.GetInChildren<TopBarABManager>();
    // One button covers the whole board, so picture, play sign and chalk all answer to
    // LessonClick.
    const ButtonDef wholeBoard{
        .at = {0, 2}, .frame = {kBoardSize}, .onClick = manager.Bind(&LessonManager::LessonClick)};
    GameObject& board = AddButton(canvas, "Board", "", wholeBoard).Object();
    // The picture given here stays if the lesson's own cannot be loaded.
    const PictureCard card =
        AddPictureCard(board, "Lesson", {{-166, 0}, 400, Palette::kSun, "screens/tutorial/player_lesson"});
    manager.picture = card.picture;
    // LessonManager hides this until there is a movie to play.
    manager.playSign = AddImage(card.face, "kit/controls/play", {.at = {160, -112}, .frame = {{130, 130}}}).Object();
    Sway(*manager.playSign, {.swell = 0.07f, .period = 1.4f});
    // Left empty, as ContentSorting writes either the sections or the reason for their absence.
    manager.chalk =
        AddText(board, "", {.at = {228, 0}, .frame = {{280, 310}}, .color = Palette::kCard, .style = {.fontSize = 38}});
    AddCharacter(canvas, "pemby", {-520, -300}, 0.78f);
    AddCharacter(canvas, "bunny", {520, -300}, 0.72f, "idle");
    Sway(AddProp(canvas, "kit/scenery/butterfly", {530, 90}, 0.6f), {.move = {26, 14}, .turn = 12, .period = 5});
}

void BuildPhonics(Scene& scene) {
    constexpr Vec2 kFirstWagon{-254, -48};
    constexpr float kWagonGap = 252;
    auto& manager = scene.Add("PhonicsManager").Add<PhonicsManager>();
    GameObject& canvas = AddTabStage(scene, manager, {Tab::Phonics, {"viaduct", "country"}, "Phonics", "파닉스"});
    Sway(AddProp(canvas, "kit/scenery/balloon", {500, 190}, 0.6f), {.move = {6, 12}, .turn = 3, .period = 6});
    AddLetterSmoke(canvas);
    AddCharacter(canvas, "pemby", {-452, -112}, 0.5f);
    AddProp(canvas, "screens/props/engine", {-508, -202});
    for (size_t i = 0; i < manager.gameBoxs.size(); ++i) {
        // The wagons stand at x -254, -2, 250 and 502. Cards 242 wide leave 10 between them.
        manager.gameBoxs[i] = AddGameCard(canvas, i, kFirstWagon + Vec2{kWagonGap * float(i), 0}, 242);
        // SetContent switches on as many boxes as there are items, so a short list shows no blank
        // cards.
        manager.gameBoxs[i]->SetActive(false);
    }
}

void BuildSong(Scene& scene) {
    auto& manager = scene.Add("SongManager").Add<SongManager>();
    GameObject& canvas = AddTabStage(scene, manager, {Tab::Song, {"bandstand", "calypso"}, "Song & Chant", "노래"});
    AddNotes(canvas);
    AddCharacter(canvas, "pemby", {-520, -262}, 0.7f, "dance");
    AddCharacter(canvas, "chick", {520, -262}, 0.66f, "dance");
    // The two cards, 380 wide at -205 and 205, leave a gap of 30 in the middle. The level 1
    // pictures stand in until SongManager picks those of the child's level.
    manager.SongImg = AddMovieCard(canvas, {{-205, -22}, 380, Palette::kSky, "screens/cards/song_1", "Song", "노래"},
                                   manager.Bind(&SongManager::SongClick));
    manager.ChantImg =
        AddMovieCard(canvas, {{205, -22}, 380, Palette::kCoral, "screens/cards/chant_1", "Chant", "챈트"},
                     manager.Bind(&SongManager::ChantClick));
    // SongManager takes level - 1 as the index, so the sprites must be added in order from level
    // 1.
    for (int level = 1; level <= kLevels; ++level) {
        manager.SongSprites.push_back(Sprites::Get(fmt::format("screens/cards/song_{}", level)));
        manager.ChantSprites.push_back(Sprites::Get(fmt::format("screens/cards/chant_{}", level)));
    }
}

void BuildListen(Scene& scene) {
    struct Kind {
        // Must be one of the letters that btnNomarlClick and btnTeacherClick compare with. Another
        // one would be logged and play nothing.
        const char* letter;
        PictureCardDef card;
    };
    // The cards are 314 apart and 290 wide, which leaves 24 between them.
    constexpr std::array kKinds{
        Kind{"W", {{-178, 52}, 290, Palette::kCoral, "screens/cards/words", "Words", "낱말"}},
        Kind{"E", {{136, 52}, 290, Palette::kViolet, "screens/cards/expressions", "Expressions", "표현"}},
        Kind{"P", {{450, 52}, 290, Palette::kLeaf, "screens/cards/phonics", "Phonics", "소리"}},
    };
    constexpr float kTeacherY = -168;
    auto& manager = scene.Add("ListenManager").Add<ListenManager>();
    GameObject& canvas = AddTabStage(scene, manager, {Tab::Listen, {"beach", "sea"}, "Listen & Repeat", "듣기"});
    Sway(AddProp(canvas, "screens/props/boat", {-420, 42}, 0.7f), {.move = {10, 2}, .turn = 4, .period = 4});
    Animator& pemby = AddCharacter(canvas, "pemby", {-480, -300}, 0.84f);
    // Attached to the body part, so the headphones follow its movement. The high order is meant to
    // keep them in front.
    AddSprite(pemby.Part("body"), "screens/props/headphones", {.at = {0, 1.9f}, .order = 1000});
    for (const Kind& kind : kKinds) {
        // Copied out of the loop variable because the handlers run long after this function has
        // returned. The pointer stays valid, as it refers to a string literal.
        const char* letter = kind.letter;
        AddMovieCard(canvas, kind.card, manager.Bind([&manager, letter] { manager.btnNomarlClick(letter); }));
        // Shares the card's x and colour, so each teacher button reads as belonging to the card
        // above it.
        AddTeacherButton(canvas, {kind.card.at.x, kTeacherY}, kind.card.color,
                         manager.Bind([&manager, letter] { manager.btnTeacherClick(letter); }));
    }
}

void BuildGameBox(Scene& scene) {
    // So wide that a card is cut by the edge of every screen, which shows that the row goes on.
    constexpr float kCardWidth = 316;
    auto& manager = scene.Add("GameBoxManager").Add<GameBoxManager>();
    GameObject& canvas = AddTabStage(scene, manager, {Tab::GameBox, {"playroom", "circus"}, "Game Box", "놀이"});
    // Anchored to both edges, the band is as wide as the screen, and its own size adds only the
    // height of 310.
    const Frame band{.size = {0, 310}, .anchorMin = Anchor::kLeft, .anchorMax = Anchor::kRight};
    const ScrollView& shelf =
        AddScrollView(canvas, "Shelf", {.at = {0, 62}, .frame = band, .horizontal = true, .vertical = false});
    auto& row = shelf.content->Add<RowLayout>(28.0f);
    row.padding = {.left = 44, .right = 44};
    // The row widens with its cards, which gives the shelf something to scroll.
    row.fitWidth = true;
    manager.horizontalLayoutGroups = row;
    // Runs once for each card that GameBoxManager instantiates. The number of cards already in the
    // row serves as the number of the new one and so picks its colour. The position is left at
    // zero because the row places the card.
    manager.GameBox = [](GameObject& parent) -> GameObject& {
        return AddGameCard(parent, size_t(parent.ChildCount()), {}, kCardWidth);
    };
    AddCharacter(canvas, "pemby", {-250, -336}, 0.7f);
    Sway(AddProp(canvas, "screens/props/rocking_horse", {400, -330}), {.turn = 6, .period = 2.4f});
}

// A stopover that adds a camera and at once loads the lesson scene.
void BuildLessonHome(Scene& scene) {
    AddCamera(scene.Root());
    Scenes::Load(SceneNames::kLesson);
}

}  // namespace pemby
