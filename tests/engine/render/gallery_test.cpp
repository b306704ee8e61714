// One picture of every widget, three scripts, a perspective mesh and particles. `./hall shots` saves it.
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "stage.h"

namespace hall {
namespace {

constexpr Color kGold = Color::Hex(0xffc93c), kViolet = Color::Hex(0x5b34b0), kNight = Color::Hex(0x170c38);
// Six columns of 220 make 1320 and four rows of 184 make 736, so the table just fits the 1334 by
// 750 background.
constexpr Vec2 kCell{220, 184};
constexpr int kColumns = 6;

// A white disc whose edge fades over that many pixels; sliced, it is a rounded plate.
PicturePtr Disc(int side, float fade) {
  Image image(side, side);
  const float radius = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The alpha falls with the distance of the pixel's centre from the middle, and Color32::From
      // clamps it to 0 and 1. In Disc(32, 1) the pixel (0, 16) lies 15.51 from the middle, so its
      // alpha is 0.49. The colour stays white even where the alpha is 0.
      image.At(x, y) = Color32::From({1, 1, 1, (radius - glm::length(Vec2(x, y) + 0.5f - radius)) / fade});
    }
  }
  Picture picture = *Picture::Of(image);
  // Borders one short of the radius leave two pixels in the middle to stretch: with a side of 32,
  // 15 + 2 + 15. The round corners keep their shape at any plate size.
  picture.border = {radius - 1, radius - 1, radius - 1, radius - 1};
  return std::make_shared<Picture>(picture);
}

PicturePtr Chequers() {
  constexpr int kSquare = 32;
  constexpr Color32 kTones[] = {{255, 201, 60}, {230, 70, 110}, {60, 190, 240}};
  Image image(4 * kSquare, 4 * kSquare);
  // Four squares a row against three tones shift each row by one tone, so no square touches its
  // own tone across an edge: the first row runs 0, 1, 2, 0 and the second 1, 2, 0, 1.
  for (int i = 0; i < 16; ++i)
    image.Paste(Image(kSquare, kSquare, kTones[i % 3]), i % 4 * kSquare, i / 4 * kSquare);
  return Picture::Of(image);
}

class Gallery : public Stage {
 protected:
  // The next place in the table, with its caption.
  Object& Cell(const char* caption) {
    // The count of cells so far is the number of the new one. Number 7 is in column 1 of row 1, at
    // 220 * -1.5 = -330 and 184 * 0.5 = 92. Number 23 takes the last place; one more would land
    // below the background.
    const auto number = static_cast<int>(cells.size());
    Object& cell =
        Plate(root, kCell * Vec2(number % kColumns - 2.5f, 1.5f - number / kColumns), kCell - 10.0f, kNight)
            .object();
    Text(cell, {0, -70}, caption, 17).SetColor(Color::Hex(0xc9b8ff));
    Object& inside = Object::Create(caption, &cell);
    // Contents centre a little above the plate's middle, which keeps them clear of the caption at
    // -70.
    inside.SetLocalY(14);
    cells.push_back(&inside);
    return inside;
  }

  Sprite& Plate(Object& parent, Vec2 at, Vec2 size, const Color& color) {
    Sprite& plate = AddSprite(parent, at, size, plate_);
    plate.SetMode(Sprite::Mode::Sliced);
    plate.SetColor(color);
    return plate;
  }

  Sprite& Tile(Object& parent, Vec2 at = Vec2(0), float side = 112) {
    return AddSprite(parent, at, Vec2(side), chequers_);
  }

  static Label& Text(Object& parent, Vec2 at, std::string_view text, float size, Vec2 room = {190, 34}) {
    Label& label = Add<Label>(&parent, {at, 0});
    label.SetSize(room);
    label.SetFontSize(size);
    label.SetText(text);
    return label;
  }

  void AddSprites() {
    Tile(Cell("Simple"));
    Plate(Cell("Sliced, gradient"), {0, 0}, {170, 80}, Color::White())
        .SetGradient(Color::Hex(0xfff3b0), Color::Hex(0xe08a10));
    AddSprite(Cell("Tiled"), {0, 0}, {176, 112}, plate_).SetMode(Sprite::Mode::Tiled);
    Sprite& clock = AddSprite(Cell("Radial fill"), {0, 0}, Vec2(112), Disc(112, 1));
    clock.SetColor(kGold);
    clock.SetMode(Sprite::Mode::Filled);
    clock.SetFill(Sprite::Fill::Radial);
    clock.SetFillAmount(0.7f);
    Object& masks = Cell("Round, rounded, grey");
    Tile(masks, {-48, 0}, 88).SetCornerRadius(Sprite::kRound);
    Sprite& grey = Tile(masks, {48, 0}, 88);
    grey.SetCornerRadius(20);
    grey.SetGrey(true);
    Object& lights = Cell("Additive");
    // The centres lie at most 44 apart and each disc is 84 wide, so all three overlap. In the
    // middle of the cell each is at full strength, and red, green and blue add up to white.
    for (const auto& [at, rgb] :
         {std::pair{Vec2(-22, -14), 0xff0000}, {Vec2(22, -14), 0x00ff00}, {Vec2(0, 20), 0x0000ff}}) {
      Sprite& light = AddSprite(lights, at, Vec2(84), Disc(84, 8));
      light.SetColor(Color::Hex(rgb));
      light.SetAdditive(true);
    }
  }

  void AddTexts() {
    Text(Cell("Latin, wrapped"), {0, 0}, "The quick brown fox wins 1,250,000 chips", 22, {180, 110});
    Text(Cell("Chinese"), {0, 0}, "欢迎来到游戏大厅，祝您好运！", 26, {180, 110});
    Text(Cell("Myanmar"), {0, 0}, "မင်္ဂလာပါ ကြိုဆိုပါတယ်", 28, {180, 110});
    Text(Cell("Markup"), {0, 0}, "[ff6080]Red[-] and [u]lined[/u] [plain]", 24, {180, 110});
    Label& title = Text(Cell("Outline, gradient"), {0, 0}, "Big Win", 44, {190, 70});
    title.SetBold(true);
    title.SetOutlineWidth(3);
    title.SetOutlineColor(Color::Hex(0x8a2c10));
    title.SetGradient(Color::Hex(0xfff8d0), Color::Hex(0xf0a018));
    Object& fields = Cell("Input fields");
    for (const bool password : {false, true}) {
      Object& box = Plate(fields, {0, password ? -28 : 28}, {186, 44}, kViolet).object();
      Text(box, {0, 0}, "", 22, {160, 36}).SetAlignment(Pivot::Left);
      InputField& field = box.AddComponent<InputField>();
      field.SetPassword(password);
      field.SetText("Guest 10421");
      // Only the upper, plain field takes the focus, so the picture shows a field in either state.
      if (!password) field.SetFocused(true);
    }
  }

  void AddControls() {
    Object& buttons = Cell("Buttons");
    for (const bool usable : {true, false}) {
      Object& button = Plate(buttons, {0, usable ? 28 : -28}, {160, 46}, kGold).object();
      Text(button, {0, 0}, usable ? "Play" : "Locked", 22).SetColor(kNight);
      button.AddComponent<Button>().SetInteractable(usable);
    }
    Object& toggles = Cell("Toggles");
    for (const bool on : {true, false}) {
      Object& box = Plate(toggles, {on ? -40 : 40, 0}, Vec2(56), kViolet).object();
      Toggle& toggle = box.AddComponent<Toggle>();
      toggle.shownWhileOn = {&Plate(box, {0, 0}, Vec2(30), kGold).object()};
      // Both toggles are switched on first, so the second reaches its off state by a real change,
      // whatever state a toggle starts in.
      toggle.SetOn(true);
      toggle.SetOn(on);
    }
    AddSlider(Cell("Slider"));
    Grid& grid = Add<Grid>(&Cell("Grid"));
    grid.cellSize = Vec2(42);
    grid.maxPerLine = 4;
    grid.pivot = Pivot::Center;
    // Ten tiles at four a line give lines of 4, 4 and 2, and sides of 36 in cells of 42 leave gaps
    // of 6.
    for (int i = 0; i < 10; ++i) Tile(grid.object(), {0, 0}, 36);
    AddList(Cell("Scroll view, soft edge"));
    Object& turned = Cell("Turned, faded");
    Tile(turned, {-50, 0}, 80).object().SetLocalEulerAngles({0, 55, 15});
    Tile(turned, {45, 0}, 80).SetAlpha(0.4f);
  }

  void AddSlider(Object& cell) {
    Object& track = Plate(cell, {0, 0}, {170, 18}, kViolet).object();
    Slider& slider = track.AddComponent<Slider>();
    slider.fill = Plate(track, {0, 0}, {170, 18}, kGold);
    // The fill is as large as the track and is cut to its share, not resized.
    slider.fill->SetMode(Sprite::Mode::Filled);
    slider.thumb = Plate(track, {0, 0}, Vec2(32), Color::White()).object();
    // The value is set once the fill and the thumb are both assigned, so the slider has them when
    // it arrives.
    slider.SetValue(0.6f);
  }

  void AddList(Object& cell) {
    ScrollView& list = Add<ScrollView>(&cell);
    list.panel().SetClipRegion(0, 0, 190, 124);
    list.panel().softness = {0, 20};
    // Rows 36 high every 40 units run from 62 down to -254, far more than the 124 that the clip
    // region shows.
    for (int i = 0; i < 8; ++i) {
      Text(Plate(list.object(), {0, 44 - 40 * i}, {176, 36}, kViolet).object(), {0, 0},
           fmt::format("Row {}", i + 1), 20);
    }
    // An offset of 60 is one and a half rows, so the region's edge cuts through a row and its
    // softness shows.
    list.SetOffset({0, 60});
  }

  // Each model has a layer, a camera and a picture of its own.
  MeshRenderer& AddModel(const char* caption, const MeshRenderer::Shape& shape, Vec3 angles) {
    // The layer is read before Cell() below adds to the count, so it equals the new cell's number
    // and no two models share one. It must stay below 32 for the shift into the mask.
    const auto layer = static_cast<int>(cells.size());
    Camera& camera = Add<Camera>(nullptr, {0, 0, -3});
    camera.orthographic = false;
    camera.fieldOfView = 46;
    camera.farClip = 10;
    // The models are all made without a parent or a position of their own, so it is the mask that
    // keeps each camera from drawing the others' models.
    camera.layerMask = 1u << layer;
    // The camera's picture has twice the sprite's size in each direction, 400 by 272 for 200 by
    // 136, and so the same proportions.
    AddSprite(Cell(caption), {0, 0}, {200, 136}, camera.DrawToPicture(400, 272));
    MeshRenderer& model = Add<MeshRenderer>(nullptr);
    model.object().SetLayer(layer);
    model.object().SetLocalEulerAngles(angles);
    model.SetShape(shape);
    model.SetPicture(chequers_);
    model.SetShader("Lit");
    return model;
  }

  void AddModels() {
    using enum MeshRenderer::Kind;
    AddModel("Perspective box", {Box, Vec3(1.3f)}, {-25, 35, -15});
    AddModel("Sphere", {Sphere, Vec3(2)}, {-25, 0, 0});
    AddModel("Cylinder", {Cylinder, {2.2f, 0.5f, 2.2f}}, {-35, 0, 0});
    MeshRenderer& card = AddModel("Bent card", {Card, {1.5f, 2, 0}, 1, 24}, {25, 20, 0});
    card.SetShader("Solid");
    card.MaterialFor(1).picture = nullptr;
    // This is a copy: the card keeps its flat shape until SetVertices hands the bent one back.
    std::vector<Vec3> bent = card.vertices();
    constexpr float kRoll = 0.3f;
    for (Vec3& vertex : bent) {
      // The part below y = 0 is rolled round a cylinder of radius kRoll, and the rest stays flat.
      // The angle is the distance below the fold over the radius, so lengths along the card are
      // kept. A vertex at y = -0.471 turns a quarter circle and lands at y = -0.3, z = -0.3.
      const float angle = -vertex.y / kRoll;
      if (angle > 0) vertex = {vertex.x, -kRoll * std::sin(angle), kRoll * (std::cos(angle) - 1)};
    }
    card.SetVertices(bent);
    Tile(Cell("Ripple")).SetShader("Ripple");
  }

  void AddParticles() {
    ParticleSystem& sparks = Add<ParticleSystem>(&Cell("Particles"), {0, -45, 0});
    sparks.SetPicture(Disc(32, 14));
    sparks.SetAdditive(true);
    sparks.colors = {kGold, Color::Hex(0xff7040)};
    sparks.rate = 110;
    sparks.spread = 50;
    sparks.speed = {180, 270};
    sparks.size = {8, 22};
    // Without drag, a spark thrown straight up at 270 rises 270 * 270 / 800 = 91, from -45 to
    // about 46, and so stays within the cell.
    sparks.gravity = {0, -400};
    // Set before Play(), so that the few steps before the shot need not fill the fountain from
    // nothing.
    sparks.prewarm = true;
    sparks.Play();
  }

  // Counts the distinct colours in 91 by 51 samples, two pixels apart. The area ends above the
  // caption and inside the plate's faded edge, so a cell whose content failed to draw yields a
  // single colour.
  size_t ColorsAround(Vec2 centre) const {
    std::set<uint32_t> colors;
    for (int y = -50; y <= 50; y += 2) {
      for (int x = -90; x <= 90; x += 2) {
        // Color32 is packed into an integer to give the set something to order; colours that
        // differ in one bit count as two.
        colors.insert(
            std::bit_cast<uint32_t>(At(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y)));
      }
    }
    return colors.size();
  }

  // Besides serving the check at the end, the length of this list places the next cell and picks
  // the next model's layer, so the order of the Add calls decides both.
  std::vector<Object*> cells;

 private:
  PicturePtr plate_ = Disc(32, 1);
  PicturePtr chequers_ = Chequers();
};

TEST_F(Gallery, ShowsEverythingInAFewDrawCalls) {
  AddBlock(root, {0, 0}, {1334, 750}, kWhite).SetGradient(Color::Hex(0x46208c), Color::Hex(0x241254));
  AddSprites();
  AddTexts();
  AddControls();
  AddModels();
  AddParticles();
  Step(3);
  Shoot();
  // Without HALL_SHOTS the test only checks the picture and writes nothing.
  if (const char* folder = std::getenv("HALL_SHOTS")) {
    ReplaceFile(std::filesystem::path(folder) / "engine/gallery.png", shot.EncodePng());
  }
  // Three colours are more than the bare plate can give; the name printed on failure is the cell's
  // caption.
  for (const Object* cell : cells) EXPECT_GE(ColorsAround(cell->position()), 3u) << cell->name();
  // Each model takes one call to draw and breaks the screen's batch twice, as the ripple does.
  EXPECT_LE(The<Renderer>().Prepare().drawCalls, 15);
}

}  // namespace
}  // namespace hall
