// A runner game in front of a test, with the checks that its three kinds share.
#pragma once

#include "CatchFixture.h"
#include "kit/rounds/TopBarManager.h"
#include "support/play/Child.h"

namespace pemby {

class RunnerFixture : public CatchFixture {
protected:
    static int Candies() { return TopBarManager::instance->candyCount; }

    /// The latest sound whose name begins like this. Throws when there is none.
    Heard Latest(std::string_view name) const {
        const auto found = std::find_if(app.Sounds().rbegin(), app.Sounds().rend(),
                                        [&](const Heard& sound) { return sound.name.starts_with(name); });
        if (found == app.Sounds().rend()) throw std::runtime_error(fmt::format("{} was not heard", name));
        return *found;
    }

    /// After a right contact: the cheer, `word` and the candy each follow the one before by half a second.
    void ExpectCheerWordAndCandy(const std::string& word) {
        const int candies = Candies();
        ASSERT_TRUE(app.WaitUntil([&] { return Candies() > candies; }));
        const Heard cheer = Latest("right_");
        const Heard spoken = Latest(word);
        EXPECT_NEAR(spoken.time - cheer.time, cheer.length + 0.5, kFrame);
        EXPECT_NEAR(Time::Unscaled() - spoken.time, spoken.length + 0.5, kFrame);
    }
};

}  // namespace pemby
