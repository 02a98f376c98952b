/*
 * Builds the movie scenes in code: a stage common to all players, then the sliders that each
 * player needs. `AddStage` fills the manager's shared references and returns the bar, and its
 * `reserved` width must match the one given to `AddSeekSlider`, or the total time and the slider
 * would not line up. The list, the bar and their controls hang under `RemoconView` and vanish with
 * it, while the back button and the offers sit directly on the canvas. The controls are bound to
 * the base class's virtual methods, so one stage serves every manager.
 */
#include "shell/screens/video/VideoScenes.h"

#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "shell/screens/video/MovieTheatre.h"
#include "shell/screens/video/VideoPlayManager.h"
#include "shell/screens/video/VideoPlayManagerKivo.h"

namespace pemby {
namespace {

// Canvas units.
constexpr float kFinger = 114;
constexpr float kMargin = 14;
constexpr float kBarHeight = 132;
constexpr float kTimeWidth = 96;
// Room for the play button, a square as wide as the bar is high, and for the current time: 132 +
// 96 = 228 units.
constexpr float kBeforeSeek = kBarHeight + kTimeWidth;
constexpr float kVolumeWidth = 270;
constexpr float kTrackThickness = 22;
constexpr Vec2 kEntrySize{350, kFinger};

constexpr Color kBarColor = Palette::kInk;
constexpr Color kTrackColor = Color::Hex(0x6f62a3);
constexpr Color kBufferedColor = Color::Hex(0xc3b9f7);

// Serves as the manager's template for list entries. `MovieButton` has to sit on the returned
// object itself, because `StartMovieList` looks for it there.
GameObject& AddListEntry(GameObject& list) {
    GameObject& entry = AddFrame(list, "MovieButton", {kEntrySize});
    auto& button = entry.Add<MovieButton>();
    button.bbtn = AddImage(entry, "", {.frame = Frame::Stretched(), .raycastTarget = true}).Object();
    AddRounded(*button.bbtn, "Ticket", 30, {.frame = Frame::Stretched(5), .color = kBarColor});
    // The plain dot comes first and the playing one second; both are handed over together, so
    // their order matters to `MovieButton`.
    button.dotSprites = {Sprites::Get("screens/video/signs/dot"), Sprites::Get("screens/video/signs/dot_playing")};
    button.dotImg = AddImage(*button.bbtn, "", {.at = {56, 0}, .frame = Frame::At(Anchor::kLeft, {72, 72})});
    button.txtName = AddText(*button.bbtn, "",
                             {.at = {42, 0},
                              .frame = {kEntrySize - Vec2{126, 24}},
                              .style = {.fontSize = 32, .align = Anchor::kLeft, .overflow = Overflow::Wrap}});
    return entry;
}

/// Down the right side, above the bar. Where it has no entry, a tap is a tap on the movie.
GameObject& AddList(VideoPlayManagerBase& manager) {
    constexpr float kScrollBarRoom = 36;  // Five entries fill the height exactly, so only the bar tells of a sixth.
    // The negative height is taken off the panel's own: 132 + 14 = 146 units stay free below for
    // the bar, so a panel 1000 units high gets a list of 854.
    const Frame side{{kEntrySize.x + kScrollBarRoom, -kBarHeight - kMargin},
                     Anchor::kBottomRight,
                     Anchor::kTopRight,
                     Anchor::kTopRight};
    ScrollView& view = AddScrollView(*manager.RemoconView, "List", {.at = {-kMargin, 0}, .frame = side, .bars = true});
    OnPointer(view.Object(), EventTriggerType::PointerClick, manager.Bind(&VideoPlayManagerBase::ShowControlPanel));
    auto& column = view.content->Add<ColumnLayout>();
    column.alignment = Anchor::kTop;
    // Lets the content grow with its entries, which are added only when the scene runs; the view
    // scrolls over that height.
    column.fitHeight = true;
    // The content, not the view, becomes `btnLayout`, so new entries land inside the column.
    return *view.content;
}

struct OfferDef {
    float x = 0;  ///< From the screen's left edge.
    const char* sign;
    // Used twice, as the button's object name and as the text on the card.
    const char* label;
    Color rim;
};

/// A swaying card in the row of the back button.
GameObject& AddOffer(GameObject& canvas, const OfferDef& def, Function onClick) {
    constexpr Vec2 kSize{330, kFinger};
    const ButtonDef area{
        .at = {def.x, -74}, .frame = Frame::At(Anchor::kTopLeft, kSize), .onClick = std::move(onClick)};
    GameObject& button = AddButton(canvas, def.label, "", area).Object();
    GameObject& card = AddPanel(button, "Card", {.size = kSize, .rim = def.rim});
    AddImage(card, def.sign, {.at = {-104, 0}, .frame = {{88, 88}}});
    AddText(card, def.label, {.at = {44, 0}, .style = {.fontSize = 38}});
    // Only the card sways. The button around it, which takes the tap, keeps still.
    Sway(card, {.turn = 2, .swell = 0.02f, .period = 2});
    // Starts hidden; the manager shows it when there is something to offer.
    button.SetActive(false);
    return button;
}

// `x` counts from the chosen edge of the bar, so a time tied to the right edge needs a negative
// one. The zeros stand until the manager writes a time.
Text& AddTime(GameObject& bar, Vec2 anchor, float x) {
    return AddText(bar, "00:00",
                   {.at = {x, 0}, .frame = Frame::At(anchor), .color = Palette::kWhite, .style = {.fontSize = 30}});
}

/// Builds all that the players share, and gives the bar, which lacks its sliders. `reserved` is left free on its right.
GameObject& AddStage(Scene& scene, VideoPlayManagerBase& manager, float reserved) {
    AddCamera(scene.Root());
    manager.canvas = AddCanvas(scene.Root());
    GameObject& canvas = manager.canvas->Object();
    // Has to be on the canvas before `AddPlainStage` asks for it to find the screen.
    canvas.Add<MovieTheatre>(manager);

    manager.RemoconView = AddFrame(canvas, "RemoconView", Frame::Stretched());
    // Needs `RemoconView` from the line above, since the list is built inside it.
    manager.btnLayout = AddList(manager);
    manager.movieBtn = AddListEntry;
    // Stretches from edge to edge less 28 units, which leaves a margin of 14 on either side: a
    // canvas of 1920 gives a bar of 1892.
    const Frame bottom{{-2 * kMargin, kBarHeight}, Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom};
    GameObject& bar = AddRounded(*manager.RemoconView, "Bar", kBarHeight / 2,
                                 {.at = {0, kMargin}, .frame = bottom, .color = kBarColor, .raycastTarget = true})
                          .Object();
    manager.btnPP = AddControl(bar, "pause", Anchor::kLeft, manager.Bind(&VideoPlayManagerBase::PlayVideo));
    // The order is fixed by `SetPaused`, which takes number 0, the play sign, while paused and
    // number 1 while playing. The button starts with the pause sign, as movies start playing.
    manager.conSprites = {Sprites::Get("kit/controls/play"), Sprites::Get("kit/controls/pause")};
    manager.txtTimeCur = AddTime(bar, Anchor::kLeft, kBeforeSeek - kTimeWidth / 2 + 4);
    // Centred in its own 96 units just left of the reserved part: with 270 reserved, that is 318
    // from the right edge.
    manager.txtTimeTotall = AddTime(bar, Anchor::kRight, -reserved - kTimeWidth / 2);

    // These two stay when the panel goes: a child must always see the way out, and that a game is waiting.
    AddControl(canvas, "back", Anchor::kTopLeft, manager.Bind(&VideoPlayManagerBase::PrevPage));
    manager.btnYour = AddOffer(canvas, {340, "screens/video/signs/game", "Your turn!", Palette::kLeaf},
                               manager.Bind(&VideoPlayManagerBase::YoutTurn));
    return bar;
}

Slider& AddSeekSlider(GameObject& bar, std::string name, float reserved) {
    // The width is the bar's less everything beside the slider. With 270 reserved that is 228 + 96
    // + 270 = 594, so a bar of 1892 leaves 1298.
    const Frame between{{-kBeforeSeek - kTimeWidth - reserved, kFinger}, Anchor::kLeft, Anchor::kRight, Anchor::kLeft};
    return AddSlider(bar, std::move(name),
                     {.at = {kBeforeSeek, 0},
                      .frame = between,
                      .color = Palette::kSun,
                      .trackColor = kTrackColor,
                      .thickness = kTrackThickness,
                      .handleSize = 58});
}

Slider& AddVolumeSlider(GameObject& bar) {
    constexpr float kSignWidth = 76;
    AddImage(bar, "kit/ui/speaker",
             {.at = {kSignWidth / 2 - kVolumeWidth + 12, 0}, .frame = Frame::At(Anchor::kRight, {48, 48})});
    // Of the 270 units, 76 go to the speaker sign and 14 to the margin, which leaves 180 for the
    // slider. The sign stands 220 from the right edge, clear of the slider's left end at 194.
    const Frame right{{kVolumeWidth - kSignWidth - kMargin, kFinger}, Anchor::kRight, Anchor::kRight, Anchor::kRight};
    return AddSlider(bar, "Volume",
                     {.at = {-kMargin, 0},
                      .frame = right,
                      .color = Palette::kSky,
                      .trackColor = kTrackColor,
                      .thickness = kTrackThickness,
                      .handleSize = 48});
}

void AddPlainStage(Scene& scene, VideoPlayManager& manager) {
    GameObject& bar = AddStage(scene, manager, 2 * kMargin);
    manager.Image = manager.canvas->Object().Get<MovieTheatre>()->screen;
    // Both sliders get the same frame and so lie exactly on each other. This one is made fully
    // transparent, and the other is the one that is seen.
    manager.slider = AddSeekSlider(bar, "Seek", 2 * kMargin);
    manager.slider->Object().opacity = 0;
    manager.sliderVeiw = AddSeekSlider(bar, "SeekView", 2 * kMargin);
    // Runs after both references are set. `VideoPlayManager` expects a `SliderDrag` on each
    // slider.
    for (const Ref<Slider>& slider : {manager.slider, manager.sliderVeiw}) slider->Object().Add<SliderDrag>();
}

}  // namespace

void BuildVideoSceneKivo(Scene& scene) {
    using Kivo = VideoPlayManagerKivo;
    GameObject& object = scene.Add("VideoPlayManager");
    auto& player = object.Add<VideoPlayer>();
    auto& manager = object.Add<Kivo>();
    // Set while the scene is being built, so that `Start` finds the player and can subscribe to
    // its events.
    manager._mediaPlayer = player;
    GameObject& bar = AddStage(scene, manager, kVolumeWidth);

    Slider& seek = AddSeekSlider(bar, "Seek", kVolumeWidth);
    manager._videoSeekSlider = seek;
    // The lambda drops the value that comes with the event, because the handler reads the slider
    // itself and compares it with what was last written.
    seek.onValueChanged += manager.Bind([&manager](float) { manager.OnVideoSeekSlider(); });
    // Press and release frame a drag: the first pauses the movie and notes whether it was playing,
    // the second lets it go on. Without the release the panel would never hide by itself.
    OnPointer(seek.Object(), EventTriggerType::PointerDown, manager.Bind(&Kivo::OnVideoSliderDown));
    OnPointer(seek.Object(), EventTriggerType::PointerUp, manager.Bind(&Kivo::OnVideoSliderUp));
    // No size, and both anchors on the left edge: as high as the track but without width.
    // `ShowBuffered` later moves only the anchors, so 0.25 to 0.5 covers the second quarter.
    const Frame nothingYet{{}, Anchor::kBottomLeft, Anchor::kTopLeft};
    manager._bufferedSliderRect =
        AddRounded(*seek.track, "Buffered", kTrackThickness / 2, {.frame = nothingYet, .color = kBufferedColor})
            .Object();
    // Placed first among the track's children, so the others are drawn over it.
    manager._bufferedSliderRect->SetSiblingIndex(0);

    manager._audioVolumeSlider = AddVolumeSlider(bar);
    manager._audioVolumeSlider->onValueChanged += manager.Bind([&manager](float) { manager.OnAudioVolumeSlider(); });
    // The your-turn card starts at 340 and is 330 wide, so it ends at 670; starting at 690 leaves
    // a gap of 20 when both are shown.
    manager.btnDone = AddOffer(manager.canvas->Object(), {690, "kit/controls/ok", "All done!", Palette::kSun},
                               manager.Bind(&Kivo::LessonCompSend));
}

void BuildVideoScene(Scene& scene) {
    AddPlainStage(scene, scene.Add("VideoPlayManager").Add<VideoPlayManager>());
}

void BuildVideoTestScene(Scene& scene) {
    // The same stage serves here because `VideoPlayManagerTest` derives from `VideoPlayManager`
    // and differs only in the methods it overrides.
    AddPlainStage(scene, scene.Add("VideoPlayManager").Add<VideoPlayManagerTest>());
}

}  // namespace pemby
