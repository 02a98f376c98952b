// The crystal ball, the presents and the gallery: call the question up again, wait for the examples, tap what fits.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Slots; thin content leaves some of them empty.
constexpr size_t kRow = 3;
constexpr float kGlance = 0.2f;

using Fits = std::function<bool(const std::string& example)>;

bool BeginAlike(const std::string& one, const std::string& other) {
    return ToLower(LetterAt(one, 0)) == ToLower(LetterAt(other, 0));
}

/// The examples in a box of the world once all have come up; none before. A row with empty slots has come up when
/// nothing in it is still fading.
std::vector<Shown> RowIn(const Child& child, Vec2 centre, Vec2 size) {
    std::vector<Shown> row = child.Words(Child::Area(centre, size));
    const size_t seen = row.size();
    std::erase_if(row, [](const Shown& shown) { return shown.color.a < 1; });
    const bool up = row.size() == kRow || (!row.empty() && row.size() < kRow && row.size() == seen);
    return up ? row : std::vector<Shown>();
}

/// Taps the question and returns the word that it says; nothing when the round is not open.
std::optional<std::string> AskAgain(Child& child, Vec2 question) {
    constexpr float kComesUp = 0.9f;
    const size_t said = child.Said().size();
    child.Tap(Child::At(question));
    if (child.Said().size() == said) return std::nullopt;
    const std::string word = child.LastSaid();
    child.Wait(kComesUp);
    child.Note(Child::Moment::Question);
    return word;
}

/// Taps the example that fits, after one that does not while a mistake is owed.
std::string Answer(Child& child, const std::vector<Shown>& row, const Fits& fits) {
    const auto right = std::ranges::find_if(row, fits, &Shown::word);
    if (right == row.end()) throw std::runtime_error("no example answers " + child.LastSaid());
    if (child.OwesMistake() && row.size() > 1) {
        child.Tap(row[right == row.begin() ? 1 : 0].Centre());
        child.Wait(1);
    }
    const int wrongs = child.TimesHeard("wrong_");
    child.Tap(right->Centre());
    if (child.TimesHeard("wrong_") > wrongs) throw std::runtime_error(right->word + " was judged wrong");
    return right->word;
}

void PlayOneRow(Child& child, Vec2 question, Vec2 rowCentre, Vec2 rowSize, bool byInitial) {
    for (;; child.Wait(kGlance)) {
        if (RowIn(child, rowCentre, rowSize).empty()) continue;
        const std::optional<std::string> asked = AskAgain(child, question);
        const std::vector<Shown> row = RowIn(child, rowCentre, rowSize);
        if (!asked || row.empty()) continue;
        Answer(child, row,
               [&](const std::string& word) { return byInitial ? BeginAlike(word, *asked) : Alike(word, *asked); });
        child.WaitUntil([&] { return RowIn(child, rowCentre, rowSize).empty(); });
    }
}

void PlayCrystalBall(Child& child) {
    const std::string& mode = child.lesson.variant;
    PlayOneRow(child, {-2, 0.3f}, {3.2f, 0}, {6.4f, 6}, mode == "NOT_SAME_EXAMPLE" || mode.ends_with("INITIAL"));
}

void PlayPresents(Child& child) {
    PlayOneRow(child, {-3.9f, 1.45f}, {3.5f, 0}, {10, 8}, false);
}

/// "cat top" and "cat bottom" are the halves of a cat.
bool IsPartOf(std::string part, std::string word, bool first) {
    part = ToLower(part);
    word = ToLower(word);
    return part.starts_with(word + " ") || (first ? word.starts_with(part) : word.ends_with(part));
}

void PlayGallery(Child& child) {
    const auto upper = [&] { return RowIn(child, {2.6f, 1}, {6.8f, 2}); };
    const auto lower = [&] { return RowIn(child, {2.6f, -1.25f}, {6.8f, 2}); };
    const bool byLetter = child.lesson.variant == "LETTER_IMAGE_WORD";
    for (;; child.Wait(kGlance)) {
        if (upper().empty()) continue;
        // Seated half way through a round, the child lets an answer that is under way finish first.
        if (!lower().empty()) child.WaitUntil([&] { return lower().empty(); }, 5);
        std::optional<std::string> asked = AskAgain(child, {-2.65f, 0.5f});
        if (!asked || upper().empty()) continue;
        const std::string first = Answer(child, upper(), [&](const std::string& word) {
            return byLetter ? BeginAlike(word, *asked) : IsPartOf(word, *asked, true);
        });
        if (!child.WaitUntil([&] { return !lower().empty(); }, 2))
            throw std::runtime_error("the second row stays shut");
        Answer(child, lower(),
               [&](const std::string& word) { return byLetter ? Alike(word, first) : IsPartOf(word, *asked, false); });
        child.WaitUntil([&] { return upper().empty(); });
    }
}

const PlayerEntry kCrystalBall("FadeInOut_1_1", PlayCrystalBall);
const PlayerEntry kGallery("FadeInOut_1_1_1", PlayGallery);
const PlayerEntry kPresents("Present", PlayPresents);

}  // namespace
}  // namespace pemby
