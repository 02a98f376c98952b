/*
 * Builds the scenes that lie between asking for a game and playing it: the two launch lobbies, the
 * title, the loading screen, the logo and the main lobby. Each builder draws a curtain canvas, and
 * most add a manager component and hand it the objects that it will drive. The builders themselves
 * start no launch; that is left to the managers, which rely on the references and names set here.
 */
#include "kit/launch/LaunchScenes.h"

#include "kit/Instance.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "kit/launch/SceneLoadManager.h"
#include "kit/launch/TitleSceneManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/media/Audio.h"

namespace pemby {
namespace {

/// A canvas that hides whatever is loaded below it, and stops the pointer.
GameObject& AddCurtain(Scene& scene, std::string_view backdrop) {
    GameObject& canvas = AddCanvas(scene.Root(), "Canvas", CanvasOrder::kLoading).Object();
    AddBackdrop(canvas, backdrop);
    AddCover(canvas, Palette::kClear);
    return canvas;
}

Animator& AddPemby(GameObject& canvas, Vec2 at, float scale) {
    return AddRig(canvas, "characters/pemby", {.at = at, .scale = scale * kCanvasUnit});
}

/// Returns an object that is free to be moved and scaled.
GameObject& AddSign(GameObject& canvas, const std::string& title, const std::string& subtitle) {
    // Three nested objects keep the movers apart: the caller places and scales the outer one,
    // PopIn works on the holder and Sway on the board, so no two of them write to the same object.
    GameObject& place = canvas.AddChild("Sign", {0, 150});
    GameObject& holder = place.AddChild("Holder");
    GameObject& sign = AddPanel(holder, "Board", {.size = {860, 270}, .roundness = 1.8f});
    AddText(sign, title, {.at = {0, 40}, .frame = {{760, 0}}, .color = Palette::kCoral, .style = {.fontSize = 104}});
    AddText(sign, subtitle, {.at = {0, -68}, .frame = {{760, 0}}, .style = {.fontSize = 48}});
    Sway(sign, {.turn = 1.5f, .period = 2.4f});
    // The side mirrors the two stars: x is -420 and 420, and the turn is -16 and 16, so they swing
    // against each other.
    for (const float side : {-1.0f, 1.0f}) {
        const SpriteDef star{.at = {side * 420, 120}, .scale = 0.9f * kCanvasUnit, .color = Palette::kSun};
        Sway(AddSprite(sign, "kit/ui/star", star).Object(), {.turn = side * 16, .swell = 0.12f, .period = 1.2f});
    }
    Effects::PopIn(holder);
    return place;
}

void AddFramedIcon(GameObject& canvas, std::string_view icon, Vec2 foot) {
    // From the foot of the frame to the centre of its picture. The title passes a foot at y -268,
    // so the icon is centred at -59.
    constexpr Vec2 kMiddle{0, 209};
    AddSprite(canvas, "kit/title/frame", {.at = foot, .scale = kCanvasUnit});
    GameObject& holder = canvas.AddChild("Icon", foot + kMiddle);
    Sway(AddImage(holder, icon, {.frame = {{280, 280}}}).Object(), {.swell = 0.03f, .period = 1.2f});
    Effects::PopIn(holder);
}

void AddHoppingLetters(GameObject& canvas) {
    constexpr std::array kLetters{std::pair{"A", Palette::kCoral}, std::pair{"B", Palette::kSky},
                                  std::pair{"C", Palette::kLeaf}};
    // The place runs over -1, 0 and 1, which puts the blocks at x -170, 0 and 170. It is raised in
    // the last statement of the body, after the position has been read, and gives the phases 0.2,
    // 0 and -0.2, so the letters hop one after another.
    for (float place = -1; const auto& [letter, color] : kLetters) {
        GameObject& block =
            AddPanel(canvas, letter, {.at = {place * 170, 190}, .size = {130, 130}, .rim = color, .roundness = 0.9f});
        AddText(block, letter, {.color = color, .style = {.fontSize = 96}});
        Sway(block, {.move = {0, 22}, .turn = 6, .period = 1, .phase = -0.2f * place++});
    }
}

void AddProgressBar(GameObject& canvas, SceneLoadManager& manager) {
    // The bar and its text are children of this object, so LoadScene shows or hides all three with
    // one switch.
    manager.progresBg = AddImage(canvas, "kit/ui/panel_small", {.at = {0, -290}, .frame = {{640, 32}}}).Object();
    manager.progressBar = AddImage(*manager.progresBg, "", {.frame = Frame::Stretched(8), .color = Palette::kLeaf});
    manager.progressBar->solid = true;
    // LoadScene empties the bar only when it has to switch the loading screen on, so the empty
    // start is set here.
    manager.progressBar->fillAmount = 0;
    manager.progress2Txt = AddText(*manager.progresBg, "", {.at = {0, -38}, .style = {.fontSize = 26}});
}

}  // namespace

void BuildLessonLobby(Scene& scene) {
    AddCurtain(scene, "kit/loading");
    scene.Add("GameSceneLobbyManager").Add<PembyNook::GameSceneLobbyManager>();
}

void BuildDatabaseStart(Scene& scene) {
    AddCurtain(scene, "kit/loading");
    scene.Add("GameDBManager").Add<GameDBManager>();
}

void BuildTitle(Scene& scene, const TitleDef& def) {
    GameObject& canvas = AddCurtain(scene, def.backdrop);
    constexpr float kStageY = -262;
    AddSprite(canvas, "kit/title/stage", {.at = {0, kStageY}, .scale = kCanvasUnit});
    AddFramedIcon(canvas, def.icon, {180, kStageY - 6});
    GameObject& sign = AddSign(canvas, def.title, def.subtitle);
    // Overrides the place that AddSign chose. At 0.68 the board of 860 by 270 takes about 585 by
    // 184, which leaves room for the stage below.
    sign.localPosition.y = 244;
    sign.localScale = {0.68f, 0.68f};
    Animator& pemby = AddPemby(canvas, {-210, kStageY - 14}, 1.05f);
    pemby.Play("title");
    // TitleSceneManager::Start measures its wait on this object's animator, and without the object
    // it does not move on at all.
    scene.Add("TitleSceneManager").Add<TitleSceneManager>().animationObject = pemby.Object();
    Sound::Play(Clips::Get("effects/title"));
}

void BuildLoading(Scene& scene) {
    GameObject& canvas = AddCurtain(scene, "kit/loading");
    auto& manager = scene.Add("SceneLoadManager").Add<SceneLoadManager>();
    // One canvas is both the cover that Fade makes transparent and the screen that LoadScene
    // switches on.
    manager.fadeCg = canvas;
    manager.loadingScreen = canvas;
    manager.loadingAnim = AddPemby(canvas, {0, -250}, 1);
    manager.loadingAnim->Play("ilde");
    AddHoppingLetters(canvas);
    AddProgressBar(canvas, manager);
}

void BuildLogo(Scene& scene) {
    CreateInstance::AddInstanceUtil(scene.Root()).isLogo = true;
    GameObject& canvas = AddCurtain(scene, "kit/meadow");
    AddSign(canvas, "Pemby Nook", "펨비와 함께하는 영어 놀이");
    AddPemby(canvas, {0, -325}, 1.05f).Play("wave");
}

void BuildMainLobby(Scene& scene) {
    auto& manager = scene.Add("LoadManager").Add<LoadManager>();
    manager.loadingCamera = AddCamera(scene.Root()).Object();
    AddBackdrop(*manager.loadingCamera, "kit/loading");
    // LoadManager::Run moves the character inside this track, so its height of 0.87 there comes to
    // -3.43 below the camera object.
    GameObject& track = manager.loadingCamera->AddChild("Track", {0, -4.3f});
    manager.loadingCharacter = AddRig(track, "characters/pemby");
    // Stays off until OnClickLoadScene turns it on and hides the main canvas. The backdrop and the
    // character hang below the camera, so they appear with it.
    manager.loadingCamera->SetActive(false);

    GameObject& canvas = AddCurtain(scene, "kit/meadow");
    manager.mainCanvas = canvas;
    AddSign(canvas, "Pemby Nook", "게임 모음");
    AddPemby(canvas, {-300, -325}, 1.05f);
    AddControl(canvas, "close", Anchor::kTopRight, manager.Bind(&LoadManager::ApplicationQuit));
    // The button's name is the scene that OnClickLoadScene loads, so a new name means a new
    // destination.
    Button& play =
        AddButton(canvas, SceneNames::kGameList, "kit/controls/play", {.at = {0, -160}, .frame = {{220, 220}}});
    play.onClick += manager.Bind([&manager, &play] { manager.OnClickLoadScene(play.Object()); });
}

}  // namespace pemby
