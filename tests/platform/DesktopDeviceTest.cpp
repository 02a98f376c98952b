/*
 * Checks what the desktop device reports about the network, and which links it hands to the
 * browser.
 */
#include "platform/device/DesktopDevice.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/Headless.h"

namespace pemby {
namespace {

TEST(DesktopDeviceTest, ALocalServerIsReachableUnlessTheNetworkIsForced) {
    for (const char* server : {"https://127.0.0.1:8443/backend", "https://localhost/backend"}) {
        EXPECT_EQ(DesktopDevice({.server = server}).InternetReachability(), Reachability::Wifi) << server;
        EXPECT_EQ(DesktopDevice({.network = Reachability::None, .server = server}).InternetReachability(),
                  Reachability::None);
    }
}

TEST(DesktopDeviceTest, OnlyWebLinksReachTheBrowserAndNoShellSeesThem) {
    Headless app;
    const TempFolder programs;
    const Path opened = programs / "xdg-open.log";
    // Takes the place of the browser's launcher and writes each argument on its own line, so a
    // link split by a shell would show.
    Files::Replace(programs / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n");
    std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
    const std::string link = "https://example.com/a b?c=$(d);e";

    const std::string searchPath = std::getenv("PATH");
    // With only this folder on the path, no real launcher is found. The old value was copied
    // first, since setenv may make the pointer from getenv invalid.
    setenv("PATH", programs.path().c_str(), 1);
    DesktopDevice device({});
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh"}) {
        device.OpenUrl(refused);
        EXPECT_TRUE(app.Logged(refused));
    }
    device.OpenUrl(link);
    setenv("PATH", searchPath.c_str(), 1);

    // The script's shell creates the log before anything is written to it, so an empty file is not
    // yet the answer.
    ASSERT_TRUE(app.WaitForThreads([&] { return Files::Exists(opened) && !Files::Read(opened).empty(); }));
    EXPECT_EQ(Files::Read(opened), link + "\n");
}

}  // namespace
}  // namespace pemby
