// A child in front of a game: eyes, ears and one finger, and nothing else. Every game's player is written against this.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessApp.h"

namespace pemby {

/// A word that can be made out on the screen.
struct Shown : Seen {
    /// A text as it reads, or what a picture of the lesson shows: "cat" for any picture or silhouette of a cat, "c" or
    /// "C" for a picture of that letter.
    std::string word;
};

/// What a whole play must have shown. A player changes these first, where its game's rules differ.
struct Expectations {
    bool mistake = true;       ///< A wrong answer is possible.
    bool allCandies = true;    ///< It ends with a row of candies that is full.
    bool endsByItself = true;  ///< False for a viewer, which is left by the back button once the player returns.
};

/// Every action that takes time throws `Child::Done` as soon as the game has begun its celebration or has been left,
/// so a player is simply an endless loop. It may be sat in front of a game in any state, even in the middle of a round.
class Child {
public:
    struct Done {};
    enum class Moment { Question, Answer, End };

    /// Stops after `patience` seconds.
    Child(HeadlessApp& app, Settings settings, float patience);

    /// The variant and the settings: the rules, as a teacher would explain them.
    const Settings lesson;
    Expectations expect;
    std::function<void(Moment)> onMoment;
    /// Ends the play as the celebration would, when it holds.
    std::function<bool()> stopWhen;

    // Eyes. Positions are screen pixels from the bottom left; the top bar and the teacher's bar are overlooked.

    /// Everything, scenery included, back to front.
    std::vector<Seen> Look() const;
    /// The pieces of the game's own art with that name, such as "lid", from left to right.
    std::vector<Seen> Things(std::string_view picture) const;
    /// The lesson's pictures, the texts, or both, from left to right; with `within`, those whose middle lies there.
    std::vector<Shown> Pictures(std::optional<Rect> within = {}) const;
    std::vector<Shown> Texts(std::optional<Rect> within = {}) const;
    std::vector<Shown> Words(std::optional<Rect> within = {}) const;
    /// Where a point or a box of the game's world is on the screen, for a place that never changes.
    static Vec2 At(Vec2 world);
    static Rect Area(Vec2 worldCentre, Vec2 worldSize);
    int Candies() const { return candies_; }

    // Ears.

    /// The words that the lesson's voice has said, oldest first: "cat", "c" for the name or the sound of that letter,
    /// "-at" for an ending, and "i see a cat" for a sentence.
    const std::vector<std::string>& Said() const { return said_; }
    /// Empty before the first.
    std::string LastSaid() const { return said_.empty() ? "" : said_.back(); }
    /// How often a built-in effect whose name begins like this has been heard.
    int TimesHeard(std::string_view effect) const;

    // Time and the finger.

    double Now() const { return Time::Unscaled(); }
    void Wait(float seconds);
    /// False when `condition` did not come about within `timeout`.
    bool WaitUntil(const std::function<bool()>& condition, float timeout = 10);
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
    void Press(Vec2 at);
    void MoveTo(Vec2 to, float seconds = 0.2f);
    void Release();

    // The play's own book-keeping.

    /// True until a wrong answer has been given: the player should give one. Hearing a "wrong_" effect settles it, and
    /// in a game that has none the player says so itself, after it has seen the answer refused.
    bool OwesMistake() const { return expect.mistake && !mistaken_ && TimesHeard("wrong_") == 0; }
    void NoteMistake() { mistaken_ = true; }
    /// Says that now is the time for that screenshot; only the first counts. The answer's is otherwise taken with the
    /// first candy, and the end's in the celebration.
    void Note(Moment moment);

    bool OutOfPatience() const { return Now() >= giveUpAt_; }
    int CandyPlaces() const { return candyPlaces_; }

private:
    void Step();
    void Attend();

    HeadlessApp& app_;
    double giveUpAt_;
    size_t soundsHeard_ = 0;
    std::vector<std::string> said_;
    std::vector<std::string> effects_;
    std::vector<Moment> noted_;
    std::optional<double> candyLandsAt_;
    int candies_ = 0;
    int candyPlaces_ = 0;
    bool mistaken_ = false;
    Vec2 finger_;
};

/// Whether two words read alike, whatever their case.
bool Alike(std::string_view one, std::string_view other);

/// The one of `all` that shows `word`, in either case, or nothing.
std::optional<Shown> Find(const std::vector<Shown>& all, std::string_view word);

using Player = void (*)(Child&);

/// Makes `player` the one of a game: `const PlayerEntry kEntry("Olympic", Play);`.
struct PlayerEntry {
    PlayerEntry(std::string game, Player player);

    /// Throws for a game that has none.
    static Player Of(const std::string& game);
};

}  // namespace pemby
