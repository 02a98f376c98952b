// The sentence game's nine stages. Each has a framed picture, the sentence's strip and three holders for the words.

#include "games/choice/common/ThemeStage.h"
#include "games/choice/sentence_builder/GameManager.h"
#include "games/choice/sentence_builder/Objects.h"
#include "kit/AudioManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "platform/motion/Tween.h"

namespace pemby::SentenceBuilder {
namespace {

using Choice::ThemeArt;
using enum Choice::HostSide;
using enum Choice::Motion;
using enum GameManager::Studytype;

// With the host on the left.
constexpr Vec2 kHostAt{-6.9f, -4.75f};
constexpr Vec2 kFrameAt{-4.9f, 1.2f};
constexpr Vec2 kStripAt{2.9f, 2.1f};
constexpr Vec2 kFirstCardAt{-2.7f, -2.7f};
// The step is wider than the 4.2 of a card's tap area, so 0.35 units stay free between neighbours.
// Three cards stand at x = -2.7, 1.85 and 6.4 before art.At places them.
constexpr Vec2 kCardStep{4.55f, 0};

constexpr Vec2 kStripSize{10.8f, 1.9f};
constexpr Vec2 kCardSize{4.2f, 2.2f};
constexpr Vec2 kPictureSize{2.5f, 2.5f};
constexpr float kHolderScale = 1.16f;
constexpr float kWordWidth = 3.3f;  // A longer word is made smaller.
constexpr Vec2 kLeastGap{2.4f, 1.25f};
constexpr float kFontSize = 0.88f;
constexpr float kHostScale = 0.74f;

/// Stands for the missing word in a scene's sentences.
constexpr std::string_view kGapMark = "___";

enum Order { kFrame = 0, kPicture = 1, kHost = 2, kStrip = 3, kGap = 4, kHolder = 5, kWords = 6 };

struct Theme {
    GameManager::Studytype type;
    const char* folder;
    const char* music;
    Color rim;
    Choice::HostSide side;
    Choice::Movers movers;
};

Theme ThemeOf(const Settings& settings) {
    using namespace Palette;
    // The key is the variant's name in the settings. A new study type needs a row here as well as
    // its enumerator, and the fields of a row follow the order in Theme.
    return settings.Variant<Theme>({
        {"CAMERA", {CAMERA, "studio", "shop", kViolet, Left, {Float, {-0.9f, 0.3f}, 3, {3.2f, 0.1f}}}},
        {"COUNTRY", {COUNTRY, "world", "calypso", kCoral, Right, {Cross, {4, 3.9f}}}},
        {"MYHOME", {MYHOME, "home", "menu", kPink, Left, {Swing, {2.7f, 1.2f}}}},
        {"ICAN", {ICAN, "circus", "circus", kSun, Left, {Swing, {-4.6f, 7}, 2, {9.8f, 0}}}},
        {"WORKPLACE", {WORKPLACE, "town", "march", kSun, Right, {Cross, {-2, -1.15f}}}},
        {"SPORTS", {SPORTS, "track", "chase", kLeaf, Left, {Cross, {5, 4.1f}}}},
        {"WINTER", {WINTER, "slope", "sea", kSky, Right, {Fall, {-8.4f, 0}, 12, {1.5f, 0}}}},
        {"SICKNESS", {SICKNESS, "clinic", "lullaby", kLeaf, Left, {Float, {7.9f, 0.2f}}}},
        {"STORE", {STORE, "market", "country", kCoral, Right, {Swing, {-6, 6.8f}, 2, {12, 0}}}},
    });
}

// The one style for an answer's word: on a card, over a gap and in the answer window. GapSizeFor
// measures with it too, so a change of font or width here carries over to the gaps.
Text& AddCardText(GameObject& parent, std::string text) {
    return AddText(parent, std::move(text),
                   {.frame = {{kWordWidth, 0}}, .order = kWords, .style = {.fontSize = kFontSize}});
}

/// One size for all of a lesson's gaps, which then holds every answer and gives none away.
Vec2 GapSizeFor(GameObject& world, const std::vector<std::string>& answers) {
    constexpr float kMargins = 0.45f;
    Vec2 size = kLeastGap;
    Text& ruler = AddCardText(world, "");
    for (const std::string& answer : answers) {
        ruler.text = Text::Escape(answer);
        // An answer 2.5 wide asks for 2.95. One 5 wide counts as 3.3 and asks for 3.75, which is
        // therefore the widest gap. One 1.5 wide asks for 1.95, and the least width of 2.4 stays
        // in force.
        size.x = std::max(size.x, std::min(ruler.Measure().x, kWordWidth) + kMargins);
    }
    ruler.Object().DestroyNow();
    return size;
}

/// The words before and after the gap, made smaller where the strip would not hold them. Returns the gap's middle.
Vec2 AddSentenceWords(GameObject& sentence, const std::string& text, float gapWidth) {
    constexpr float kSpace = 0.14f;
    // The last unit is slack for the ends of the strip. With a gap of 2.4, there are 7.4 left for
    // the words.
    const float room = kStripSize.x - gapWidth - 1;
    // Without the mark, find returns npos, which the minimum turns into the text's length: the
    // whole text goes before the gap, and the part after it is empty. In "She is ___ now" the gap
    // is at 7 and the rest starts at 10.
    const size_t gap = std::min(text.find(kGapMark), text.size());
    const auto add = [&](const std::string& words) -> Text& {
        return AddText(sentence, Text::Escape(words), {.order = kWords, .style = {.fontSize = kFontSize}});
    };
    Text& before = add(text.substr(0, gap));
    Text& after = add(text.substr(std::min(gap + kGapMark.size(), text.size())));
    // Never above 1, so short sentences keep their size. Words 9.25 wide in a room of 7.4 give
    // 0.8, and a font size of 0.704 for both parts.
    const float shrink = room / std::max(room, before.Measure().x + after.Measure().x);
    before.style.fontSize = after.style.fontSize = kFontSize * shrink;

    // Measured again, since the font size may have changed. The gap moves off centre so that the
    // line as a whole is centred: with widths of 3 and 1 and a gap of 2.4, the gap's middle is at
    // 1, the words' middles are at -1.77 and 2.77, and the line runs from -3.27 to 3.27.
    const float left = before.Measure().x;
    const float right = after.Measure().x;
    const float middle = (left - right) / 2;
    before.Object().localPosition.x = middle - (gapWidth + left + kSpace) / 2;
    after.Object().localPosition.x = middle + (gapWidth + right + kSpace) / 2;
    return {middle, 0};
}

// The three lists run in parallel: entry i of each belongs to the same question. If there are
// fewer pictures or answers than sentences, at() throws.
void AddSentences(GameObject& world, Vec2 at, Color rim, const Settings& settings, GameManager& game) {
    AddPanel(world, "Strip", {.at = at, .size = kStripSize, .rim = rim, .order = kStrip});
    game.quizText = world.AddChild("Sentences", at);
    const std::vector<std::string> pictures = settings.List("pictures");
    const std::vector<std::string> answers = settings.List("answers");
    const Vec2 gapSize = GapSizeFor(world, answers);
    for (size_t i = 0; const std::string& text : settings.List("sentences")) {
        GameObject& sentence = game.quizText->AddChild(pictures.at(i));
        const Vec2 gap = AddSentenceWords(sentence, text, gapSize.x);
        AddImage(sentence, "kit/ui/panel",
                 {.at = gap, .frame = {gapSize}, .color = rim.WithAlpha(0.25f), .order = kGap, .borderScale = 0.7f});
        GameObject& target = AddCardText(sentence, Text::Escape(answers.at(i++))).Object();
        target.localPosition = gap;
        game.targetPos.emplace_back(target);
        // The sentences share one origin and would lie on top of each other, so each starts
        // hidden.
        sentence.SetActive(false);
    }

    game.answerWindow = AddPanel(world, "Answer", {.size = gapSize, .rim = rim, .order = kWords, .roundness = 0.7f});
    game.answerText = AddCardText(*game.answerWindow, "");
    game.answerWindow->SetActive(false);
}

void AddPicture(GameObject& world, const ThemeArt& art, GameManager& game) {
    AddSprite(world, art.Prop("frame"), {.at = art.At(kFrameAt), .order = kFrame});
    game.quizSprite = AddSprite(world, "", {.at = art.At(kFrameAt), .order = kPicture, .fit = kPictureSize});
    GameObject& picture = game.quizSprite->Object();
    AddSprite(picture, "kit/controls/speaker", {.at = {1.45f, -1.45f}, .order = kPicture, .fit = {1.1f, 1.1f}});
    MakeTappable(picture, kPictureSize * 1.5f, picture.Add<QuizSprite>().Bind(&QuizSprite::OnTap));
    picture.SetActive(false);
}

void React(GameObject& card, GameObject& holder, Animator& host, bool right) {
    constexpr float kSquash = 0.88f;
    constexpr float kSpringTime = 0.3f;
    host.SetTrigger(right ? "correct" : "incorrect");
    // Set outright and not scaled from the present size, so repeated verdicts do not add up. 0.88
    // of 1.16 is about 1.02, from which the holder springs back to 1.16.
    holder.localScale = Vec2{kSquash, kSquash} * kHolderScale;
    Tweens::Scale(holder, kHolderScale, kSpringTime).SetEase(Ease::OutBack);
    if (right) {
        Effects::Sparkle(card);
        AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/sparkle"), 0.5f);
    } else {
        Effects::Wiggle(card);
        Effects::Wiggle(holder);
    }
}

/// The holder stays where it is; only the word on it flies.
void AddCard(GameObject& world, const ThemeArt& art, Vec2 at, Animator& host, GameManager& game) {
    GameObject& holder =
        AddSprite(world, art.Prop("card"), {.at = at, .scale = kHolderScale, .order = kHolder}).Object();
    GameObject& card = world.AddChild("Card", at);
    auto& answer = card.Add<AnswerObject>();
    answer.text = AddCardText(card, "");
    answer.text->Object().SetActive(false);
    // The captured references name scene objects and not locals of this function, so they still
    // hold when a verdict comes after it has returned.
    answer.judged += answer.Bind([&card, &holder, &host](bool right) { React(card, holder, host, right); });
    MakeTappable(card, kCardSize, answer.Bind(&AnswerObject::OnTap));
    // Both lists grow together, so the same index gives a card and its holder.
    game.answerObject.emplace_back(card);
    game.answerOriginPos.emplace_back(holder);
}

}  // namespace

// The manager comes early because the later steps fill in its fields, and the host comes before
// the cards because each card's reaction refers to it. Host, picture, strip and cards take their
// places through art.At, so the theme's side applies to them alike.
void Build(Scene& scene, const Settings& settings) {
    const Theme theme = ThemeOf(settings);
    const ThemeArt art{std::string("choice/sentence_builder/") + theme.folder, theme.side};
    GameStage stage(scene, settings, {.backdrop = art.Place(), .music = theme.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.studytype = theme.type;
    game.isMaterial = settings.teacher;
    game.resourcesJSON = settings.name;
    game.correctSound = stage.correctSounds;
    game.incorrectSound = stage.wrongSounds;
    game.count = stage.AddCount(game);

    art.AddMovers(stage.world, theme.movers);
    Animator& host = art.AddHost(stage.world, {.at = art.At(kHostAt), .scale = kHostScale, .order = kHost});
    AddPicture(stage.world, art, game);
    AddSentences(stage.world, art.At(kStripAt), theme.rim, settings, game);
    for (int i = 0; i < game.returnWordArraySize; ++i) {
        AddCard(stage.world, art, art.At(kFirstCardAt + kCardStep * float(i)), host, game);
    }
}

}  // namespace pemby::SentenceBuilder
