// What a scene file says: which variant of a game to play, in which mode, and with what.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace pemby {

/// The readers throw for a value that is not of their kind, which fails the load of the scene.
class Settings {
public:
    template <class Enum>
    using Names = std::initializer_list<std::pair<std::string_view, Enum>>;

    std::string name;  ///< Of the scene, and of its word list.
    std::string game;
    std::string variant;
    bool teacher = false;

    /// Both throw an error that names the scene.
    static Settings Read(const Path& sceneFile) { return Parse(sceneFile.stem(), Files::ReadText(sceneFile)); }
    static Settings Parse(const std::string& sceneName, std::string_view text);

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    std::vector<std::string> List(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    /// "true" or "false".
    bool Flag(std::string_view key, bool fallback = false) const;

    /// The value that the variant names.
    template <class Enum>
    Enum Variant(Names<Enum> names) const {
        return Named(variant, names);
    }
    /// The value that a setting names; without the setting, the first.
    template <class Enum>
    Enum Choice(std::string_view key, Names<Enum> names) const {
        return Named(Text(key, names.begin()->first), names);
    }

private:
    template <class Enum>
    static Enum Named(const std::string& wanted, Names<Enum> names) {
        for (const auto& [text, value] : names) {
            if (text == wanted) return value;
        }
        throw std::invalid_argument("the game knows no \"" + wanted + "\"");
    }

    Json values_;
};

}  // namespace pemby
