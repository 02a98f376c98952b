#include "support/play/Trials.h"

#include <fmt/ranges.h>

#include <set>

#include "kit/GameHistoryManager.h"
#include "kit/rounds/Count.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"
#include "support/play/Child.h"
#include "support/play/Frames.h"

namespace pemby {
namespace {

// Seconds.
constexpr float kPatience = 900;
constexpr float kLongestEnding = 30;
constexpr float kTeacherLooks = 9;
constexpr float kTeacherPlays = 25;
/// How much longer than with the scene's own content a game may take on other content; one that cannot end keeps the
/// player until then.
constexpr float kFewTimes = 3;
/// How a game begins to say that its content cannot be played.
constexpr std::string_view kCannotPlay = "게임 자료를 불러오지 못했어요";

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

int RecordedCandies() {
    return GameHistory::FromJson(Files::ReadText(GameHistoryManager::instance->jsonFilePathAll)).value().CorrectAnswers;
}

/// Whether a press there would leave the game, or bring the teacher's menu out of its usual state.
bool IsOutOfBounds(Vec2 at) {
    const std::vector<GameObject*> hits = Raycast(at);
    const std::set<std::string> names{"back", "Exit Button", "menu_close", "Pause Button"};
    return !hits.empty() && names.contains(hits.front()->name);
}

class Trial {
public:
    explicit Trial(const TrialDef& def)
        : app({.screen = def.screen, .seed = def.seed}),
          def_(def),
          settings_(HeadlessApp::SettingsOf(def.scene)),
          dice_(~def.seed) {}

    HeadlessApp app;
    /// Files that the content spoils on purpose: the loader must say so, as often as it tries them.
    std::vector<std::string> spoilt;

    void Launch() {
        candiesBefore_ = RecordedCandies();
        app.Launch(def_.scene);
    }

    bool InGame() const { return Scenes::Get(def_.scene) && !app.Celebrating(); }

    TrialResult Finish(bool needsMistake) {
        if (poorContent_ && GivesUp()) return {0, Time::Unscaled()};
        const int candies = settings_.teacher ? Teach() : Play(needsMistake);
        RequireNoErrors();
        return {candies, Time::Unscaled()};
    }

    /// On content that may not fill every round: the game must still come to its end within `patience`, with what
    /// was won in the play record, and say what it could not play only now and then. Where `unplayable`, it may instead
    /// say that it cannot be played, and then the way back must work.
    TrialResult FinishAnyway(float patience, bool unplayable) {
        constexpr size_t kMostErrors = 10;
        patience_ = patience;
        errorsAllowed_ = kMostErrors;
        poorContent_ = true;
        mayGiveUp_ = unplayable;
        return Finish(false);
    }

    void RequireReturn() {
        const bool back = app.WaitUntil([&] { return app.AtLessonScreen(); }, kLongestEnding);
        if (!back) RequireNoErrors();
        Require(back, "the lesson screen did not come back");
    }

    void Leave(std::string_view button) {
        if (InGame()) app.TapPicture(button);
        RequireReturn();
    }

    void DoSomethingRandom() {
        const Vec2 at = RandomPoint();
        switch (IsOutOfBounds(at) ? 0 : dice_.Range(0, 8)) {
            case 0: app.Wait(dice_.Range(0.05f, 1.0f)); break;
            case 1: app.Drag(at, RandomPoint(), dice_.Range(0.03f, 0.4f)); break;
            default: app.Tap(at);
        }
    }

private:
    bool NoticeShown() const {
        const std::vector<Seen> all = app.Look();
        return std::ranges::any_of(all, [](const Seen& seen) { return seen.text.starts_with(kCannotPlay); });
    }

    /// Whether the game has said that it cannot be played, in which case it has been left.
    bool GivesUp() {
        constexpr float kLoading = 1;
        app.Wait(kLoading);
        if (!NoticeShown()) return false;
        Require(mayGiveUp_, "it said that it could not be played");
        Leave("back");
        Require(RecordedCandies() == candiesBefore_, "the play record counts candies that were not won");
        RequireNoErrors();
        return true;
    }

    void RequireNoErrors() {
        for (std::string& error : app.TakeErrors()) {
            const auto names = [&](const std::string& file) { return error.find(file) != std::string::npos; };
            if (std::ranges::none_of(spoilt, names)) errors_.push_back(std::move(error));
        }
        if (errors_.size() > errorsAllowed_)
            throw std::runtime_error(fmt::format("{} errors, the first: {}", errors_.size(), errors_[0]));
    }

    Vec2 RandomPoint() {
        return Vec2{dice_.Range(0.0f, 1.0f), dice_.Range(0.0f, 1.0f)} * (Screen::Size() - Vec2{1, 1});
    }

    void Shoot(Child::Moment moment) {
        constexpr std::array kNames{"1-question", "2-answer", "3-end"};
        if (def_.screenshots.empty()) return;
        app.Screenshot(def_.screenshots / fmt::format("{}-{}.png", def_.scene, kNames.at(size_t(moment))));
    }

    void Seat(Child& child) {
        child.onMoment = [this](Child::Moment moment) { Shoot(moment); };
        try {
            PlayerEntry::Of(settings_.game)(child);
        } catch (const Child::Done&) {
            if (Input::PointerHeld()) app.Release();
        }
        RequireNoErrors();
    }

    int Play(bool needsMistake) {
        constexpr float kIntoTheDance = 1.2f;
        Child child(app, settings_, patience_);
        if (!needsMistake) child.NoteMistake();
        if (poorContent_) {
            // Looking is slow, and a notice stays.
            child.stopWhen = [this, next = 0.0]() mutable {
                return Time::Unscaled() >= std::exchange(next, Time::Unscaled() + 0.5) && NoticeShown();
            };
        }
        Seat(child);
        if (poorContent_ && NoticeShown()) {
            Require(mayGiveUp_, "it said in the middle of the game that it could not be played");
            Leave("back");
            Require(RecordedCandies() - candiesBefore_ == child.Candies(),
                    "the play record does not count the candies");
            return child.Candies();
        }
        Require(!child.OutOfPatience(),
                fmt::format("it was not finished: {} of {} candies", child.Candies(), child.CandyPlaces()));
        if (app.Celebrating()) app.Wait(kIntoTheDance);
        if (Scenes::Get(def_.scene)) child.Note(Child::Moment::End);
        child.expect.endsByItself ? RequireReturn() : Leave("back");

        Require(!child.OwesMistake(), "no wrong answer was given");
        Require(RecordedCandies() - candiesBefore_ == child.Candies(), "the play record does not count the candies");
        Require(
            poorContent_ || !child.expect.allCandies || (child.Candies() > 0 && child.Candies() == child.CandyPlaces()),
            fmt::format("it ended with {} of {} candies", child.Candies(), child.CandyPlaces()));
        return child.Candies();
    }

    /// Presses a button of the teacher's bar. The counter, in a game that has one, must follow.
    void StepRound(std::string_view button, int rounds) {
        const Ref<Count> counter = Scenes::FindFirst<Count>();
        const int wanted = counter ? std::clamp(counter->count() + rounds, 1, std::max(1, counter->maxCount())) : 0;
        app.TapPicture(button);
        // Some games replay the whole lesson instead of the round.
        const auto arrived = [&] {
            return !counter || counter->count() == wanted || (rounds == 0 && counter->IsMin());
        };
        const bool followed = app.WaitUntil(arrived, kTeacherLooks);
        Require(followed, fmt::format("{} did not lead to round {}", button, wanted));
        app.Wait(kTeacherLooks);
    }

    int Teach() {
        app.Wait(kTeacherLooks);
        StepRound("Next", 1);
        StepRound("Next", 1);
        StepRound("Prev", -1);
        StepRound("Replay", 0);
        Child child(app, settings_, kTeacherPlays);
        Seat(child);
        Require(!app.Celebrating(), "a teacher's scene celebrated");
        if (!InGame()) {
            RequireReturn();
            return child.Candies();
        }

        for (const char* button : {"pause", "play", "pause"}) {
            app.TapPicture(button);
            Require((Time::Scale() == 0) == (button == std::string_view("pause")), "the pause button did not work");
            for (int i = 0; i < 20 && Time::Scale() == 0; ++i) DoSomethingRandom();
        }
        child.Note(Child::Moment::End);
        Leave("Exit");
        return child.Candies();
    }

    TrialDef def_;
    Settings settings_;
    Dice dice_;
    int candiesBefore_ = 0;
    float patience_ = kPatience;
    std::vector<std::string> errors_;
    size_t errorsAllowed_ = 0;
    bool poorContent_ = false;
    bool mayGiveUp_ = false;
};

/// A trial's word list, and the size of every picture in it unless the pack's own.
struct Shape {
    std::string name;
    std::vector<Entry> list;
    std::optional<Vec2> pictures;
    bool unplayable = false;  ///< The game may say so instead of playing.
};

std::vector<std::string> TypesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> types;
    for (const Entry& entry : entries) {
        if (std::ranges::find(types, entry.type) == types.end()) types.push_back(entry.type);
    }
    return types;
}

std::vector<Entry> OfType(const std::vector<Entry>& entries, const std::string& type) {
    std::vector<Entry> those;
    std::ranges::copy_if(entries, std::back_inserter(those), [&](const Entry& entry) { return entry.type == type; });
    return those;
}

/// `entries` with those of `type` replaced by `those`, where the first of them stood.
std::vector<Entry> WithType(const std::vector<Entry>& entries, const std::string& type,
                            const std::vector<Entry>& those) {
    std::vector<Entry> list;
    for (const Entry& entry : entries) {
        if (entry.type != type) {
            list.push_back(entry);
        } else if (&entry == &*std::ranges::find(entries, type, &Entry::type)) {
            list.insert(list.end(), those.begin(), those.end());
        }
    }
    return list;
}

/// Each entry replaced by the first of its type, and with `single` only that one kept.
std::vector<Entry> Thinned(const std::vector<Entry>& entries, bool single) {
    std::vector<Entry> thin;
    for (const Entry& entry : entries) {
        const Entry& first = *std::ranges::find(entries, entry.type, &Entry::type);
        if (!single || &first == &entry) thin.push_back(first);
    }
    return thin;
}

/// Words of the same kind that the scene does not have: those of its game's other scenes first, in the same type.
class Strangers {
public:
    Strangers(const std::string& scene, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) taken_.insert(ToLower(entry.name));
        const std::string game = HeadlessApp::SettingsOf(scene).game;
        std::vector<Entry> others;
        for (const std::string& other : HeadlessApp::ScenesLike("*")) {
            if (other == scene) continue;
            std::vector<Entry>& into = HeadlessApp::SettingsOf(other).game == game ? pool_ : others;
            for (Entry& entry : HeadlessApp::WordListOf(other)) into.push_back(std::move(entry));
        }
        pool_.insert(pool_.end(), others.begin(), others.end());
    }

    /// Another word in the place of `entry`, with its own picture and sound, while there are any.
    std::optional<Entry> Next(const Entry& entry) {
        for (const bool sameType : {true, false}) {
            for (const Entry& stranger : pool_) {
                if ((!sameType || stranger.type == entry.type) && Fits(stranger, entry) &&
                    taken_.insert(ToLower(stranger.name)).second)
                    return Entry{entry.type, stranger.name, entry.image.empty() ? "" : stranger.image,
                                 entry.audio.empty() ? "" : stranger.audio};
            }
        }
        return std::nullopt;
    }

    Entry For(const Entry& entry) {
        if (std::optional<Entry> stranger = Next(entry)) return *stranger;
        throw std::runtime_error(fmt::format("the sample has no other word like \"{}\"", entry.name));
    }

private:
    /// Like in kind: a letter for a letter, a sentence for a sentence, a letter's sound for a letter's sound.
    static bool Fits(const Entry& stranger, const Entry& entry) {
        const auto sentence = [](const std::string& name) { return name.find(' ') != std::string::npos; };
        return (stranger.name.size() == 1) == (entry.name.size() == 1) &&
               stranger.audio.starts_with("p_") == entry.audio.starts_with("p_") &&
               sentence(stranger.name) == sentence(entry.name) && (entry.image.empty() || !stranger.image.empty()) &&
               (entry.audio.empty() || !stranger.audio.empty());
    }

    std::set<std::string> taken_;
    std::vector<Entry> pool_;
};

/// What a level pack may hold besides what the sample does: a second list that is out of step with the first, pictures
/// of any size, and lists too poor to play.
std::vector<Shape> OddShapes(const std::string& scene, const std::vector<Entry>& entries) {
    // With too few different entries, a game may make no round at all, and then it says so.
    std::vector<Shape> shapes{{"an empty list", {}, {}, true},
                              {"one entry of each type", Thinned(entries, true), {}, true},
                              {"each entry like the first of its type", Thinned(entries, false), {}, true}};
    const std::vector<std::string> types = TypesOf(entries);
    // A game loads type after type, and may go on with the first ones although a later one has failed.
    for (size_t type = 0; types.size() > 1 && type < types.size(); ++type) {
        shapes.push_back({fmt::format("a \"{}\" whose picture is missing", types[type]), entries, {}, true});
        shapes.back().list.push_back({.type = types[type], .name = "lost", .image = "no such picture"});
    }

    Strangers strangers(scene, entries);
    const std::vector<Entry> firsts = OfType(entries, types.empty() ? "" : types[0]);
    for (size_t type = types.size() > 1 ? 1 : 0; type < types.size(); ++type) {
        const std::string& name = types[type];
        const std::vector<Entry> those = OfType(entries, name);
        const auto add = [&](std::string_view how, std::vector<Entry> list, bool unplayable = false) {
            shapes.push_back(
                {fmt::format("the \"{}\" list {}", name, how), WithType(entries, name, list), {}, unplayable});
        };
        if (type > 0) {
            // The first that answers a question of the first list.
            auto answer = std::ranges::find_if(those, [&](const Entry& entry) {
                return std::ranges::find(firsts, ToLower(entry.name), [](const Entry& e) { return ToLower(e.name); }) !=
                       firsts.end();
            });
            if (answer == those.end()) answer = those.begin();
            std::vector<Entry> renamed = those;
            renamed[size_t(answer - those.begin())] = strangers.For(*answer);
            add(fmt::format("without \"{}\"", answer->name), renamed);
            if (those.size() > 1) add("one entry shorter", {those.begin(), those.end() - 1});
            std::vector<Entry> longer = those;
            for (int more = 0; more < 2; ++more) longer.push_back(strangers.For(those.back()));
            add("two entries longer", longer);
            if (those.size() > 1) add("of a single entry", {those.front()}, true);
            if (those.size() > 1) {
                std::vector<Entry> turned = those;
                std::ranges::rotate(turned, turned.begin() + 1);
                add("in another order", turned);
            }
        }
        std::vector<Entry> doubled = those;
        doubled.push_back(those.front());
        add(fmt::format("with \"{}\" twice", those.front().name), doubled);
    }
    for (const Vec2 size : {Vec2{300, 1000}, Vec2{1000, 300}, Vec2{64, 64}, Vec2{4032, 3024}}) {
        shapes.push_back({fmt::format("pictures of {}x{}", size.x, size.y), entries, size});
    }
    return shapes;
}

/// When a change acts: on the word list, then on the pictures' shapes, then on the files that it spoils.
enum class Stage { List, Shapes, Files };

struct ChangeKind {
    std::string_view name;
    Stage stage;
    bool onList;      ///< It names the list, such as "word", whose entries or files it changes.
    bool unplayable;  ///< The game may say that it cannot be played.
    std::string_view words;
};

// Positions count from 1.
constexpr std::array kCatalogue{
    ChangeKind{"empty", Stage::List, true, true, "the \"{list}\" list empty"},
    ChangeKind{"cut", Stage::List, true, true, "the \"{list}\" list cut to {value} entries"},
    ChangeKind{"strangers", Stage::List, true, false, "{value} words that the scene lacks after the \"{list}\" list"},
    ChangeKind{"borrow", Stage::List, true, false, "{value} entries of the other lists after the \"{list}\" list"},
    ChangeKind{"twice", Stage::List, true, false, "entry {value} of \"{list}\" twice in a row"},
    ChangeKind{"again", Stage::List, true, false, "entry {value} of \"{list}\" again at the end"},
    ChangeKind{"rotate", Stage::List, true, false, "the \"{list}\" list rotated by {value}"},
    ChangeKind{"shuffle", Stage::List, true, false, "the \"{list}\" list shuffled by the seed {value}"},
    ChangeKind{"caps-first", Stage::List, true, false, "the names of \"{list}\" with a capital"},
    ChangeKind{"caps-all", Stage::List, true, false, "the names of \"{list}\" in capitals"},
    ChangeKind{"rename", Stage::List, true, false, "entry {value} of \"{list}\" another word"},
    ChangeKind{"picture", Stage::Shapes, false, false, "every picture of {value}"},
    ChangeKind{"opaque", Stage::Shapes, false, false, "every picture of {value} and opaque"},
    ChangeKind{"picture-cut", Stage::Files, true, true, "the first picture of \"{list}\" cut short"},
    ChangeKind{"sound-missing", Stage::Files, true, false, "the sounds of \"{list}\" missing"},
    ChangeKind{"sound-empty", Stage::Files, true, false, "the sounds of \"{list}\" empty"},
    ChangeKind{"sound-cut", Stage::Files, true, false, "the sounds of \"{list}\" cut short"},
};

const ChangeKind& KindOf(std::string_view name) {
    const auto* kind = std::ranges::find(kCatalogue, name, &ChangeKind::name);
    if (kind == kCatalogue.end()) throw std::invalid_argument(fmt::format("there is no change \"{}\"", name));
    return *kind;
}

/// One change of a composed shape. Its text is "kind:list:value", without the parts that it has not.
struct Change {
    std::string kind;
    std::string list;
    std::string value;
};

/// A value for a change of `those`, or none where the change would leave them as they are.
std::optional<std::string> DrawValue(std::string_view kind, const std::vector<Entry>& those, size_t others,
                                     Dice& dice) {
    const int size = int(those.size());
    const auto has = [&](std::string Entry::*file) {
        return std::ranges::any_of(those, [&](const Entry& entry) { return !(entry.*file).empty(); });
    };
    // Sides from 1 to 2000 pixels, small ones as likely as large ones.
    const auto side = [&] { return std::lround(std::exp(dice.Range(0.0f, std::log(2000.0f)))); };
    if (kind == "cut" || kind == "rotate")
        return size > 1 ? std::optional(std::to_string(dice.Range(1, size))) : std::nullopt;
    if (kind == "shuffle") return size > 1 ? std::optional(std::to_string(dice.Range(1, 1000))) : std::nullopt;
    if (kind == "borrow" && others == 0) return std::nullopt;
    if (kind == "strangers" || kind == "borrow") return std::to_string(dice.Range(1, size + 2));
    if (kind == "twice" || kind == "again" || kind == "rename") return std::to_string(dice.Range(1, size + 1));
    if (kind == "picture" || kind == "opaque") return fmt::format("{}x{}", side(), side());
    if (kind == "picture-cut") return has(&Entry::image) ? std::optional("") : std::nullopt;
    if (kind.starts_with("sound")) return has(&Entry::audio) ? std::optional("") : std::nullopt;
    return "";
}

/// `those`, the entries of one list, after a change.
std::vector<Entry> Changed(const Change& change, std::vector<Entry> those, const std::vector<Entry>& all,
                           Strangers& strangers) {
    if (those.empty()) return those;
    const std::string_view kind = change.kind;
    const int value = change.value.empty() ? 0 : std::stoi(change.value);
    const size_t size = those.size();
    const size_t position = size_t(std::max(value - 1, 0)) % size;
    const Entry at = those[position];
    if (kind == "empty") return {};
    if (kind == "cut") those.resize(std::min(size, size_t(value)));
    if (kind == "twice") those.insert(those.begin() + std::ptrdiff_t(position), at);
    if (kind == "again") those.push_back(at);
    if (kind == "rotate") std::ranges::rotate(those, those.begin() + value % int(size));
    if (kind == "shuffle") {
        Dice dice(value);
        for (size_t i = size - 1; i > 0; --i) std::swap(those[i], those[size_t(dice.Range(0, int(i) + 1))]);
    }
    for (Entry& entry : those) {
        if (kind == "caps-first" && !entry.name.empty()) entry.name[0] = char(std::toupper(entry.name[0]));
        if (kind == "caps-all") entry.name = ToUpper(entry.name);
    }
    if (kind == "rename") {
        if (std::optional<Entry> other = strangers.Next(at)) those[position] = *other;
    }
    std::vector<Entry> others;
    std::ranges::copy_if(all, std::back_inserter(others),
                         [&](const Entry& entry) { return entry.type != change.list; });
    for (int more = 0; more < value && kind == "borrow" && !others.empty(); ++more) {
        those.push_back(others.at(size_t(more) % others.size()));
        those.back().type = change.list;
    }
    for (int more = 0; more < value && kind == "strangers"; ++more) {
        if (std::optional<Entry> other = strangers.Next(those.at(size_t(more) % size))) those.push_back(*other);
    }
    return those;
}

/// A shape of content that the trial composes itself: one to three changes of the scene's own lists and files.
class Composition {
public:
    /// Each scene has shapes of its own for a seed, and apart from the app's draws, which the same seed makes.
    static Composition Draw(const std::string& scene, std::uint64_t seed) {
        const std::vector<Entry> entries = HeadlessApp::WordListOf(scene);
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char c : scene) hash = (hash ^ std::uint8_t(c)) * 0x100000001b3;
        Dice dice(hash ^ (seed * 0x2545f4914f6cdd1d));
        const std::vector<std::string> types = TypesOf(entries);
        Composition drawn;
        for (const int count = dice.Range(1, 4); int(drawn.changes_.size()) < count;) {
            const ChangeKind& kind = kCatalogue.at(size_t(dice.Range(0, int(kCatalogue.size()))));
            if (kind.onList && types.empty()) continue;
            const std::string list = kind.onList ? types.at(size_t(dice.Range(0, int(types.size())))) : "";
            const std::vector<Entry> those = OfType(entries, list);
            const std::optional<std::string> value = DrawValue(kind.name, those, entries.size() - those.size(), dice);
            if (value) drawn.changes_.push_back({std::string(kind.name), list, *value});
        }
        return drawn;
    }

    static Composition Parse(std::string_view text) {
        Composition read;
        for (const std::string& part : Split(text, ';')) {
            const std::vector<std::string> fields = Split(part, ':');
            const ChangeKind& kind = KindOf(fields.at(0));
            const size_t valueAt = kind.onList ? 2 : 1;
            if (fields.size() > valueAt + 1 || (kind.onList && fields.size() < 2))
                throw std::invalid_argument(fmt::format("\"{}\" is not a change", part));
            read.changes_.push_back(
                {fields[0], kind.onList ? fields[1] : "", fields.size() > valueAt ? fields[valueAt] : ""});
        }
        return read;
    }

    std::string Text() const {
        std::vector<std::string> texts;
        for (const Change& change : changes_) {
            std::string text = change.kind;
            for (const std::string& part : {change.list, change.value}) {
                if (!part.empty()) text += ":" + part;
            }
            texts.push_back(text);
        }
        return fmt::format("{}", fmt::join(texts, ";"));
    }

    std::string Words() const {
        std::vector<std::string> words;
        for (const Change& change : changes_) {
            words.push_back(fmt::format(fmt::runtime(KindOf(change.kind).words), fmt::arg("list", change.list),
                                        fmt::arg("value", change.value)));
        }
        return fmt::format("{}", fmt::join(words, ", "));
    }

    bool MayBeUnplayable() const {
        return std::ranges::any_of(changes_, [](const Change& change) { return KindOf(change.kind).unplayable; });
    }

    struct Applied {
        std::vector<std::string> spoilt;  ///< The files that the loader cannot read.
        float growth = 1;                 ///< How many times as long as before the longest grown list is.
    };

    Applied ApplyTo(HeadlessApp& app, const std::string& scene) const {
        const std::vector<Entry> own = HeadlessApp::WordListOf(scene);
        std::vector<Entry> entries = own;
        Strangers strangers(scene, entries);
        for (const Change& change : Of(Stage::List)) {
            entries = WithType(entries, change.list, Changed(change, OfType(entries, change.list), entries, strangers));
        }
        app.ReplaceWordList(scene, entries);
        Applied applied;
        for (const std::string& type : TypesOf(own)) {
            const float grown = float(OfType(entries, type).size()) / float(OfType(own, type).size());
            applied.growth = std::max(applied.growth, grown);
        }
        for (const Change& change : Of(Stage::Shapes)) {
            const std::vector<std::string> sides = Split(change.value, 'x');
            app.ReshapePictures(scene, {std::stof(sides.at(0)), std::stof(sides.at(1))}, change.kind == "opaque");
        }
        std::vector<std::string>& spoilt = applied.spoilt;
        for (const Change& change : Of(Stage::Files)) {
            for (const Entry& entry : OfType(entries, change.list)) {
                if (change.kind == "picture-cut" && !entry.image.empty()) {
                    app.CutShort(scene, spoilt.emplace_back("Images/" + entry.image + ".png"), 0.5f);
                    break;
                }
                const std::string sound = "Audios/" + entry.audio + ".wav";
                if (entry.audio.empty()) continue;
                if (change.kind == "sound-missing") app.Remove(scene, sound);
                if (change.kind == "sound-empty") app.CutShort(scene, spoilt.emplace_back(sound), 0);
                if (change.kind == "sound-cut") app.CutShort(scene, spoilt.emplace_back(sound), 0.5f);
            }
        }
        return applied;
    }

private:
    std::vector<Change> Of(Stage stage) const {
        std::vector<Change> those;
        std::ranges::copy_if(changes_, std::back_inserter(those),
                             [&](const Change& change) { return KindOf(change.kind).stage == stage; });
        return those;
    }

    std::vector<Change> changes_;
};

}  // namespace

TrialResult PlayThrough(const TrialDef& def) {
    Trial trial(def);
    trial.Launch();
    return trial.Finish(true);
}

TrialResult Monkey(const TrialDef& def, int events) {
    Trial trial(def);
    trial.Launch();
    for (int i = 0; i < events; ++i) {
        trial.DoSomethingRandom();
        if (trial.InGame()) continue;
        // It has won by luck.
        trial.RequireReturn();
        trial.Launch();
    }
    return trial.Finish(false);
}

void OddContent(const TrialDef& def) {
    const double length = PlayThrough(def).seconds;
    const std::vector<Entry> entries = HeadlessApp::WordListOf(def.scene);
    std::vector<std::string> failures;
    for (const Shape& shape : OddShapes(def.scene, entries)) {
        try {
            Trial trial(def);
            trial.app.ReplaceWordList(def.scene, shape.list);
            if (shape.pictures) trial.app.ReshapePictures(def.scene, *shape.pictures);
            const FrameWatch picturesInPlace;
            trial.Launch();
            trial.FinishAnyway(kFewTimes * float(length), shape.unplayable);
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("with {}: {}", shape.name, error.what()));
        }
    }
    if (!failures.empty()) {
        throw std::runtime_error(
            fmt::format("{} of the shapes failed:\n    {}", failures.size(), fmt::join(failures, "\n    ")));
    }
}

std::string DrawShape(const TrialDef& def) {
    return Composition::Draw(def.scene, def.seed).Text();
}

void ComposedContent(const TrialDef& def, double length, std::string_view shape) {
    const Composition composed = shape.empty() ? Composition::Draw(def.scene, def.seed) : Composition::Parse(shape);
    try {
        Trial trial(def);
        const Composition::Applied applied = composed.ApplyTo(trial.app, def.scene);
        trial.spoilt = applied.spoilt;
        const FrameWatch picturesInPlace;
        trial.Launch();
        // A game may play every entry of a longer list.
        trial.FinishAnyway(kFewTimes * applied.growth * float(length), composed.MayBeUnplayable());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("with {}: {}\n    ./dev thin {} --seed {} --shape '{}'", composed.Words(),
                                             error.what(), def.scene, def.seed, composed.Text()));
    }
}

}  // namespace pemby
