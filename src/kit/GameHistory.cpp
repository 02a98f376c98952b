/*
 * Turns the play record into JSON text and back. One member list, `ForEachMember`, drives both
 * directions: `ToJson` visits it with the `Write` overloads and `FromJson` with the `Read`
 * overloads, so a member's type picks its stored form. Reading starts from a fresh record and
 * replaces what the text holds. A malformed value ends it with an exception, so a caller gets a
 * whole record or none. "Key" is computed from four members on writing and is not read back.
 */
#include "kit/GameHistory.h"

#include <chrono>
#include <cstdlib>

#include "platform/core/Strings.h"
#include "platform/storage/Json.h"

namespace pemby {
namespace {

// A tick is a ten-millionth of a second, so seven digits hold the fraction exactly.
constexpr size_t kFractionDigits = 7;

std::string GeneralTime(const DateTime& t, char between = ' ') {
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", t.year, t.month, t.day, between, t.hour, t.minute,
                       t.second);
}

Json Write(const DateTime& time) {
    // Closing zeros go, and the point with them if nothing is left: 1200000 ticks give ".12". For
    // 0 ticks nothing is found, and `npos` + 1 wraps to 0, which erases the whole text.
    std::string fraction = fmt::format(".{:07}", time.ticks);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    // The sign is written on its own, as division would otherwise put it on both hours and
    // minutes: -570 becomes "-09:30".
    const int offset = std::abs(time.offsetMinutes);
    return fmt::format("{}{}{}{:02}:{:02}", GeneralTime(time, 'T'), fraction, time.offsetMinutes < 0 ? '-' : '+',
                       offset / 60, offset % 60);
}

Json Write(const GameHistory::Text& text) {
    return text ? Json(*text) : Json();
}
Json Write(EnumContentsType type) {
    // Stored as its number, so the order of the enumerators is part of the file format.
    return int(type);
}
Json Write(int number) {
    return number;
}
Json Write(bool flag) {
    return flag;
}

/// Only a text may be null, which is how an absent one is written.
const Json& Given(const Json& json) {
    if (json.IsNull()) throw JsonError("null where a time, a number or a flag belongs");
    return json;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether `text` has `shape` at `at`, where '0' stands for any digit.
bool Shaped(std::string_view text, size_t at, std::string_view shape) {
    // This keeps the indexing below in range. Text beyond the shape is not looked at, so callers
    // check the rest themselves.
    if (text.size() < at + shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !IsDigit(text[at + i]) : text[at + i] != shape[i]) return false;
    }
    return true;
}

/// Digits that `Shaped` has vouched for.
int Number(std::string_view text, size_t at, size_t digits) {
    int number = 0;
    for (const char c : text.substr(at, digits)) number = number * 10 + (c - '0');
    return number;
}

/// Only the form that the file is written in, "yyyy-MM-ddTHH:mm:ss" with a fraction of one to seven digits and an
/// offset such as "+09:00" (or "Z", or none), and only a moment that can be: what is read is written back at the next
/// save. A time without an offset keeps the one that `time` came with, which is the device's.
void Read(const Json& json, DateTime& time) {
    const std::string text = Given(json).AsText();
    const auto fault = [&text] { return JsonError("\"" + text + "\" is not a date and time"); };
    constexpr std::string_view kDateAndTime = "0000-00-00T00:00:00";
    if (!Shaped(text, 0, kDateAndTime)) throw fault();
    time.year = Number(text, 0, 4);
    time.month = Number(text, 5, 2);
    time.day = Number(text, 8, 2);
    time.hour = Number(text, 11, 2);
    time.minute = Number(text, 14, 2);
    time.second = Number(text, 17, 2);
    using namespace std::chrono;
    const year_month_day date{year(time.year), month(unsigned(time.month)), day(unsigned(time.day))};
    // `ok` refuses days such as 30 February but accepts the year 0, which is why the year has its
    // own test.
    if (time.year < 1 || !date.ok() || time.hour > 23 || time.minute > 59 || time.second > 59) throw fault();

    size_t at = kDateAndTime.size();
    // `time` arrives holding the moment of the fresh record, whose ticks would otherwise survive a
    // text without a fraction.
    time.ticks = 0;
    if (at < text.size() && text[at] == '.') {
        size_t digits = 0;
        while (at + 1 + digits < text.size() && IsDigit(text[at + 1 + digits])) ++digits;
        if (digits == 0 || digits > kFractionDigits) throw fault();
        time.ticks = Number(text, at + 1, digits);
        // Scales a short fraction to ticks: ".25" reads as 25, and five more places make it
        // 2500000.
        for (size_t place = digits; place < kFractionDigits; ++place) time.ticks *= 10;
        at += 1 + digits;
    }

    // All that is left must be one complete offset, so stray characters at the end are refused
    // too.
    const std::string_view offset = std::string_view(text).substr(at);
    if (offset.empty()) return;
    if (offset == "Z") {
        time.offsetMinutes = 0;
        return;
    }
    constexpr int kWidestOffset = 14 * 60;
    // `Shaped` tests only a beginning, so the exact length is what rules out a longer tail.
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || !Shaped(offset, 1, "00:00")) throw fault();
    const int minutes = Number(offset, 4, 2);
    const int total = Number(offset, 1, 2) * 60 + minutes;
    // Two digits can still say 60 to 99 minutes, so "+01:75" is refused here. "+14:00" makes 840
    // and passes, while "+14:01" does not.
    if (minutes > 59 || total > kWidestOffset) throw fault();
    time.offsetMinutes = offset[0] == '-' ? -total : total;
}

void Read(const Json& json, GameHistory::Text& text) {
    text = json.IsNull() ? GameHistory::Text() : json.AsText();
}
void Read(const Json& json, EnumContentsType& type) {
    // A number without an enumerator is kept as it is and written back unchanged; `NameOf` shows
    // it as digits.
    type = EnumContentsType(Given(json).AsInt());
}
void Read(const Json& json, int& number) {
    number = Given(json).AsInt();
}
void Read(const Json& json, bool& flag) {
    flag = Given(json).AsBool();
}

/// The stored members, in file order.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    // Each name is both the key written and the key looked up. After a rename, files with the old
    // name would give that member its fresh value.
    visit("ContentsType", record.ContentsType);
    visit("GameId", record.GameId);
    visit("UserId", record.UserId);
    visit("ChildId", record.ChildId);
    visit("StartTime", record.StartTime);
    visit("EndTime", record.EndTime);
    visit("Score", record.Score);
    visit("CorrectAnswers", record.CorrectAnswers);
    visit("WrongAnswers", record.WrongAnswers);
    visit("SceneName", record.SceneName);
    visit("GameExecutionMode", record.GameExecutionMode);
    visit("ResourceName", record.ResourceName);
    visit("EnableSound", record.EnableSound);
    visit("Additional1", record.Additional1);
    visit("Additional2", record.Additional2);
    visit("Additional3", record.Additional3);
    visit("Additional4", record.Additional4);
    visit("Additional5", record.Additional5);
}

std::string NameOf(EnumContentsType type) {
    // In the order of `EnumContentsType`, as the enumerator's value is the index.
    constexpr std::array kNames{"MyTovik",     "MyBook", "WeeklyMission", "PlayWithMom", "MoreFun",
                                "SpecialGame", "FunMic", "Challenge",     "FunStory"};
    // The cast turns a negative value into a huge one, so this one comparison guards both ends.
    return size_t(type) < kNames.size() ? kNames[size_t(type)] : std::to_string(int(type));
}

}  // namespace

GameHistory GameHistory::Fresh() {
    // Both times come from one reading of the clock, so a fresh record starts and ends at the same
    // moment.
    const DateTime now = Time::Today();
    return {.StartTime = now, .EndTime = now};
}

std::optional<GameHistory> GameHistory::FromJson(std::string_view text) {
    const Json json = Trim(text).empty() ? Json() : Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    GameHistory record = Fresh();
    ForEachMember(record, [&](const char* name, auto& member) {
        // A missing member and a null one differ: without "GameExecutionMode" the record keeps
        // "G", while a null there makes the text absent.
        if (json.Has(name)) Read(json[name], member);
    });
    return record;
}

std::string GameHistory::Key() const {
    // An absent text counts as an empty one: type `MyBook`, game "12", user "u" and no child give
    // "1,12,u,".
    return fmt::format("{0},{1},{2},{3}", int(ContentsType), GameId.value_or(""), UserId.value_or(""),
                       ChildId.value_or(""));
}

std::string GameHistory::ToJson() const {
    Json json = Json::Object({{"Key", Key()}});
    ForEachMember(*this, [&](const char* name, const auto& member) { json.Set(name, Write(member)); });
    return json.Dump();
}

std::string GameHistory::ToString() const {
    return fmt::format(
        "ContentsType : {}\nGameId : {}\nUserId : {}\nChildId : {}\nStartTime : {}\nEndTime : {}\nScore : {}\n"
        "CorrectAnswers : {}\nWrongAnswers : {}\nSceneName : {}\nAdditional1 : {}\n",
        NameOf(ContentsType), GameId.value_or(""), UserId.value_or(""), ChildId.value_or(""), GeneralTime(StartTime),
        GeneralTime(EndTime), Score, CorrectAnswers, WrongAnswers, SceneName.value_or(""), Additional1.value_or(""));
}

}  // namespace pemby
