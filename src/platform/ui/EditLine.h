// One line of text with a caret and a selection. Positions count characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pemby {

class EditLine {
public:
    size_t Length() const { return letters_.size(); }
    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return std::min(anchor_, caret_); }
    size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }

    std::string Slice(size_t from, size_t to) const;
    std::string Whole() const { return Slice(0, Length()); }

    /// With `select`, the selection stretches to the new place; without, it ends.
    void MoveCaret(size_t to, bool select = false);
    /// One character back or forward, or to that end of a selection which is not being stretched.
    void StepCaret(bool forward, bool select);
    void SelectAll();

    /// Puts `text` in place of the selection, without its control characters and cut so that the line stays within
    /// `limit` characters.
    void Insert(std::string_view text, size_t limit);
    /// The selection, or else the character on one side of the caret.
    void Erase(bool forward);

private:
    std::vector<std::string> letters_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace pemby
