// The intro, the hilltop on which carrier data is warned of, and the living room in which Wi-Fi is explained.

#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Text.h"
#include "platform/ui/Button.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/common/PictureCard.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/start/CsNetworkGuide.h"
#include "shell/screens/start/IntroVideoPlay.h"

namespace pemby {
namespace {

// Shared by the titles of both network screens.
constexpr TextStyle kHeading{.fontSize = 52};
constexpr TextStyle kExplanation{.fontSize = 28, .font = Font::Parent};

/// A disc with a word under it, for a parent to read and a child to recognise.
void AddChoice(GameObject& panel, std::string_view disc, const std::string& word, Vec2 at, Function onClick) {
    // The button is 190 high, so it reaches from -95 to 95 around its middle. The disc, 146 high
    // and raised by 22, takes -51 to 95, and the word sits in the strip left below it.
    Button& button = AddButton(panel, word, "", {.at = at, .frame = {{220, 190}}, .onClick = std::move(onClick)});
    AddImage(button.Object(), disc, {.at = {0, 22}, .frame = {{146, 146}}});
    AddText(button.Object(), word, {.at = {0, -72}, .style = {.fontSize = 32}});
}

// With a swell and no movement or turn, the signal pulses on the spot.
void AddSignal(GameObject& canvas, Vec2 at, float scale) {
    Sway(AddProp(canvas, "screens/props/signal", at, scale), {.swell = 0.12f, .period = 1.8f});
}

void AddWifiSteps(GameObject& canvas) {
    struct Step {
        std::string_view picture, label, korean;
        Color color;
    };
    constexpr std::array kSteps{Step{"screens/cards/step_settings", "1", "설정을 열어요", Palette::kViolet},
                                Step{"screens/cards/step_wifi", "2", "Wi-Fi를 켜요", Palette::kSky},
                                Step{"screens/cards/step_app", "3", "앱을 다시 열어요", Palette::kLeaf}};
    // The cards stand at -130, 162 and 454. At 270 wide they leave gaps of 22, and the middle one
    // shares its x with the heading and the exit button of BuildWifiGuide. Change the start or the
    // step and those two must follow.
    for (float x = -130; const Step& step : kSteps) {
        AddPictureCard(canvas, "Step", {{x, 62}, 270, step.color, step.picture, step.label, step.korean});
        x += 292;
    }
}

}  // namespace

// Sets image, bgImg and videoToPlay, which IntroVideoPlay uses without checking them, so they have
// to be in place before its Start runs.
void BuildIntro(Scene& scene) {
    AddCamera(scene.Root());
    GameObject& canvas = AddCanvas(scene.Root()).Object();
    auto& intro = scene.Add("IntroVideoPlay").Add<IntroVideoPlay>();
    // Lies behind the clip and fills the margins that preserveAspect leaves when screen and clip
    // differ in shape. playVideo recolours it just before playback.
    intro.bgImg = AddCover(canvas, Palette::kCard);
    intro.image = AddImage(canvas, "", {.frame = Frame::Stretched(), .preserveAspect = true});
    intro.videoToPlay = Folders::Installation() / "movies/intro.mp4";
    scene.Add("IntroMovManager").Add<IntroMovManager>();
}

void BuildNetworkGuide(Scene& scene) {
    GameObject& canvas = AddPlace(scene, {.backdrop = "hilltop", .music = "lullaby"}).Object();
    // Created ahead of the panel, because the two choices bind to it.
    auto& guide = scene.Add("CsNetworkGuide").Add<CsNetworkGuide>();
    AddSignal(canvas, {-490, 205}, 1);
    AddCharacter(canvas, "pemby", {-310, -300}, 0.95f, "question");

    GameObject& panel = AddSpeechBubble(canvas, "Warning", {.at = {230, 30}, .size = {700, 500}, .roundness = 1.6f});
    AddText(panel, "데이터를 쓰고 있어요", {.at = {0, 178}, .color = Palette::kCoral, .style = kHeading});
    AddText(panel, "영상과 학습 자료는 데이터를 많이 사용해요.\nWi-Fi에 연결하시기를 추천합니다.",
            {.at = {0, 78}, .frame = {{620, 0}}, .style = kExplanation});
    // Cancel and OK answer the question of going on with carrier data, so the Wi-Fi choice is the
    // cancel. The two buttons, 220 wide at -150 and 150, leave 80 between them.
    AddChoice(panel, "screens/parts/wifi", "Wi-Fi 연결하기", {-150, -110}, guide.Bind(&CsNetworkGuide::clickCancelBtn));
    AddChoice(panel, "kit/controls/ok", "그대로 계속", {150, -110}, guide.Bind(&CsNetworkGuide::clickOKBtn));
}

void BuildWifiGuide(Scene& scene) {
    GameObject& canvas = AddPlace(scene, {.backdrop = "living_room", .music = "lullaby"}).Object();
    // A separate component from the one on the warning screen, with its own handler for the exit
    // button below.
    auto& guide = scene.Add("CsNetworkGuide1").Add<CsNetworkGuide1>();
    AddSignal(canvas, {-468, 205}, 0.8f);
    AddCharacter(canvas, "pemby", {-400, -320}, 0.85f);

    GameObject& heading = AddPanel(canvas, "Heading", {.at = {162, 272}, .size = {640, 96}});
    AddText(heading, "Wi-Fi에 연결해 주세요", {.color = Palette::kCoral, .style = kHeading});
    AddWifiSteps(canvas);
    AddSignButton(canvas,
                  {{162, -230}, Palette::kCoral, "close", "앱 끝내기", guide.Bind(&CsNetworkGuide1::onClickExit)});
}

}  // namespace pemby
