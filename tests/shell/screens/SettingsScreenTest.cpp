// The settings screen, the text table that it reads, and the one-way toggle.

#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "shell/screens/buttons/togleButton.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/common/TextLanguageManager.h"
#include "shell/screens/settings/SettingManager.h"
#include "shell/services/NetController.h"
#include "shell/services/SettingsFile.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

// Opens the settings screen on known values, taps its controls by their labels and reads the
// result back from the settings file, so that a change held only in memory would fail. The fixture
// puts the values in place before it loads the scene, because the screen takes its switch
// positions from them. The remaining tests build small scenes of their own for the text table and
// the toggle.
class SettingsScreen : public testing::Test {
protected:
    SettingsScreen() {
        NetController::instance->mySettingModel = {.AutoLogin = true, .Mute = true, .Lte3G = false, .Alarm = true};
        Scenes::Load(SceneNames::kSetting);
        app.Step(3);
    }

    // Reads the file anew on every call and so shows what a restart of the app would find.
    static MySettingModel Saved() { return SettingsFile::Load(NetController::instance->settingfile); }

    HeadlessApp app;
};

TEST_F(SettingsScreen, EachSwitchShowsItsSettingAndSavesItAtOnce) {
    EXPECT_TRUE(app.FindText("v" + app.device.AppVersion()));
    const struct {
        const char* label;
        bool MySettingModel::*field;
        bool on;
    } switches[] = {{"음소거", &MySettingModel::Mute, true},
                    {"데이터", &MySettingModel::Lte3G, false},
                    {"알림", &MySettingModel::Alarm, true}};
    app.device.SetMusicVolume(7);
    for (const auto& toggle : switches) {
        // The reference is kept across the tap, so both position checks look at the same label:
        // -50 means on and 50 means off.
        const GameObject& label = *app.FindText(toggle.label).value().object;
        EXPECT_EQ(label.localPosition.x, toggle.on ? -50 : 50) << toggle.label;
        app.TapText(toggle.label);
        EXPECT_EQ(label.localPosition.x, toggle.on ? 50 : -50) << toggle.label;
        EXPECT_EQ(Saved().*toggle.field, !toggle.on) << toggle.label;
    }
    // The loop has turned all three switches over without touching the volume. It leaves the last
    // one off, and the tap below turns that one on again, which takes the volume to 0.
    EXPECT_EQ(app.device.MusicVolume(), 7);
    app.TapText("알림");
    EXPECT_EQ(app.device.MusicVolume(), 0);
}

TEST_F(SettingsScreen, TheEndButtonStopsAutomaticLoginAndEndsTheAppOnAHandset) {
    // Puts a file with AutoLogin on in place first, so that the false read below must have been
    // written by the button.
    NetController::instance->SaveToMySetting(NetController::instance->mySettingModel);
    // Off the handset the button saves the setting but makes no call to end the app. The second
    // tap shows the difference.
    app.device.android = false;
    app.TapText("자동 로그인 끄고 종료");
    EXPECT_FALSE(Saved().AutoLogin);
    EXPECT_THAT(app.device.calls, testing::IsEmpty());
    app.device.android = true;
    app.TapText("자동 로그인 끄고 종료");
    EXPECT_THAT(app.device.calls, testing::ElementsAre("FinishAffinity", "ExitProcess"));
}

TEST(TextTable, TheFirstOfANumberWinsAndAFaultyEntryEndsTheTable) {
    // Number 10 occurs twice, the second time inside a row element. The first texts must win, and
    // the nesting must not matter.
    const std::string sound =
        "<index>10</index><kr>열</kr><en>ten</en><row><index>10</index><kr>또</kr><en>again</en></row>";
    // The first variant has an index that is no number, followed by a complete entry 30. The
    // second has an entry 30 without its English text. Either way 30 must stay unknown, while the
    // entries before the fault are kept.
    for (const char* faulty : {"<index>x</index><kr/><en/><index>30</index><kr/><en/>", "<index>30</index><kr/>"}) {
        // Declared before the app so that it is destroyed after it, and the folder outlives its
        // user.
        const TempFolder installation;
        Files::Replace(installation.path() / "texts/Texts.xml", fmt::format("<t>{}{}</t>", sound, faulty));
        Headless app({.installation = installation.path()});
        app.Show([](Scene& scene) { scene.Add("Texts").Add<TextLanguageManager>(); });
        TextLanguageManager& table = *Scenes::FindFirst<TextLanguageManager>();
        EXPECT_EQ(table.GetLocalText(10), "열");
        table.language = Language::EN;
        EXPECT_EQ(table.GetLocalText(10), "ten");
        EXPECT_EQ(table.GetLocalText(30), " 텍스트가 없습니다.");
        // A faulty table is reported once, not once for every entry that is lost.
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    }
}

TEST(TogleButton, StaysOnAfterASecondTap) {
    Headless app;
    app.Show([](Scene& scene) {
        GameObject& area = AddCanvas(scene.Root()).Object().AddChild("Toggle");
        area.Add<togleButton>().tbtn = area;
        const ImageDef look{.frame = {{120, 120}}, .raycastTarget = true};
        AddImage(area, "kit/controls/sound_on", look).Object().name = "onImg";
        AddImage(area, "kit/controls/sound_off", look).Object().name = "offImg";
    });
    EXPECT_FALSE(app.FindPicture("sound_on"));
    app.TapPicture("sound_off");
    // This second tap lands on the picture that the first one brought up, and it must change
    // nothing.
    app.TapPicture("sound_on");
    EXPECT_TRUE(app.FindPicture("sound_on") && !app.FindPicture("sound_off"));
}

}  // namespace
}  // namespace pemby
