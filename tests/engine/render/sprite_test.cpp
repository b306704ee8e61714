/*
 * Draws sprites in a small scene and reads single pixels back to check their shape, colour,
 * anchoring, animation and cloning. The tests put objects under the fixture's root, change them
 * and call Shoot, which replaces the captured image. At reads that capture, so a change shows only
 * after another Shoot. Where a component works with time or the screen size, Step has to run the
 * world's frames first.
 */
#include "engine/base/type.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/flip_book.h"
#include "stage.h"

namespace hall {
namespace {

using SpriteTest = Stage;

TEST_F(SpriteTest, LaysItsPictureAsAsked) {
  struct Case {
    const char* name;
    void (*change)(Sprite&);
    std::array<Color32, 4> corners;  // top left, top right, bottom left, bottom right
  };
  // The greys of red, green and blue add up to 255 (76 + 150 + 29), so white stays white.
  constexpr Color32 kGreyRed{76, 76, 76}, kGreyGreen{150, 150, 150}, kGreyBlue{29, 29, 29};
  // The samples lie 40 units from the middle both ways, about 57 away and so outside a circle of
  // radius 50. A corner of radius 15 is centred at 35, 35, about 7 from the sample, which stays
  // coloured. The tint multiplies, the flash adds.
  const Case cases[] = {
      {"simple", [](Sprite&) {}, {kRed, kGreen, kBlue, kWhite}},
      {"flipped", [](Sprite& s) { s.SetFlip(Sprite::Flip::Horizontal); }, {kGreen, kRed, kWhite, kBlue}},
      {"upside down", [](Sprite& s) { s.SetFlip(Sprite::Flip::Vertical); }, {kBlue, kWhite, kRed, kGreen}},
      {"uv", [](Sprite& s) { s.SetUvRect({0.5f, 0, 0.5f, 1}); }, {kGreen, kGreen, kWhite, kWhite}},
      {"scrolled", [](Sprite& s) { s.material().offset = {0.5f, 0}; }, {kGreen, kRed, kWhite, kBlue}},
      {"grey",
       [](Sprite& s) { s.SetShader("UISprites/DefaultGray"); },
       {kGreyRed, kGreyGreen, kGreyBlue, kWhite}},
      {"tinted", [](Sprite& s) { s.material().tint = {0, 1, 0, 1}; }, {kBlack, kGreen, kBlack, kGreen}},
      {"flashing",
       [](Sprite& s) { s.material().flash = {1, 0, 0, 1}; },
       {kRed, {255, 255, 0}, {255, 0, 255}, kWhite}},
      {"round", [](Sprite& s) { s.SetCornerRadius(Sprite::kRound); }, {kBlack, kBlack, kBlack, kBlack}},
      {"rounded", [](Sprite& s) { s.SetCornerRadius(15); }, {kRed, kGreen, kBlue, kWhite}},
      {"turned",
       [](Sprite& s) { s.object().SetLocalEulerAngles({0, 180, 0}); },
       {kGreen, kRed, kWhite, kBlue}},
  };
  for (int i = 0; const Case& c : cases)
    c.change(AddSprite(root, {-550 + 110 * i++, 0}, {100, 100}, Picture::Of(Quarters())));
  Shoot();
  for (int i = 0; const Case& c : cases) {
    // Must match the spacing used when adding the sprites, or the samples miss them: 11 cases run
    // from -550 to 550, with gaps of 10.
    const int x = -550 + 110 * i++;
    EXPECT_THAT(
        (std::array{At(x - 40, 40), At(x + 40, 40), At(x - 40, -40), At(x + 40, -40)}),
        testing::ElementsAre(Near(c.corners[0]), Near(c.corners[1]), Near(c.corners[2]), Near(c.corners[3])))
        << c.name;
  }
}

// A picture set through the material, as a clip or a script may, is laid as one set by SetPicture; other
// changes to the material leave the shape as it was.
TEST_F(SpriteTest, FollowsAPictureSetThroughItsMaterial) {
  Sprite& sprite = AddSprite(root, {0, 0}, {100, 100}, nullptr);
  EXPECT_TRUE(sprite.geometry().vertices.empty());
  sprite.material().picture = Picture::Of(Quarters());
  EXPECT_EQ(sprite.geometry().vertices.size(), 4u);
  sprite.material().tint = {1, 1, 1, 1};
  EXPECT_EQ(sprite.geometry().vertices.size(), 4u);
  Shoot();
  EXPECT_THAT((std::array{At(-40, 40), At(40, -40)}), testing::ElementsAre(Near(kRed), Near(kWhite)));
  sprite.material().picture = nullptr;
  EXPECT_TRUE(sprite.geometry().vertices.empty());
  // The sprite keeps its 100 by 100 size; at the picture's own 10 by 10, both samples would be
  // black.
  sprite.material().picture = Picture::Of(Image(10, 10, kGreen));
  Shoot();
  EXPECT_THAT((std::array{At(-40, 40), At(40, -40)}), testing::ElementsAre(Near(kGreen), Near(kGreen)));
}

TEST_F(SpriteTest, FillsFromEachSide) {
  struct Case {
    Sprite::Fill fill;
    bool inverted;
    std::array<Color32, 4> corners;
  };
  using enum Sprite::Fill;
  const Case cases[] = {
      {Horizontal, false, {kRed, kBlack, kBlue, kBlack}},
      {Horizontal, true, {kBlack, kGreen, kBlack, kWhite}},
      {Vertical, false, {kBlack, kBlack, kBlue, kWhite}},
      {Vertical, true, {kRed, kGreen, kBlack, kBlack}},
      {Radial, false, {kBlack, kGreen, kBlack, kBlack}},
      {Radial, true, {kRed, kBlack, kBlack, kBlack}},
  };
  Sprite& sprite = AddSprite(root, {0, 0}, {100, 100}, Picture::Of(Quarters()));
  sprite.SetMode(Sprite::Mode::Filled);
  // A straight fill covers 30 of the 100 units, from -50 to -20 when it starts at the left, so the
  // sample at -40 is in and the one at 40 is out. A radial fill sweeps 108 degrees from the top,
  // past the corner at 45 and short of the next at 135.
  sprite.SetFillAmount(0.3f);
  for (const Case& c : cases) {
    sprite.SetFill(c.fill);
    sprite.SetFillInverted(c.inverted);
    Shoot();
    EXPECT_EQ((std::array{At(-40, 40), At(40, 40), At(-40, -40), At(40, -40)}), c.corners);
  }
}

TEST_F(SpriteTest, SlicingAndTilingKeepThePicturesScale) {
  Image framed(30, 30, kRed);
  framed.Paste(Image(14, 14, kGreen), 8, 8);
  Picture sliced = *Picture::Of(framed);
  sliced.border = {10, 10, 10, 10};
  AddSprite(root, {0, 0}, {400, 100}, std::make_shared<Picture>(sliced)).SetMode(Sprite::Mode::Sliced);
  Sprite& tiled = AddSprite(root, {0, 200}, {110, 40}, Picture::Of(Quarters()));
  tiled.SetMode(Sprite::Mode::Tiled);
  tiled.SetPivot(Pivot::TopLeft);
  Shoot();
  // The red frame is 8 wide and lies within the border of 10, so it is not stretched: red from
  // -200 to -193, then green. Stretched with the sprite it would be about 107 wide.
  EXPECT_EQ((std::array{At(-201, 0), At(-200, 0), At(-193, 0), At(-192, 0)}),
            (std::array{kBlack, kRed, kRed, kGreen}));
  // Tiles start at 0, 40 and 80, so 50 is 10 into the second one; 110 is the first column past the
  // sprite.
  EXPECT_EQ((std::array{At(50, 190), At(70, 190), At(90, 170), At(110, 170)}),
            (std::array{kRed, kGreen, kBlue, kBlack}));
}

TEST_F(SpriteTest, BlendsAddsAndShades) {
  AddBlock(root, {0, 0}, {600, 100}, kRed);
  AddBlock(root, {-200, 0}, {50, 50}, {0, 0, 255, 128});
  AddBlock(root, {0, 0}, {50, 50}, kBlue).SetAdditive(true);
  AddBlock(root, {200, 0}, {50, 100}, kWhite).SetGradient(Color::White(), Color::Black());
  Shoot();
  EXPECT_THAT(At(-200, 0), Near(Color32{127, 0, 128}));
  EXPECT_THAT(At(0, 0), Near(Color32{255, 0, 255}));
  // White at 50 runs to black at -50, so 25 is three quarters of the way up: 0.75 * 255 is 191.
  EXPECT_THAT(At(200, 25), Near(Color32{191, 191, 191}));
}

TEST_F(SpriteTest, ACardShowsTheSideThatFacesTheCamera) {
  Object& card = Object::Create("Card", &root);
  AddBlock(card, {0, 0}, {100, 100}, kRed).material().oneSided = true;
  Sprite& back = AddBlock(card, {0, 0}, {100, 100}, kBlue);
  // Without this the back, added later, could cover the front at 60 degrees.
  back.material().oneSided = true;
  back.object().SetLocalEulerAngles({0, 180, 0});
  for (const auto& [degrees, seen] : {std::pair{60, kRed}, {120, kBlue}}) {
    card.SetLocalEulerAngles({0, degrees, 0});
    Shoot();
    // At both angles the card's half width of 50 shrinks to 25, between the two samples.
    EXPECT_EQ(At(20, 0), seen);
    EXPECT_EQ(At(30, 0), kBlack);
  }
}

TEST_F(SpriteTest, AnchorsFollowTheScreenAndLeaveMovesAloneInBetween) {
  Sprite& bar = AddBlock(root, {0, 0}, {10, 60}, kRed);
  bar.SetPivot(Pivot::Top);
  Anchor& top = bar.object().AddComponent<Anchor>();
  top.side = Pivot::Top;
  top.stretch = Anchor::Stretch::Horizontal;
  top.Apply();
  Anchor& end = AddBlock(bar.object(), {0, 0}, {40, 40}, kGreen).object().AddComponent<Anchor>();
  end.to = Anchor::To::Parent;
  end.side = Pivot::Right;
  end.offset = {-20, 0};

  // The narrower screen keeps 1334 units across, 1334 * 768 / 1024 = 1000.5 high; the wider keeps
  // 750 high, 750 * 1000 / 450 = 1666.667 across.
  for (const auto& [pixels, units] :
       {std::pair{Vec2(1024, 768), Vec2(1334, 1000.5f)}, {Vec2(1000, 450), Vec2(1666.667f, 750)}}) {
    The<Screen>().Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    Step();
    EXPECT_LT(glm::distance(root.GetComponent<UiRoot>()->ActiveSize(), units), 0.01f);
    Shoot();
    EXPECT_EQ(shot.At(0, 0), kRed);
    EXPECT_EQ(shot.At(shot.width() - 2, 20), kGreen);
    // The bar's 60 units come to about 46 pixels on the first screen and 36 on the second, so row
    // 50 is below it on both.
    EXPECT_EQ(shot.At(0, 50), kBlack);
  }
  // The screen has not changed since the last step, so the anchor must not pull the bar back.
  bar.object().SetLocalPosition({5, 5, 0});
  Step();
  EXPECT_EQ(bar.object().localPosition(), Vec3(5, 5, 0));
}

TEST_F(SpriteTest, AFlipBookRunsOnceAndReportsIt) {
  Sprite& sprite = AddSprite(root, {0, 0}, {10, 10}, nullptr);
  FlipBook& book = sprite.object().AddComponent<FlipBook>();
  book.frames = {Picture::Of(Quarters()), Picture::Of(Quarters())};
  book.framesPerSecond = 10;
  book.loop = false;
  int ends = 0;
  book.finished.Add(book, [&] { ++ends; });
  book.Play();
  // A picture lasts 0.1 s, five steps of 0.02 s. Stopping after four and six steps keeps the
  // checks off the exact moment of change.
  Step(4);
  EXPECT_EQ(sprite.picture(), book.frames[0]);
  Step(2);
  EXPECT_EQ(sprite.picture(), book.frames[1]);
  EXPECT_EQ(ends, 0);
  Step(30);
  EXPECT_EQ(sprite.picture(), book.frames[1]);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpriteTest, ACloneLooksTheSame) {
  RegisterRender(The<Types>());
  Sprite& sprite = Add<Sprite>(&root);
  sprite.SetPicture(Picture::Of(Quarters(80)));
  SetField(&sprite, "flip", "Both");
  SetField(&sprite, "additive", true);
  SetField(&sprite, "alpha", 0.5f);
  sprite.object().Clone(&root).SetLocalPosition({200, 0, 0});
  Shoot();
  // Flipped both ways, the bottom right shows the picture's red top left, at half strength over
  // black. The clone spans 80 units around 200, so 235 is inside and 245 is outside.
  EXPECT_THAT(At(235, -35), Near(Color32{128, 0, 0}));
  EXPECT_EQ(At(245, -35), kBlack);
}

}  // namespace
}  // namespace hall
