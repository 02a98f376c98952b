// Holds entries in the shape of a game's word list.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace pemby {

class Example : public Component {
public:
    struct ShortcutDataRecord {
        std::string type;
        std::string name;
        std::string image;
        std::string audio;
    };

    std::vector<ShortcutDataRecord> jsondatas;
};

}  // namespace pemby
