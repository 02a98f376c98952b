#include "platform/core/Lifetime.h"

#include <vector>

namespace pemby {
namespace {

/// A life is alive while its slot still holds its generation. Slot 0 is the life of the process.
struct Table {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> freeSlots;
};

/// The table's generations once more, since `Alive` is asked thousands of times a frame and should be one comparison.
constexpr std::uint32_t kProcessGeneration = 1;
const std::uint32_t* generations = &kProcessGeneration;

Table& Lives() {
    static auto* table = new Table;  // Never freed: static objects end their lives after main().
    return *table;
}

}  // namespace

Lifetime Lifetime::Begin() {
    Table& table = Lives();
    if (table.freeSlots.empty()) {
        table.generations.push_back(1);
        generations = table.generations.data();
        return {std::uint32_t(table.generations.size() - 1), 1};
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.generations[slot]};
}

void Lifetime::End() const {
    if (slot_ == 0 || !Alive()) return;
    ++Lives().generations[slot_];
    Lives().freeSlots.push_back(slot_);
}

bool Lifetime::Alive() const {
    return generations[slot_] == generation_;
}

}  // namespace pemby
