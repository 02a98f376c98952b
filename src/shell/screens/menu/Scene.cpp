// Pemby's nook: the lesson picture hangs from a bough of the tree that he lives in, beside the four big cards.

#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Text.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/common/PictureCard.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/menu/NookMainManager.h"

namespace pemby {
namespace {

constexpr float kCardWidth = 292;

// `name` must be "btn" and a command of NookMainManager::createButtonEvent, which finds the card
// by it. `picture` says which of the manager's references receives the card's face.
struct MenuCard {
    const char* name;
    Ref<GameObject> NookMainManager::*picture;
    PictureCardDef looks;
};
// The columns are 316 apart, which leaves 24 between cards 292 wide.
constexpr std::array kCards{
    MenuCard{"btnStory",
             &NookMainManager::imgStory,
             {{36, 128}, kCardWidth, Palette::kCoral, "screens/cards/story", "Story", "이야기"}},
    MenuCard{"btnSong",
             &NookMainManager::imgSong,
             {{352, 128}, kCardWidth, Palette::kSky, "screens/cards/song_1", "Song", "노래"}},
    MenuCard{"btnChant",
             &NookMainManager::imgChant,
             {{36, -178}, kCardWidth, Palette::kViolet, "screens/cards/chant_1", "Chant", "챈트"}},
    MenuCard{"btnPhonics",
             &NookMainManager::imgPhonics,
             {{352, -178}, kCardWidth, Palette::kLeaf, "screens/cards/phonics", "Phonics", "파닉스"}},
};

void AddLesson(GameObject& canvas, NookMainManager& manager) {
    // The ropes and the picture are children of this object, so swaying it moves them together.
    // The card hangs 180 below it, at 110 on the canvas.
    GameObject& swing = canvas.AddChild("Swing", {-322, 290});
    AddProp(swing, "screens/props/ropes", {});
    manager.imgLesson =
        AddPictureCard(swing, "Lesson", {.at = {0, -180}, .width = 330, .color = Palette::kSun}).picture;
    Sway(swing, {.turn = 1.2f, .period = 5});

    const TextStyle lettering{.fontSize = 34, .richText = false};
    // Placed on the canvas rather than the swing, so it keeps still. It is empty until
    // NookMainManager::LessonSet fills it in.
    manager.TextLevelBook = AddText(canvas, "", {.at = {-232, -172}, .frame = {{150, 90}}, .style = lettering});
}

/// Pemby's apology, over the cards.
GameObject& AddTrouble(GameObject& canvas, NookMainManager& manager) {
    // Centred between the two columns, as 194 is midway from 36 to 352. It reaches from -126 to
    // 514 and the cards from -110 to 498, so they are covered with 16 to spare on either side.
    GameObject& view = AddPanel(canvas, "Trouble", {.at = {194, -26}, .size = {640, 620}, .roundness = 1.6f});
    AddPictureCard(view, "Hint", {{0, 176}, 250, Palette::kSky, "screens/cards/step_wifi"});
    AddText(view, "책을 가져오지 못했어요", {.at = {0, 18}, .color = Palette::kCoral, .style = {.fontSize = 50}});
    AddText(view, "인터넷 연결을 확인하고 다시 눌러 주세요.",
            {.at = {0, -48}, .style = {.fontSize = 27, .font = Font::Parent}});
    AddSignButton(view, {{0, -186}, Palette::kSky, "play", "다시 하기", manager.Bind(&NookMainManager::LoadEduData)});
    // RequestLists switches it on if the data does not come.
    view.SetActive(false);
    return view;
}

}  // namespace

// Creates the manager first and then fills its references as the parts are made. They must all be
// set before its Start runs, which copies the four pictures and may hide the trouble view.
void BuildMainMenu(Scene& scene) {
    GameObject& canvas = AddPlace(scene, {.backdrop = "nook", .music = "menu"}).Object();
    auto& manager = scene.Add("NookMainManager").Add<NookMainManager>();
    Sway(AddProp(canvas, "kit/scenery/cloud3", {270, 318}, 0.8f), {.move = {40, 0}, .period = 18});
    Sway(AddProp(canvas, "kit/scenery/butterfly", {570, -90}, 0.7f), {.move = {14, 30}, .turn = 14, .period = 3});
    AddLesson(canvas, manager);
    AddCharacter(canvas, "pemby", {-430, -326}, 0.86f);
    // The manager gets the face, not the object, so that bounces and wobbles leave the hit area
    // where it is.
    for (const MenuCard& card : kCards) manager.*card.picture = AddPictureCard(canvas, card.name, card.looks).face;
    manager.troubleView = AddTrouble(canvas, manager);

    // It has no action here: NookMainManager::Start finds it by this name and wires it.
    AddControl(canvas, "back", Anchor::kTopLeft, nullptr).Object().name = "btnBack";
    // Calls the manager directly, so it works without the lesson data and without a name to be
    // found by.
    AddControl(canvas, "close", Anchor::kTopRight, manager.Bind([&manager] { manager.MenuClick("BtnExit"); }));
}

}  // namespace pemby
