// A catch game in front of a test, with a small word list of the test's own.
#pragma once

#include <gmock/gmock.h>

#include "support/HeadlessApp.h"

namespace pemby {

class CatchFixture : public testing::Test {
protected:
    static constexpr double kFrame = Time::kStep * 1.01;

    struct List {
        std::string type;
        std::vector<std::string> names;
    };

    /// Without lists it keeps the sample's. Letters and endings get a picture and a sound that no test looks at.
    void Launch(const std::string& pattern, const std::vector<List>& lists = {}) {
        const std::string scene = HeadlessApp::SceneLike(pattern);
        std::vector<Entry> entries;
        for (const auto& [type, names] : lists) {
            for (const std::string& name : names) {
                const bool isWord = name.size() > 1 && name[0] != '-';
                entries.push_back(
                    {type, name, isWord ? name : "apple", isWord ? name : "p_" + name.substr(name.size() - 1)});
            }
        }
        if (!lists.empty()) app.ReplaceWordList(scene, entries);
        app.Launch(scene);
    }

    /// Seconds of game time until `condition` holds.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(app.WaitUntil(condition));
        return Time::Now() - start;
    }

    /// Waits for the next item to appear below `manager`.
    template <class Item>
    Item& NextItem(const Component& manager) {
        const auto newest = [&] {
            const std::vector<Item*> items = manager.Object().AllInChildren<Item>();
            return Ref<Item>(items.empty() ? nullptr : items.back());
        };
        const Ref<Item> before = newest();
        TimeUntil([&] { return newest() && newest() != before; });
        return *newest();
    }

    template <class Item>
    std::vector<std::string> NextNames(const Component& manager, size_t count) {
        std::vector<std::string> names(count);
        for (std::string& name : names) name = NextItem<Item>(manager).word().name;
        return names;
    }

    template <class Item>
    Item& ItemNamed(const Component& manager, const std::string& name) {
        constexpr int kMostItems = 30;
        for (int i = 0; i < kMostItems; ++i) {
            if (Item& item = NextItem<Item>(manager); item.word().name == name) return item;
        }
        throw std::runtime_error(name + " never came");
    }

    void TearDown() override { EXPECT_THAT(app.TakeErrors(), testing::IsEmpty()); }

    HeadlessApp app;
};

}  // namespace pemby
