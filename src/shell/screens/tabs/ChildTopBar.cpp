/*
 * Builds the header with profile, tabs and parents' button, and the multiplication gate in front
 * of the parents' page. The builders create the widgets and store references to them in one
 * TopBarABManager, which also receives the clicks of the gate's buttons. AddChildTopBar ties them
 * together and records the current tab in the store first.
 */
#include "shell/screens/tabs/ChildTopBar.h"

#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextButton.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/tabs/TutorialView.h"
#include "shell/services/EduDataController.h"

namespace pemby {
namespace {

// Plate and friend pictures numbered 1 to 4 are looked up by this count, so a further level needs
// both of them.
constexpr int kLevels = 4;

// Canvas units.
constexpr float kMiddle = -kTabHeaderHeight / 2;
// Centred 160 from the left edge, the plate spans 12 to 308. In a header 140 high its 116 leave
// the same margin of 12 above and below.
constexpr Vec2 kProfileSize{296, 116};
constexpr Vec2 kTabSize{114, 124};
// Distance between tab centres. With tabs 114 wide it leaves 4 between neighbours.
constexpr float kTabGap = 118;
constexpr float kFirstTab = -264;  ///< Leaves the profile its room on the narrowest screen.
constexpr Vec2 kKeySize{116, 96};

// Call it before adding an object's own pictures, which are meant to lie over the shadow.
void AddShadow(GameObject& object) {
    AddImage(object, "kit/ui/shadow",
             {.at = {0, -5}, .frame = Frame::Stretched(-14), .color = Palette::kInk.WithAlpha(0.3f)});
}

void AddProfile(GameObject& header, TopBarABManager& bar) {
    GameObject& plate = AddFrame(header, "Profile", Frame::At(Anchor::kTopLeft, kProfileSize), {160, kMiddle});
    AddShadow(plate);
    // The lists are filled in level order, so the sprite of level n is at index n - 1.
    for (int level = 1; level <= kLevels; ++level) {
        bar.levelbgsp.push_back(Sprites::Get(fmt::format("screens/bar/plate_{}", level)));
        bar.charactersp.push_back(Sprites::Get(fmt::format("screens/bar/friend_{}", level)));
    }
    bar.imgLevelBg = AddImage(plate, "screens/bar/plate_1", {.frame = Frame::Stretched()});
    bar.character = AddImage(plate, "screens/bar/friend_1", {.at = {-90, 0}, .frame = {{100, 100}}});
    bar.txtNmae = AddText(plate, "Pemby Nook", {.at = {48, 18}, .frame = {{164, 0}}, .style = {.fontSize = 36}});
    // The level and book texts start empty and are filled through the bar.
    bar.txtLevel = AddText(plate, "", {.at = {6, -24}, .frame = {{76, 0}}, .style = {.fontSize = 21}});
    bar.txtBook = AddText(plate, "", {.at = {90, -24}, .frame = {{76, 0}}, .style = {.fontSize = 21}});
}

void AddTab(GameObject& header, TopBarABManager& bar, const TabEntry& tab) {
    // The number of tabs added so far serves as the index: the first stands at -264, the second at
    // -146. It has to be read before this tab is appended below.
    const Vec2 at{kFirstTab + kTabGap * float(bar.btnsScene.size()), kMiddle};
    Button& button = AddButton(header, tab.label, "", {.at = at, .frame = Frame::At(Anchor::kTop, kTabSize)});
    GameObject& face = button.Object();
    AddShadow(face);
    bar.btnsScene.emplace_back(button);
    // Grows in step with btnsScene, so one index finds both the button and the card of a tab, in
    // the order of kTabs.
    bar.imgsSelectBtn.emplace_back(
        AddImage(face, "screens/parts/card", {.frame = Frame::Stretched(), .borderScale = 0.8f}));
    AddImage(face, tab.icon, {.at = {0, 17}, .frame = {{82, 82}}});
    AddText(face, tab.label, {.at = {0, -35}, .style = {.fontSize = 23, .outline = 0.13f}});
}

// Adds a labelled key with a white caption. The caller gets the button back so that it can keep a
// reference to it.
Button& AddKey(GameObject& card, const std::string& label, const TextButtonDef& def) {
    Button& key = AddButton(card, label, "screens/parts/card",
                            {.at = def.at, .frame = def.frame, .color = def.color, .onClick = def.onClick});
    AddText(key.Object(), label, {.at = {0, 4}, .color = Palette::kWhite, .style = {.fontSize = def.fontSize}});
    return key;
}

void AddGate(GameObject& canvas, TopBarABManager& bar) {
    GameObject& layer = AddCanvas(canvas, "Gate Canvas", CanvasOrder::kControls).Object();
    // The dimming cover is the parent of the whole gate, so one SetActive on it shows or hides
    // everything below.
    bar.keyPadPop = AddCover(layer, Palette::kInk.WithAlpha(0.6f)).Object();
    AddCharacter(*bar.keyPadPop, "pemby", {-490, -290}, 0.72f, "idle");
    GameObject& card =
        AddPanel(*bar.keyPadPop, "Card", {.size = {740, 570}, .rim = Palette::kViolet, .roundness = 1.4f});
    AddText(card, "부모님 확인", {.at = {0, 218}, .color = Palette::kViolet, .style = {.fontSize = 46}});
    AddText(card, "부모님 페이지로 가려면 곱셈의 답을 눌러 주세요.",
            {.at = {0, 160}, .style = {.fontSize = 25, .font = Font::Parent}});
    // Question and answer start blank. The bar writes to them through these references.
    bar.txtQuestion = AddText(card, "", {.at = {-176, 62}, .style = {.fontSize = 68}});
    bar.txtAnswer = AddText(AddFormBox(card, "Answer", {62, 62}, {{170, 92}}), "",
                            {.frame = {{150, 0}}, .color = Palette::kCoral, .style = {.fontSize = 62}});
    AddKey(card, "지우기",
           {.at = {244, 62},
            .frame = {{148, 92}},
            .color = Palette::kCoral,
            .fontSize = 34,
            .onClick = bar.Bind(&TopBarABManager::AnswerBack)});
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit 1 gives place 0, at x -260 in the upper row. Digit 6 gives place 5, which starts
        // the lower row at the same x, and digit 0 gives place 9, at 260 in the lower row.
        const int place = (digit + 9) % 10;  // Two rows of five, with the zero last.
        const Vec2 at{130 * float(place % 5 - 2), place < 5 ? -70.0f : -182.0f};
        // Keys are appended from 0 to 9, so the index in btnsKeys is the digit itself. Laying the
        // keys out differently must not change this order.
        bar.btnsKeys.emplace_back(AddKey(card, std::to_string(digit),
                                         {.at = at, .frame = {kKeySize}, .color = Palette::kSky, .fontSize = 54}));
    }
    AddControl(card, "close", Anchor::kTopRight, bar.Bind(&TopBarABManager::CloseKeyPad)).Object().localPosition = {
        -24, -24};
    // The gate starts closed, after all its children have been added.
    bar.keyPadPop->SetActive(false);
}

}  // namespace

TopBarABManager& AddChildTopBar(GameObject& canvas, Tab tab) {
    // The store must exist before a tab is built, since it is used here without a check.
    EduDataController& store = *EduDataController::instance;
    store.curSceneNum = int(tab);
    // The book store can be opened from the parents' page, to which the story must not lead a child past the gate.
    store.PrevScenesName = canvas.GetScene().Name();

    GameObject& header = AddFrame(canvas, "Header", Frame::Stretched());
    // The header stretches over the canvas and is ordered as a group, so later additions to the
    // screen do not cover it.
    header.Add<SortingGroup>(kTabHeaderOrder);
    auto& bar = header.Add<TopBarABManager>();
    AddProfile(header, bar);
    for (const TabEntry& entry : kTabs) AddTab(header, bar, entry);
    AddButton(header, "Parent", "screens/bar/parents",
              {.at = {-70, kMiddle},
               .frame = Frame::At(Anchor::kTopRight, {kControlSize, kControlSize}),
               .onClick = bar.Bind(&TopBarABManager::KeyPadOpen)});
    AddGate(canvas, bar);
    // Comes last because it is handed the bar, which by now has its tabs and its gate.
    AddTutorialIfDue(canvas, bar, tab);
    return bar;
}

}  // namespace pemby
