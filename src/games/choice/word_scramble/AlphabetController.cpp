/*
 * Deals the letter blocks for a word and fills the blanks that the child is not asked for.
 * SetScramble destroys the last deal, has DealHand build and shuffle a Hand for the variant, and
 * makes a block in the row for each slot that holds a letter. RANDOM_3 also reads RandomNumList,
 * which has to be set before the deal. The grid is left on, and the caller turns it off with
 * SetGrid once the row has settled.
 */
#include "games/choice/word_scramble/AlphabetController.h"

#include "games/choice/common/SpellingCard.h"
#include "games/choice/word_scramble/DragDropAlphabet.h"
#include "games/choice/word_scramble/GameManager.h"
#include "kit/Deal.h"
#include "kit/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::WordScramble {
namespace {

using Characters = std::vector<std::string>;

/// The characters that there are blocks for. The marks come last, and are never spare blocks.
constexpr std::string_view kAlphabetDictionary = "abcdefghijklmnopqrstuvwxyz.'-";
constexpr int kMarks = 3;
constexpr size_t kRowLength = AlphabetController::kRowLength;

// The size is in bytes, so an empty string or a letter of several UTF-8 bytes has no block, and
// neither has a digit or a space.
bool HasBlock(const std::string& character) {
    return character.size() == 1 && Contains(kAlphabetDictionary, ToLower(character));
}

struct Hand {
    Characters slots;  ///< An empty one holds no block.
    Characters word;   ///< With the spare letters after it.

    /// Whether the blocks give the answer away, although another order would not.
    bool NeedsShuffling() const {
        // Two different neighbours are required, or a word such as "oo" would be dealt again for
        // ever. The size check keeps std::equal from reading past the end of `word`.
        const auto differ = [](const std::string& a, const std::string& b) { return ToLower(a) != ToLower(b); };
        const auto hit = [](const std::string& slot, const std::string& wanted) { return ToLower(slot) == wanted; };
        return std::ranges::adjacent_find(slots, differ) != slots.end() && slots.size() <= word.size() &&
               std::equal(slots.begin(), slots.end(), word.begin(), hit);
    }

    /// A slot for each position, of which the first `count` of `exIndex` get their blocks.
    void TakeOwnLetters(const std::vector<int>& exIndex, size_t count) {
        // Slot j shows the letter at position exIndex[j]. With a count of 8, a ten-letter word has
        // ten slots but at most eight blocks.
        slots.resize(word.size());
        for (size_t j = 0; j < std::min(count, slots.size()); ++j) {
            const std::string& character = word.at(size_t(exIndex.at(j)));
            if (HasBlock(character)) slots[j] = character;
            if (character == " ") Log::Info(" blank ");
        }
    }

    /// Takes out the blocks of the positions that start filled.
    void Withhold(const std::vector<int>& preFilled) {
        for (size_t j = 0; j < slots.size(); ++j) {
            std::string& slot = slots[j];
            // Compares slot numbers with word positions, so exIndex must be in word order here. In
            // "frog" with {4, 2}, the o in slot 2 goes and the 4 matches no slot, which leaves f,
            // r and g.
            if (std::ranges::count(preFilled, int(j)) > 0) slot.clear();
            if (!slot.empty()) Log::Info("{}{} {}", Choice::IsCapital(slot) ? " UP:" : " LO:", j, slot);
        }
    }

    void FillUp() {
        Characters pool = Letters(kAlphabetDictionary);
        for (const std::string& slot : slots) std::erase(pool, ToLower(slot));
        while (slots.size() < kRowLength) {
            // The marks at the end of the pool stay out of the range. For "cat" 26 characters are
            // left, and a range of 0 to 23, end excluded, covers just the 23 letters.
            const auto spare = pool.begin() + Random::Range(0, int(pool.size()) - kMarks);
            slots.push_back(*spare);
            word.push_back(*spare);
            // Comes last, since it invalidates `spare`. It also keeps the spare letters different
            // from each other.
            pool.erase(spare);
        }
    }

    /// A block for each letter offered. Where none is for the letter at `open`, that one takes the place of one.
    void Offer(const Words& letters, size_t open) {
        const bool upper = !word.empty() && Choice::IsCapital(word.front());
        const auto face = [upper](const std::string& letter) { return upper ? ToUpper(letter) : ToLower(letter); };
        for (const Word& letter : letters) {
            if (HasBlock(letter.name)) slots.push_back(face(letter.name));
        }
        // For an empty word ENDBLANK passes 0 - 1, which wraps to the largest size_t and is caught
        // here.
        if (open >= word.size() || !HasBlock(word[open])) return;
        const std::string wanted = face(word[open]);
        if (slots.empty()) slots.push_back(wanted);
        Deal::EnsureOne(slots, Characters{wanted},
                        [&](const std::string& slot) { return ToLower(slot) == ToLower(wanted); });
    }
};

Hand DealHand(const std::string& word, const std::vector<int>& exIndex, const std::vector<int>& preFilled) {
    using enum GameManager::GameType;
    const GameManager& game = *GameManager::instance;
    Hand hand{.word = Letters(word)};
    switch (game.gameType) {
        case ALL: hand.TakeOwnLetters(exIndex, kRowLength); break;
        case RANDOM_ALL:
            hand.TakeOwnLetters(exIndex, kRowLength + 1);
            hand.FillUp();
            break;
        case RANDOM_3:
            hand.TakeOwnLetters(exIndex, hand.word.size());
            hand.Withhold(preFilled);
            break;
        case INITIAL: hand.Offer(game.phonicsInfo, 0); break;
        case ENDBLANK: hand.Offer(game.phonicsInfo, hand.word.size() - 1); break;
    }
    Utils::DifferRandom(hand.slots);
    return hand;
}

}  // namespace

void AlphabetController::SetScramble(const std::string& word, const std::vector<int>& exIndex) {
    Log::Info("[{}]...... blankWord : {},exIndex: {}", Object().name, word, exIndex.size());
    for (const Ref<Choice::LetterBlock>& block : std::exchange(keys, {})) {
        if (block) block->Object().DestroyNow();
    }
    // A rejected hand is dealt from scratch, spare letters included.
    Hand hand = DealHand(word, exIndex, RandomNumList);
    while (hand.NeedsShuffling()) hand = DealHand(word, exIndex, RandomNumList);
    for (const std::string& slot : hand.slots) {
        if (!slot.empty()) keys.emplace_back(MakeBlock(*blockParent, slot));
    }
    SetGrid(true);
}

void AlphabetController::PreFill(GameObject& blank) const {
    // Lock closes the blank, so a second call for it does nothing.
    if (blank.tag == Choice::BlankRow::kOpen)
        MakeBlock(blank, blank.name).Object().Get<DragDropAlphabet>()->Lock(blank);
}

void AlphabetController::PreFillStrangers(const std::vector<Ref<GameObject>>& blanks) const {
    for (const Ref<GameObject>& blank : blanks) {
        if (!HasBlock(blank->name)) PreFill(*blank);
    }
}

void AlphabetController::SetGrid(bool on) const {
    blockParent->Get<GridLayout>()->SetEnabled(on);
    // GoHome reads the blocks' new places straight after this call, so the layout can't wait.
    ApplyLayout(*blockParent);
}

}  // namespace pemby::WordScramble
