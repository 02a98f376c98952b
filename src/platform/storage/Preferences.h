// Small values that the app remembers between runs, by key.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Service.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace pemby {

/// Changes reach the disk within a second, and when the app ends. A reader gives its fallback for a key that is missing
/// or holds another kind of value.
class Preferences : public Service<Preferences> {
public:
    /// A damaged file is logged, and the app starts with no preferences.
    explicit Preferences(const Path& folder);
    ~Preferences();

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static float GetFloat(std::string_view key, float fallback = 0);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes the changes now. A failure is logged.
    static void Save() { Current().Write(); }

    void Step();

private:
    const Json* Find(std::string_view key, Json::Kind kind) const;
    void Set(std::string_view key, Json value);
    void Write();

    Path file_;
    std::map<std::string, Json, std::less<>> values_;
    bool changed_ = false;
    bool refused_ = false;  ///< The last write failed. It is tried again with the next change, and at the end.
};

}  // namespace pemby
