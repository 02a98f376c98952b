// The shop quiz: remember what flashes on the boxes, then open the one that is asked for.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Longer than any box takes to be judged.
constexpr float kJudging = 6;

class Shopper {
public:
    explicit Shopper(Child& child) : child_(child), bubble_(Child::Area({2, 2.2f}, {6.6f, 2.6f})) {
        for (const Seen& box : child.Things("box")) boxes_.push_back({box.area});
    }

    void PlayRound() {
        if (!WatchUntil([&] { return !Question().empty(); }, kJudging)) return;
        child_.Wait(0.2f);
        child_.Note(Child::Moment::Question);
        const int wrongs = child_.TimesHeard("wrong_");
        const int rights = child_.TimesHeard("right_");
        Box& box = Choose(Question());
        child_.Tap(box.area.Centre());

        if (child_.TimesHeard("wrong_") > wrongs) {
            box.opened = true;
            child_.Wait(1.5f);
        } else if (child_.TimesHeard("right_") > rights) {
            // The question goes away when the next round is dealt.
            child_.WaitUntil([&] { return Question().empty(); }, kJudging);
            child_.Wait(0.3f);
            for (Box& each : boxes_) each = {each.area};
        }
    }

private:
    struct Box {
        Rect area;
        std::string holds;  ///< Empty when the flash was missed, or there is none.
        bool opened = false;
    };

    /// Empty while the bubble is.
    std::string Question() const {
        if (const auto shown = child_.Words(bubble_); !shown.empty()) return shown.front().word;
        return child_.Things("speaker").empty() ? "" : child_.LastSaid();
    }

    bool WatchUntil(const std::function<bool()>& condition, float timeout) {
        const auto watch = [&] {
            for (const Shown& item : child_.Pictures()) {
                for (Box& box : boxes_) {
                    if (box.area.Contains(item.Centre())) box.holds = item.word;
                }
            }
            return condition();
        };
        return child_.WaitUntil(watch, timeout);
    }

    Box& Choose(const std::string& question) {
        const bool byInitial = child_.lesson.variant == "Letter_To_Pic" || child_.lesson.variant == "Pic_To_Phonics";
        const auto fits = [&](const Box& box) {
            return Alike(byInitial ? LetterAt(box.holds, 0) : box.holds, byInitial ? LetterAt(question, 0) : question);
        };
        for (Box& box : boxes_) {
            if (!box.holds.empty() && fits(box) != child_.OwesMistake()) {
                if (box.opened && fits(box))
                    throw std::runtime_error("the box with " + box.holds + " was judged wrong");
                return box;
            }
        }
        const auto closed = std::ranges::find(boxes_, false, &Box::opened);
        if (closed == boxes_.end()) throw std::runtime_error("no box holds " + question);
        return *closed;
    }

    Child& child_;
    Rect bubble_;
    std::vector<Box> boxes_;
};

void Play(Child& child) {
    // Words in boxes are never shown beforehand, so the child may guess them all.
    child.expect.mistake = child.lesson.Text("answers") != "TEXT";
    for (Shopper shopper(child);;) shopper.PlayRound();
}

const PlayerEntry kEntry("Olympic", Play);

}  // namespace
}  // namespace pemby
