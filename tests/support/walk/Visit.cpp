/*
 * Builds the user's waits on Await, which lets the app run until a condition holds and throws when
 * its patience of 60 ends. The named waits differ in their condition and in the words for the
 * error. Choose and Admire add a pause, so that moving pictures have come to rest.
 */
#include "support/walk/Visit.h"

namespace pemby {

void Visit::Await(std::string_view what, const std::function<bool()>& condition) {
    constexpr float kPatience = 60;
    if (WaitForThreads(condition, kPatience)) return;
    // Errors are taken out of the app only after a wait has failed, and the newest one goes into
    // the message as the likely cause.
    const std::vector<std::string> errors = TakeErrors();
    throw std::runtime_error(fmt::format("waited in vain for {} on {}{}", what, Scenes::ActiveName(),
                                         errors.empty() ? "" : ", after the error: " + errors.back()));
}

void Visit::AwaitScreen(const std::string& scene) {
    // Being in front is not enough: while a second scene is still loaded, the change is not over.
    Await(scene, [&] { return Scenes::ActiveName() == scene && Scenes::Loaded().size() == 1; });
    Step();
}

void Visit::AwaitPicture(const std::string& name) {
    Await("the picture " + name, [&] { return FindPicture(name).has_value(); });
}

void Visit::AwaitText(const std::string& text) {
    Await("the text " + text, [&] { return FindText(text).has_value(); });
}

void Visit::AwaitLog(const std::string& part) {
    Await("the log line " + part, [&] { return Logged(part); });
}

void Visit::Choose(const std::string& picture) {
    constexpr float kSettling = 0.4f;
    AwaitPicture(picture);
    Wait(kSettling);
    TapPicture(picture);
}

std::vector<std::string> Visit::LessonPictures() const {
    std::vector<std::string> names;
    for (const Seen& seen : Look()) {
        if (!seen.builtIn && !seen.picture.empty()) names.push_back(seen.picture);
    }
    return names;
}

void Visit::Admire(const std::string& name, float seconds) {
    Wait(seconds);
    if (!screenshots_.empty()) Screenshot(screenshots_ / (name + ".png"));
}

}  // namespace pemby
