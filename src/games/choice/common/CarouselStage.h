// The looks and the wiring of a carousel and its strip, for the scenes of the games that page through cards.
#pragma once

#include "games/choice/common/Carousel.h"
#include "games/choice/common/WordListUI.h"

namespace pemby {
class Animator;
}

namespace pemby::Choice {

/// In canvas units.
struct CarouselDef {
    Vec2 at;
    Frame frame = Frame::Stretched();  ///< Where swipes are taken, and outside which the cards are cut off.
    Vec2 cellSize;
    float spacing = 0;
    Template card;  ///< Built three times. The row gives its top object the size of a cell.
};

/// The scroll view, its pager and the cards, under the object of `carousel`.
void BuildCarousel(Carousel& carousel, const CarouselDef& def);

template <class Controller>
Controller& AddCarousel(GameObject& canvas, const CarouselDef& def) {
    auto& carousel = canvas.AddChild("Carousel").Add<Controller>();
    BuildCarousel(carousel, def);
    return carousel;
}

/// Raised when a swipe has brought another card.
MoveEvent& PageChanged(Carousel& carousel);

/// A child of a card for looks that are drawn for a cell `designHeight` high. It glides after the cell when an open
/// strip makes that smaller or moves it.
GameObject& AddCardFace(GameObject& card, float designHeight);

struct StripDef {
    Vec2 edge = Anchor::kBottom;  ///< Or `Anchor::kTop`.
    /// Canvas units to leave free at each end. The arrow is in the bottom right corner, and a strip along the
    /// bottom ends at it.
    float left = 16;
    float right = 0;
    Color rim = Palette::kSun;
};

/// An empty, closed list that scrolls sideways, with a background image on its own object.
ScrollView& AddStripView(GameObject& canvas, const StripDef& def);
/// Gives a strip on such a view its thumbnail template, sound, backing panel and arrow. `onArrow` is the arrow's tap.
void DressStrip(Strip& strip, const StripDef& def, Function onArrow);
/// All that for the words of a carousel. The arrow calls `ArrowButtonClick(true)` unless given another action.
WordListUI& AddWordList(GameObject& canvas, Carousel& carousel, const StripDef& def = {}, Function onArrow = {});

/// A small speaker on a card, to say that a tap on it is answered.
void AddListenSign(GameObject& card, Vec2 at);
/// Lets an onlooker react to something.
Function Plays(Animator& character, const char* state);

enum class Gesture { Swipe, Tap, DoubleTap };

/// A finger on a canvas that shows a gesture until the child first touches the screen.
void AddGestureHint(GameObject& parent, Gesture gesture, Vec2 at);
/// For a carousel without buttons: shows a swipe whenever the screen has been left alone, until the child has swiped.
void AddSwipeReminder(Carousel& carousel, Vec2 at);

}  // namespace pemby::Choice
