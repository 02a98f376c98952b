// For each kind of request: how it is built, and what becomes of its answer. For the request layer's use.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Json.h"
#include "shell/services/Answer.h"
#include "shell/services/LDType.h"
#include "shell/services/UrlMapper.h"

namespace pemby {

class NetController;

struct RequestKind {
    LDType type;
    std::string_view name;
    /// Decodes the answer and applies its side effects. Throws, before any of them, when it is unreadable.
    Answer (*take)(const Json& json, NetController& net, std::string_view name) = nullptr;
    /// At most one is set, which also says which entry takes the kind.
    WebReqModel (*fromRecord)(const UrlMapper& mapper, const UserM& um) = nullptr;
    WebReqModel (*fromTexts)(const UrlMapper& mapper, const std::string& p1, const std::string& p2) = nullptr;
};

/// For a number that is no kind, one without builders.
const RequestKind& KindOf(LDType type);

}  // namespace pemby
