/*
 * Builds one row of picture, front text, letter box and back text, and refills it for each notice.
 * `OnAttach` creates the pieces, so it must have run before `Show`, which sets their contents and
 * then has `Arrange` measure, centre and scale them.
 */
#include "games/catch/common/QuizBoard.h"

#include "kit/widgets/Effects.h"
#include "platform/draw/Image.h"

namespace pemby::Catch {
namespace {

// In the units of the row, which is scaled to the board.
constexpr float kEm = 50;
constexpr float kRowHeight = 66;
constexpr Vec2 kBoxSize{42, 56};
constexpr float kPictureGap = 14;
constexpr float kBoxGap = 3;
constexpr float kBoxRounding = 60;

constexpr Color kBoxColor = Color::Hex(0xffe39a);
constexpr Color kBoxInk = Color::Hex(0xe8432e);

}  // namespace

Notice Notice::Speaker(Color tint) {
    return {.picture = Sprites::Get("kit/ui/speaker"), .tint = tint};
}

Notice Notice::Blank(SpritePtr picture, const Cut& name) {
    // The letter is passed as an empty string, not left out, so `Filled` still sets `box` and the
    // window shows an empty box.
    return Filled(std::move(picture), {name.before, "", name.after});
}

Notice Notice::Filled(SpritePtr picture, const Cut& name) {
    // Names are plain text while a notice may hold tags, so each part is escaped here.
    return {std::move(picture), Text::Escape(name.before), Text::Escape(name.letter), Text::Escape(name.after)};
}

void QuizBoard::OnAttach() {
    const TextStyle style{.fontSize = kEm};
    row_ = Object().AddChild("Row");
    quizWindowSprite = AddSprite(*row_, "", {.fit = {kRowHeight, kRowHeight}});
    quizWindowText = AddText(*row_, "", {.color = ink_, .style = style});
    box_ = AddImage(*row_, "kit/ui/panel_small", {.frame = {kBoxSize}, .color = kBoxColor, .borderScale = kBoxRounding})
               .Object();
    box_->SetActive(false);
    quizPhonicsBox = AddText(*box_, "", {.frame = {{kBoxSize.x, 0}}, .color = kBoxInk, .style = style});
    quizWindowTextBack = AddText(*row_, "", {.color = ink_, .style = style});
}

void QuizBoard::Show(const Notice& notice) {
    quizWindowSprite->sprite = notice.picture;
    quizWindowSprite->color = notice.tint;
    quizWindowText->text = notice.text;
    box_->SetActive(notice.box.has_value());
    quizPhonicsBox->text = notice.box.value_or("");
    quizWindowTextBack->text = notice.textBack;
    // Comes after the texts and the box's switch, because it reads both to find the widths.
    Arrange();
    // Only a window that was hidden springs up; one already showing changes in place.
    if (!Object().ActiveSelf()) Effects::PopIn(Object());
}

void QuizBoard::Arrange() const {
    const auto widthOf = [](const Text& text) { return text.text.empty() ? 0 : text.Measure().x; };
    const float front = widthOf(*quizWindowText);
    const float box = box_->ActiveSelf() ? kBoxSize.x + 2 * kBoxGap : 0;
    const float back = widthOf(*quizWindowTextBack);
    const float letters = front + box + back;
    const float picture = quizWindowSprite->sprite ? kRowHeight : 0;
    const float gap = picture > 0 && letters > 0 ? kPictureGap : 0;
    const float width = picture + gap + letters;

    // The row is centred on the origin. A picture (66), the gap (14) and a box alone (48) make
    // 128, so `x` starts at -64, the picture's centre lands on -31 and the box's on 40.
    float x = -width / 2;
    const auto place = [&x](GameObject& piece, float pieceWidth) {
        piece.localPosition.x = x + pieceWidth / 2;
        x += pieceWidth;
    };
    place(quizWindowSprite->Object(), picture);
    x += gap;
    place(quizWindowText->Object(), front);
    place(*box_, box);
    place(quizWindowTextBack->Object(), back);
    // The tighter of height and width decides. In a room of 300 by 99, a row 128 wide is scaled by
    // 1.5 and one 400 wide by 0.75. The lower bound on the width also avoids dividing by zero for
    // an empty row.
    row_->localScale = Vec2{1, 1} * std::min(room_.y / kRowHeight, room_.x / std::max(width, kRowHeight));
}

}  // namespace pemby::Catch
