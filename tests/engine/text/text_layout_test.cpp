/*
 * Checks markup parsing, line breaking, shaping and glyph drawing on short texts with known
 * results. The fixture keeps one layout: each helper call replaces its text and arrangement, and a
 * test then reads the width, font size, cut state or glyphs of the latest call. Expected widths
 * are mostly measured with the same fonts, so the wrapping cases do not depend on exact advances.
 * The last two tests hand a shaped glyph on to drawing and to the atlas.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/text.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace hall {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
 protected:
  // Returns the characters of each line, cut out by the line's range in the text after markup; an
  // ellipsis is not among them.
  Lines Arrange(std::string_view text, const TextFrame& frame = {}) {
    layout_.SetText(text, true, fonts_.Get(""), false);
    layout_.Arrange(frame);
    Lines lines;
    for (const TextLine& line : layout_.Lines()) {
      const size_t length = line.endCharacter - line.firstCharacter;
      lines.push_back(EncodeUtf8(layout_.Text().characters.substr(line.firstCharacter, length)));
    }
    return lines;
  }

  // Replaces what layout_ holds. As a frame's width it is still harmless, since arguments are
  // evaluated before Arrange runs.
  float WidthOf(std::string_view text) {
    Arrange(text);
    return layout_.Width();
  }

  // A view into the layout, so a glyph needed after another Arrange has to be copied out first.
  std::span<const PlacedGlyph> FirstLine() const { return layout_.Glyphs(layout_.Lines().front()); }

  Fonts fonts_;
  TextLayout layout_;
};

TEST(MarkupTest, OnlyKnownTagsVanish) {
  // Tags are six or eight hex digits, [-], [u] and [/u]; a stray closing tag vanishes too. In the
  // last case the byte ff and the two bytes of a broken character each become one replacement
  // character.
  const std::pair<const char*, const char*> cases[] = {
      {"[ff0000]a[-][00FF0080]b[-]", "ab"},
      {"[u]a[/u][-]", "a"},
      {"[b]a[/b] [VIP] [] [fff] [ff00zz] [-ff0000] [ff0000",
       "[b]a[/b] [VIP] [] [fff] [ff00zz] [-ff0000] [ff0000"},
      {"[[ff0000]a]", "[a]"},
      {"a\xff\xe4\xb8", "a���"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown);
}

TEST(MarkupTest, ColoursNest) {
  InkedText text;
  ParseText("a[ff0000]b[u][00ff0080]c[-]d[/u][-]e", true, text);
  std::vector<std::pair<uint32_t, bool>> inks;
  for (const Ink& ink : text.inks) inks.emplace_back(ink.rgba.value_or(0), ink.underline);
  // Six digits get the alpha ff. The first [-] brings back red for d while the underline stays,
  // because [/u] alone ends that; the second [-] leaves e without a colour, written here as 0.
  EXPECT_EQ(inks, (decltype(inks){
                      {0, false}, {0xff0000ff, false}, {0x00ff0080, true}, {0xff0000ff, true}, {0, false}}));
}

TEST(MarkupTest, EscapedTextShowsAsWrittenWhateverFollows) {
  for (const std::string name : {"[ff0000]Ann[-]", "[u]", "Bob[", "[\u2060u]"}) {
    // The "-]" that follows would complete "Bob[" into the tag [-] if the escape did not cover an
    // open bracket at the end.
    EXPECT_EQ(StripMarkup("[00ff00]" + EscapeMarkup(name) + "-]"), name + "-]");
  }
}

TEST_F(TextLayoutTest, EveryScriptFindsItsTypeface) {
  Arrange("A万မ★");
  std::set<Typeface*> faces;
  for (const PlacedGlyph& glyph : FirstLine()) {
    // Index 0 is a font's glyph for a missing character.
    EXPECT_NE(glyph.shape.index, 0u);
    faces.insert(glyph.shape.face);
  }
  EXPECT_GE(faces.size(), 3u);
}

TEST_F(TextLayoutTest, ShapingKernsAndKeepsClustersWhole) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
  // A width of 1 is less than any cluster needs, yet each cluster stays whole on a line of its
  // own.
  EXPECT_EQ(Arrange("မြေမြေ", {.width = 1}), (Lines{"မြေ", "မြေ"}));
}

TEST_F(TextLayoutTest, Wraps) {
  EXPECT_EQ(Arrange("one two three", {.width = WidthOf("one two")}), (Lines{"one two", "three"}));
  EXPECT_EQ(Arrange("0000000", {.width = WidthOf("000")}), (Lines{"000", "000", "0"}));
  // Four characters fit, but the comma may not begin a line, so the break moves one character
  // back.
  EXPECT_EQ(Arrange("欢迎光临，朋友", {.width = WidthOf("欢迎光临")}), (Lines{"欢迎光", "临，朋友"}));
  // A line break at the end opens one more empty line, and an empty text still has one line.
  EXPECT_EQ(Arrange("a\n\nb\n"), (Lines{"a", "", "b", ""}));
  EXPECT_EQ(Arrange(""), Lines{""});
}

TEST_F(TextLayoutTest, WhatDoesNotFitEndsInAnEllipsis) {
  const float width = WidthOf("one two…");
  EXPECT_EQ(Arrange("one two three", {.width = width, .maxLines = 1}), Lines{"one two"});
  EXPECT_TRUE(layout_.IsCut());
  EXPECT_NEAR(layout_.Width(), width, 0.5f);
  EXPECT_EQ(Arrange("a\nb\nc", {.height = 60}), (Lines{"a", "b"}));
  EXPECT_TRUE(layout_.IsCut());
  EXPECT_EQ(Arrange("wide", {.width = 0, .height = 0}), Lines{""});
}

TEST_F(TextLayoutTest, ShrinksBeforeItBreaksAWordOrCuts) {
  const float width = WidthOf("Withdraw");
  EXPECT_EQ(Arrange("Withdraw", {.width = width * 0.75f, .height = 100, .shrink = true}), Lines{"Withdraw"});
  // The full size is 24, and three quarters of the width need 24 * 0.75 = 18.
  EXPECT_NEAR(layout_.FontSize(), 18, 0.8f);
  Arrange("Withdraw", {.width = width, .height = 24, .shrink = true});
  EXPECT_EQ(layout_.FontSize(), 24);
  Arrange("Withdraw", {.width = width / 4, .height = 20, .shrink = true});
  // A quarter of the width would need size 6; shrinking stops at 12 and the text is cut instead.
  EXPECT_EQ(layout_.FontSize(), 12);
  EXPECT_TRUE(layout_.IsCut());
}

TEST_F(TextLayoutTest, SpacingGoesBetweenCharactersAndLines) {
  const float plain = WidthOf("123");
  Arrange("123\n4", {.letterSpacing = 5, .lineSpacing = 7});
  // Three characters have two gaps: 2 * 5 = 10. Likewise two lines of 30 have one gap of 7, which
  // makes 67.
  EXPECT_FLOAT_EQ(layout_.Width(), plain + 10);
  EXPECT_FLOAT_EQ(layout_.Height(), 67);
}

TEST_F(TextLayoutTest, AnOutlineGrowsAGlyphOnAllSidesAndFillsIt) {
  Arrange("I");
  const ShapedGlyph glyph = FirstLine().front().shape;
  const GlyphBitmap plain = glyph.face->Draw(glyph.index, 200, 0);
  const GlyphBitmap grown = glyph.face->Draw(glyph.index, 200, 3);
  // An outline of 3 adds 3 on each side, so 6 to the width and 3 to the top, give or take a pixel
  // of rounding.
  EXPECT_NEAR(grown.width, plain.width + 6, 1);
  EXPECT_NEAR(grown.top, plain.top + 3, 1);
  EXPECT_EQ(grown.pixels[grown.height / 2 * grown.width + grown.width / 2], 255);
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfreshAndLetsOldPagesGo) {
  Arrange("万");
  const ShapedGlyph glyph = FirstLine().front().shape;
  GlyphAtlas atlas;
  // A weak pointer lets the test watch the page without keeping it alive.
  const std::weak_ptr<const Texture> first = atlas.Find(*glyph.face, glyph.index, 256, 0).page;
  EXPECT_EQ(atlas.Find(*glyph.face, glyph.index, 256, 0).page, first.lock());
  // Neighbouring glyphs at size 256 fill the atlas until it starts its next generation; the bound
  // of 400 ends the loop if it does not.
  for (uint32_t next = 1; next < 400 && atlas.generation() == 0; ++next) {
    atlas.Find(*glyph.face, glyph.index + next, 256, 0);
  }
  EXPECT_EQ(atlas.generation(), 1);
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace hall
