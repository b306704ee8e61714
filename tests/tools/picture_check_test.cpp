/*
 * Checks which differences between two screens count as a change, and how the screen is prepared
 * before it is compared. The first half paints pictures by hand: Table lays the ground,
 * WithButtons adds the buttons, and Compare reduces both pictures before comparing them, an empty
 * result meaning that nothing worth reporting was found. The second half builds real objects
 * through CheckedScene, draws a frame and reads single pixels of the checked screen to see what
 * was covered in grey or left out. The last test asks whether something is still moving, which
 * decides if a screen is at rest.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "engine/render/renderer.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/support/ui_stage.h"
#include "tools/drive/pictures.h"

namespace hall::drive {
namespace {

using testing::HasSubstr;

constexpr int kWidth = 1334, kHeight = 750;
constexpr Color32 kGold{214, 164, 52, 255}, kRim{120, 72, 20, 255}, kInk{250, 240, 220, 255};

void Fill(Image& screen, PixelRect area, Color32 colour) {
  screen.Paste(Image(area.width, area.height, colour), area.x, area.y);
}

// A plate with a darker rim and a row of letter-like strokes, as the kit draws a button.
void Button(Image& screen, PixelRect area) {
  // The rim is the whole area, and the plate painted over it is 3 pixels smaller on each side, so
  // the order of the two fills matters.
  Fill(screen, area, kRim);
  Fill(screen, {area.x + 3, area.y + 3, area.width - 6, area.height - 6}, kGold);
  // Strokes are 3 wide, 9 apart and keep 12 clear at both ends. For the spin button, from x 1100
  // and 100 wide, they start at 1112 and end with the one at 1184, nine in all. They count from
  // the area's own corner, so a moved button takes them along.
  for (int x = area.x + 12; x + 3 < area.x + area.width - 12; x += 9) {
    Fill(screen, {x, area.y + area.height / 3, 3, area.height / 3}, kInk);
  }
}

// A four-pointed star `size` units across, as a particle of a sparkle draws.
void Sparkle(Image& screen, int x, int y, int size = 20) {
  // Two arms 3 thick cross at the point, with a square a third as wide in the middle. At size 20
  // the arms are 20 long and the square is 6 by 6.
  Fill(screen, {x - size / 2, y - 1, size, 3}, kInk);
  Fill(screen, {x - 1, y - size / 2, 3, size}, kInk);
  Fill(screen, {x - size / 6, y - size / 6, size / 3, size / 3}, {255, 255, 200, 255});
}

// A dusk sky over a felt, with a few buttons and a small label: what a table's screen is made of.
Image Table(const std::function<void(Image&)>& change = {}) {
  Image screen(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // The integer division takes the shade from 30 in the top row to 89 in the bottom one, so the
    // sky is a slow gradient and not one flat colour.
    const auto shade = static_cast<uint8_t>(30 + y * 60 / kHeight);
    Fill(screen, {0, y, kWidth, 1}, {shade, static_cast<uint8_t>(shade / 2 + 20), 90, 255});
  }
  Fill(screen, {200, 420, 934, 260}, {20, 90, 50, 255});
  // Runs last, so whatever it paints lies over both the sky and the felt.
  if (change) change(screen);
  return screen;
}

// Where the buttons lie: the spin button, a small label, a plate and a round help button.
struct Layout {
  // The defaults let a test name just the button it changes and keep the others in place. The
  // plate lies on the felt, the label and the help button lie off it, and the spin button
  // straddles the felt's right edge at x 1134.
  PixelRect spin{1100, 600, 100, 40}, label{300, 120, 60, 22}, plate{500, 460, 240, 64},
      help{40, 660, 44, 44};
};

Image WithButtons(const Layout& layout = {}, const std::function<void(Image&)>& more = {}) {
  return Table([&](Image& screen) {
    // Buttons come before `more`, so sparkles and digits are painted over them.
    for (const PixelRect& area : {layout.spin, layout.label, layout.plate, layout.help}) Button(screen, area);
    if (more) more(screen);
  });
}

// Both pictures go through the same reduction, so what is compared is the reduced form and not the
// full pixels.
std::optional<PictureChange> Compare(const Image& reference, const Image& taken) {
  return ComparePictures(ReducedPicture(reference), ReducedPicture(taken));
}

PixelRect Moved(PixelRect area, int dx, int dy) {
  return {area.x + dx, area.y + dy, area.width, area.height};
}
PixelRect Grown(PixelRect area, int by) {
  // Grows about the middle: the plate {500, 460, 240, 64} grown by 2 becomes {498, 458, 244, 68}.
  return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

TEST(PictureCheck, SeesAButtonALabelOrAPlateThatMovedOrChangedSizeByAFewUnits) {
  const Image reference = WithButtons();
  struct Case {
    const char* what;
    Image taken;
  };
  const Layout at;
  // Each case changes a single button of the reference. The smallest changes are 2 units, which
  // must survive the reduction and still be reported.
  const Case cases[] = {
      {"the spin button 3 units to the right", WithButtons({.spin = Moved(at.spin, 3, 0)})},
      {"the spin button 2 units down", WithButtons({.spin = Moved(at.spin, 0, 2)})},
      {"the spin button by its own width", WithButtons({.spin = Moved(at.spin, -100, 0)})},
      {"the small label 3 units up", WithButtons({.label = Moved(at.label, 0, -3)})},
      {"the small label 3 units to the left", WithButtons({.label = Moved(at.label, -3, 0)})},
      {"the plate 2 units larger all round", WithButtons({.plate = Grown(at.plate, 2)})},
      {"the plate 4 units narrower", WithButtons({.plate = {500, 460, 236, 64}})},
      {"the help button 3 units to the right", WithButtons({.help = Moved(at.help, 3, 0)})},
      {"the help button 3 units up and to the right", WithButtons({.help = Moved(at.help, 3, -3)})},
  };
  for (const Case& test : cases) {
    const std::optional<PictureChange> change = Compare(reference, test.taken);
    EXPECT_TRUE(change) << test.what;
    // A missed change is already recorded as a failure; going on here keeps the empty result from
    // being read and still tries the remaining cases.
    if (!change) continue;
    EXPECT_THAT(change->what, HasSubstr("changed, the largest")) << test.what;
    EXPECT_FALSE(change->areas.empty()) << test.what;
  }
}

TEST(PictureCheck, LetsThroughWhatTheMomentDecides) {
  // The reference has a sparkle of its own, so a case that doesn't paint one at the same place
  // tests a vanished sparkle together with the new ones.
  const Image reference = WithButtons({}, [](Image& screen) { Sparkle(screen, 900, 200); });
  struct Case {
    const char* what;
    Image taken;
  };
  const Case cases[] = {
      {"the same screen", WithButtons({}, [](Image& screen) { Sparkle(screen, 900, 200); })},
      {"the sparkle gone and another come",
       WithButtons({}, [](Image& screen) { Sparkle(screen, 640, 300); })},
      {"a larger star beside the sparkle", WithButtons({},
                                                       [](Image& screen) {
                                                         Sparkle(screen, 900, 200);
                                                         Sparkle(screen, 400, 330, 30);
                                                       })},
      {"a few sparkles on the felt and the sky", WithButtons({},
                                                             [](Image& screen) {
                                                               // Four sparkles from (260, 145) to (1040, 340),
                                                               // while the reference's own is gone: five small
                                                               // differences that must still pass.
                                                               for (const int x : {260, 520, 780, 1040})
                                                                 Sparkle(screen, x, 80 + x / 4);
                                                             })},
      {"a clock's digit", WithButtons({},
                                      [](Image& screen) {
                                        Sparkle(screen, 900, 200);
                                        Fill(screen, {40, 20, 12, 18}, kInk);
                                      })},
  };
  for (const Case& test : cases) {
    const std::optional<PictureChange> change = Compare(reference, test.taken);
    // The streamed part is evaluated only when the expectation fails, which is just when `change`
    // holds a value.
    EXPECT_FALSE(change) << test.what << ": " << change->what;
  }
}

TEST(PictureCheck, FailsSmallChangesAllOverTheScreen) {
  const Image reference = WithButtons();
  const Image taken = WithButtons({}, [](Image& screen) {
    // A grid of 22 by 13 sparkles, 286 in all. One or a few pass in the test above, so it is their
    // number over the whole screen that must be reported, and in other words than a moved button.
    for (int y = 20; y < kHeight; y += 60) {
      for (int x = 20; x < kWidth; x += 60) Sparkle(screen, x, y);
    }
  });
  const std::optional<PictureChange> change = Compare(reference, taken);
  ASSERT_TRUE(change);
  EXPECT_THAT(change->what, HasSubstr("small changes all over it"));
}

TEST(PictureCheck, LetsThroughWhatItCoversWhereverItLies) {
  // The cover reaches 4 units beyond the button, from y 596 to 644. The button moved down by 3
  // spans 603 to 643, so the same cover hides it in both pictures.
  const Image reference = CoverUnsteady(WithButtons(), {Grown(Layout().spin, 4)});
  const Image taken =
      CoverUnsteady(WithButtons({.spin = Moved(Layout().spin, 0, 3)}), {Grown(Layout().spin, 4)});
  const std::optional<PictureChange> change = Compare(reference, taken);
  EXPECT_FALSE(change) << change->what;
}

// A screen of plain blocks on a UI root, one unit to a pixel, as the check takes it.
class CheckedScene : public UiStage {
 protected:
  static constexpr Color32 kSky{20, 40, 90, 255}, kCard{230, 30, 30, 255}, kWindow{40, 160, 60, 255},
      kText{250, 240, 220, 255}, kGrey{128, 128, 128, 255};

  CheckedScene() {
    // The sky is made before anything a test adds, so it is the ground that shows wherever nothing
    // else is drawn.
    Plate(root, {0, 0}, {2000, 2000}, kSky);
    Frame();
  }

  static Sprite& Plate(Object& parent, Vec2 at, Vec2 size, Color32 colour) {
    Object& object = Object::Create("Block", &parent);
    object.SetLocalPosition({at, 0});
    Sprite& sprite = object.AddComponent<Sprite>();
    sprite.SetSize(size);
    // Plain, so that a pixel inside the block has exactly the colour given here and the tests can
    // compare for equality.
    sprite.SetPlain(true);
    sprite.SetColor(Color::Bytes(colour.r, colour.g, colour.b, colour.a));
    return sprite;
  }

  // A card that never stands still, as a card in flight or a rolling number.
  static Sprite& Unsteady(Object& parent, Vec2 at, Vec2 size) {
    Sprite& card = Plate(parent, at, size, kCard);
    // The tag is the sole difference from an ordinary plate.
    card.object().SetTag("Unsteady");
    return card;
  }

  // A window above the table with a line of text on it.
  Object& Window(Vec2 at) {
    Panel& window = Object::Create("Window", &root).AddComponent<Panel>();
    // A panel of its own with a depth puts the window over what lies directly on the root,
    // whichever was created first.
    window.SetDepth(10);
    Plate(window.object(), at, {300, 200}, kWindow);
    Plate(window.object(), at, {240, 20}, kText);
    return window.object();
  }

  // The checked screen's pixel at a point counted from the middle, y up.
  Color32 At(const Image& screen, int x, int y) const {
    // Picture rows run downwards while y here runs up, hence the subtraction; the extra 1 makes y
    // 0 the row just above the middle.
    return screen.At(screen.width() / 2 + x, screen.height() / 2 - y - 1);
  }

  static Image Checked() {
    // A frame has to pass first, so that objects added since the last one are taken into account.
    Frame();
    return CheckedScreen();
  }
};

TEST_F(CheckedScene, CoversWhatNeverStandsStillInGrey) {
  Unsteady(root, {0, 0}, {100, 100});
  Plate(root, {0, 0}, {40, 40}, kText);  // what its own panel paints over it, as a jackpot's frame
  const Image screen = Checked();
  // The point lies on the small text plate, which is not tagged itself; the grey goes over it
  // because it shares the card's panel.
  EXPECT_EQ(At(screen, 0, 0), kGrey);
  EXPECT_EQ(At(screen, 40, 0), kGrey);
  EXPECT_EQ(At(screen, 200, 0), kSky);
}

TEST_F(CheckedScene, ACoverHidesNothingOfAWindowOverIt) {
  // The card reaches 200 to each side, the window 150 and its text 120. So x 180 is on the card
  // but outside the window, and y 40 is on the window but clear of the text.
  Unsteady(root, {0, 0}, {400, 100});
  Window({0, 0});
  const Image screen = Checked();
  EXPECT_EQ(At(screen, 0, 0), kText);     // the window's text over the card
  EXPECT_EQ(At(screen, 0, 40), kWindow);  // and the window round it
  // Where the card reaches out of the window, the table shows as it stands without it.
  EXPECT_EQ(At(screen, 180, 0), kSky);
  // The scene itself is as it was.
  EXPECT_EQ(At(The<Renderer>().Capture(), 180, 0), kCard);
}

TEST_F(CheckedScene, CoversWhatNeverStandsStillOnTopOfAWindow) {
  Object& window = Window({0, 0});
  // The card is now a child of the window, so the grey must lie over the window. It reaches 50 up,
  // and y 80 is window again.
  Unsteady(window, {0, 0}, {100, 100});
  const Image screen = Checked();
  EXPECT_EQ(At(screen, 0, 0), kGrey);
  EXPECT_EQ(At(screen, 0, 80), kWindow);
}

TEST_F(CheckedScene, SeesWhatIsOnItsWayButNotWhatLoopsOrWaits) {
  Object& card = Plate(root, {0, 0}, {100, 100}, kCard).object();
  struct Case {
    const char* what;
    std::function<void()> start;
    bool inFlight;
  };
  // Each case starts its motion from a function, so that it begins on its own turn and not while
  // the list is being built.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a card dealt", [&] { Tween::LocalMove(*this, card, {300, 0, 0}, 1); }, true},
      {"a card dealt after a pause, in a sequence",
       [&] { Tween::Sequence(*this).AppendInterval(0.5f).Append(Tween::Scale(*this, card, 2, 1)); }, true},
      {"a glow that turns for ever",
       [&] { Tween::LocalRotate(*this, card, {0, 0, 360}, 1).Loops(Tween::kEndless); }, false},
      {"a round's timer", [&] { Tween::After(*this, 5, [] {}); }, false},
      {"a card of a closed window",
       [&] {
         Tween::LocalMove(*this, card, {300, 0, 0}, 1);
         card.SetActive(false);
       },
       false},
      {"a list that slides in",
       [&] {
         PositionTween& slide = card.AddComponent<PositionTween>();
         slide.to = {0, 300, 0};
         slide.PlayForward();
       },
       true},
  };
  for (const Case& test : cases) {
    test.start();
    Frame();
    EXPECT_EQ(SomethingInFlight(), test.inFlight) << test.what;
    // Clears up for the next case. The sliding component is switched off separately, and the card
    // is made active again after the case that closed it.
    Tween::KillAll();
    if (auto* slide = card.GetComponent<PositionTween>()) slide->SetEnabled(false);
    card.SetActive(true);
  }
  // A dealt card comes to rest.
  Tween::LocalMove(*this, card, {300, 0, 0}, 0.5f);
  // The move takes 0.5 seconds, so it is over by now and no longer counts as in flight.
  RunFor(0.6f);
  EXPECT_FALSE(SomethingInFlight());
}

}  // namespace
}  // namespace hall::drive
