// The settings screen: one card of switches in the study.

#include "kit/widgets/Controls.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TabStop.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/common/Terms.h"
#include "shell/screens/common/TextLanguageManager.h"
#include "shell/screens/settings/SettingManager.h"

namespace pemby {
namespace {

using namespace PembyNook;

/// Numbers in the text table. A switch's label is followed by its heading and its explanation.
enum TextNumber { kTitle = 1, kSound = 10, kData = 20, kNotices = 30, kPrivacy = 40, kService, kEnd, kVersion };

constexpr float kRowWidth = 860;

/// Gives its text the table's words, once the table has started.
class LocalText : public Component {
public:
    explicit LocalText(int number) : number_(number) {}

protected:
    // Needs a Text on the same object and a TextLanguageManager above it whose table is already
    // loaded. The text is fetched once, so a later change of language does not reach it.
    void Start() override {
        Object().Get<Text>()->text = Object().GetInParent<TextLanguageManager>()->GetLocalText(number_);
    }

private:
    int number_;
};

// The text stays empty until the LocalText beside it starts.
Text& AddLocalText(GameObject& parent, int number, const TextDef& def) {
    Text& text = AddText(parent, "", def);
    text.Object().Add<LocalText>(number);
    return text;
}

// With `kSound`, the switch itself bears text 10, the row's heading is 11 and the explanation 12,
// so a new switch needs three numbers in a row. The caller must keep the returned switch in the
// manager, whose Start gives it its saved state and its handler.
OnOffButton& AddSwitchRow(GameObject& card, float y, std::string_view icon, TextNumber label) {
    GameObject& row =
        AddRounded(card, "Row", 24, {.at = {0, y}, .frame = {{kRowWidth, 108}}, .color = Tone::kSoft}).Object();
    AddImage(row, icon, {.at = {-372, 0}, .frame = {{68, 68}}});
    AddLocalText(row, label + 1, {.at = {-66, 19}, .frame = {{500, 0}}, .style = Form::Lettering(28)});
    AddLocalText(row, label + 2,
                 {.at = {-66, -21}, .frame = {{500, 0}}, .color = Tone::kQuiet, .style = Form::Lettering(19)});

    auto& toggle = row.Add<OnOffButton>();
    toggle.bgSprites = {Sprites::Get("screens/settings/switch_off"), Sprites::Get("screens/settings/switch_on")};
    toggle.bgImg =
        AddButton(row, "Switch", "screens/settings/switch_off", {.at = {308, 0}, .frame = {{210, 70}}}).image;
    // The switch's picture and its button are one object, which also carries the label and the tab
    // stop.
    toggle.bbtn = toggle.bgImg->Object();
    toggle.bbtn->Add<TabStop>();
    toggle.txtName =
        AddLocalText(*toggle.bbtn, label,
                     {.frame = {{76, 0}}, .color = Palette::kWhite, .style = {.fontSize = 24, .font = Font::Parent}});
    return toggle;
}

void AddLocalAction(GameObject& card, float x, TextNumber label, Function onClick) {
    // Only the button that ends the app gets the main look.
    const ActionDef def{.at = {x, -236}, .size = {276, 60}, .main = label == kEnd, .onClick = std::move(onClick)};
    // The action is made with an empty text, and LocalText goes on the object of that inner Text,
    // since it looks for the Text on its own object.
    AddAction(card, "", def).Object().GetInChildren<Text>()->Object().Add<LocalText>(label);
}

}  // namespace

// The text table and the manager both sit on the canvas, above everything that is added later.
// That is how each LocalText finds the table by going up through its parents. The manager's
// references are filled along the way and must be complete before its Start uses them.
void BuildSettings(Scene& scene) {
    using Manager = SettingManager;
    GameObject& canvas = AddParentPlace(scene, "study");
    canvas.Add<TextLanguageManager>();
    auto& manager = canvas.Add<Manager>();
    AddControl(canvas, "back", Anchor::kTopLeft, manager.Bind([] { Scenes::Load(SceneNames::kParent); }))
        .Object()
        .Add<TabStop>();

    GameObject& card = AddCard(canvas, "Card", {}, {950, 620});
    AddImage(card, "kit/controls/gear", {.at = {-384, 238}, .frame = {{84, 84}}});
    AddLocalText(card, kTitle, {.at = {-176, 238}, .frame = {{300, 0}}, .style = Form::Lettering(42)});
    AddLocalText(card, kVersion,
                 {.at = {270, 234}, .frame = {{110, 0}}, .color = Tone::kQuiet, .style = Form::Lettering(22)});
    // Filled by SettingManager::Start. The label to its left comes from the text table.
    manager.txtVersion = AddText(card, "", {.at = {370, 234}, .frame = {{110, 0}}, .style = Form::Lettering(24)});
    // The rows are 122 apart and 108 high, which leaves 14 between them.
    manager.btnSound = AddSwitchRow(card, 122, "screens/settings/sound", kSound);
    manager.btnLte = AddSwitchRow(card, 0, "screens/settings/data", kData);
    manager.btnPush = AddSwitchRow(card, -122, "screens/settings/bell", kNotices);
    // The three buttons are 276 wide and 292 apart, which leaves 16 between them.
    AddLocalAction(card, -292, kPrivacy, manager.Bind(&Manager::BtnPrivacyClick));
    AddLocalAction(card, 0, kService, manager.Bind(&Manager::BtnServiceClick));
    AddLocalAction(card, 292, kEnd, manager.Bind(&Manager::BtnEndUserClick));
    AddCharacter(canvas, "pemby", {556, -320}, 0.56f);

    // Each dialog closes through the manager, which finds it by the reference set here. That works
    // because the handler runs only on a later tap, when the reference is in place.
    manager.PrivacyView = AddTermsView(canvas, Terms::Privacy, manager.Bind(&Manager::BtnPrivacyClose));
    manager.ServiceView = AddTermsView(canvas, Terms::Service, manager.Bind(&Manager::BtnServiceClose));
}

}  // namespace pemby
