/*
 * Edits a line kept as one string per character, with the selection lying between `anchor_` and
 * `caret_`. Typing, pasting and erasing all end in `Insert`, which replaces the selection.
 */
#include "platform/ui/EditLine.h"

#include "platform/core/Strings.h"

namespace pemby {
namespace {

bool IsControl(const std::string& letter) {
    // Unsigned, because where `char` is signed the bytes of multi-byte characters are negative and
    // would pass for control characters.
    const auto first = static_cast<unsigned char>(letter.front());
    return first < ' ' || first == 0x7f;
}

}  // namespace

std::string EditLine::Slice(size_t from, size_t to) const {
    std::string text;
    for (size_t i = from; i < to; ++i) text += letters_.at(i);
    return text;
}

void EditLine::MoveCaret(size_t to, bool select) {
    caret_ = std::min(to, Length());
    if (!select) anchor_ = caret_;
}

void EditLine::StepCaret(bool forward, bool select) {
    if (HasSelection() && !select) return MoveCaret(forward ? SelectionEnd() : SelectionStart());
    // At 0 a step back would wrap round and be cut to the end of the line.
    if (forward || caret_ > 0) MoveCaret(forward ? caret_ + 1 : caret_ - 1, select);
}

void EditLine::SelectAll() {
    anchor_ = 0;
    caret_ = Length();
}

void EditLine::Insert(std::string_view text, size_t limit) {
    const auto place = letters_.erase(letters_.begin() + std::ptrdiff_t(SelectionStart()),
                                      letters_.begin() + std::ptrdiff_t(SelectionEnd()));
    std::vector<std::string> added = Letters(text);
    std::erase_if(added, IsControl);
    // The inner `min` keeps the subtraction from wrapping when the line is already over the limit.
    // With 8 characters, 3 of them selected, and a limit of 10, there is room for 5.
    added.resize(std::min(added.size(), limit - std::min(limit, Length())));
    letters_.insert(place, added.begin(), added.end());
    MoveCaret(SelectionStart() + added.size());
}

void EditLine::Erase(bool forward) {
    // Selects the neighbour for `Insert` to remove; at the end of the line nothing gets selected
    // and nothing goes.
    if (!HasSelection()) StepCaret(forward, true);
    Insert("", 0);
}

}  // namespace pemby
