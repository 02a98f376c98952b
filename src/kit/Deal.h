// Dealing the wrong answers of a round. Every draw picks from a finite list, so none can search for ever.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Random.h"

namespace pemby::Deal {

/// The indices from 0 up to `count` for which `fits` holds.
template <class Test>
std::vector<int> IndicesWhere(int count, Test fits) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        if (fits(i)) indices.push_back(i);
    }
    return indices;
}

/// One of those indices at random; nothing when none fits.
template <class Test>
std::optional<int> IndexWhere(int count, Test fits) {
    const std::vector<int> indices = IndicesWhere(count, fits);
    return indices.empty() ? std::nullopt : std::optional(Random::Pick(indices));
}

/// Up to `count` of `pool` at random, none `alike` the answer or each other. Thin content gives fewer.
template <class Item, class Alike>
std::vector<Item> Distractors(std::vector<Item> pool, const Item& answer, int count, Alike alike) {
    std::vector<Item> dealt;
    for (Item latest = answer; int(dealt.size()) < count; latest = dealt.back()) {
        std::erase_if(pool, [&](const Item& item) { return alike(item, latest); });
        if (pool.empty()) break;
        dealt.push_back(Random::Pick(pool));
    }
    return dealt;
}

}  // namespace pemby::Deal
