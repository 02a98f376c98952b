/*
 * Builds the common ground of a game and wires its parts together. The members are made in the
 * order of their declaration, so the world exists before everything that is hung into it. The
 * constructor body then fits the sizes to the camera, picks the back button's handler and prepares
 * the popup for failed content, for which Instance::instance must already be set.
 */
#include "kit/stage/GameStage.h"

#include "kit/Instance.h"
#include "kit/stage/Celebration.h"
#include "kit/stage/TopBar.h"
#include "kit/widgets/PopupManager.h"
#include "kit/widgets/Scenery.h"

namespace pemby {
namespace {

SoundEffect& AddSounds(GameObject& parent, std::string name, const std::vector<std::string>& clips) {
    auto& sounds = parent.AddChild(std::move(name)).Add<SoundEffect>(ClipsNamed(clips));
    sounds.soundVolume = 0.7f;
    return sounds;
}

/// Lies under the top bar, so that the back button still leads out.
void ReportFailedContent(GameObject& parent) {
    PopupManager& popup = AddPopup(parent, CanvasOrder::kControls - 1);
    Instance::instance->contentFailed += popup.Bind([&popup] {
        popup.SettingPopup("알림", "게임 자료를 불러오지 못했어요.\n왼쪽 위의 화살표를 눌러 돌아가 주세요.", false);
    });
}

}  // namespace

GameStage::GameStage(Scene& scene, const Settings& settings, const StageDef& def)
    : world(scene.Root()),
      camera(AddCamera(world)),
      topBar(AddTopBar(world, def.music)),
      ending(AddCelebration(world)),
      correctSounds(AddSounds(world, "Correct Sounds", {"effects/right_1", "effects/right_2", "effects/right_3"})),
      wrongSounds(AddSounds(world, "Wrong Sounds", {"effects/wrong_1", "effects/wrong_2"})),
      teacher(world, def.teacherLayout) {
    // The exchange sets the new camera size and yields the old one: going from 5 to 7.5 gives a
    // zoom of 1.5.
    const Vec2 zoom = Vec2{1, 1} * (def.cameraSize / std::exchange(camera.orthographicSize, def.cameraSize));
    ending.Object().localScale = zoom;
    // The offset must grow with the scale, or the dancer's middle would leave the centre: at 1.5,
    // -2.875 becomes -4.3125.
    ending.Object().localPosition = ending.Object().localPosition * zoom;
    if (!def.backdrop.empty()) AddBackdrop(world, def.backdrop).Object().localScale = zoom;

    // The teacher's controls are built in both modes and merely switched, so AddCount can wire
    // them in either.
    teacher.canvas.SetActive(settings.teacher);
    // A teacher may go back in the middle of a pause, which only the menu's exit ends.
    Button& back = *topBar.Object().Find("back")->Get<Button>();
    back.onClick += settings.teacher ? teacher.menu.Bind(&MaterialUIManager::OnClickExit)
                                     : topBar.Bind(&TopBarManager::OnClickBackBtn);
    ReportFailedContent(world);
}

Count& GameStage::AddCount(Component& receiver) {
    auto& count = AddManager<Count>("Count");
    // Count looks for the ICount on this object when a round starts, and throws if there is none.
    count.settingObject = receiver.Object();
    count.Prev = teacher.prev;
    count.Next = teacher.next;
    count.countText = teacher.round;
    teacher.round.Object().SetActive(true);
    return count;
}

GameObject& GameStage::AddGameCanvas() {
    return AddCanvas(world).Object();
}

}  // namespace pemby
