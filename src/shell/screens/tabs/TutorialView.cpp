/*
 * Builds the tutorial's guide, speech panel and pictures over a tab and hands them to a
 * TutorialManager, which moves and switches them line by line. AddTutorialIfDue does all the
 * wiring first, because TutorialView::Start calls TutorialStart, which shows the first line at
 * once and needs the points, the pictures and the guide's lineShown handler. The targets here and
 * the line tables in TutorialManager.cpp go together by position and must be changed together.
 */
#include "shell/screens/tabs/TutorialView.h"

#include <variant>

#include "kit/AudioManager.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/ui/Shapes.h"
#include "shell/screens/common/PictureCard.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/tabs/TutorialManager.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

/// What the finger points at during a line: a tab, or a place in canvas units from the middle of the screen.
using Target = std::variant<Tab, Vec2>;

// One target for each line of the stage, in order. With one too few, movPionts.at would throw in
// MovStart. The last is the tab that the walk goes to next; after the book store that is the
// lessons.
std::vector<Target> TargetsOf(Tab stage) {
    using enum Tab;
    constexpr Vec2 kStory{110, 10};
    switch (stage) {
        case Lesson: return {Vec2{40, 90}, Lesson, Vec2{-40, 10}, Vec2{150, 60}, Vec2{60, 10}, Vec2{-306, 236}, Song};
        case Song: return {Song, Vec2{-150, 10}, Vec2{270, 10}, Story, kStory, kStory, Listen};
        case Story: return {Story, kStory, Listen};
        case Listen: return {Listen, Vec2{540, -140}, Vec2{-110, 40}, Vec2{200, 40}, Phonics};
        case Phonics: return {Phonics, Vec2{50, -20}, GameBox};
        case GameBox: return {GameBox, Vec2{0, 30}, BookStore};
        case BookStore: return {BookStore, Vec2{0, 40}, Lesson};
    }
    return {};
}

class TutorialView : public Component {
public:
    TutorialView(TutorialManager& manager, Tab stage) : manager_(manager), stage_(stage) {}

protected:
    void Start() override {
        // There is only one Pemby, and he has left his usual place to be the guide.
        if (GameObject* resident = Object().Parent()->Find("pemby")) resident->SetActive(false);
        manager_->TutorialStart(int(stage_));
    }

private:
    Ref<TutorialManager> manager_;
    Tab stage_;
};

// A tab's point is a child of its button and so keeps to it wherever the bar lays it out. A place
// becomes a child of the view, which is stretched over the canvas.
GameObject& AddPoint(GameObject& view, const TopBarABManager& bar, const Target& target) {
    constexpr Vec2 kOnTheLabel{22, -52};
    if (const Tab* tab = std::get_if<Tab>(&target)) {
        return bar.btnsScene.at(size_t(*tab))->Object().AddChild("Point", kOnTheLabel);
    }
    return view.AddChild("Point", std::get<Vec2>(target));
}

GameObject& AddGlimpse(GameObject& view, std::string_view picture, Vec2 at, float width) {
    GameObject& card = AddPictureCard(view, "Glimpse", {at, width, Palette::kViolet, picture}).object;
    card.SetActive(false);
    return card;
}

/// Its origin is the tip of the finger.
void AddGuide(GameObject& view, TutorialManager& manager) {
    manager.character = view.AddChild("Guide");
    // MovStart moves the outer object, while the pop and the sway act on what is inside it and so
    // leave the pointed-at position alone.
    GameObject& figure = manager.character->AddChild("Figure");
    Sway(AddProp(figure, "kit/ui/finger", {}, 0.6f), {.move = {0, 7}, .period = 0.8f});
    AddImage(figure, "screens/props/puff", {.at = {-92, -202}, .frame = {{190, 76}}});
    Animator& pemby = AddCharacter(figure, "pemby", {-92, -196}, 0.56f, "talk");
    manager.lineShown += pemby.Bind([&figure] {
        Effects::PopIn(figure);
        AudioManager::Instance->PlayEffAudio(Clips::Get("effects/pop"), 1);
    });
}

void AddSpeech(GameObject& view, TutorialManager& manager) {
    GameObject& panel = AddPanel(view, "Speech", {.at = {0, 76}, .size = {860, 124}, .rim = Palette::kCoral});
    panel.frame = Frame::At(Anchor::kBottom, panel.frame.size);
    manager.mTxt = AddText(panel, "", {.frame = {{660, 104}}, .style = {.fontSize = 36}});
    // The icons lie in one spot, in the order of the stages, and PImgsChinge leaves only the
    // current stage's on.
    for (const TabEntry& tab : kTabs) {
        manager.PImgs.emplace_back(AddImage(panel, tab.icon, {.at = {-366, 0}, .frame = {{84, 84}}}).Object());
    }
}

bool IsDue() {
    NetController& net = *NetController::instance;
    // LoggedIn has to come first, since LoginUser may hold nothing without an account.
    return net.LoggedIn() && net.LoginUser->tutorial != "Y" && !net.SelectChild().child_code.empty();
}

}  // namespace

void AddTutorialIfDue(GameObject& canvas, TopBarABManager& bar, Tab tab) {
    constexpr Vec2 kPlayerAt{0, 66};
    constexpr float kPlayerWidth = 730;
    if (!IsDue()) return;
    // One step below the header's order, while the view is one above it, so the page is dimmed and
    // the bar is not.
    AddCover(canvas, Palette::kInk.WithAlpha(0.15f)).Object().Add<SortingGroup>(kTabHeaderOrder - 1);
    GameObject& view = AddFrame(canvas, "TutorialView", Frame::Stretched());
    view.Add<SortingGroup>(kTabHeaderOrder + 1);
    // The view lies over the bar, and taps must pass through it to the tabs.
    view.takesPointer = false;

    auto& manager = view.Add<TutorialManager>();
    manager.topbar = bar.Object();
    manager.gate = bar.keyPadPop;
    manager.Img1 = AddGlimpse(view, "screens/tutorial/player_lesson", kPlayerAt, kPlayerWidth);
    manager.Img2 = AddGlimpse(view, "screens/tutorial/player_controls", kPlayerAt, kPlayerWidth);
    manager.Imgstory = AddGlimpse(view, "screens/cards/story", {0, -2}, 540);
    for (const Target& target : TargetsOf(tab)) manager.movPionts.emplace_back(AddPoint(view, bar, target));
    AddGuide(view, manager);
    AddSpeech(view, manager);
    view.Add<TutorialView>(manager, tab);
}

}  // namespace pemby
