// The flag quiz's stage: a guard with two flags on the castle's parade ground, under a banner that asks.

#include "games/quest/common/RoundSteppingStage.h"
#include "games/quest/flag_up_down/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Scenery.h"

namespace pemby::FlagUpDown {
namespace {

constexpr Vec2 kGuardAt{0, -4.35f};
constexpr Vec2 kBannerAt{0, 2.15f};
constexpr Vec2 kBannerSize{6.4f, 2.4f};
constexpr Vec2 kCloudAt{-5.65f, 2.3f};
constexpr Vec2 kFlagSize{3.8f, 3.1f};

// The steps between layers leave room for a child one above its parent, as with the banner's card
// and the cloud's text.
enum Order { kSky = -20, kPennants = -10, kBanner = 0, kCloud = 5, kGuard = 10, kOnFlag = 900 };

// Fills the fields that QuestManager reads when it deals: GCTG picks the forms of question and
// flags, VelmoLetterStyle shapes an initial, and isAorAN switches to dealing by article.
void ApplySettings(GameManager& game, const Settings& settings) {
    using enum GameCategory;
    using enum LetterStyle;
    game.GCTG = settings.Variant<GameCategory>({{"Word_To_Pic", Word_To_Pic},
                                                {"Pic_To_Word", Pic_To_Word},
                                                {"Pic_To_Pic", Pic_To_Pic},
                                                {"Pic_To_Letter", Pic_To_Letter},
                                                {"Sound_To_Pic", Sound_To_Pic},
                                                {"Sound_To_Word", Sound_To_Word},
                                                {"Word_To_Word", Word_To_Word},
                                                {"PhonicsTxt_To_Pic", PhonicsTxt_To_Pic},
                                                {"Sentence_To_Pic", Sentence_To_Pic}});
    game.VelmoLetterStyle =
        settings.Choice<LetterStyle>("letters", {{"ToUpper", ToUpper}, {"ToLower", ToLower}, {"Both", Both}});
    game.isAorAN = settings.Flag("articles");
}

void AddBanner(GameObject& world, QuestManager& quest) {
    GameObject& banner =
        AddSprite(world, "quest/flag_up_down/props/banner", {.at = kBannerAt, .order = kBanner}).Object();
    // The card, 5.6 by 1.9, is smaller than the tap area of 6.4 by 2.4, so a tap on the banner's
    // rim counts too.
    quest.question = AddWordCard(banner, {.size = {5.6f, 1.9f}, .order = kBanner + 1});
    quest.question->text->style.overflow = Overflow::Wrap;
    // Repeats the card's height of 1.9. Change both together, or the text wraps in a frame that no
    // longer matches its card.
    quest.question->text->Object().frame.size.y = 1.9f;
    // Goes through QuestSound, so the banner answers a tap only in the START and CHECK states.
    MakeTappable(banner, kBannerSize, quest.Bind(&QuestManager::QuestClickSound));
}

GameObject& AddTimeCloud(GameObject& world) {
    GameObject& cloud =
        AddSprite(world, "quest/flag_up_down/props/cloud", {.at = kCloudAt, .scale = 0.95f, .order = kCloud}).Object();
    // The text starts out empty. Build keeps the cloud that carries it as the game's timeCloud.
    AddText(cloud, "", {.at = {0, 0.05f}, .color = Palette::kCoral, .order = kCloud + 1, .style = {.fontSize = 1.6f}});
    Sway(cloud, {.swell = 0.05f, .period = 1});
    return cloud;
}

WordCard& AddFlag(Animator& guard, const std::string& side, Function onPress) {
    // The side completes names that the rig must know: "l" gives the part "cloth_l" and the event
    // "Cheer_l".
    GameObject& cloth = guard.Part("cloth_" + side);
    MakeTappable(cloth, kFlagSize, std::move(onPress));
    guard.On("Cheer_" + side, cloth.Bind([&cloth] { Effects::Sparkle(cloth, {}, 2.3f); }));
    // Added to the cloth and not to the world, so the card moves with the flag.
    return AddWordCard(cloth, {.size = {2.9f, 2.15f}, .order = kOnFlag});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "quest/flag_up_down/castle", .music = "march"});
    // Both managers come first: the settings are written into one, and the banner and the flags
    // are bound to the other.
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    Quest::WireRounds(stage, settings, game, quest);
    ApplySettings(game, settings);
    game.aoSound = Clips::Get("quest/flag_up_down/effects/sigh");
    game.countSound = Clips::Get("effects/tick");

    Sway(AddSprite(stage.world, "kit/scenery/balloon", {.at = {6.3f, 2.7f}, .scale = 0.5f, .order = kSky}).Object(),
         {.move = {0.15f, 0.2f}, .period = 7});
    AddRig(stage.world, "quest/flag_up_down/pennants", {.order = kPennants});
    AddBanner(stage.world, quest);
    game.timeCloud = AddTimeCloud(stage.world);
    // The guard has to exist before the flags, whose cloths are parts of its rig.
    Animator& guard = AddRig(stage.world, "quest/flag_up_down/guard", {.at = kGuardAt, .order = kGuard});
    game._playAnimator = guard;
    quest.leftFlag = AddFlag(guard, "l", quest.Bind(&QuestManager::onLeftDown));
    quest.rightFlag = AddFlag(guard, "r", quest.Bind(&QuestManager::onRightDown));
}

}  // namespace pemby::FlagUpDown
