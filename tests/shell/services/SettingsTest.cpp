/*
 * Saves and loads the user's settings through the network controller and checks where each value
 * ends up. Everything but the password goes to myset.json, while the password goes to the key
 * store, which must hold it across starts. The email check at the end stands apart.
 */
#include "platform/core/Strings.h"
#include "shell/services/MyUtil.h"
#include "support/ServicesApp.h"

namespace pemby {
namespace {

constexpr const char* kPassword = "hunter-둘";

void ExpectNoTraceOfThePassword(const ServicesApp& app) {
    for (const auto& [name, bytes] : FilesIn(Folders::Persistent())) EXPECT_FALSE(Contains(bytes, kPassword)) << name;
    EXPECT_FALSE(app.Logged(kPassword));
}

TEST(Settings, TheFirstStartWritesTheDefaultsAndADamagedFileStays) {
    ServicesApp app;
    const Path file = Folders::Persistent() / "myset.json";
    app.net().LoadMysettingFromFile();
    EXPECT_EQ(Files::Read(file),
              "\xEF\xBB\xBF"
              R"({"AutoLogin":false,"Mute":false,"Lte3G":false,"Alarm":true,"uid":"","upw":"","EduBook":"",)"
              R"("EduLevel":"","ToDayTime":null})");

    Files::Replace(file, R"({"Mute":true})");
    // Keys missing from the file take their defaults, so Alarm is true here.
    EXPECT_TRUE(app.net().LoadMysettingFromFile().Mute);
    EXPECT_TRUE(app.net().mySettingModel.Alarm);

    // The text ends inside the password, without closing quote or brace. Loading falls back to the
    // defaults, so Mute is false again, and must neither overwrite the file nor quote it in the
    // log.
    const std::string damaged = fmt::format(R"({{"Mute":true,"upw":"{})", kPassword);
    Files::Replace(file, damaged);
    EXPECT_FALSE(app.net().LoadMysettingFromFile().Mute);
    EXPECT_EQ(Files::Read(file), damaged);
    EXPECT_FALSE(app.Logged(kPassword));
}

TEST(Settings, AClearTextPasswordMovesToTheKeyStoreAndAnEmptyOneClearsIt) {
    const TempFolder data;
    const ServicesAppDef def{.persistent = data.path()};
    Files::Replace(data / "myset.json", fmt::format(R"({{"uid":"a@b.kr","upw":"{}"}})", kPassword));
    // The first start finds the password in the file and moves it. The second can only get it from
    // the key store, which both share through def.
    for (int start = 0; start < 2; ++start) {
        ServicesApp app(def);
        EXPECT_EQ(app.net().LoadMysettingFromFile().upw, kPassword);
        EXPECT_EQ(app.net().mySettingModel.uid, "a@b.kr");
        ExpectNoTraceOfThePassword(app);
    }
    ServicesApp app(def);
    // Default settings have an empty upw, which removes the stored secret.
    app.net().SaveToMySetting({});
    EXPECT_TRUE(def.keyStore->secrets.empty());
}

TEST(Settings, WithoutAKeyStoreAllButThePasswordIsKept) {
    const ServicesAppDef def;
    def.keyStore->available = false;
    ServicesApp app(def);
    app.net().SaveToMySetting({.AutoLogin = true, .upw = kPassword, .ToDayTime = "20260302"});
    const MySettingModel& loaded = app.net().LoadMysettingFromFile();
    EXPECT_TRUE(loaded.AutoLogin);
    EXPECT_EQ(loaded.ToDayTime, "20260302");
    EXPECT_EQ(loaded.upw, "");
    ExpectNoTraceOfThePassword(app);
}

TEST(MyUtil, AnAddressAnywhereInTheTextIsValid) {
    // Text around an address is ignored: in the last one, b`@c.d is enough.
    for (const char* text : {"a@b.c", "A.b+c@mail-1.co.kr", "메일 <x@y.kr>!", "@a@@b`@c.d-"}) {
        EXPECT_TRUE(MyUtil::IsValidEmail(text)) << text;
    }
    for (const char* text :
         {"", "a@b", "@b.c", "a.@b.c", "a@.c", "a@b.", "a@-b.c", "a@b-.c", "a@b.-c", "a@b c.d", "가@b.c"}) {
        EXPECT_FALSE(MyUtil::IsValidEmail(text)) << text;
    }
}

}  // namespace
}  // namespace pemby
