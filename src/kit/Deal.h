// Dealing a round: its wrong answers, and a right one where the content leaves it out. Every draw picks from a finite
// list, so none can search for ever.
#pragma once

#include <algorithm>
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

/// Makes sure that one of `dealt` fits: when none does, one of `pool` that fits takes a place drawn at random. Content
/// in which nothing fits leaves it as it is.
template <class Item, class Test>
void EnsureOne(std::vector<Item>& dealt, const std::vector<Item>& pool, Test fits) {
    if (dealt.empty() || std::ranges::any_of(dealt, fits)) return;
    const std::optional<int> found = IndexWhere(int(pool.size()), [&](int i) { return fits(pool[size_t(i)]); });
    if (found) dealt[size_t(Random::Range(0, int(dealt.size())))] = pool[size_t(*found)];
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
