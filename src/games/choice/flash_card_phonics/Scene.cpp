// The phonics viewer's stage: dawn over tulip fields, a hot-air balloon for each letter, and word cards on clouds.

#include "games/choice/common/CarouselStage.h"
#include "games/choice/flash_card_phonics/BalloonManager.h"
#include "games/choice/flash_card_phonics/GameManager.h"
#include "games/choice/flash_card_phonics/UIManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"

namespace pemby::FlashCardPhonics {
namespace {

// Canvas units.
constexpr Vec2 kLobbyRoom{1080, 560};
// The cell that one balloon gets at scale 1. `Flock` divides the lobby's room by it to find the
// scale, and uses it again as the step between places.
constexpr Vec2 kBalloonRoom{340, 480};
constexpr Vec2 kCardSize{500, 370};
// From the centre of one card to the centre of the next. The carousel is given the gap instead,
// which is 800 - 500 = 300.
constexpr float kCardStep = 800;
constexpr std::array kViewX{-360.0f, 0.0f, 360.0f};
constexpr std::array kViewRims{Palette::kCoral, Palette::kSun, Palette::kLeaf};
// Both this list and the passengers are picked by remainder, five looks against four, so a pairing
// first comes back after 20 balloons.
constexpr std::array kBalloons{"coral", "sky", "leaf", "violet", "pink"};
/// Of the window of a balloon, its rim and the rim's shadow included, in the balloon's units.
constexpr float kWindowRadius = 1.53f;
constexpr std::array kPassengers{"characters/chick", "characters/pemby", "characters/bear", "characters/bunny"};

/// The sky shows through all panels, so only the front one of those that are switched on is seen and takes taps.
class FrontPanelOnly : public Component {
public:
    std::vector<Ref<GameObject>> panels;  ///< From the front.

protected:
    // Works from the panels' state in each frame, so code that switches a panel need not call
    // this. With the lobby and the cards both on, the lobby sets `covered`, and the cards get
    // opacity 0 and no taps but stay active.
    void LateUpdate() override {
        bool covered = false;
        for (const Ref<GameObject>& panel : panels) {
            panel->opacity = covered ? 0 : 1;
            panel->takesPointer = !covered;
            covered = covered || panel->ActiveSelf();
        }
    }
};

/// Spreads any number of balloons over the lobby, as large as they can be. Add it after what makes them.
class Flock : public Component {
protected:
    // Adds rows while that still makes the balloons larger. Eight of them get a scale of 0.40 in
    // one row, 0.58 in two and 0.39 in three, so they stand in two rows of four. With no balloons
    // `columns` is 0, but the loop that divides by it does not run.
    void Start() override {
        const int count = Object().ChildCount();
        const auto scaleIn = [count](int rows) {
            const float columns = std::ceil(float(count) / float(rows));
            return std::min(
                {1.0f, kLobbyRoom.x / columns / kBalloonRoom.x, kLobbyRoom.y / float(rows) / kBalloonRoom.y});
        };
        int rows = 1;
        while (scaleIn(rows + 1) > scaleIn(rows)) ++rows;
        const int columns = (count + rows - 1) / rows;
        Object().localScale = Vec2{1, 1} * scaleIn(rows);
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            // In cells, from the middle of the grid: in two rows of four the first balloon is at
            // (-1.5, 0.5), which is (-510, 240) before the shift and the scale. A short last row
            // fills from the left and is not centred.
            const Vec2 place{float(i % columns) - float(columns - 1) / 2, float(rows - 1) / 2 - float(row)};
            Object().Child(i).localPosition = place * kBalloonRoom + Vec2{0, i % columns % 2 == 0 ? -24.0f : 24.0f};
        }
    }
};

/// A hot-air balloon with a picture on it. The button is on the picture's object, and the whole balloon takes the tap.
Button& AddHotAirBalloon(GameObject& parent, std::string name, size_t look) {
    Button& button = AddButton(parent, std::move(name), "", {.at = {0, 70}, .frame = {{176, 176}}});
    GameObject& object = button.Object();
    button.image->preserveAspect = true;
    // Keeps the orders -1 and -2 below inside this balloon, so that the layers of two balloons
    // that overlap do not mix.
    object.Add<SortingGroup>();
    const std::string picture =
        fmt::format("choice/flash_card_phonics/balloons/{}", kBalloons[look % kBalloons.size()]);
    AddSprite(object, picture, {.scale = kCanvasUnit, .order = -1}).raycastTarget = true;
    object.Add<RoundClip>(kWindowRadius * kCanvasUnit);
    AddRig(object, kPassengers[look % kPassengers.size()], {.at = {0, -262}, .scale = 0.3f * kCanvasUnit, .order = -2});
    // The phase is the fraction of `look` * 0.37: looks 0, 1, 2 and 3 start at 0, 0.37, 0.74 and
    // 0.11, so neighbours do not bob in step.
    Sway(object, {.move = {0, 12}, .turn = 1.5f, .period = 5, .phase = std::fmod(float(look) * 0.37f, 1.0f)});
    return button;
}

// For letters this only hands `LobbyManager` the template, and its `Start` makes the balloons. For
// a review the single balloon is made here, because that `Start` then does no more than fill in
// the picture.
void AddLobby(GameObject& canvas, UIManager& ui, bool review) {
    ui.lobbyPanel = canvas.AddChild("Lobby");
    GameObject& flock = ui.lobbyPanel->AddChild("Letters", {0, -10});
    ui.lobbyManager = flock.Add<LobbyManager>();
    // `Flock` places the outer object and the sway moves the balloon inside it, so neither
    // overwrites the other's position.
    const auto addChoice = [&ui](GameObject& parent) -> GameObject& {
        GameObject& place = parent.AddChild("Place");
        Button& button = AddHotAirBalloon(place, "Letter", size_t(place.SiblingIndex()));
        // Hands over the object and not its name, which is still "Letter" now and becomes the real
        // letter when `LobbyManager` starts.
        button.onClick += ui.Bind([&ui, &object = button.Object()] { ui.OnClickMenuButton(object); });
        return place;
    };
    ui.lobbyManager->phonicsImageObj = addChoice;
    if (review) {
        ui.lobbyManager->reviewPhonicsImage = addChoice(flock).GetInChildren<Image>();
        flock.localScale = {1.3f, 1.3f};
    } else {
        flock.Add<Flock>();
    }
    Choice::AddGestureHint(*ui.lobbyPanel, Choice::Gesture::Tap, {80, 0});
}

/// A card that rides on a cloud, and is a button.
Button& AddCloudCard(GameObject& parent, std::string name, const PanelDef& def) {
    GameObject& card = AddPanel(parent, std::move(name), def);
    // Sized by the card's width and hung from its lower edge: a card of 500 by 370 gets a cloud of
    // 620 by 150, centred 192.5 below the card's middle.
    AddImage(card, "choice/flash_card_phonics/cloud",
             {.at = {0, -def.size.y / 2 - def.size.x * 0.015f}, .frame = {Vec2{1.24f, 0.3f} * def.size.x}});
    card.Add<Image>().raycastTarget = true;
    return card.Add<Button>();
}

// Call it after `AddCards`, which sets the carousel that is copied here. The controller sits on
// the UI manager's object, so it is not switched off with the panel.
void AddView(GameObject& canvas, UIManager& ui) {
    ui.viewPanel = canvas.AddChild("View");
    ui.viewPanel->SetActive(false);
    auto& view = ui.Object().Add<ViewItemController>();
    ui.viewItemController = view;
    view.viewPanel = ui.viewPanel;
    view.mainImageController = ui.mainImageController;
    for (size_t i = 0; i < kViewX.size(); ++i) {
        // The digit in the name is data: `OnClickViewButton` reads the word's index from it, so
        // "Image2" opens word 2.
        Button& button =
            AddCloudCard(*ui.viewPanel, fmt::format("Image{}", i + 1),
                         {.at = {kViewX[i], i == 1 ? 60.0f : 10.0f}, .size = {290, 310}, .rim = kViewRims[i]});
        GameObject& card = button.Object();
        button.onClick += view.Bind([&view, &card] { view.OnClickViewButton(card); });
        // The picture has to be a direct child of the card, because `SetViewInfo` hides an empty
        // place by switching off the picture's parent.
        view.imageButtons[i] = AddImage(card, "", {.at = {0, 10}, .frame = {{230, 230}}, .preserveAspect = true});
        Sway(card, {.move = {0, 8}, .phase = float(i) / 3});
    }
}

GameObject& AddWordCloud(GameObject& row) {
    Button& button = AddCloudCard(row, "item", {.size = kCardSize, .rim = Palette::kViolet, .roundness = 1.4f});
    GameObject& card = button.Object();
    auto& item = card.Add<MainImageItem>();
    button.onClick += item.Bind(&MainImageItem::OnClickMainItem);
    item.wordImage = AddImage(card, "", {.at = {0, 56}, .frame = {{216, 216}}, .preserveAspect = true});
    item.wordText = AddText(card, "", {.at = {0, -98}, .frame = {{440, 0}}, .style = {.fontSize = 92}});
    Choice::AddListenSign(card, {-192, 128});
    return card;
}

/// Returns the panel.
GameObject& AddCards(GameObject& canvas, UIManager& ui) {
    GameObject& panel = canvas.AddChild("Cards");
    panel.frame = Frame::Stretched();
    auto& carousel = Choice::AddCarousel<MainImageController>(
        panel, {.at = {0, -62}, .cellSize = kCardSize, .spacing = kCardStep - kCardSize.x, .card = AddWordCloud});
    ui.mainImageController = carousel;
    Choice::AddSwipeReminder(carousel, {160, 20});

    GameObject& place = panel.AddChild("Title", {0, 222});
    // Scaled on the outer object, so the picture, the passenger and the sway all shrink with the
    // balloon.
    place.localScale = {0.58f, 0.58f};
    Button& title = AddHotAirBalloon(place, "Title Card", 1);
    // Its basket hangs behind the card.
    place.SetSiblingIndex(0);
    carousel.mainScrollRect->viewport->Get<Image>()->sortingOrder = -1;
    carousel.titleItem = title.Object().Add<TitleImageItem>();
    carousel.titleItem->wordImage = title.image;
    title.onClick += carousel.titleItem->Bind(&TitleImageItem::OnClickTitleItem);
    return panel;
}

/// The one navigation button leads back to the lobby.
NavigationButtonManager& AddNavigation(GameObject& panel, UIManager& ui) {
    GameObject& bar = panel.AddChild("Navigation");
    bar.frame = Frame::Stretched();
    auto& navigation = bar.Add<NavigationButtonManager>();
    navigation.buttonProperty.resize(1);
    // The control gets no handler of its own; the navigation manager takes the handler along with
    // the sprite. The handler only switches the lobby on, and `FrontPanelOnly` then hides the
    // cards behind it.
    navigation.AddButton(AddControl(bar, "Replay", Anchor::kBottomLeft, nullptr).image->sprite,
                         ui.Bind(&UIManager::OnClickRefreshButton));
    return navigation;
}

// `ViewItemController` finds this manager by a search of the scene, not by a reference, and tells
// it to show the replay button once a picture is chosen.
void AddToyBalloon(GameObject& panel, NavigationButtonManager& navigation) {
    auto& manager = panel.Add<BalloonManager>();
    manager.navigation = navigation;
    manager.popSound = Clips::Get("effects/pop");
    manager.balloonPanel = panel.AddChild("Balloon Panel", {400, 215});
    manager.balloon = AddButton(*manager.balloonPanel, "Balloon", "",
                                {.frame = {{130, 160}}, .onClick = manager.Bind(&BalloonManager::OnClickBalloon)})
                          .Object();
    AddRig(*manager.balloon, "choice/flash_card_phonics/toy_balloon", {.scale = kCanvasUnit});
}

void AddLetterStrip(GameObject& canvas, UIManager& ui) {
    // One definition serves both calls below, so the strip and its dressing agree on place and
    // rim.
    const Choice::StripDef def{.left = 146, .rim = Palette::kViolet};
    auto& strip = Choice::AddStripView(canvas, def).Object().Add<WordListUI>();
    strip.uiManager = ui;
    ui.wordListUI = strip;
    Choice::DressStrip(strip, def, ui.Bind([&ui] { ui.ArrowButtonClick(true); }));
}

void AddSkyLife(GameObject& world) {
    Drift(AddSprite(world, "kit/scenery/cloud2", {.at = {-5, 3.6f}, .scale = 0.7f}).Object(), 0.12f);
    Drift(AddSprite(world, "kit/scenery/cloud3", {.at = {4, 4}, .scale = 0.8f}).Object(), 0.08f);
    Drift(AddSprite(world, "choice/flash_card_phonics/scenery/birds", {.at = {-3, 4.3f}}).Object(), 0.3f);
    Spin(AddSprite(world, "choice/flash_card_phonics/scenery/sails", {.at = {-7.7f, -1.3f}}).Object(), -14);
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum StudyType;
    GameStage stage(scene, settings, {.backdrop = "choice/flash_card_phonics/dawn", .music = "meadow"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    // Set before `IsReview` is asked below, since that answer decides how the lobby is built and
    // whether the toy balloon and the strip are made.
    game.studyType = settings.Variant<StudyType>(
        {{"FIRST", FIRST}, {"MIDDLE", MIDDLE}, {"END", END}, {"MIX", MIX}, {"REVIEW", REVIEW}});
    AddSkyLife(stage.world);

    auto& ui = stage.AddManager<UIManager>("UIManager");
    GameObject& canvas = stage.AddGameCanvas();
    ui.canvasScalers = {canvas.Get<Canvas>()};
    ui.camera = stage.camera;
    // The cards come first, because the navigation needs their panel and the view needs their
    // carousel. The lobby, added last, lies in front, which matches the order given to
    // `FrontPanelOnly`.
    GameObject& cards = AddCards(canvas, ui);
    NavigationButtonManager& navigation = AddNavigation(cards, ui);
    AddView(canvas, ui);
    AddLobby(canvas, ui, game.IsReview());
    canvas.Add<FrontPanelOnly>().panels = {ui.lobbyPanel, ui.viewPanel, cards};
    // A review has one list, and no choice of a picture after which the balloon would give the way back free.
    if (game.IsReview()) return;
    AddToyBalloon(cards, navigation);
    // In a review `ui.wordListUI` stays unset, and `OnClickMenuButton` touches it only outside a
    // review. The strip is not among the panels of `FrontPanelOnly`, so that component does not
    // hide it.
    AddLetterStrip(canvas, ui);
}

}  // namespace pemby::FlashCardPhonics
