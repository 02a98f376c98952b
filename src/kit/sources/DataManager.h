// Word lists from the developer's test server, and the switch between those and the built-in ones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/Word.h"
#include "platform/scene/Component.h"

namespace pemby {

/// Both read "QuorvXML.xml" from the test server, block until it has come, and throw when it cannot be had or read.
namespace XML {

/// One element inside a "File".
struct Files {
    std::string asset;  ///< The name of the "File".
    std::string type;   ///< The element's name.
    std::string name;   ///< Its text.

    bool operator==(const Files&) const = default;
};

/// `fileName` is "<game>_<anything>_<key>"; without a key it is "WordInfo". Pictures and sounds are built-in ones.
Words Load(std::string_view fileName);
/// All of a game's files, by key.
std::map<std::string, std::vector<Files>> LoadA(std::string_view gameNumber);

}  // namespace XML

class DataManager : public Component {
public:
    enum class DataMode { CSV = 0, XML = 1 };

    DataMode dataMode = DataMode::CSV;

    Words Load(std::string_view fileName) const;
};

}  // namespace pemby
