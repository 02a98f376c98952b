/*
 * Turns a share of time into a share of the way. Eased settles both ends itself, so a curve need
 * not be exact there: OutElastic alone would end at about 1.0005.
 */
#include "platform/motion/Tween.h"

namespace pemby {
namespace {

/// Draws back by a tenth of the way before it sets off.
float InBack(float t) {
    constexpr float kPull = 1.70158f;
    // Below 0 until t is about 0.63; at 0.5 it gives about -0.088.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall, then three ever lower hops: parabolas on a time line that is 2.75 long.
float OutBounce(float t) {
    struct Arc {
        float end, middle, lowest;
    };
    // Neighbouring arcs meet at a height of 1, where the hop touches the ground. For t = 0.5 the
    // time is 1.375, in the second arc, which gives about 0.766.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float time = t * 2.75f;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return (time - arc.middle) * (time - arc.middle) + arc.lowest;
    }
    return 1;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InSine: return 1 - std::cos(kPi * t / 2);
        case Ease::OutSine: return std::sin(kPi * t / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return InBack(t);
        // An Out curve is its In curve turned round: 1 - f(1 - t).
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::InBounce: return 1 - OutBounce(left);
        case Ease::InOutBack: return t < 0.5f ? InBack(2 * t) / 2 : 1 - InBack(2 * left) / 2;
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::Smooth: return t * t * (3 - 2 * t);
        // Holds the start until t reaches 1, which has been dealt with above.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace pemby
