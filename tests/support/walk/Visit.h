// One run of the whole app, and a user who waits for its screens and taps what is on them.
#pragma once

#include "support/HeadlessApp.h"

namespace pemby {

/// Whatever does not come about throws an error that says what was awaited, and on which screen.
class Visit : public HeadlessApp {
public:
    /// With a folder for `screenshots`, `Admire` leaves one there.
    Visit(const HeadlessAppDef& def, Path screenshots) : HeadlessApp(def), screenshots_(std::move(screenshots)) {}

    /// Lets the app and the network run until `condition` holds.
    void Await(std::string_view what, const std::function<bool()>& condition);
    /// Until that scene is in front, alone.
    void AwaitScreen(const std::string& scene);
    void AwaitPicture(const std::string& name);
    void AwaitText(const std::string& text);
    void AwaitLog(const std::string& part);
    /// Waits for a picture to appear and come to rest, and taps it.
    void Choose(const std::string& picture);

    /// The pictures on the screen that are not the app's own art, from back to front.
    std::vector<std::string> LessonPictures() const;
    /// Lingers on the screen for that many seconds, screenshot or not, so that a tour and a test run alike.
    void Admire(const std::string& name, float seconds = 1);

private:
    Path screenshots_;
};

}  // namespace pemby
