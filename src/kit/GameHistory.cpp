#include "kit/GameHistory.h"

#include <cstdio>

#include "platform/core/Strings.h"
#include "platform/storage/Json.h"

namespace pemby {
namespace {

constexpr size_t kFractionDigits = 7;

std::string GeneralTime(const DateTime& t, char between = ' ') {
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", t.year, t.month, t.day, between, t.hour, t.minute,
                       t.second);
}

Json Write(const DateTime& time) {
    std::string fraction = fmt::format(".{:07}", time.ticks);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const int offset = std::abs(time.offsetMinutes);
    return fmt::format("{}{}{}{:02}:{:02}", GeneralTime(time, 'T'), fraction, time.offsetMinutes < 0 ? '-' : '+',
                       offset / 60, offset % 60);
}

Json Write(const GameHistory::Text& text) {
    return text ? Json(*text) : Json();
}
Json Write(EnumContentsType type) {
    return int(type);
}
Json Write(int number) {
    return number;
}
Json Write(bool flag) {
    return flag;
}

/// A time without an offset keeps the one that `time` came with, which is the device's.
void Read(const Json& json, DateTime& time) {
    const std::string text = json.AsText();
    int length = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month, &time.day, &time.hour, &time.minute,
                &time.second, &length);
    if (length == 0) throw JsonError("\"" + text + "\" is not a date and time");
    std::string rest = text.substr(size_t(length));

    std::string fraction;
    if (rest.starts_with('.')) {
        fraction = rest.substr(1, rest.find_first_not_of("0123456789", 1) - 1);
        rest.erase(0, fraction.size() + 1);
    }
    fraction.resize(kFractionDigits, '0');
    time.ticks = ParseInt(fraction).value_or(0);

    unsigned hours = 0;
    unsigned minutes = 0;
    if (rest.empty()) return;
    if (rest != "Z" && std::sscanf(rest.c_str(), "%*1[+-]%2u:%2u", &hours, &minutes) != 2) {
        throw JsonError("\"" + text + "\" has no offset from UTC");
    }
    time.offsetMinutes = int(hours * 60 + minutes) * (rest.starts_with('-') ? -1 : 1);
}

void Read(const Json& json, GameHistory::Text& text) {
    text = json.IsNull() ? GameHistory::Text() : json.AsText();
}
void Read(const Json& json, EnumContentsType& type) {
    type = EnumContentsType(json.AsInt());
}
void Read(const Json& json, int& number) {
    number = json.AsInt();
}
void Read(const Json& json, bool& flag) {
    flag = json.AsBool(flag);
}

/// The stored members, in file order.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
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
    constexpr std::array kNames{"MyTovik",     "MyBook", "WeeklyMission", "PlayWithMom", "MoreFun",
                                "SpecialGame", "FunMic", "Challenge",     "FunStory"};
    return size_t(type) < kNames.size() ? kNames[size_t(type)] : std::to_string(int(type));
}

}  // namespace

GameHistory GameHistory::Fresh() {
    const DateTime now = Time::Today();
    return {.StartTime = now, .EndTime = now};
}

std::optional<GameHistory> GameHistory::FromJson(std::string_view text) {
    const Json json = Trim(text).empty() ? Json() : Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    GameHistory record = Fresh();
    ForEachMember(record, [&](const char* name, auto& member) {
        if (json.Has(name)) Read(json[name], member);
    });
    return record;
}

std::string GameHistory::Key() const {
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
