/*
 * Checks path confinement, file replacement, JSON and saved preferences against a real temporary
 * folder. Preferences live in preferences.json under the app's persistent folder, so the tests
 * start and end a Headless app around that folder to make loading and saving happen. The order in
 * which the locals are destroyed is part of several tests.
 */
#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "support/Disks.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, AnOutsideNameCannotLeaveItsRoot) {
    // "./../data/x" would end up inside again, yet it is refused for stepping out on the way. The
    // sv suffix keeps the zero byte in the last name, which a plain C string would end at.
    for (const auto name : {".."sv, "../x"sv, "a/../../x"sv, "/etc/passwd"sv, "./../data/x"sv, "a\0/b"sv}) {
        EXPECT_EQ(Files::Inside("/data", name), std::nullopt) << name;
    }
    EXPECT_EQ(Files::Inside("/data", "a/../b/c.png"), "/data/b/c.png");
    EXPECT_EQ(Files::Inside("/data", "..dots"), "/data/..dots");
}

TEST(FilesTest, AFailedReplacementNamesTheFileAndKeepsTheOldOne) {
    const TempFolder folder;
    const Path file = folder / "new/folder/record";
    Files::Replace(file, "a long first text");
    Files::Replace(file, "old");
    // A folder in the place of the ".part" file makes the write fail before the old record is
    // touched.
    std::filesystem::create_directory(file.string() + ".part");
    EXPECT_THAT([&] { Files::Replace(file, "new"); }, ThrowsMessage<std::exception>(HasSubstr(file.string())));
    EXPECT_EQ(Files::Read(file), "old");
}

TEST(JsonTest, KeepsTheOrderOfMembersAndTheirText) {
    constexpr std::string_view kText = R"({"z":"사과 \"a\"\n","a":[1,-2.5,true,null],"m":{}})";
    EXPECT_EQ(Json::Parse(kText).Dump(), kText);
}

TEST(JsonTest, RefusesWhatItCannotHold) {
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto text : {""sv, "{"sv, "[1,]"sv, "{} {}"sv, "\"\xFF\""sv, std::string_view(deep)}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
    }
    // A fraction, a number above the int maximum of 2147483647, and a value that is no number.
    for (const auto text : {"1.5", "3000000000", "[]"}) EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
}

TEST(PreferencesTest, OutliveTheApp) {
    const TempFolder data;
    {
        const Headless app({.persistent = data.path()});
        Preferences::SetString("목록", "check");
        Preferences::SetFloat("position", -0.1f);
        // JSON has no NaN, so this value must not spoil the file for the others.
        Preferences::SetFloat("broken", NAN);
        // A float would round this to 2000000000, so an exact match shows that integers do not
        // pass through one.
        Preferences::SetInt("count", 2000000001);
        Preferences::SetInt("deleted", 1);
        Preferences::DeleteKey("deleted");
    }
    const Headless app({.persistent = data.path()});
    EXPECT_EQ(Preferences::GetString("목록"), "check");
    EXPECT_EQ(Preferences::GetFloat("position"), -0.1f);
    EXPECT_EQ(Preferences::GetInt("count"), 2000000001);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    // A value of another kind gives the caller's default: text here, a fraction below.
    EXPECT_EQ(Preferences::GetInt("목록", 7), 7);
    EXPECT_EQ(Preferences::GetInt("position", 7), 7);
}

TEST(PreferencesTest, WhatAFullDiskRefusedIsSavedWhenTheAppEnds) {
    const TempFolder data;
    {
        Headless app({.persistent = data.path()});
        // Declared after the app, so the limit is lifted first and the app's own end can still
        // write the file.
        const FileSizeLimit full(0);
        Preferences::SetInt("count", 2);
        app.Wait(5);
        // Five seconds of refused saving log one error, not one for each attempt.
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    }
    EXPECT_EQ(Files::Read(data / "preferences.json"), R"({"count":2})");
}

TEST(PreferencesTest, ADamagedFileIsLoggedAndSoonReplaced) {
    // The first is cut off, the second is valid JSON but not an object. Nothing is salvaged from
    // either, not even the readable count.
    for (const auto damaged : {R"({"count":1,)", "[1]"}) {
        const TempFolder data;
        const Path file = data / "preferences.json";
        Files::Replace(file, damaged);
        Headless app({.persistent = data.path()});
        EXPECT_TRUE(app.Logged(file.string()));
        EXPECT_FALSE(Preferences::HasKey("count"));
        Preferences::SetInt("count", 2);
        // The file is read while the app still runs, so the save has to come from the clock and
        // not from the app's end.
        app.Wait(1);
        EXPECT_EQ(Files::Read(file), R"({"count":2})");
    }
}

}  // namespace
}  // namespace pemby
