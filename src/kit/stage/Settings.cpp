/*
 * Turns the JSON text of a scene file into a Settings object, from which single values are read
 * later. Parse interprets only the game, variant and mode; what lies under "settings" stays JSON,
 * so a bad value there throws when a reader asks for it, without the scene's name.
 */
#include "kit/stage/Settings.h"

#include "platform/core/Strings.h"

namespace pemby {

Settings Settings::Parse(const std::string& sceneName, std::string_view text) {
    try {
        const Json file = Json::Parse(text);
        Settings settings;
        settings.name = sceneName;
        settings.game = file["game"].AsText();
        settings.variant = file["variant"].AsText();
        // A file without a mode counts as "G"; a mode other than "G" or "M" throws.
        settings.teacher = Named<bool>(file["mode"].AsText("G"), {{"G", false}, {"M", true}});
        settings.values_ = file["settings"];
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}.scene: {}", sceneName, error.what()));
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    return values_[key].AsText(fallback);
}

std::vector<std::string> Settings::List(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Json& item : values_[key].Items()) texts.push_back(item.AsText());
    return texts;
}

int Settings::Int(std::string_view key, int fallback) const {
    // The fallback travels as text too: 3 becomes "3" and parses back to 3.
    if (const auto number = ParseInt(Text(key, std::to_string(fallback)))) return *number;
    throw std::invalid_argument(fmt::format("the setting \"{}\" is not a whole number", key));
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    return Named<bool>(Text(key, fallback ? "true" : "false"), {{"true", true}, {"false", false}});
}

}  // namespace pemby
