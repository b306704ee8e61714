#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/render/camera_shake.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/register.h"
#include "engine/render/trail.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "stage.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

constexpr int kModelLayer = 9;

// How busy a scene is: `things` in it, and up to `mostEdits` edits a frame. A busy one makes more changes a
// frame than the marks' first room and destroys nothing, so each of its frames must walk only what changed.
struct Busyness {
  int things = 24;
  int mostEdits = 4;
  int frames = 40;
  bool busy = false;
};

class Drawing : public Stage {
 protected:
  // Sees only the model layer, from 10 units before the origin.
  static Camera& AddPerspectiveCamera() {
    Camera& camera = Add<Camera>(nullptr, {0, 0, -10});
    camera.orthographic = false;
    camera.fieldOfView = 90;
    camera.farClip = 100;
    camera.depth = 1;
    camera.layerMask = 1 << kModelLayer;
    return camera;
  }

  static MeshRenderer& AddModel(Vec3 at, const MeshRenderer::Shape& shape, const Color& color) {
    MeshRenderer& model = Add<MeshRenderer>(nullptr, at);
    model.object().SetLayer(kModelLayer);
    model.SetShape(shape);
    model.SetShader("Solid");
    model.SetColor(color);
    return model;
  }

  // One still white square, 100 wide.
  static ParticleSystem& AddSpark(Object& parent) {
    ParticleSystem& sparks = Add<ParticleSystem>(&parent);
    sparks.rate = sparks.fadeOut = 0;
    sparks.speed = {0, 0};
    sparks.size = {100, 100};
    sparks.Emit(1);
    return sparks;
  }

  // Changes the tree, its visuals and a clip area at random, and checks each frame against a whole walk's.
  void PatchAndWalk(bool inPanels, Busyness busyness = {});

  // The pixel in the middle has the colour of `top`, and hit tests agree.
  void ExpectOnTop(Sprite& top, Sprite& below) {
    Shoot();
    EXPECT_EQ(At(0, 0), Color32::From(top.color()));
    EXPECT_TRUE(DrawnAbove(top.object(), below.object()));
    EXPECT_FALSE(DrawnAbove(below.object(), top.object()));
  }
};

TEST_F(Drawing, GoesByPanelDepthThenDepthThenTreeOrder) {
  Panel& window = Add<Panel>(&root);
  Panel& list = Add<Panel>(&window.object());
  Sprite& red = AddBlock(list.object(), {0, 0}, {50, 50}, kRed);
  Sprite& green = AddBlock(root, {0, 0}, {50, 50}, kGreen);
  ExpectOnTop(green, red);
  red.SetDepth(2);
  ExpectOnTop(red, green);
  Sprite& child = AddBlock(red.object(), {0, 0}, {50, 50}, kBlue);
  ExpectOnTop(child, red);
  green.SetDepth(99);
  ExpectOnTop(green, child);
  window.SetDepth(10);
  list.SetDepth(-1);
  ExpectOnTop(child, green);
}

TEST_F(Drawing, OutsidePanelsTheNearerIsOnTop) {
  Object& sea = Object::Create("Sea");
  Sprite& near = AddBlock(sea, {0, 0}, {50, 50}, kRed);
  Sprite& far = AddBlock(sea, {0, 0}, {50, 50}, kGreen);
  far.object().SetLocalPosition({0, 0, 5});
  ExpectOnTop(near, far);
}

TEST_F(Drawing, ClipAreasMoveNestTurnAndFade) {
  Panel& outer = Add<Panel>(&root);
  outer.SetClipRegion(0, 0, 200, 200);
  outer.clipOffset = {50, 0};
  outer.softness = {0, 40};
  Panel& inner = Add<Panel>(&outer.object());
  inner.SetClipRegion(0, 0, 1000, 200);
  inner.object().SetLocalEulerAngles({0, 0, 90});
  Sprite& wide = AddBlock(inner.object(), {0, 0}, {700, 700}, kWhite);
  Sprite& away = AddBlock(inner.object(), {300, 0}, {20, 20}, kRed);
  Shoot();
  EXPECT_EQ((std::array{At(-51, 0), At(-50, 0), At(99, 0), At(100, 0)}),
            (std::array{kBlack, kWhite, kWhite, kBlack}));
  EXPECT_THAT(At(0, 80), Near(Color32{125, 125, 125}));
  EXPECT_EQ(At(0, 300), kBlack);
  EXPECT_TRUE(InsideClip(wide.object(), {90, 0, 0}));
  EXPECT_FALSE(InsideClip(wide.object(), {110, 0, 0}));
  EXPECT_TRUE(wide.IsVisible());
  EXPECT_TRUE(inner.IsVisible(away));
  EXPECT_FALSE(away.IsVisible());

  outer.clipSize.y = 0;
  EXPECT_EQ(The<Renderer>().Prepare().triangles, 0);
}

TEST_F(Drawing, ParticlesAndMeshesSortClipAndFadeLikeWidgets) {
  Panel& panel = Add<Panel>(&root);
  panel.SetClipRegion(0, 0, 60, 600);
  panel.SetAlpha(0.5f);
  Widget& group = Add<Widget>(&panel.object());
  group.SetAlpha(0.5f);
  AddSpark(group.object());
  Add<MeshRenderer>(&group.object(), {0, 200, 0});
  AddBlock(root, {0, 100}, {10, 400}, kRed);
  Shoot();
  for (const int y : {0, 200}) {
    EXPECT_EQ(At(0, y), kRed);
    EXPECT_THAT(At(20, y), Near(Color32{64, 64, 64}));
    EXPECT_EQ(At(40, y), kBlack);
  }
}

TEST_F(Drawing, APerspectiveCameraDrawsItsLayerWhereItSaysAndSolidsHideWhatIsBehind) {
  Camera& camera = AddPerspectiveCamera();
  AddModel({4, 2, 0}, {MeshRenderer::Kind::Sphere, Vec3(2)}, Color::Hex(0xff0000));
  AddModel({0, 0, 10}, {MeshRenderer::Kind::Box, {30, 12, 1}}, Color::Hex(0x0000ff));
  AddBlock(root, {0, 0}, {1334, 750}, kGreen);
  Shoot();
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint({4, 2, 0}), Vec3(667 + 150, 375 + 75, 10)), 0.01f);
  EXPECT_EQ(At(150, 75), kRed);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(0, 130), kGreen);

  camera.object().SetLocalEulerAngles({20, -30, 5});
  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({4, 2, 0}));
  EXPECT_LT(glm::length(glm::cross(Vec3(4, 2, 0) - ray.origin, ray.direction)), 0.001f);
  EXPECT_EQ(Camera::For(root), root.GetComponent<Camera>());
}

// What stands still off the plane z = 0 is kept painted, and drawn at its depth in every frame.
TEST_F(Drawing, AStillSpriteOffThePlaneStaysWhereItStands) {
  AddPerspectiveCamera();
  Object& far = Object::Create("Far", &root);
  far.SetLocalPosition({0, 0, 10});
  Sprite& still = AddBlock(far, {5, 2.5f}, {2, 1}, kRed);
  still.object().SetLayer(kModelLayer);
  Shoot();
  const Image first = shot;
  EXPECT_EQ(At(76, 38), kRed);
  EXPECT_EQ(At(140, 70), kBlack);
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    Shoot();
    EXPECT_TRUE(std::ranges::equal(shot.pixels(), first.pixels())) << frame;
  }
}

TEST_F(Drawing, ACardMeshHasTwoFacesAndBends) {
  AddPerspectiveCamera();
  MeshRenderer& card = AddModel(Vec3(0), {MeshRenderer::Kind::Card, {4, 4, 0}}, Color::White());
  card.SetPicture(Picture::Of(Quarters()));
  card.MaterialFor(1).picture = Picture::Of(Image(4, 4, kBlue));
  std::vector<Vec3> nearer = card.vertices();
  for (Vec3& vertex : nearer) vertex.z = -5;
  card.SetVertices(nearer);
  Shoot();
  EXPECT_EQ(At(-140, 140), kRed);

  card.SetVertices(card.mesh().positions);
  card.object().SetLocalEulerAngles({0, 180, 0});
  Shoot();
  EXPECT_EQ(At(-140, 140), kBlack);
  EXPECT_EQ(At(60, 60), kBlue);

  CaughtFaults faults;
  card.SetVertices(std::span(nearer).first(3));
  card.SetMesh(std::make_shared<Mesh>(Mesh{.positions = nearer, .parts = {{0, 1, 99}}}));
  EXPECT_EQ(faults.lines.size(), 2u);
}

TEST_F(Drawing, ACameraDrawsIntoAPictureThatASpriteShowsUpright) {
  Camera& camera = AddPerspectiveCamera();
  AddModel({0, 5, 0}, {MeshRenderer::Kind::Grid, {20, 10, 0}}, Color::Hex(0xff0000));
  AddBlock(root, {0, 0}, {300, 300}, kBlue);
  AddSprite(root, {0, 0}, {100, 100}, camera.DrawToPicture(64, 64));
  Shoot();
  EXPECT_EQ((std::array{At(0, 25), At(0, -25), At(0, 100)}), (std::array{kRed, kBlue, kBlue}));
}

TEST_F(Drawing, TheOverlayLiesOnTopAndARectangleCanBeCaptured) {
  AddBlock(root, {0, 0}, {1334, 750}, kGreen);
  The<Renderer>().overlay.Add(root,
                              [](Overlay& overlay) { overlay.Fill({10, 20, 30, 40}, Color::Hex(0xff0000)); });
  const Image part = The<Renderer>().Capture({10, 20, 31, 41});
  ASSERT_EQ(part.width(), 31);
  EXPECT_EQ((std::array{part.At(0, 40), part.At(0, 0), part.At(30, 40)}), (std::array{kRed, kGreen, kGreen}));
}

TEST_F(Drawing, InterleavedPicturesShareOneDrawCall) {
  Panel& list = Add<Panel>(&root);
  list.SetClipRegion(0, 0, 200, 200);
  for (int i = 0; i < 300; ++i) {
    Sprite& sprite =
        AddSprite(i % 2 ? root : list.object(), {i, 0}, {120, 120}, Picture::Of(Image(120, 120)));
    sprite.SetDepth(i);
    sprite.SetGrey(i % 5 == 0);
    sprite.SetAdditive(i % 7 == 0);
  }
  EXPECT_EQ(The<Renderer>().Prepare().drawCalls, 1);
}

TEST_F(Drawing, AFullSheetStillDrawsAndIsReclaimed) {
  Object& crowd = Object::Create("Crowd", &root);
  for (int i = 0; i < 17; ++i) AddSprite(crowd, {0, 0}, {1, 1}, Picture::Of(Texture::Blank(1000, 1000)));
  const auto page = Texture::Blank(1000, 1000);
  AddSprite(root, {0, 0}, {1000, 1000}, Picture::Of(page));
  AddSprite(root, {0, 0}, {1, 1}, Picture::Of(Texture::Blank(1000, 1000)));
  EXPECT_EQ(The<Renderer>().Prepare().drawCalls, 4);
  crowd.SetActive(false);
  The<Renderer>().Prepare();
  EXPECT_EQ(The<Renderer>().Prepare().drawCalls, 1);

  for (const Color32 color : {kRed, kGreen}) {
    page->Write(500, 490, Image(10, 10, color));
    Shoot();
    EXPECT_EQ(At(5, 5), color);
  }
}

// A page written only with coverage, as a page of glyphs is, draws as white with that alpha, the parts
// written after it was first drawn too, and keeps its coverage once it is written with colour.
TEST_F(Drawing, APageOfCoverageDrawsAsWhiteWithItsAlpha) {
  AddBlock(root, {0, 0}, {200, 200}, kBlack);
  const auto page = Texture::Blank(64, 32);
  page->WriteCoverage({4, 2, 8, 4}, std::vector<uint8_t>(8 * 4, 255));
  AddSprite(root, {0, 0}, {64, 32}, Picture::Of(page));
  // Pixel (x, y) of the page, from its top left, lies about (x - 32, 15 - y) from the centre.
  const auto onPage = [&](int x, int y) { return At(x - 32, 15 - y); };
  Shoot();
  EXPECT_THAT(onPage(8, 4), Near(kWhite));
  EXPECT_THAT(onPage(40, 22), Near(kBlack));

  page->WriteCoverage({38, 20, 6, 4}, std::vector<uint8_t>(6 * 4, 128));
  Shoot();
  EXPECT_THAT(onPage(8, 4), Near(kWhite));
  EXPECT_THAT(onPage(40, 22), Near(Color32{128, 128, 128}));
  const Image written = Picture::Of(page)->ToImage();
  EXPECT_EQ(written.At(8, 4), kWhite);
  EXPECT_EQ(written.At(40, 22), (Color32{255, 255, 255, 128}));
  EXPECT_EQ(written.At(20, 10).a, 0);
  EXPECT_THROW(page->WriteCoverage({0, 0, 4, 4}, std::vector<uint8_t>(15)), std::invalid_argument);

  page->Write(20, 10, Image(4, 4, kRed));
  page->WriteCoverage({50, 2, 4, 4}, std::vector<uint8_t>(4 * 4, 255));
  Shoot();
  EXPECT_THAT(onPage(21, 11), Near(kRed));
  EXPECT_THAT(onPage(8, 4), Near(kWhite));
  EXPECT_THAT(onPage(40, 22), Near(Color32{128, 128, 128}));
  EXPECT_THAT(onPage(51, 3), Near(kWhite));
}

TEST_F(Drawing, APictureDrawnSmallIsAveragedNotSampled) {
  Image stripes(256, 256, kBlack);
  for (int x = 0; x < 256; x += 4) stripes.Paste(Image(1, 256, kWhite), x, 0);
  Sprite& sprite = AddSprite(root, {0, 0}, {64, 64}, Picture::Of(stripes));
  Shoot();
  EXPECT_THAT(At(3, 3), Near(Color32{64, 64, 64}));

  // Grown to a pixel a texel, the same sprite shows its stripes; shrunk again, it is grey again.
  const auto spread = [&] {
    Shoot();
    const auto reds = std::views::iota(0, 4) | std::views::transform([&](int x) { return int{At(x, 3).r}; });
    return std::ranges::max(reds) - std::ranges::min(reds);
  };
  sprite.object().SetUniformScale(4);
  EXPECT_GT(spread(), 100);
  sprite.object().SetUniformScale(1);
  EXPECT_LT(spread(), 20);
}

// A particle that grows from frame to frame is drawn from ever larger copies of its picture, as a sprite is.
TEST_F(Drawing, AGrowingParticleShowsThePictureAtItsSize) {
  Image stripes(256, 256, kBlack);
  for (int x = 0; x < 256; x += 4) stripes.Paste(Image(1, 256, kWhite), x, 0);
  ParticleSystem& grows = Add<ParticleSystem>(&root);
  grows.SetPicture(Picture::Of(stripes));
  grows.rate = grows.fadeOut = 0;
  grows.speed = {0, 0};
  grows.size = {64, 64};
  grows.life = {2, 2};
  grows.endScale = 5;
  grows.Emit(1);
  const auto spread = [&] {
    Shoot();
    const auto reds = std::views::iota(0, 4) | std::views::transform([&](int x) { return int{At(x, 3).r}; });
    return std::ranges::max(reds) - std::ranges::min(reds);
  };
  EXPECT_LT(spread(), 20);
  for (int frame = 0; frame < 80; ++frame) {
    Step();
    Shoot();
  }
  EXPECT_GT(spread(), 100);
}

// What a drawn sprite keeps for the next frame gives way when its picture or the part of it shown changes.
TEST_F(Drawing, ASpriteDrawnAgainShowsItsNewPlacePictureAndPart) {
  Sprite& sprite = AddSprite(root, {0, 0}, {40, 40}, Picture::Of(Quarters()));
  Shoot();
  EXPECT_EQ(At(-10, 10), kRed);
  sprite.object().SetLocalXY({20, 0});
  Shoot();
  EXPECT_EQ((std::array{At(10, 10), At(30, 10), At(10, -10), At(-10, 10)}),
            (std::array{kRed, kGreen, kBlue, kBlack}));
  sprite.material().offset = {0.5f, 0};
  Shoot();
  EXPECT_EQ((std::array{At(10, 10), At(30, 10)}), (std::array{kGreen, kRed}));
  sprite.SetPicture(Picture::Of(Image(40, 40, kWhite)));
  Shoot();
  EXPECT_EQ(At(10, 10), kWhite);

  // Standing still, it is drawn as it was; what it is tinted, faded or moved by still shows at once.
  for (int frame = 0; frame < 3; ++frame) Shoot();
  sprite.material().tint = Color::Bytes(255, 0, 0);
  Shoot();
  EXPECT_EQ(At(10, 10), kRed);
  sprite.SetAlpha(0.5f);
  Shoot();
  EXPECT_THAT(At(10, 10), Near(Color32{128, 0, 0}));
  sprite.object().SetLocalXY({-20, 0});
  Shoot();
  EXPECT_EQ((std::array{At(-10, 10), At(10, 10)}), (std::array{Color32{128, 0, 0}, kBlack}));
}

// What a still sprite finds of itself in the last frame gives way when what is drawn before it comes or goes
// or is clipped away, when it was not drawn itself and something else was drawn in its place, and when its
// effects change.
TEST_F(Drawing, AStillSpriteIsDrawnAgainWhenItsPlaceInTheFrameOrItsEffectsChange) {
  Panel& list = Add<Panel>(&root);
  list.SetClipRegion(0, 0, 10, 10);
  AddSprite(list.object(), {-100, -100}, {20, 20}, Picture::Of(Image(20, 20, kWhite)));
  Sprite& before = AddBlock(root, {-40, 0}, {20, 20}, kGreen);
  Sprite& still = AddSprite(root, {10, 0}, {20, 20}, Picture::Of(Image(20, 20, kRed)));
  AddBlock(root, {40, 0}, {20, 20}, kBlue);
  const auto seen = [&] {
    Shoot();
    return std::array{At(-35, 5), At(15, 5), At(45, 5)};
  };
  for (int frame = 0; frame < 3; ++frame) seen();
  EXPECT_EQ(seen(), (std::array{kGreen, kRed, kBlue}));
  before.object().SetActive(false);
  EXPECT_EQ(seen(), (std::array{kBlack, kRed, kBlue}));
  before.object().SetActive(true);
  EXPECT_EQ(seen(), (std::array{kGreen, kRed, kBlue}));
  still.object().SetActive(false);
  EXPECT_EQ(seen(), (std::array{kGreen, kBlack, kBlue}));
  still.object().SetActive(true);
  EXPECT_EQ(seen(), (std::array{kGreen, kRed, kBlue}));

  still.material().flash = {0, 0, 1, 1};
  EXPECT_EQ(seen()[1], (Color32{255, 0, 255}));
  still.material().flash = {0, 0, 0, 0};
  still.SetGrey(true);
  EXPECT_THAT(seen()[1], Near(Color32{76, 76, 76}));
}

// A kept sprite shows at once each change to its material that templates and scripts make, as it does a
// change made in code.
TEST_F(Drawing, AKeptSpriteShowsEachChangeThatScriptsMakeToItsMaterial) {
  RegisterRender(The<Types>());
  const PicturePtr red = Picture::Of(Image(40, 40, kRed)), green = Picture::Of(Image(40, 40, kGreen));
  const struct {
    const char* name;
    std::function<void(Sprite&)> change;
    Color32 seen;
  } kCases[] = {
      {"tint", [](Sprite& sprite) { SetField(&sprite, "tint", Color{1, 1, 1, 0.5f}); }, {128, 0, 0}},
      {"flash", [](Sprite& sprite) { SetField(&sprite, "flash", Color{0, 0, 1, 1}); }, {255, 0, 255}},
      {"grey", [](Sprite& sprite) { SetField(&sprite, "grey", true); }, {76, 76, 76}},
      {"shader", [](Sprite& sprite) { SetField(&sprite, "shader", "Grey"); }, {76, 76, 76}},
      {"material", [&](Sprite& sprite) { SetField(&sprite, "material", Material{.picture = green}); },
       kGreen},
      {"picture", [&](Sprite& sprite) { SetField(&sprite, "picture", green); }, kGreen},
  };
  for (const auto& [name, change, seen] : kCases) {
    SCOPED_TRACE(name);
    Sprite& sprite = AddSprite(root, {0, 0}, {40, 40}, red);
    for (int frame = 0; frame < 3; ++frame) Shoot();
    EXPECT_EQ(At(5, 5), kRed);
    change(sprite);
    Shoot();
    EXPECT_THAT(At(5, 5), Near(seen));
    sprite.object().Destroy();
    Step();
  }
}

// The frame keeps what it found in the tree while nothing there changes; every kind of change shows at once,
// the panels' plain fields too.
TEST_F(Drawing, AStillSceneShowsEachChangeToItsTreeVisualsAndClipAreas) {
  Panel& window = Add<Panel>(&root);
  window.SetClipRegion(0, 0, 100, 100);
  AddBlock(window.object(), {0, 0}, {200, 200}, kRed);
  Sprite& green = AddBlock(root, {200, 0}, {40, 40}, kGreen);
  Sprite& blue = AddBlock(root, {200, 0}, {40, 40}, kBlue);
  const auto seen = [&] {
    for (int frame = 0; frame < 3; ++frame) Shoot();
    return std::array{At(-60, 0), At(60, 0), At(200, 0)};
  };
  EXPECT_EQ(seen(), (std::array{kBlack, kBlack, kBlue}));
  window.clip = false;
  EXPECT_EQ(seen(), (std::array{kRed, kRed, kBlue}));
  window.clip = true;
  window.clipSize = {100, 300};
  window.clipOffset = {60, 0};
  EXPECT_EQ(seen(), (std::array{kBlack, kRed, kBlue}));
  window.object().SetLocalXY({-120, 0});
  EXPECT_EQ(seen(), (std::array{kRed, kBlack, kBlue}));
  blue.object().MoveToFirst();
  EXPECT_EQ(seen(), (std::array{kRed, kBlack, kGreen}));
  green.SetEnabled(false);
  EXPECT_EQ(seen(), (std::array{kRed, kBlack, kBlue}));
  blue.SetAlpha(0);
  EXPECT_EQ(seen()[2], kBlack);
  blue.SetAlpha(1);
  green.SetEnabled(true);
  green.SetDepth(-1);
  EXPECT_EQ(seen()[2], kBlue);
  blue.object().Destroy();
  Step();
  EXPECT_EQ(seen()[2], kGreen);
  window.object().SetActive(false);
  EXPECT_EQ(seen(), (std::array{kBlack, kBlack, kGreen}));
}

// Things taken from a pool and put back, moved, faded to nothing and back, hidden, deepened and clipped, a
// few in each frame, as a busy table does: each frame, which walks again only what changed, paints what a
// walk of the whole tree paints, to the bit, order included, with nothing stale and nothing left behind.
// Outside panels, what is drawn goes by where it stands, and its order is ranked afresh; inside them, a
// patched walk's order is the last one with what came new put in among it.
TEST_F(Drawing, AFrameThatWalksOnlyWhatChangedPaintsWhatAWholeWalkPaints) {
  for (const bool inPanels : {false, true}) {
    SCOPED_TRACE(inPanels ? "in panels" : "outside panels");
    PatchAndWalk(inPanels);
  }
}

// A busy table's frame changes its tree in many places, more than a quiet scene's marks have room for; it
// still walks only what changed, and paints what a whole walk paints.
TEST_F(Drawing, AFrameOfManyChangesWalksOnlyThemAndPaintsWhatAWholeWalkPaints) {
  for (const bool inPanels : {false, true}) {
    SCOPED_TRACE(inPanels ? "in panels" : "outside panels");
    PatchAndWalk(inPanels, {.things = 1000, .mostEdits = 900, .frames = 8, .busy = true});
  }
}

void Drawing::PatchAndWalk(bool inPanels, Busyness busyness) {
  std::mt19937 random(48);
  const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
  Object& scene = Object::Create("Scene", &root);
  Object& pool = Object::Create("Pool", &scene);
  pool.SetActive(false);
  Object& sea = inPanels ? Add<Panel>(&scene).object() : Object::Create("Sea", &scene);
  Panel& window = Add<Panel>(&scene, {60, 0, 0});
  window.SetClipRegion(0, 0, 100, 100);
  // Within the window, a clip area of its own, whose edges come after those that the window hands down.
  Panel& inset = Add<Panel>(&window.object(), {10, 0, 0});
  inset.SetClipRegion(0, 0, 60, 60);
  const std::array<Object*, 4> places{&sea, &window.object(), &inset.object(), &pool};
  const std::array<Vec2, 4> spots{Vec2{0, 0}, Vec2{20, 10}, Vec2{40, -10}, Vec2{70, 20}};
  const std::array<Color32, 5> colors{kRed, kGreen, kBlue, kWhite, Color32{255, 255, 0}};
  std::vector<Sprite*> things;
  const auto make = [&] {
    Object& place = *places[pick(places.size())];
    Sprite& thing = AddBlock(place, spots[pick(spots.size())], {40, 40}, colors[pick(colors.size())]);
    // Some carry a smaller one on them, as a net its bubbles.
    if (pick(2) == 0) AddBlock(thing.object(), {5, 5}, {10, 10}, colors[pick(colors.size())]);
    things.push_back(&thing);
  };
  for (int i = 0; i < busyness.things; ++i) make();
  if (busyness.busy) Shoot();

  Image patched;
  std::vector<int> edits;
  for (int frame = 0; frame < busyness.frames; ++frame) {
    edits.clear();
    const uint64_t walked = Object::ShapeRevision();
    const auto least = static_cast<size_t>(busyness.busy ? busyness.mostEdits * 3 / 4 : 1);
    for (size_t count = least + pick(static_cast<size_t>(busyness.mostEdits) + 1 - least); count > 0;
         --count) {
      Sprite& thing = *things[pick(things.size())];
      Object& object = thing.object();
      edits.push_back(static_cast<int>(pick(12)));
      switch (edits.back()) {
        case 0:
          object.SetParent(places[pick(3)]);
          object.SetActive(true);
          break;
        case 1:
          object.SetActive(false);
          object.SetParent(&pool);
          break;
        case 2: thing.SetAlpha(std::array{0.0f, 0.5f, 1.0f}[pick(3)]); break;
        case 3: pick(2) == 0 ? object.MoveToFirst() : object.MoveToLast(); break;
        case 4: thing.SetDepth(static_cast<int>(pick(3)) - 1); break;
        case 5: thing.SetEnabled(!thing.enabled()); break;
        case 6: window.object().SetLocalXY({40 + 10.0f * static_cast<float>(pick(4)), 0}); break;
        case 7: object.SetActive(!object.activeSelf()); break;
        case 8:
          if (!busyness.busy && pick(8) == 0) {
            object.Destroy();
            std::erase(things, &thing);
            Step();
            make();
          } else {
            make();
          }
          break;
        // Below a thing that stays as it was, what it carries grows, or goes and comes back.
        case 9: AddBlock(object, {-5, -5}, {10, 10}, colors[pick(colors.size())]); break;
        case 10:
          if (object.ChildCount() > 0) {
            Object& carried = *object.children()[pick(static_cast<size_t>(object.ChildCount()))];
            carried.SetActive(!carried.activeSelf());
          }
          break;
        // What the window hands down fades, or shows whole again.
        case 11: window.SetAlpha(pick(2) == 0 ? 1.0f : 0.6f); break;
      }
    }
    if (busyness.busy) {
      std::span<const Object::ShapeMark> marks;
      ASSERT_TRUE(Object::ShapeMarksSince(walked, marks)) << "frame " << frame;
      ASSERT_GT(marks.size(), 512) << "frame " << frame;
      EXPECT_FALSE(The<Renderer>().Prepare().wholeWalk) << "frame " << frame;
    }
    Shoot();
    patched = shot;
    Object::ShapeChanged();  // which no walk can follow in part
    Shoot();
    ASSERT_TRUE(std::ranges::equal(patched.pixels(), shot.pixels()))
        << "frame " << frame << ", edits " << testing::PrintToString(edits);
  }
  scene.Destroy();
  Step();
}

// A thing that comes in among thousands while one a few places on goes: the patch moves what lies between
// the two in the walk's lists, not all that follows, wherever in the list that lies, and still paints what
// a whole walk paints.
TEST_F(Drawing, APatchThatGrowsAndShrinksItsListsMovesOnlyWhatLiesBetween) {
  constexpr int kThings = 3000;
  Object& sea = Object::Create("Sea", &root);
  std::vector<Sprite*> things;
  const std::array<Color32, 3> colors{kRed, kGreen, kBlue};
  for (int i = 0; i < kThings; ++i) {
    const Vec2 at{static_cast<float>(i % 60 * 6 - 180), static_cast<float>(i / 60 * 6 - 150)};
    things.push_back(&AddBlock(sea, at, {5, 5}, colors[static_cast<size_t>(i) % colors.size()]));
  }
  Shoot();
  for (const int at : {0, kThings / 2, kThings - 20}) {
    SCOPED_TRACE(at);
    Sprite& thing = AddBlock(sea, {0, 0}, {9, 9}, kWhite);
    thing.object().SetSiblingIndex(at);
    things[static_cast<size_t>(at) + 10]->object().SetActive(false);
    const FrameStats stats = The<Renderer>().Prepare();
    ASSERT_FALSE(stats.wholeWalk);
    // Some ten things between, each with a node, an item, a fade and its visual.
    EXPECT_LE(stats.patchMoved, 4 * 20u);
    Shoot();
    const Image patched = shot;
    Object::ShapeChanged();
    Shoot();
    EXPECT_TRUE(std::ranges::equal(patched.pixels(), shot.pixels()));
  }
  sea.Destroy();
  Step();
}

// What a patch takes over as it lay, in the same places, still follows the fade above it where that fade's
// own place moved: here what came before the window grew by as much as what lies in it before the taken one
// shrank.
TEST_F(Drawing, ATakenThingFollowsAFadeAboveItThatMovedWhileItStayed) {
  Sprite& before = AddBlock(root, {-100, 0}, {20, 20}, kRed);
  Panel& window = Add<Panel>(&root);
  Sprite& first = AddBlock(window.object(), {-40, 60}, {20, 20}, kGreen);
  Object& carried = AddBlock(first.object(), {0, 30}, {10, 10}, kBlue).object();
  AddBlock(window.object(), {60, 0}, {40, 40}, kWhite);
  for (int frame = 0; frame < 3; ++frame) Shoot();
  AddBlock(before.object(), {0, -30}, {10, 10}, kBlue);
  carried.SetActive(false);
  Shoot();
  EXPECT_EQ(At(60, 0), kWhite);
  window.SetAlpha(0.5f);
  Shoot();
  EXPECT_THAT(At(60, 0), Near(Color32{128, 128, 128}));
}

// A fade shows in the frame that it changes, down through what lies below, and so does a thing that it hides
// or brings back into sight.
TEST_F(Drawing, EachStepOfAFadeShowsAtOnceBelowIt) {
  Sprite& parent = AddBlock(root, {-60, 0}, {40, 40}, kWhite);
  Sprite& child = AddBlock(parent.object(), {120, 0}, {40, 40}, kWhite);
  Sprite& hidden = AddBlock(parent.object(), {120, 100}, {40, 40}, kWhite);
  AddBlock(root, {0, -100}, {40, 40}, kGreen);
  hidden.SetAlpha(0);
  child.SetAlpha(0.5f);
  const auto seen = [&] {
    Shoot();
    return std::array{At(-60, 0), At(60, 0), At(60, 100), At(0, -100)};
  };
  const auto grey = [](float share) {
    const auto level = static_cast<uint8_t>(std::lround(255 * share));
    return Color32{level, level, level};
  };
  for (int frame = 0; frame < 3; ++frame) seen();
  for (const float alpha : {1.0f, 0.8f, 0.5f, 0.25f, 0.0f, 0.6f}) {
    parent.SetAlpha(alpha);
    const auto now = seen();
    EXPECT_THAT(now[0], Near(grey(alpha))) << alpha;
    EXPECT_THAT(now[1], Near(grey(alpha / 2))) << alpha;
    EXPECT_EQ(now[2], kBlack) << alpha;
    EXPECT_EQ(now[3], kGreen) << alpha;
  }
  hidden.SetAlpha(1);
  EXPECT_THAT(seen()[2], Near(grey(0.6f)));
  child.SetAlpha(0);
  parent.SetAlpha(1);
  EXPECT_EQ(seen(), (std::array{kWhite, kBlack, kWhite, kGreen}));
}

// Another draw list that follows a change of alphas first, and so starts their marks again, leaves this one
// to take every alpha afresh: it still shows the change.
TEST_F(Drawing, AFadeShowsThoughAnotherListFollowedItFirst) {
  Sprite& sprite = AddBlock(root, {0, 0}, {40, 40}, kWhite);
  DrawList other;
  for (int frame = 0; frame < 3; ++frame) {
    Shoot();
    other.Build();
  }
  sprite.SetAlpha(0.5f);
  other.Build();
  Shoot();
  EXPECT_THAT(At(0, 0), Near(Color32{128, 128, 128}));
}

// A sprite that stands unchanged is only placed again from what it painted before; every change to where it
// stands, how it is turned or sized, its picture and its tint shows at once, and so does a neighbour before
// it that starts to paint, which moves it in the frame.
TEST_F(Drawing, AnUnchangedSpriteIsPlacedAgainAndShowsEachChange) {
  Sprite& before = AddSprite(root, {-200, 0}, {20, 20}, nullptr);
  Sprite& sprite = AddSprite(root, {0, 0}, {40, 40}, Picture::Of(Quarters()));
  const auto seen = [&](Vec2 at) {
    for (int frame = 0; frame < 3; ++frame) Shoot();
    const auto x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return std::array{At(x - 10, y + 10), At(x + 10, y + 10), At(x - 10, y - 10), At(x + 10, y - 10)};
  };
  EXPECT_EQ(seen({0, 0}), (std::array{kRed, kGreen, kBlue, kWhite}));
  sprite.object().SetLocalXY({100, 0});
  EXPECT_EQ(seen({100, 0}), (std::array{kRed, kGreen, kBlue, kWhite}));
  sprite.object().SetLocalAngle(90);
  EXPECT_EQ(seen({100, 0}), (std::array{kGreen, kWhite, kRed, kBlue}));
  sprite.object().SetUniformScale(2);
  EXPECT_EQ(seen({100, 0})[0], kGreen);
  EXPECT_EQ(At(125, -25), kBlue);
  before.SetPicture(Picture::Of(Image(20, 20, kWhite)));
  EXPECT_EQ(seen({100, 0})[0], kGreen);
  EXPECT_EQ((std::array{At(-195, 5), At(125, -25)}), (std::array{kWhite, kBlue}));
  sprite.object().SetLocalXY({0, 0});
  sprite.object().SetLocalAngle(0);
  sprite.object().SetUniformScale(1);
  sprite.material().picture = Picture::Of(Image(40, 40, kGreen));
  EXPECT_EQ(seen({0, 0}), (std::array{kGreen, kGreen, kGreen, kGreen}));
  sprite.material().tint = {1, 1, 1, 0.5f};
  EXPECT_THAT(seen({0, 0})[0], Near(Color32{0, 128, 0}));
  sprite.SetAdditive(true);
  sprite.material().tint = {1, 1, 1, 1};
  before.object().SetLocalXY({10, 10});
  EXPECT_EQ((std::array{seen({0, 0})[0], At(15, 15)}), (std::array{kGreen, Color32{255, 255, 255}}));
}

// A sprite that is built again in every frame is painted afresh without a look at what its place kept,
// and is kept again once it stands still: each frame shows it as it is, before and after, wherever it goes.
TEST_F(Drawing, ASpriteBuiltAgainInEveryFrameShowsAsItIsAndIsKeptOnceItStandsStill) {
  AddBlock(root, {-100, 0}, {40, 40}, kWhite);
  Sprite& sprite = AddBlock(root, {0, 0}, {40, 40}, kRed);
  AddBlock(root, {100, 0}, {40, 40}, kWhite);
  const auto seen = [&] {
    Shoot();
    return std::array{At(-100, 0), At(0, 0), At(100, 0), At(50, 0)};
  };
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(seen(), (std::array{kWhite, kRed, kWhite, kBlack}));
  const std::array colours{kGreen, kBlue, kGreen, kBlue, kRed, kGreen};
  for (const Color32 colour : colours) {
    sprite.SetColor(Color::Bytes(colour.r, colour.g, colour.b));
    EXPECT_EQ(seen(), (std::array{kWhite, colour, kWhite, kBlack}));
  }
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(seen(), (std::array{kWhite, kGreen, kWhite, kBlack}));
  sprite.object().SetLocalXY({50, 0});
  EXPECT_EQ(seen(), (std::array{kWhite, kBlack, kWhite, kGreen}));
  sprite.SetColor(Color::Bytes(0, 0, 255));
  sprite.object().SetLocalXY({0, 0});
  EXPECT_EQ(seen(), (std::array{kWhite, kBlue, kWhite, kBlack}));
  EXPECT_EQ(seen(), (std::array{kWhite, kBlue, kWhite, kBlack}));
}

// Kept sprites of one size share the places that they are drawn at: each that changes its size and stands
// still again is drawn at its own, and the others at theirs, as they move.
TEST_F(Drawing, KeptSpritesOfOneSizeEachShowTheirOwnSizeAfterOneChanges) {
  Sprite& first = AddBlock(root, {-100, 0}, {40, 40}, kRed);
  Sprite& second = AddBlock(root, {100, 0}, {40, 40}, kGreen);
  Sprite& third = AddBlock(root, {0, -100}, {40, 40}, kBlue);
  const auto seen = [&](float y) {
    for (int frame = 0; frame < 3; ++frame) Shoot();
    first.object().SetLocalY(y);
    second.object().SetLocalY(y);
    third.object().SetLocalY(y - 100);
    Shoot();
    const int at = static_cast<int>(y);
    // Inside each at 5 and at 15 from its middle.
    return std::array{At(-95, at + 5),  At(-85, at + 15), At(105, at + 5),
                      At(115, at + 15), At(5, at - 95),   At(15, at - 85)};
  };
  EXPECT_EQ(seen(10), (std::array{kRed, kRed, kGreen, kGreen, kBlue, kBlue}));
  first.SetSize({20, 20});
  EXPECT_EQ(seen(20), (std::array{kRed, kBlack, kGreen, kGreen, kBlue, kBlue}));
  second.SetSize({20, 20});
  first.SetSize({40, 40});
  EXPECT_EQ(seen(30), (std::array{kRed, kRed, kGreen, kBlack, kBlue, kBlue}));
  third.SetSize({20, 20});
  EXPECT_EQ(seen(40), (std::array{kRed, kRed, kGreen, kBlack, kBlue, kBlack}));
}

// A square of 40 in the colour that it was last built in; one given another colour asks to be built again
// without calling a setter, as a label does once the glyphs' atlas or the screen has changed.
class Lamp : public Drawable {
 public:
  Color32 lit = kRed;

 protected:
  void Build(Geometry& geometry) override {
    built_ = lit;
    geometry.AddQuad(Rect::Around(Vec2(0), Vec2(40)), {0, 0, 1, 1}, lit);
  }
  bool Outdated() const override { return !(built_ == lit); }

 private:
  Color32 built_;
};

// Painting passes over the sprites kept painted in a scene where no drawable has changed, and still asks a
// drawable that may be outdated by what calls no setter, and each sprite that changes shows at once.
TEST_F(Drawing, AStillSceneStillAsksWhatMayBeOutdatedWithoutASetter) {
  Lamp& lamp = Add<Lamp>(&root, {-100, 0, 0});
  Sprite& sprite = AddBlock(root, {100, 0}, {40, 40}, kBlue);
  const auto seen = [&] {
    for (int frame = 0; frame < 4; ++frame) Shoot();
    return std::array{At(-95, 5), At(105, 5)};
  };
  EXPECT_EQ(seen(), (std::array{kRed, kBlue}));
  lamp.lit = kGreen;
  EXPECT_EQ(seen(), (std::array{kGreen, kBlue}));
  sprite.SetColor(Color::Bytes(255, 255, 255));
  EXPECT_EQ(seen(), (std::array{kGreen, kWhite}));
  lamp.lit = kBlue;
  EXPECT_EQ(seen(), (std::array{kBlue, kWhite}));
}

// Where something changes in every frame, the sprites kept painted are passed over but for those that
// changed too, which show at once, whatever changed of them.
TEST_F(Drawing, AKeptSpriteThatChangesBesideOneThatChangesInEveryFrameShowsAtOnce) {
  Sprite& busy = AddBlock(root, {-100, 0}, {40, 40}, kRed);
  Sprite& kept = AddBlock(root, {100, 0}, {40, 40}, kBlue);
  int frame = 0;
  const auto seen = [&] {
    for (int i = 0; i < 3; ++i, ++frame) {
      busy.SetColor(frame % 2 ? Color::Bytes(255, 0, 0) : Color::Bytes(0, 255, 0));
      Shoot();
    }
    return std::array{At(-100, 0), At(100, 0)};
  };
  EXPECT_EQ(seen(), (std::array{kGreen, kBlue}));
  kept.SetColor(Color::Bytes(255, 255, 255));
  EXPECT_EQ(seen(), (std::array{kRed, kWhite}));
  kept.material().tint = {1, 0, 0, 1};
  EXPECT_EQ(seen(), (std::array{kGreen, kRed}));
  kept.SetPicture(Picture::Of(Image(40, 40, kGreen)));
  kept.material().tint = {1, 1, 1, 1};
  EXPECT_EQ(seen(), (std::array{kRed, kGreen}));
}

// Two squares of 64, side by side, each with a picture of its own, so that painting plans them run by run
// rather than keeping them.
class Pair : public Drawable {
 public:
  std::shared_ptr<const Texture> left, right;

 protected:
  void Build(Geometry& geometry) override {
    geometry.UseTexture(left);
    geometry.AddQuad(Rect{-64, -32, 64, 64}, {0, 0, 1, 1}, Color32{});
    geometry.UseTexture(right);
    geometry.AddQuad(Rect{0, -32, 64, 64}, {0, 0, 1, 1}, Color32{});
  }
};

// Blocks of four by four texels, each black round a white middle of two by two: drawn at a quarter of its
// size from the whole picture, a pixel shows a middle; from the copy of a quarter of the size, a block.
Image Blocks() {
  Image image(64, 64, kBlack);
  for (int y = 0; y < 64; y += 4) {
    for (int x = 0; x < 64; x += 4) image.Paste(Image(2, 2, kWhite), x + 1, y + 1);
  }
  return image;
}

// What a drawable was planned at holds while its geometry and the axes it is placed by stand: a parent that
// grows or shrinks it on the screen, which its own object does not do, has each of its pictures drawn from
// the copy of the size that it shows at, as one painted afresh at that size is.
TEST_F(Drawing, APlannedDrawableShowsTheSizeThatItsParentGivesIt) {
  const auto blocks = Texture::FromImage(Blocks());
  const auto quarters = Texture::FromImage(Quarters(64));
  const auto addPair = [&](Object& parent) -> Pair& {
    Pair& pair = Add<Pair>(&parent);
    pair.left = blocks;
    pair.right = quarters;
    return pair;
  };
  const auto seen = [&] {
    for (int frame = 0; frame < 3; ++frame) Shoot();
    std::vector<Color32> row;
    for (int x = -16; x < 16; ++x) row.push_back(At(x, 2));
    return row;
  };
  Object& holder = Object::Create("Holder", &root);
  addPair(holder);
  const std::vector<Color32> whole = seen();
  holder.SetUniformScale(0.25f);
  const std::vector<Color32> small = seen();
  holder.SetUniformScale(1);
  EXPECT_EQ(seen(), whole);
  holder.SetUniformScale(0.25f);
  EXPECT_EQ(seen(), small);

  holder.SetActive(false);
  Object& fresh = Object::Create("Fresh", &root);
  fresh.SetUniformScale(0.25f);
  addPair(fresh);
  EXPECT_EQ(seen(), small);
  // The smaller copy shows the blocks, which the whole picture would not.
  EXPECT_NE(small[2], kWhite);
  EXPECT_EQ(small[20], kRed);
}

TEST_F(Drawing, ParticlesFollowRateBurstAndLifeAndCanStayBehind) {
  ParticleSystem& sparks = Add<ParticleSystem>(&root);
  sparks.loop = false;
  sparks.delay = 0.1f;
  sparks.burst = 5;
  sparks.rate = 10;
  sparks.life = {2, 2};
  sparks.speed = {0, 0};
  sparks.worldSpace = true;
  sparks.Play();
  Step(4);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  Step(70);
  EXPECT_NEAR(sparks.ParticleCount(), 15, 1);
  sparks.object().SetLocalPosition({300, 0, 0});
  Shoot();
  EXPECT_EQ(At(0, 0), kWhite);
  Step(100);
  EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Drawing, ATrailFollowsAndAShakeReturns) {
  Trail& trail = Add<Trail>(&root);
  for (int x = 0; x <= 100; x += 20) {
    trail.object().SetLocalPosition({x, 0, 0});
    Step();
  }
  Shoot();
  EXPECT_GT(At(90, 0).r, At(10, 0).r);
  EXPECT_GT(At(10, 0).r, 0);

  CameraShake& shake = Add<CameraShake>(nullptr, {7, 8, 9});
  shake.Explosion();
  Step(3);
  EXPECT_GT(glm::distance(shake.object().localPosition(), Vec3(7, 8, 9)), 1);
  Step(30);
  EXPECT_LT(glm::distance(shake.object().localPosition(), Vec3(7, 8, 9)), 0.001f);
  EXPECT_EQ(The<Renderer>().Prepare().triangles, 0);
}

// A scene's sparks, as drawn some frames after it came, after a first scene that held `before` systems and
// lasted `frames` frames.
Image SparksOfTheSecondScene(int before, int frames) {
  Registry registry;
  RegisterScene(The<Types>());
  The<TemplateLibrary>().source = [](std::string_view) {
    return std::optional<std::string>(R"({"children": []})");
  };
  const auto sparks = [](int count, Object* parent = nullptr) {
    ParticleSystem& system = Object::Create("Sparks", parent).AddComponent<ParticleSystem>();
    system.rate = 0;
    system.burst = count;
    system.area = {600, 600};
    system.speed = {0, 0};
    system.life = {100, 100};
    system.size = {12, 12};
    system.fadeOut = 0;
    return &system;
  };
  The<Scenes>().Load("first");
  The<World>().Step(0.02f);
  for (int i = 0; i < before; ++i) sparks(5);
  for (int i = 0; i < frames; ++i) The<World>().Step(0.02f);
  The<Scenes>().Load("second");
  The<World>().Step(0.02f);
  Object& root = Object::Create("Root");
  root.AddComponent<UiRoot>();
  sparks(40, &root);
  for (int i = 0; i < 3; ++i) The<World>().Step(0.02f);
  EXPECT_NEAR(The<Scenes>().Elapsed(), 0.06, 1e-6);
  return The<Renderer>().Capture();
}

TEST(SceneParticles, DoNotDependOnWhatEarlierScenesHeldOrHowLongTheyLasted) {
  const Image calm = SparksOfTheSecondScene(1, 10);
  EXPECT_TRUE(std::ranges::any_of(calm.pixels(), [](Color32 pixel) { return pixel == kWhite; }));
  EXPECT_TRUE(std::ranges::equal(calm.pixels(), SparksOfTheSecondScene(6, 47).pixels()));
}

// A picture of the second scene, noise drawn at under half its size, after a first scene that drew `fillers`
// pictures, each so large that 28 of them leave the one shared texture no room for more.
Image NoiseOfTheSecondScene(int fillers) {
  Registry registry;
  RegisterScene(The<Types>());
  The<TemplateLibrary>().source = [](std::string_view) {
    return std::optional<std::string>(R"({"children": []})");
  };
  const auto sprite = [](Object& parent, Vec2 size, Image image) {
    Sprite& sprite = Object::Create("Picture", &parent).AddComponent<Sprite>();
    sprite.SetSize(size);
    sprite.SetPicture(Picture::Of(std::move(image)));
  };
  The<Scenes>().Load("first");
  The<World>().Step(0.02f);
  Object& first = Object::Create("Root");
  first.AddComponent<UiRoot>();
  for (int i = 0; i < fillers; ++i)
    sprite(first, {1000, 580}, Image(1000, 580, Color32{0, 0, uint8_t(i), 255}));
  The<World>().Step(0.02f);
  The<Renderer>().Prepare();
  The<Scenes>().Load("second");
  The<World>().Step(0.02f);
  Object& second = Object::Create("Root");
  second.AddComponent<UiRoot>();
  Image noise(256, 256);
  std::minstd_rand random(7);
  for (Color32& pixel : noise.pixels())
    pixel = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
  sprite(second, {100, 100}, std::move(noise));
  The<World>().Step(0.02f);
  return The<Renderer>().Capture();
}

TEST(ScenePictures, DoNotDependOnHowFullEarlierScenesLeftTheSharedTexture) {
  const Image fresh = NoiseOfTheSecondScene(0);
  EXPECT_TRUE(std::ranges::any_of(fresh.pixels(), [](Color32 pixel) { return pixel != kBlack; }));
  EXPECT_TRUE(std::ranges::equal(fresh.pixels(), NoiseOfTheSecondScene(30).pixels()));
}

}  // namespace
}  // namespace hall
