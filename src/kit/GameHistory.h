// The play record, and its form in "gamehistory.json".
#pragma once

#include <optional>
#include <string>

#include "platform/core/Time.h"

namespace pemby {

enum class EnumContentsType {
    MyTovik,
    MyBook,
    WeeklyMission,
    PlayWithMom,
    MoreFun,
    SpecialGame,
    FunMic,
    Challenge,
    FunStory
};

/// One record a device. A text that the file gives as null is absent, and is written back as null.
struct GameHistory {
    using Text = std::optional<std::string>;

    EnumContentsType ContentsType = EnumContentsType::MyTovik;
    Text GameId = "";
    Text UserId = "";
    Text ChildId = "";
    DateTime StartTime;
    DateTime EndTime;
    int Score = 0;
    int CorrectAnswers = 0;
    int WrongAnswers = 0;
    Text SceneName = "";  ///< The launch string: game scene, title scene and word list, with commas between.
    Text GameExecutionMode = "G";
    Text ResourceName = "";
    bool EnableSound = true;
    Text Additional1 = "";
    Text Additional2 = "";
    Text Additional3 = "";
    Text Additional4 = "";
    Text Additional5 = "";

    /// A record made now.
    static GameHistory Fresh();
    /// Nothing for an empty text or null; missing members are as in a fresh record. Throws for anything malformed.
    static std::optional<GameHistory> FromJson(std::string_view text);

    std::string Key() const;
    std::string ToJson() const;
    /// A line a member, for the log.
    std::string ToString() const;
};

}  // namespace pemby
