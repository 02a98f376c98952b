/*
 * Builds the bubble for a question and wires `Question` to the parts that it fills round by round.
 * An object question gets just a holder for customer shadows; the others get a picture, a speaker
 * backdrop and the texts that `AddTexts` picks by output type. That choice decides which text an
 * answer overwrites and which one pushes the picture aside. `AddQuestionBoard` must run before
 * `AddCustomerShadow`, which hangs its sprites on the holder.
 */
#include "games/choice/gas_station/QuestionBoard.h"

#include "games/choice/common/QuizStage.h"
#include "kit/widgets/Panel.h"

namespace pemby::GasStation {
namespace {

constexpr Vec2 kBoardSize{6.1f, 2.75f};
constexpr Vec2 kPictureSize{2.25f, 2.25f};
constexpr float kPictureAside = -1.7f;
constexpr Vec2 kWordAt{1.15f, 0.05f};
constexpr float kWordWidth = 3.3f;
constexpr float kEm = 1.15f;
constexpr Vec2 kBoxSize{0.92f, 1.3f};

/// Keeps the picture in the middle of the board until there is a word to stand beside it.
class MakeRoom : public Component {
public:
    explicit MakeRoom(Text& word) : word_(word) {}

protected:
    // Checked each frame, so the picture moves as soon as an answer is written: an image question
    // starts at 0 and steps to -1.7 once the word appears.
    void LateUpdate() override { Object().localPosition.x = word_->text.empty() ? 0 : kPictureAside; }

private:
    Ref<Text> word_;
};

class Shadow : public Component {
public:
    void Tint(Color color) const { Object().Get<SpriteRenderer>()->color = color; }

protected:
    // `Question::SetRound` switches each child off and the asked one on, so a customer coloured in
    // an earlier round is dark again.
    void OnEnable() override { Tint(Color::Hex(0x181230)); }
};

Text& AddLetters(GameObject& parent, Vec2 at, float width, float em = kEm, Color ink = Palette::kInk) {
    return AddText(parent, "", {.at = at, .frame = {{width, 0}}, .color = ink, .order = 2, .style = {.fontSize = em}});
}

/// A box for one letter, `offset` to the right of the place that the rules move. Returns its text.
Text& AddBlank(GameObject& board, float offset) {
    // The box and its letter share this parent, which `ShowFirstBlank` moves, so they travel
    // together.
    GameObject& blank = board.AddChild("Blank", kWordAt);
    AddImage(blank, "kit/ui/panel_small", {.at = {offset, -0.05f}, .frame = {kBoxSize}, .color = Color::Hex(0xffe39a)});
    return AddLetters(blank, {offset, 0}, kBoxSize.x, kEm, Color::Hex(0xe8432e));
}

/// Returns the text that the picture makes room for.
Text& AddTexts(GameObject& board, Question& question, OutputType output) {
    // The three spaces before the rest of a word are as wide as the box, whose left edge is where they begin.
    constexpr float kFirstBoxOffset = 0.44f;
    constexpr Vec2 kBesideBox{0.95f, 0};
    constexpr float kLoneWordWidth = 5.2f;
    constexpr float kLoneWordEm = 1.6f;
    switch (output) {
        case OutputType::TEXT:
            question.questionText = AddLetters(board, {0, 0.1f}, kLoneWordWidth, kLoneWordEm);
            return *question.questionText;
        case OutputType::FIRSTBLANK:
            question.questionText = AddLetters(board, kWordAt, kWordWidth);
            // Half the box is 0.46, so an offset of 0.44 puts its left edge 0.02 before the point
            // that is moved.
            question.blankText = AddBlank(board, kFirstBoxOffset);
            return *question.questionText;
        case OutputType::MIDDLEBLANK:
            question.leftText = AddLetters(board, kWordAt - kBesideBox, kBoxSize.x);
            question.rightText = AddLetters(board, kWordAt + kBesideBox, kBoxSize.x);
            question.blankText = AddBlank(board, 0);
            // The blank itself stays empty until the answer, and would leave the picture in the
            // middle, over the letters.
            return *question.leftText;
        default:
            // One text in all three roles: an answer replaces "ca" and its mark with the whole
            // word instead of adding to it.
            question.blankText = question.leftText = question.questionText = AddLetters(board, kWordAt, kWordWidth);
            return *question.blankText;
    }
}

}  // namespace

GameObject& AddQuestionBoard(const GameManager& game, Question& question, Vec2 at, int order) {
    GameObject& board = AddPanel(question.Object(), "Board", {.at = at, .size = kBoardSize, .order = order});
    AddSprite(board, "choice/gas_station/props/tail", {.at = {0.9f, -kBoardSize.y / 2}, .order = -3});
    Choice::RepeatOnTap(board, question, kBoardSize, {2.85f, -1.15f}, 3);
    board.SetActive(false);
    if (game.isQuestionObject) {
        question.childObject = board.AddChild("Shadows");
        return board;
    }
    question.speakerImage = Sprites::Get("kit/controls/speaker");
    question.speakerBackImage = AddSprite(board, "choice/gas_station/props/speaker_cloud");
    question.speakerBackImage->Object().SetActive(false);
    question.questionImage = AddSprite(board, "", {.order = 1, .fit = kPictureSize});
    question.questionImage->Object().Add<MakeRoom>(AddTexts(board, question, game.questionOutputType));
    return board;
}

void AddCustomerShadow(Question& question, const std::string& word, std::string_view picture) {
    GameObject& object = AddSprite(*question.childObject, picture, {.at = {0, -1.05f}, .scale = 0.53f}).Object();
    // `Question::SetRound` finds the shadow by this name, so it must equal the word's.
    object.name = word;
    object.SetActive(false);
    auto& shadow = object.Add<Shadow>();
    question.quiz->exampleObject->answeredRight += shadow.Bind([&shadow] { shadow.Tint(Palette::kWhite); });
}

}  // namespace pemby::GasStation
