/*
 * Builds the parts of a spelling scene and ties them together through the cards' onSolved event.
 * DressCard gives a card its picture and blank row; Applaud and AddSpellingStrip add handlers that
 * run when SpellingCard::Judge raises the event. The strip is wired to the cards it finds under
 * the carousel when it is added, so the cards must be there first.
 */
#include "games/choice/common/SpellingStage.h"

#include "kit/AudioManager.h"
#include "kit/SoundEffect.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Strings.h"
#include "platform/ui/Button.h"

namespace pemby::Choice {
namespace {

constexpr float kBlankGap = 4;
constexpr float kTraceAlpha = 0.3f;
/// The room that the controls in the top corners take.
constexpr float kCornerRoom = 144;

Text& AddFace(GameObject& parent, float fontSize, Color ink = Palette::kInk) {
    // A little above the middle, where letters with and without tails both look centred.
    return AddText(parent, "",
                   {.at = {0, fontSize * 0.07f}, .color = ink, .style = {.fontSize = fontSize, .richText = false}});
}

}  // namespace

void DressBlock(LetterBlock& block, const BlockLook& look) {
    block.Object().frame = {look.size};
    block.Object().Add<Image>().raycastTarget = true;
    // Both faces hang below `looks`, not below the block itself, so picture and letters move as
    // one while the hit area stays put.
    block.looks = AddImage(block.Object(), look.picture, {.frame = Frame::Stretched()}).Object();
    block.lowerFace = AddFace(*block.looks, look.fontSize);
    block.upperFace = AddFace(*block.looks, look.fontSize);
}

void DressCard(SpellingCard& card, const CardLook& look) {
    Button& plate = AddButton(
        card.Object(), "Picture", look.plate,
        {.at = look.plateAt, .frame = {look.plateSize}, .onClick = card.Bind(&SpellingCard::OnClickMainItem)});
    const Vec2 picture{look.pictureSize, look.pictureSize};
    card.wordImage = AddImage(plate.Object(), "", {.at = look.pictureAt, .frame = {picture}, .preserveAspect = true});
    // The offset is a share of the picture's size: at 300 units the speaker's centre is 198 to the
    // right of the picture's centre and 114 below it, beyond the right edge at 150.
    AddImage(plate.Object(), "kit/controls/speaker",
             {.at = look.pictureAt + picture * Vec2{0.66f, -0.38f}, .frame = {{68, 68}}, .raycastTarget = true});

    GameObject& row = card.Object().AddChild("WordBlank", look.rowAt);
    auto& layout = row.Add<RowLayout>(kBlankGap);
    layout.fitWidth = layout.fitHeight = true;
    card.wordBlank = row.Add<BlankRow>();
    // `blank` is copied into the template, because BlankRow::Build runs it later, when `look` may
    // be gone. The text starts empty, and Build fills it when traceOn is set.
    card.wordBlank->spellBlockPrefeb = [blank = look.blank](GameObject& parent) -> GameObject& {
        GameObject& cell = AddImage(parent, blank.picture, {.frame = {blank.size}}).Object();
        AddFace(cell, blank.fontSize, Palette::kInk.WithAlpha(kTraceAlpha));
        return cell;
    };
}

void Applaud(SpellingCard& card, SoundEffect& jingles, Animator& onlooker) {
    constexpr float kSparkleRadius = 2.8f;
    card.onSolved += Plays(onlooker, "cheer");
    card.onSolved += jingles.Bind([&card, &jingles] {
        jingles.PlayRandomSoundEffect();
        Effects::Sparkle(card.wordImage->Object(), {}, kSparkleRadius);
    });
}

WordListUI& AddSpellingStrip(GameObject& canvas, Carousel& carousel, Function onArrow) {
    WordListUI& strip = AddWordList(canvas, carousel, {.edge = Anchor::kTop, .left = kCornerRoom, .right = kCornerRoom},
                                    std::move(onArrow));
    strip.arrowButtonSound = AudioManager::findResourceAudio("Common - Words onoff Button Click");
    GameObject& hints = canvas.AddChild("Swipe Hint");
    for (SpellingCard* card : carousel.Object().AllInChildren<SpellingCard>()) {
        card->wordListUI = strip;
        card->onSolved += hints.Bind([&hints] {
            // Hints left by cards solved earlier are removed, so that they do not pile up.
            for (GameObject* spent : hints.Children()) spent->Destroy();
            AddGestureHint(hints, Gesture::Swipe, {330, 240});
        });
    }
    return strip;
}

DragWay NextLetter(GameObject& blocks, const BlankRow& row) {
    for (const Ref<GameObject>& blank : row.wordBlock) {
        if (blank->GetInChildren<LetterBlock>()) continue;
        for (const LetterBlock* block : blocks.AllInChildren<LetterBlock>()) {
            // If no block has the letter, the search goes on to the next empty blank: without an a
            // for "cat", the t is tried. Blanks keep the word's case, hence ToLower.
            if (block->letter() == ToLower(blank->name)) return {block->Object(), blank};
        }
    }
    return {};
}

}  // namespace pemby::Choice
