/*
 * Checks how a label measures, aligns and paints its text. Sizes, carets and line counts are asked
 * for straight after a setter, without a frame between, so they must be up to date by then.
 * Colours and sharpness are judged from the pixels of a rendered picture, and the glyph tests look
 * at the vertices that the label built.
 */
#include "engine/widgets/label.h"

#include "../render/stage.h"
#include "engine/engine.h"
#include "engine/render/screen.h"

namespace hall {
namespace {

class LabelTest : public Stage {
 protected:
  LabelTest() { label.SetSize({400, 200}); }

  // How many pixels of a new picture satisfy `counts`.
  int Count(auto counts) {
    // Every call renders again, so two counts in one expression come from two pictures.
    Shoot();
    return static_cast<int>(std::ranges::count_if(shot.pixels(), counts));
  }

  Label& label = Add<Label>(&root);
};

TEST_F(LabelTest, KnowsItsSizeAsSoonAsItHasItsText) {
  label.SetOverflow(Label::Overflow::ResizeFreely);
  // Markup takes no room: the width is that of the four zeros alone.
  label.SetText("[ff0000]0000[-]");
  EXPECT_NEAR(label.width(), label.AdvanceWidth("0000"), 1);
  EXPECT_EQ(label.height(), 30);
  label.SetFontSize(48);
  // A zero advances 0.572 of the font size, about 27.5 at 48. Two fit into 60 and three do not, so
  // four make two lines; at a width of 30 each stands alone, giving four lines of 60.
  EXPECT_NEAR(label.width(), 4 * 0.572f * 48, 1);
  label.SetMaxWidth(60);
  EXPECT_EQ(label.LineCount(), 2);

  label.SetOverflow(Label::Overflow::ResizeHeight);
  label.SetWidth(30);
  EXPECT_EQ(label.size(), Vec2(30, 4 * 60));
}

TEST_F(LabelTest, ALiteralTextStaysLiteralInACloneButNotForTheNextText) {
  RegisterEngine();
  label.SetLiteral("[u]Ann");
  EXPECT_EQ(label.object().Clone(&root).Get<Label>().PlainText(), "[u]Ann");
  label.SetText("[u]Ann");
  EXPECT_EQ(label.PlainText(), "Ann");
}

TEST_F(LabelTest, AlignsInItsRectangle) {
  label.SetText("ab\ncdef");
  label.SetAlignment(Pivot::TopLeft);
  EXPECT_EQ(label.CaretRect(0), (Rect{-200, 70, 0, 30}));
  label.SetAlignment(Pivot::BottomRight);
  EXPECT_NEAR(label.CaretRect(2).x, 200, 0.01f);
  EXPECT_EQ(label.CaretRect(3).y, -100);
  EXPECT_EQ(label.CaretAt(label.CaretRect(5).Centre()), 5u);
}

TEST_F(LabelTest, PaintsShadowOutlineAndGradientInTheirOwnColours) {
  label.SetText("|");
  label.SetFontSize(160);
  label.SetBold(true);
  label.SetColor({1, 1, 0, 1});
  // The gradient multiplies the label's yellow: magenta leaves red at the top, cyan leaves green
  // at the bottom, and blue is 0 throughout. The outline and shadow must escape this. The shadow
  // lies 60 to the right and includes the outline, so the blue found at 13 is white at 73.
  label.SetGradient({1, 0, 1, 1}, {0, 1, 1, 1});
  label.SetOutlineWidth(10);
  label.SetOutlineColor({0, 0, 1, 1});
  label.SetShadowOffset({60, 0});
  label.SetShadowColor(Color::White());
  Shoot();
  EXPECT_GT(At(0, 55).r, 200);
  EXPECT_GT(At(0, -70).g, 200);
  EXPECT_EQ(At(0, 0).b, 0);
  EXPECT_THAT(At(13, 0), Near(kBlue));
  EXPECT_THAT(At(73, 0), Near(kWhite));
}

TEST_F(LabelTest, MarkupColoursReplaceTheLabelsOwn) {
  label.SetFontSize(80);
  label.SetColor({0, 0, 1, 1});
  // The spaces have no ink, so red can come only from their underline; 万 follows the closing mark
  // and falls back to the label's blue.
  label.SetText("[ff0000][u]  [/u][-]万");
  EXPECT_GT(Count([](Color32 pixel) { return pixel == kRed; }), 100);
  EXPECT_GT(Count([](Color32 pixel) { return pixel == kBlue; }), 100);
}

// Soft pixels grow with the length of the edges, full ones with the area. At 1.5 times the window
// and 3 times the scale, sharp edges cut the share to about 1/4.5, while stretched glyphs would
// keep it as it was.
TEST_F(LabelTest, EdgesStaySharpInALargerWindow) {
  label.SetText("Hall");
  const auto softShare = [&] {
    const int soft = Count([](Color32 pixel) { return pixel.r > 40 && pixel.r < 215; });
    return static_cast<float>(soft) / static_cast<float>(Count([](Color32 pixel) { return pixel.r >= 215; }));
  };
  const float small = softShare();
  The<Screen>().Resize(3 * Screen::kDesignWidth / 2, 3 * Screen::kDesignHeight / 2);
  label.object().SetUniformScale(3);
  Step();
  EXPECT_LT(softShare(), small / 3);
}

// The glyphs are drawn afresh at the size that they show at, whatever changes it, though the label itself
// is not told.
TEST_F(LabelTest, RedrawsItsGlyphsWhenTheirSizeOnScreenChanges) {
  const std::pair<const char*, void (*)(Object&)> kChanges[] = {
      {"the parent's scale", [](Object& parent) { parent.SetUniformScale(2); }},
      {"the grandparent's scale", [](Object& parent) { parent.parent()->SetLocalScale({1, 3, 1}); }},
      {"the screen",
       [](Object&) { The<Screen>().Resize(2 * Screen::kDesignWidth, 2 * Screen::kDesignHeight); }},
  };
  for (const auto& [change, make] : kChanges) {
    SCOPED_TRACE(change);
    Object& grandparent = Object::Create("Grandparent", &root);
    Object& parent = Object::Create("Parent", &grandparent);
    Label& shown = Add<Label>(&parent);
    shown.SetText("Hall");
    Shoot();
    const auto uv = [&] {
      std::vector<Vec2> all;
      for (const Vertex& vertex : shown.geometry().vertices) all.push_back(vertex.uv);
      return all;
    };
    const std::vector<Vec2> before = uv();
    // A second picture with nothing changed must keep the coordinates, or the difference found
    // below would prove nothing.
    Shoot();
    EXPECT_EQ(uv(), before) << "nothing changed";
    make(parent);
    Shoot();
    EXPECT_NE(uv(), before);
    grandparent.Discard();
    // The next round must start from the design size again, or its first picture would already be
    // enlarged.
    The<Screen>().Resize(Screen::kDesignWidth, Screen::kDesignHeight);
  }
}

TEST_F(LabelTest, ListenersMayMoveEachCharactersQuad) {
  label.SetText("a b\nc");
  const float before = label.geometry().vertices[4].position.x;
  label.geometryBuilt.Add(root, [&](Geometry& geometry) {
    for (size_t i = 0; i < geometry.vertices.size(); ++i) {
      // Four vertices make one quad. The space has none, so vertex 4 begins the quad of b, which
      // is character 2 and moves by 20.
      geometry.vertices[i].position.x += static_cast<float>(10 * label.QuadSources()[i / 4].character);
    }
  });
  // The geometry was already built when the listener was added, so it has to be built again for
  // the listener to run.
  label.Rebuild();
  EXPECT_FLOAT_EQ(label.geometry().vertices[4].position.x, before + 20);
  EXPECT_EQ(label.QuadSources().back().line, 1);
}

}  // namespace
}  // namespace hall
