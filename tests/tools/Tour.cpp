// Walks the app's flows against the local server, and leaves a screenshot of each stop. Behind ./dev tour.

#include <fmt/core.h>

#include "platform/runtime/CommandLine.h"
#include "support/walk/AccountRoad.h"
#include "support/walk/LearnerRoad.h"

namespace pemby {
namespace {

struct Leg {
    const char* name;
    void (*walk)(Visit&);
    const char* firstScene = SceneList::kFirst;
};

/// Each is a start of the app on the same device.
constexpr std::array kLegs{
    Leg{"the learner's road", LearnerRoad::WalkAll},
    Leg{"the network guides", LearnerRoad::WalkGuides},
    Leg{"the account's road", AccountRoad::WalkAll, SceneNames::kAccount},
    Leg{"the return by automatic login", AccountRoad::WalkBackIn, SceneNames::kAccount},
};

void Tour(Vec2 size, const Path& out) {
    std::filesystem::create_directories(out);
    Household home(size, out);
    for (const Leg& leg : kLegs) {
        Visit& app = home.Start(leg.firstScene);
        leg.walk(app);
        if (const auto errors = app.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
        fmt::print("ok   {}\n", leg.name);
    }
    fmt::print("The screenshots are in {}\n", out.string());
}

}  // namespace
}  // namespace pemby

int main(int argc, char** argv) try {
    pemby::Vec2 size{1280, 720};
    std::string out = "build/tour";
    pemby::CommandLine line("pembynook-tour", "Walks the app without a window");
    line.AddSize("--size", size, "The size of the screen");
    line.Add("--out", out, "The folder for screenshots");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
    pemby::Tour(size, out);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pembynook-tour: %s\n", error.what());
    return 1;
}
