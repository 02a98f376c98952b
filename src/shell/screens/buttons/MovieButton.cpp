#include "shell/screens/buttons/MovieButton.h"

#include "platform/core/Strings.h"

namespace pemby {
namespace {

constexpr Color kSelectedColor{1, 0, 0, 1};
/// On a scale whose 1 is the widest outline that leaves the letters open.
constexpr float kSelectedOutline = 0.5f;
/// That widest outline, as a share of the em.
constexpr float kWidestOutline = 0.2f;

}  // namespace

void MovieButton::SetData() {
    const Content& movie = eduModel.value();
    const auto section = size_t(ParseInt(movie.MOVIE_TYPE()).value_or(-1));
    SetData(section < MovieNames.size() ? std::string(MovieNames[section]) : std::string(movie.title));
}

void MovieButton::SetData(const std::string& name) {
    txtName->text = txtName->style.richText ? Text::Escape(name) : name;
    SetOutline(0);
}

void MovieButton::SetSelected(bool selected) {
    dotImg->sprite = dotSprites[selected];
    txtName->color = selected ? kSelectedColor : Palette::kWhite;
    SetOutline(selected ? kSelectedOutline : 0);
}

void MovieButton::SetOutline(float width) {
    txtName->style.outline = width * kWidestOutline;
    txtName->style.outlineColor = Palette::kWhite;
}

}  // namespace pemby
