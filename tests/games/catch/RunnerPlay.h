// A runner game, launched for a direct test, with the checks that its three kinds share.
#pragma once

#include <gmock/gmock.h>

#include "kit/rounds/TopBarManager.h"
#include "support/play/Child.h"

namespace pemby {

class RunnerPlay : public HeadlessApp {
public:
    static constexpr double kFrame = Time::kStep * 1.01;

    /// With `words`, they are the whole word list.
    explicit RunnerPlay(const std::string& pattern, const std::vector<std::string>& words = {}) {
        const std::string scene = SceneLike(pattern);
        std::vector<Entry> list;
        list.reserve(words.size());
        for (const std::string& word : words) list.push_back({"word", word, word, word});
        if (!list.empty()) ReplaceWordList(scene, list);
        Launch(scene);
    }
    ~RunnerPlay() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static int Candies() { return TopBarManager::instance->candyCount; }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Unscaled();
        EXPECT_TRUE(WaitUntil(condition));
        return Time::Unscaled() - start;
    }

    /// The latest sound whose name begins like this. Throws when there is none.
    Heard Latest(std::string_view name) const {
        const auto found = std::find_if(Sounds().rbegin(), Sounds().rend(),
                                        [&](const Heard& sound) { return sound.name.starts_with(name); });
        if (found == Sounds().rend()) throw std::runtime_error(fmt::format("{} was not heard", name));
        return *found;
    }

    /// After a right contact: the cheer, `word` and the candy each follow the one before by half a second.
    void ExpectCheerWordAndCandy(const std::string& word) {
        const int candies = Candies();
        ASSERT_TRUE(WaitUntil([&] { return Candies() > candies; }));
        const Heard cheer = Latest("right_");
        const Heard spoken = Latest(word);
        EXPECT_NEAR(spoken.time - cheer.time, cheer.length + 0.5, kFrame);
        EXPECT_NEAR(Time::Unscaled() - spoken.time, spoken.length + 0.5, kFrame);
    }
};

}  // namespace pemby
