// Random input on the whole app, in both flows, against the local server.
#pragma once

#include <map>
#include <string>

#include "platform/storage/Files.h"

namespace pemby {

struct FlowMonkeyDef {
    std::uint64_t seed = 1;
    int events = 2000;  ///< A tap, a drag, a key, a typed text or a wait is one.
    /// Most requests take their real time, so that input meets them under way. A seed then repeats a run only roughly.
    bool racing = true;
    Path screenshots;  ///< When given, the folder for the screen of a failure.
};

struct FlowMonkeyResult {
    int starts = 0;                            ///< Of the app.
    std::map<std::string, int> eventsByScene;  ///< All game scenes count as "games".
};

/// Starts the app anew whenever it quits, and now and then while it runs; the server, too, comes and goes. Throws an
/// error that ends in the last lines of the log when an error is logged or a screen cannot be left.
FlowMonkeyResult MonkeyOverFlows(const FlowMonkeyDef& def);

}  // namespace pemby
