/*
 * Keeps track of the items that lie near the match line and judges whether they make the word that
 * is asked for. `WatchItems` updates the list on every late update, and once more when a reel's
 * snap ends and calls `CheckMatch`. That puts the items in reel order, lets `Read` turn them into
 * text by the line-up rule, and reports a match to the manager. All of it goes through
 * `GamaManager::inst`, which must be set before the first update.
 */
#include "games/choice/gameboy/GameBoyObject.h"

#include "games/choice/gameboy/GamaManager.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/motion/Tween.h"

namespace pemby::Gameboy {
namespace {

constexpr float kTickVolume = 0.1f;
/// How far from the line an item is still in the window, as a share of the way to the next item.
constexpr float kWindowReach = 0.25f;

constexpr float kCoverEndY = -28;
constexpr float kCoverTime = 2;

}  // namespace

std::string JoinHalves(std::string_view left, std::string_view right) {
    const size_t slash = right.find('/');
    // "c/at" and "b/ed" give "ced". A right-hand name without a slash adds nothing.
    return fmt::format("{}{}", left.substr(0, left.find('/')), slash == right.npos ? "" : right.substr(slash + 1));
}

void GameBoyObject::Tick() const {
    AudioManager::Instance->PlayMultiAudio(slotSound, kTickVolume);
}

void GameBoyObject::WatchItems() {
    const float reach = GamaManager::inst->spacingBetweenSprite * kWindowReach;
    const auto outside = [reach](const Ref<MatchObject>& item) {
        // With a reach of a quarter step either way, the window is half a step high, so evenly
        // spaced items of one reel cannot both be in it.
        return !item || std::abs(item->Object().Position().y - kMatchLine) > reach;
    };
    std::erase_if(listMatchObject, outside);
    for (const Ref<LayerController>& reel : GamaManager::inst->reels) {
        for (const Ref<MatchObject>& item : reel->listLayerSprite) {
            // A second entry for the same item would upset the count that `CheckMatch` compares
            // with the number of reels, and would tick again.
            if (outside(item) || std::ranges::count(listMatchObject, item) > 0) continue;
            listMatchObject.push_back(item);
            if (isIntro) Tick();
        }
    }
}

// The row must not be empty where names or halves are compared, since its front is read.
std::string GameBoyObject::Read(const Words& row, LineUp lineUp) {
    if (lineUp == LineUp::SameName) {
        const bool alike =
            std::ranges::all_of(row, [&](const Word& word) { return SameLetters(word.name, row.front().name); });
        return alike ? row.front().name : "";
    }
    if (lineUp == LineUp::Halves) return JoinHalves(row.front().name, row.back().name);
    std::string text;
    // Each reel gives the letter of its own place: three reels that all show "frog" read "fro".
    for (int place = 0; const Word& word : row) text += LetterAt(word.name, place++);
    return text;
}

void GameBoyObject::CheckMatch() {
    Log::Info("CheckMatch");
    GamaManager& game = *GamaManager::inst;
    WatchItems();
    // `Succeed` leaves PLAY, so a later snap cannot win the same round twice.
    if (game.gameState() != GameState::PLAY || game.Spinning() || listMatchObject.size() != game.reels.size()) return;
    Log::Info("{} MATCH {}", listMatchObject.at(0)->word().name, listMatchObject.at(1)->word().name);

    // A sorted copy, since the list itself is in order of arrival. The order of the
    // `MatchPosition` values decides what is read first.
    auto items = listMatchObject;
    std::ranges::sort(items, {}, [](const Ref<MatchObject>& item) { return item->matchPosition; });
    Words row;
    for (const Ref<MatchObject>& item : items) row.push_back(item->word());
    const LineUp lineUp = game.Rules().lineUp;
    const std::string text = Read(row, lineUp);
    if (lineUp != LineUp::SameName) {
        if (lineUp == LineUp::Halves) Log::Info("image_textmatch2");
        Log::Info("{} MATCH !!", text);
    } else if (!text.empty()) {
        Log::Info("{} {} MATCH !!", text, row.size());
    }
    if (!SameLetters(text, game.QuizAnswer())) return;
    if (lineUp == LineUp::Halves) Log::Info("{} Correct!!", text);
    // In the other line-ups an item need not be the question: "c/at" beside "b/at" reads "cat".
    game.Succeed(lineUp == LineUp::SameName ? row.front() : game.QuizWord());
}

void IntroLayer::Start() {
    Tweens::MoveY(Object(), kCoverEndY, kCoverTime);
}

}  // namespace pemby::Gameboy
