/*
 * Lets frames share painted labels within a budget of bytes. `Get` stamps what it returns with the
 * current frame; `EndFrame` belongs after the frame's last `Get`, as it drops the oldest stamps
 * and moves on to the next frame.
 */
#include "platform/draw/Labels.h"

namespace pemby {
namespace {

constexpr size_t kBudgetBytes = size_t{8} << 20;
/// Roughly what a label's layout and texture cost besides their pixels.
constexpr size_t kOverheadBytes = size_t{16} << 10;

size_t BytesOf(const Label& label) {
    return size_t(label.area.Size().x * label.area.Size().y) * 4 + kOverheadBytes;
}

}  // namespace

std::shared_ptr<Texture> LabelCache::Get(const Label& label) {
    // The address only narrows the search. The entry's label owns the layout, so the address can't
    // be reused while it is a key.
    const auto [first, last] = entries_.equal_range(label.layout.get());
    auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.label == label; });
    if (found == last) {
        // Captures a copy, as painting happens later.
        const auto paint = [label] { return label.layout->Rasterise(label.paint, label.emPixels, label.area); };
        found = entries_.emplace(label.layout.get(), Entry{label, std::make_shared<Texture>(paint, false)});
        bytes_ += BytesOf(label);
    }
    found->second.lastUsed = frame_;
    return found->second.texture;
}

void LabelCache::EndFrame() {
    while (bytes_ > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed == frame_) break;
        bytes_ -= BytesOf(oldest->second.label);
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace pemby
