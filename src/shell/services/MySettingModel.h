// The user's settings, kept in "myset.json".
#pragma once

#include "shell/services/RecordFields.h"

namespace pemby {

struct MySettingModel {
    bool AutoLogin = false;
    bool Mute = false;
    bool Lte3G = false;  ///< Level packs are fetched without asking what network there is.
    bool Alarm = true;   ///< Push notices.
    NullableText uid = "";
    NullableText upw = "";  ///< Kept in the key store, never in the file.
    NullableText EduBook = "";
    NullableText EduLevel = "";
    NullableText ToDayTime;  ///< "yyyyMMdd" of the day on which the daily notice was closed.
};

}  // namespace pemby
