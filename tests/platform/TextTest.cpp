/*
 * Lays out marked-up text and checks what is shown, how it is styled and how it fits its frame.
 * Each test adds texts to the scene that the fixture shows, then compares measured sizes, often
 * with the width of the same words in a text without a frame. Markup is parsed into plain text
 * plus styles, and offsets count bytes of that plain text. A frame height of 0 sets no limit on
 * the height.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/draw/TextLayout.h"
#include "support/Headless.h"

namespace pemby {
namespace {

class TextTest : public testing::Test {
protected:
    Text& Add(std::string text, const TextDef& def = {}) { return AddText(scene.Root(), std::move(text), def); }
    float WidthOf(std::string text) { return Add(std::move(text)).Measure().x; }

    Headless app;
    Scene& scene = app.Show([](Scene&) {});
};

TEST_F(TextTest, TagsAreDroppedAndAnythingElseIsShown) {
    // Unclosed and stray tags vanish, while unknown tags, bad values and an unfinished tag stay as
    // typed. In the seven-byte case each malformed UTF-8 byte and the zero byte becomes one
    // question mark; the explicit length keeps that zero in the string. The last case shows that
    // escaped text cannot close the tag around it.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>c</b><color=#FF0000>a</color><size=50%>t</size>", "cat"},
        {"<mark=#ffff0080><color=\"red\">open", "open"},
        {"stray</color></b>", "stray"},
        {"1 < 2 & <i>3</i> <color=nope> <size=> <b", "1 < 2 & <i>3</i> <color=nope> <size=> <b"},
        {"<<b>>", "<>"},
        {std::string("a\xff\xed\x95z\0!", 7), "a???z?!"},
        {"<b>" + Text::Escape("</b><size=900><lt>") + "</b>", "</b><size=900><lt>"},
    };
    for (const auto& [markup, plain] : cases) {
        const Text& text = Add(markup);
        EXPECT_EQ(text.Plain(), plain);
        EXPECT_GT(text.Measure().x, 0) << plain;
    }
    EXPECT_EQ(Add("<b>x", {.style = {.richText = false}}).Plain(), "<b>x");
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(TextTest, ManyPagesAreWrappedWithoutAHang) {
    // One endless word, and thousands of short ones: Pango's time can grow with the square of either.
    for (const std::string piece : {"abcdef", "ab\ncd "}) {
        std::string pages;
        for (int i = 0; i < 5000; ++i) pages += piece;
        const Text& text = Add(pages, {.frame = {{2, 3}}, .style = {.overflow = Overflow::Wrap}});
        // Nothing is cut off to make it fit: all 30,000 characters are kept and shrunk until they
        // fill the height of 3.
        EXPECT_EQ(text.Fitted().layout->Plain(), pages);
        EXPECT_NEAR(text.Measure().y, 3, 0.01f);
    }
}

TEST_F(TextTest, AWordOfTwoScriptsThatIsWiderThanItsFrameStaysWholeAndShrinks) {
    // A line could break where Korean meets Latin, which would give two lines instead of one
    // shrunken one.
    const Text& text = Add("고양이|/size>", {.frame = {{2, 0}}, .style = {.overflow = Overflow::Wrap}});
    EXPECT_NEAR(text.Measure().x, 2, 0.01f);
    EXPECT_NEAR(text.Fitted().layout->Size().y, 1.25f, 0.01f) << "one line";
}

TEST_F(TextTest, TagsNest) {
    // The plain text is "abc". The closing tag ends the inner colour alone, so c is red again but
    // keeps the size that was opened inside. Sizes are relative to the font size: 30 / 20 = 1.5.
    const Markup markup = Markup::Parse("<color=red>a<color=#0000ff80><size=30>b</color>c", {.fontSize = 20});
    EXPECT_EQ(markup.StyleAt(1).color, Color::Bytes(0, 0, 255, 128));
    EXPECT_EQ(markup.StyleAt(2).color, Color::Hex(0xff0000));
    EXPECT_EQ(markup.StyleAt(0).size, 1);
    EXPECT_EQ(markup.StyleAt(2).size, 1.5f);
    EXPECT_NEAR(WidthOf("<size=200%>cat"), 2 * WidthOf("cat"), 0.01f);
    // A change of colour splits the word into runs, which must not shift its letters.
    EXPECT_NEAR(WidthOf("c<color=red>a</color>t"), WidthOf("cat"), 0.001f);
}

TEST_F(TextTest, WrappingKeepsKoreanWordsWhole) {
    const float word = WidthOf("가나다라");
    // At 1.8 words wide, a line has room for most of a second word. Breaking between syllables
    // would fill that room; keeping words whole gives three lines, each one word wide.
    const Text& text =
        Add("가나다라 가나다라 가나다라", {.frame = {{word * 1.8f, 0}}, .style = {.overflow = Overflow::Wrap}});
    EXPECT_NEAR(text.Measure().x, word, 0.01f);
    EXPECT_NEAR(text.Measure().y, 3 * Add("가").Measure().y, 0.01f);
}

TEST_F(TextTest, StaysInsideItsFrameUnlessItMaySpill) {
    const std::string words = "the quick brown fox jumps over the lazy dog";
    for (const Overflow overflow : {Overflow::Shrink, Overflow::Wrap}) {
        const Vec2 size = Add(words, {.frame = {{5, 2}}, .style = {.overflow = overflow}}).Measure();
        // The lower bound catches a text that fits just because it was shrunk far too much.
        EXPECT_THAT(size.x, testing::AllOf(testing::Gt(3), testing::Le(5.001f)));
        EXPECT_LE(size.y, 2.001f);
    }
    EXPECT_EQ(Add(words, {.frame = {{5, 2}}, .style = {.overflow = Overflow::Spill}}).Measure().x, WidthOf(words));
}

TEST_F(TextTest, CaretPositionsAndOffsetsAgree) {
    Text& text = Add("a한b", {.frame = {{10, 2}}, .style = {.align = Anchor::kLeft}});
    EXPECT_FLOAT_EQ(text.CaretX(0), -5);
    EXPECT_NEAR(text.CaretX(5), text.LocalBounds().max.x, 0.001f);
    // The middle letter takes three bytes, so the carets stand at 0, 1, 4 and 5. The nudge of 0.05
    // must still find the nearest one.
    for (const size_t offset : {0, 1, 4, 5}) EXPECT_EQ(text.OffsetAt(text.CaretX(offset) + 0.05f), offset);
    EXPECT_EQ(text.OffsetAt(-100), 0u);
    text.text = "";
    // An offset past the end of an empty text falls back to the left edge of the frame, -10 / 2.
    EXPECT_FLOAT_EQ(text.CaretX(3), -5);
    EXPECT_EQ(text.OffsetAt(100), 0u);
}

}  // namespace
}  // namespace pemby
