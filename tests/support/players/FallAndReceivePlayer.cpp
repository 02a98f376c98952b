// The falling bubbles: step under the bubble that answers the board, and keep clear of everything else.

#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

constexpr float kGlance = 0.15f;

// In the world.
constexpr float kBoardEdge = -5;
constexpr float kFirstSlotX = -5.1f;
constexpr float kSlotGap = 1.38f;
constexpr int kLastSlot = 8;
constexpr float kJustAppeared = 2;
constexpr float kNearBowl = 0.6f;
constexpr float kPastBowl = -3;

// Keeps a list of what is falling across calls of Act, which Play repeats without end. Each call
// refreshes the list from the screen, picks a slot and takes at most one step towards it, so a far
// target is reached over several calls while dangers are weighed anew each time.
class Catcher {
public:
    explicit Catcher(Child& child) : child_(child) {}

    void Act() {
        Watch();
        const int here = SlotOf(child_.Things("body").at(0));
        const auto wanted = std::ranges::find(items_, true, &Item::wanted);
        // The list is oldest first, so the earliest wanted item leads. From slot 3 with one wanted
        // in slot 6, next is 4; with nothing wanted it stays 3.
        int next = wanted == items_.end() ? here : here + std::clamp(wanted->slot - here, -1, 1);
        // Danger outranks the target: stay if the present slot is clear, else dodge left, else
        // right.
        if (IsRisky(next)) next = !IsRisky(here) ? here : !IsRisky(here - 1) ? here - 1 : here + 1;
        if (next != here) child_.Tap(child_.Things(next < here ? "left" : "right").at(0).Centre());
        child_.Wait(kGlance);
    }

private:
    struct Item {
        Ref<GameObject> object;
        double noticed = 0;
        bool fits = false;
        // Worked out again on every pass, unlike fits, which is settled when the item is first
        // seen.
        bool wanted = false;  ///< It fits, and there has been time to react.
        int slot = 0;
        float height = 0;
    };

    static int SlotOf(const Seen& seen) {
        // Rounds to the nearest slot: x = -2.3 gives 2.8 / 1.38, about 2.03, so slot 2.
        return int(std::lround((Screen::ToWorld(seen.Centre()).x - kFirstSlotX) / kSlotGap));
    }

    bool IsRisky(int slot) const {
        // Slots beyond either end count as risky, which keeps the player from stepping off the
        // row. Items still above kNearBowl are ignored, as there is time to leave.
        return slot < 0 || slot > kLastSlot || std::ranges::any_of(items_, [&](const Item& item) {
                   return item.slot == slot && !item.fits && item.height < kNearBowl;
               });
    }

    /// Follows what falls, the oldest first.
    void Watch() {
        for (const Shown& word : child_.Words()) Follow(word, word.word);
        for (const Seen& bomb : child_.Things("ball")) Follow(bomb, "");
        // What a speaker says is known only by having heard it appear.
        for (const Seen& speaker : child_.Things("speaker")) {
            Follow(speaker, Screen::ToWorld(speaker.Centre()).y > kJustAppeared ? child_.LastSaid() : "");
        }
        std::erase_if(items_, [](const Item& item) { return !item.object || item.height < kPastBowl; });
    }

    void Follow(const Seen& seen, const std::string& word) {
        const Vec2 at = Screen::ToWorld(seen.Centre());
        // The question on the board lies left of this edge and must not be followed as a falling
        // item.
        if (at.x < kBoardEdge) return;
        auto item = std::ranges::find(items_, seen.object, &Item::object);
        if (item == items_.end()) {
            // While a mistake is owed the test is turned round, so a wrong word is the one to
            // catch. An empty word, as bombs have, never fits either way.
            const bool fits = !word.empty() && Fits(word, Question()) != child_.OwesMistake();
            item = items_.insert(items_.end(), {seen.object, child_.Now(), fits});
        }
        item->wanted = item->fits && child_.Now() - item->noticed >= kReactionTime;
        item->slot = SlotOf(seen);
        item->height = at.y;
        if (item->wanted && at.y < 1) child_.Note(Child::Moment::Question);
    }

    std::string Question() {
        const Rect board = Child::Area({-6.85f, 1.35f}, {3.5f, 3.3f});
        if (const auto pictures = child_.Pictures(board); !pictures.empty()) return pictures.front().word;
        if (const auto texts = child_.Texts(board); !texts.empty()) return texts.front().word;
        child_.Tap(board.Centre());
        return child_.LastSaid();
    }

    bool Fits(const std::string& word, const std::string& question) const {
        const std::string& variant = child_.lesson.variant;
        if (variant.starts_with("Basic")) return true;
        // The same letter in the other case: "a" answers "A", but "A" does not.
        if (variant == "UpperLower_LowerUpper") return word != question && ToLower(word) == ToLower(question);
        return Contains(variant, "Letter") ? ToLower(LetterAt(word, 0)) == ToLower(LetterAt(question, 0))
                                           : Alike(word, question);
    }

    Child& child_;
    std::vector<Item> items_;
};

void Play(Child& child) {
    child.expect.mistake = !child.lesson.variant.starts_with("Basic");
    for (Catcher catcher(child);;) catcher.Act();
}

const PlayerEntry kEntry("FallAndReceive", Play);

}  // namespace
}  // namespace pemby
