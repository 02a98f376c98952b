// The shop quiz's stage: a baker behind her counter, a speech bubble and three cake boxes.

#include "games/quest/common/CountDrivenStage.h"
#include "games/quest/olympic/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"

namespace pemby::Olympic {
namespace {

// The foot of the boxes as well as the height of the counter. The middle of a box's front is thus
// at -3.6 + 1.2 = -2.4, and an item that rises to -0.4 climbs 2 units.
constexpr float kCounterY = -3.6f;
constexpr Vec2 kShopkeeperAt{-6, -4.2f};
constexpr Vec2 kBubbleAt{2, 2.2f};
constexpr Vec2 kBubbleSize{6.6f, 2.6f};

/// From a box's foot to the middle of its front, on which its item shows.
constexpr Vec2 kBoxFront{0, 1.2f};
constexpr Vec2 kBoxSize{3.2f, 3.2f};

// The counter is drawn over the shopkeeper, so that she stands behind it, and the boxes are drawn
// over the counter.
enum Order { kLamps = -10, kShopkeeper = 0, kCounter = 10, kBubble = 15, kBox = 20 };

struct BoxDef {
    const char* rig;
    float x;
    void (QuestManager::*onPress)();
};
// An entry's place is its box index: AddBoxes puts entry i into etcPlayer[i] and answers[i], so
// its handler must be the one that passes i. The boxes stand 3.7 apart and are 3.2 wide to the
// touch, which leaves 0.5 between their tap areas.
constexpr std::array<BoxDef, kBoxes> kBoxDefs{{
    {"quest/olympic/box_coral", -1.7f, &QuestManager::OnAnswer1Down},
    {"quest/olympic/box_sky", 2.0f, &QuestManager::OnAnswer2Down},
    {"quest/olympic/box_leaf", 5.7f, &QuestManager::OnAnswer3Down},
}};

void ApplySettings(GameManager& game, const Settings& settings) {
    using enum GameCategory;
    using enum GameOutPutTpye;
    const Settings::Names<GameOutPutTpye> forms{{"IMAGE", IMAGE}, {"TEXT", TEXT}, {"SOUND", SOUND}};
    game.VelmoGameCategory = settings.Variant<GameCategory>({{"Word_To_Pic", Word_To_Pic},
                                                             {"Pic_To_Pic", Pic_To_Pic},
                                                             {"Pic_To_Phonics", Pic_To_Phonics},
                                                             {"Letter_To_Pic", Letter_To_Pic},
                                                             {"Sound_To_Pic", Sound_To_Pic}});
    game.VelmoQuestOutPutTpye = settings.Choice("question", forms);
    game.VelmoExampleOutPutTpye = settings.Choice("answers", forms);
}

void AddQuestion(GameObject& world, QuestManager& quest) {
    GameObject& bubble =
        AddSpeechBubble(world, "Question", {.at = kBubbleAt, .size = kBubbleSize, .order = kBubble, .roundness = 1.4f});
    // The card is 5.8 by 2.1, which keeps the question off the bubble's rim, while the whole
    // bubble takes the tap.
    quest.question = AddWordCard(bubble, {.size = kBubbleSize - Vec2{0.8f, 0.5f}});
    MakeTappable(bubble, kBubbleSize, quest.Bind(&QuestManager::OnQuestDown));
}

void AddBoxes(GameObject& world, GameManager& game, QuestManager& quest) {
    for (size_t i = 0; i < kBoxes; ++i) {
        GameObject& box = world.AddChild("Box", {kBoxDefs[i].x, kCounterY});
        game.etcPlayer[i] = AddRig(box, kBoxDefs[i].rig, {.order = kBox});
        // The card sits 0.8 left of the middle because SetExamplesPosition slides the answer to a
        // local x of 0.8. The two cancel out, and the item lies centred on the box.
        quest.answers[i] = AddWordCard(
            box, {.at = kBoxFront - Vec2{QuestManager::kAnswerX, 0}, .size = {2.2f, 1.95f}, .outlined = true});
        // A box's origin is at its foot, so the tap area is raised by half its height, 1.6, to
        // cover the box from -3.6 to -0.4.
        MakeTappable(box, kBoxSize, quest.Bind(kBoxDefs[i].onPress), {0, kBoxSize.y / 2}).pressSound = "effects/lid";
    }
}

}  // namespace

// The managers come first because the later steps fill in their references. A round needs the
// question card, the boxes and the settings, so none may be set before this has run to its end.
void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "quest/olympic/shop", .music = "shop"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    ApplySettings(game, settings);
    quest._countManager = Quest::WireCountDriven(stage, settings, game, quest);

    AddRig(stage.world, "quest/olympic/lamps", {.order = kLamps});
    game.characterPlayer = AddRig(stage.world, "quest/olympic/shopkeeper", {.at = kShopkeeperAt, .order = kShopkeeper});
    AddSprite(stage.world, "quest/olympic/counter", {.at = {0, kCounterY}, .order = kCounter});
    AddQuestion(stage.world, quest);
    AddBoxes(stage.world, game, quest);
}

}  // namespace pemby::Olympic
