// The content buttons that no screen of the app carries.

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "shell/screens/buttons/CoverButton.h"
#include "support/Headless.h"

namespace pemby {
namespace {

// A canvas built by hand gets a cover button and a plain one that share one click handler, which
// appends the name of the clicked object to a vector. Both are tapped while the cover has no
// record, then the cover again once it has one, so the final comparison shows both which taps got
// through and in what order.
TEST(ContentButtons, ACoverReportsClicksOnceItHasARecordDimmedOrNotAndAPlainButtonAlways) {
    Headless app;
    std::vector<std::string> clicks;
    app.Show([&](Scene& scene) {
        GameObject& canvas = AddCanvas(scene.Root()).Object();
        const auto note = Unowned([&clicks](GameObject& g) { clicks.push_back(g.name); });
        auto& cover = canvas.AddChild("Cover").Add<CoverButton>();
        cover.cbtn = AddImage(cover.Object(), "kit/ui/disc", {.frame = {{200, 200}}, .raycastTarget = true}).Object();
        cover.pemby = AddImage(cover.Object(), "kit/ui/star", {.frame = {{50, 50}}}).Object();
        cover.MyOnClick += note;
        auto& plain = canvas.AddChild("Plain", {300, 0}).Add<BaseDfButton>();
        plain.bbtn =
            AddImage(plain.Object(), "kit/controls/ok", {.frame = {{120, 120}}, .raycastTarget = true}).Object();
        plain.MyOnClick += note;
    });
    CoverButton& cover = *Scenes::FindFirst<CoverButton>();
    EXPECT_FALSE(app.FindPicture("star"));
    cover.CoverVisible(true);
    const Seen dimming = app.FindPicture("disc").value();
    EXPECT_FLOAT_EQ(dimming.color.a, 0.4f);
    app.Tap(dimming.Centre());
    // The dimmed cover still takes the tap and logs it, but with eduModel empty the handler is not
    // called.
    EXPECT_TRUE(app.Logged(" / btnClick"));
    app.TapPicture("ok");

    cover.eduModel.emplace();
    cover.CoverVisible(false);
    EXPECT_FALSE(app.FindPicture("disc"));
    // The disc is hidden by now and cannot be looked up, so the tap reuses the centre saved while
    // it was showing.
    app.Tap(dimming.Centre());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Plain", "Cover"}));
}

}  // namespace
}  // namespace pemby
