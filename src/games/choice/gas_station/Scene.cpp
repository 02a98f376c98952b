// The filling station's stage: three pumps under a canopy, wherever the customer is at home.

#include "games/choice/common/QuizStage.h"
#include "games/choice/gas_station/QuestionBoard.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Tween.h"

namespace pemby::GasStation {
namespace {

constexpr Vec2 kCustomerAt{-4.5f, -4.35f};
constexpr Vec2 kBoardAt{-3.8f, 1.9f};
constexpr Vec2 kPumpSize{2.6f, 4.4f};
constexpr Vec2 kWindowAt{0, 2.85f};

// Higher values draw in front: the drops come last so that they pass over the customer and the
// board.
enum Order { kPassing = -10, kCanopy = -5, kPump = 0, kWindow = 5, kCustomer = 20, kBoard = 30, kDrops = 40 };

// Centres are 2.9 apart and the tap areas 2.6 wide, which leaves 0.3 between neighbours. The slots
// are added in this order.
constexpr std::array<std::pair<const char*, Vec2>, 3> kPumps{{
    {"pump_coral", {1.15f, -3.8f}},
    {"pump_leaf", {4.05f, -3.8f}},
    {"pump_violet", {6.95f, -3.8f}},
}};

/// In the order of `CharactorType`.
struct CustomerDef {
    const char* name;  ///< Of its rig, and its word.
    const char* place;
    const char* music;
    const char* passing;  ///< What drifts through the distance.
    float hover = 0;      ///< World units above the ground.
};
constexpr std::array<CustomerDef, 5> kCustomers{{
    {"car", "roadside", "country", "kit/scenery/cloud3"},
    {"airplane", "airfield", "march", "kit/scenery/cloud1"},
    {"elephant", "savanna", "meadow", "choice/gas_station/props/birds"},
    {"submarine", "seabed", "sea", "choice/gas_station/props/shoal", 0.35f},
    {"spaceship", "planet", "space", "choice/gas_station/props/comet", 0.3f},
}};

// One name in the settings fixes the rule and both displays together: `CanBeAnswered` asks for a
// picture or just a name according to `examples`.
struct VariantDef {
    QuestionType type;
    OutputType question;
    OutputType examples;
};

VariantDef VariantOf(const Settings& settings) {
    using enum QuestionType;
    using enum OutputType;
    return settings.Variant<VariantDef>({{"BLACKIMAGE_IMAGE", {BLACKIMAGE_IMAGE, IMAGE, IMAGE}},
                                         {"SOUND_IMAGE", {SOUND_IMAGE, SOUND, IMAGE}},
                                         {"IMAGE_ALPHABET", {IMAGE_ALPHABET, IMAGE, TEXT}},
                                         {"FIRSTBLANK_ALPHABET", {FIRSTBLANK_ALPHABET, FIRSTBLANK, TEXT}},
                                         {"MIDDLEBLANK_ALPHABET", {MIDDLEBLANK_ALPHABET, MIDDLEBLANK, TEXT}},
                                         {"WORD_IMAGE", {WORD_IMAGE, TEXT, IMAGE}},
                                         {"ENDBLANK_ALPHABET", {ENDBLANK_ALPHABET, ENDBLANK, TEXT}}});
}

CharactorType CustomerOf(const Settings& settings) {
    using enum CharactorType;
    return settings.Choice<CharactorType>("character", {{"CAR", CAR},
                                                        {"Airplane", Airplane},
                                                        {"Elephant", Elephant},
                                                        {"Submarine", Submarine},
                                                        {"Spaceship", Spaceship}});
}

std::string Art(std::string_view name) {
    return fmt::format("choice/gas_station/{}", name);
}

// Must run before `AddQuestionBoard`, which lays out its texts by the output type and returns
// early for an object question.
void Configure(GameManager& game, const Settings& settings) {
    const VariantDef variant = VariantOf(settings);
    game.questionType = variant.type;
    game.questionOutputType = variant.question;
    game.exampleOutputType = variant.examples;
    game.questionCharactorType = CustomerOf(settings);
    game.isQuestionObject = settings.Flag("isQuestionObject");
    // Of the output types just `SOUND` turns the backdrop on, so an airplane with another variant
    // shows none.
    if (game.questionCharactorType == CharactorType::Airplane) game.questionOutputType2 = OutputType2::AIR_SOUND;
    // Stays off until `StartCounter`, or rounds could begin while the customer is still on the
    // way.
    game.count->SetEnabled(false);
}

Animator& AddCustomer(GameObject& world, const CustomerDef& def) {
    GameObject& bay = world.AddChild("Bay", kCustomerAt + Vec2{0, def.hover});
    // The sway is on the bay rather than the rig, so it adds to the rig's own motion. With no
    // hover, as for the car, the bay stays still.
    if (def.hover > 0) Sway(bay, {.move = {0, 0.1f}, .turn = 1, .period = 3.5f});
    Animator& customer = AddRig(bay, Art(def.name), {.order = kCustomer});
    Choice::PlayRigSounds(customer, {"effects/engine", "effects/gulp", "effects/whoosh"});
    return customer;
}

/// Drops leap from a pump's nozzle into the tank.
void Pour(GameObject& pump, GameObject& tank) {
    constexpr int kDropCount = 9;
    constexpr float kDropGap = 0.09f;
    constexpr float kFlightTime = 0.7f;
    constexpr Vec2 kNozzle{-1.3f, 2};
    for (int i = 0; i < kDropCount; ++i) {
        // The ninth drop leaves after 0.72 seconds and lands at 1.42.
        const float delay = kDropGap * float(i);
        // A sibling of the pump, so that the pump's local position plus the nozzle's offset is
        // already in the right coordinates.
        GameObject& drop =
            AddSprite(*pump.Parent(), Art("props/drop"), {.at = pump.localPosition + kNozzle, .order = kDrops})
                .Object();
        Effects::PopIn(drop, 1, delay);
        Tweens::Jump(drop, tank.Position(), 2.6f, 1, kFlightTime).SetDelay(delay);
        // Each drop goes at the moment its own jump ends, start delay included.
        drop.Destroy(delay + kFlightTime);
    }
}

/// The customer's gauge shows how far the lesson has come.
void AddGauge(GameObject& tank, GameManager& game, Examples& examples) {
    constexpr int kOverRig = 900;
    // The level starts to rise just before the first drop lands at 0.7 seconds and stops at 1.5,
    // after the last one and within the 2.5 seconds that child mode waits before the next round.
    constexpr float kRiseWait = 0.6f;
    constexpr float kRiseTime = 0.9f;
    AddSprite(tank, Art("props/gauge"), {.order = kOverRig});
    Image& fuel =
        AddImage(tank, Art("props/fuel"), {.at = {0.2f, 0}, .frame = {{1.16f, 0.36f}}, .order = kOverRig + 1});
    fuel.fillAmount = 0;
    examples.pumped += fuel.Bind([&](int slot) {
        Pour(*examples.examplesObject.at(size_t(slot)), tank);
        // Counts rounds, skipped ones too: the second of five gives 2/5 = 0.4, and the last gives
        // 1. The casts keep the division from dropping to 0.
        const float level = float(game.currentRound + 1) / float(game.maxRound);
        Tweens::Value(fuel, fuel.fillAmount, level, kRiseTime, [&fuel](float amount) {
            fuel.fillAmount = amount;
        }).SetDelay(kRiseWait);
    });
}

void AddStation(GameObject& world, const CustomerDef& customer, Examples& examples) {
    Drift(AddSprite(world, customer.passing, {.at = {4.5f, 3.6f}, .scale = 0.8f, .order = kPassing}).Object(), -0.2f);
    Drift(AddSprite(world, customer.passing, {.at = {-7, 2}, .scale = 0.6f, .order = kPassing}).Object(), -0.12f);
    Sway(AddSprite(world, Art("props/emblem"), {.at = {4.05f, 2.3f}, .order = kCanopy}).Object(),
         {.turn = 4, .period = 3});
    for (const auto& [picture, at] : kPumps) {
        GameObject& pump = examples.Object().AddChild("Pump", at);
        AddSprite(pump, Art(fmt::format("props/{}", picture)), {.order = kPump});
        const WordCard& card =
            AddWordCard(pump, {.at = kWindowAt, .size = {1.85f, 1.85f}, .order = kWindow, .fontSize = 1.7f});
        // A pump's origin is at its foot, so the tap area is lifted by half its height, 2.2, to
        // reach from 0 to 4.4.
        examples.AddSlot(pump, card, kPumpSize, {0, kPumpSize.y / 2});
    }
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    // The enum value is the index: `Submarine` is 3 and gets the seabed with a hover of 0.35.
    const CustomerDef& def = kCustomers.at(size_t(CustomerOf(settings)));
    GameStage stage(scene, settings, {.backdrop = Art(def.place), .music = def.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& question = stage.AddManager<Question>("Question");
    auto& examples = stage.AddManager<Examples>("Examples");
    Choice::WireQuiz(stage, settings, game, question, examples);
    Configure(game, settings);

    AddStation(stage.world, def, examples);
    Animator& customer = AddCustomer(stage.world, def);
    // `Question::Init` plays its intro on this animator, so it has to be set before the game
    // starts.
    question.animator = customer;
    AddGauge(customer.Part("tank"), game, examples);
    GameObject& board = AddQuestionBoard(game, question, kBoardAt, kBoard);
    customer.On("Arrived", question.Bind([&board] { Effects::PopIn(board); }));
    if (game.isQuestionObject) {
        // Any customer may be asked for, not just the one at the station, so each gets a shadow;
        // the holder exists only after `AddQuestionBoard`.
        for (const CustomerDef& other : kCustomers) AddCustomerShadow(question, other.name, Art(other.name));
    }
}

}  // namespace pemby::GasStation
