/*
 * Keeps one tinted sky behind the tabs and shows it while a canvas that needs it is enabled.
 * AddLevelBackground builds the sky and puts an OpenSky on the canvas, which switches the shared
 * BgManager on and off through its static instance.
 */
#include "shell/screens/tabs/BgManager.h"

#include "kit/AppWide.h"
#include "kit/widgets/Scenery.h"
#include "platform/core/Log.h"
#include "shell/services/EduDataController.h"

namespace pemby {
namespace {

class OpenSky : public Component {
protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    static void Show(bool shown) {
        // The instance may be unset when a canvas is switched, and then there is nothing to show
        // or hide.
        if (BgManager::instance) BgManager::instance->Object().SetActive(shown);
    }
};

}  // namespace

void BgManager::OnCreate() {
    KeepFirst(instance, *this);
}

void BgManager::Start() {
    spr = Object().Get<SpriteRenderer>();
    LevelBgChange();
}

void BgManager::LevelBgChange() {
    Color& color = spr->color;
    // Without a level colour the sky keeps the one it has.
    color = EduDataController::instance->LevelColor().value_or(color);
    Log::Info("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

void AddLevelBackground(GameObject& canvas) {
    SpriteRenderer& sky = AddBackdrop(canvas.GetScene().Root(), "screens/bar/level_sky");
    sky.color = Palette::kSky;
    sky.Object().name = "BgManager";
    sky.Object().Add<BgManager>();
    canvas.Add<OpenSky>();
}

}  // namespace pemby
