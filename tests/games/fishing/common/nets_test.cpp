#include "games/fishing/common/view/nets.h"

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/sprite.h"
#include "tests/support/ui_stage.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

class NetsTest : public UiStage {
 protected:
  // A net as the fishing games make theirs: a burst of bubbles on its root, and a picture below it that
  // grows, turns and fades.
  NetsTest() {
    RegisterEngine();
    auto& bubbles = net.AddComponent<ParticleSystem>();
    bubbles.loop = false;
    bubbles.rate = 0;
    bubbles.burst = 4;
    bubbles.speed = {60, 200};
    bubbles.drag = 3;
    bubbles.gravity = {0, 160};
    bubbles.life = {0.5f, 0.95f};
    bubbles.size = {8, 22};
    Object& mesh = Object::Create("Mesh", &net);
    auto& picture = mesh.AddComponent<Sprite>();
    picture.SetPlain(true);
    picture.SetSize({150, 150});
    auto clip = std::make_shared<Clip>();
    clip->length = 0.6f;
    clip->tracks = {{.field = "scale",
                     .values = {0.2, 1.08, 0.94, 0.7},
                     .times = {0, 0.16f, 0.36f, 0.6f},
                     .ease = Ease::OutQuad},
                    {.field = "rotation.z", .values = {0, 24}},
                    {.field = "alpha", .values = {1, 1, 0}, .times = {0, 0.36f, 0.6f}}};
    mesh.AddComponent<ClipPlayer>().clips["play"] = clip;
  }

  // The corners of a picture in the world, as painting places them.
  static std::vector<Vec3> Corners(const Geometry& geometry, const Mat4& toWorld) {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : geometry.vertices) {
      corners.push_back(
          detail::Placed<false>(toWorld, vertex.position.x, vertex.position.y, vertex.position.z));
    }
    return corners;
  }
  static std::vector<Vec3> Corners(Drawable& drawable) { return Corners(drawable.geometry(), Mat4(1)); }

  Object& net = Object::Create("Net", &The<World>().shelf());
};

// A net is drawn where its effect's copy is, to the bit, through its clip, and both go as a tween of their
// seconds calls; a template of another shape is left to the effects.
TEST_F(NetsTest, EachNetIsDrawnAsItsEffectsCopyAndGoesBackWithItsTimer) {
  constexpr float kSeconds = 0.8f;
  const std::unique_ptr<NetKind> kind = NetKind::For(net, kSeconds);
  ASSERT_NE(kind, nullptr);
  NetShow show(root);
  const Vec2 place{120, -40};
  Object* copy = AUIFxManager::Spawn(&net, &root);
  ASSERT_NE(copy, nullptr);
  copy->SetLocalXY(place);
  show.Add(*kind, place);
  int called = -1, frame = 0;
  Tween::After(*this, kSeconds, [&] { called = frame; });
  Nets* nets = nullptr;
  for (const auto& child : root.children()) {
    if (Nets* found = child->GetComponent<Nets>()) nets = found;
  }
  ASSERT_NE(nets, nullptr);
  while (show.size() > 0 && frame < 100) {
    Object& mesh = copy->Child(0);
    auto& picture = mesh.Get<Sprite>();
    const std::vector<Vec3> shown = Corners(*nets);
    if (picture.alpha() > 0) {
      EXPECT_EQ(shown, Corners(picture.geometry(), mesh.LocalToWorld())) << frame;
      for (const Vertex& vertex : nets->geometry().vertices)
        EXPECT_EQ(vertex.color.a, Color32::From({1, 1, 1, picture.alpha()}).a) << frame;
    } else {
      EXPECT_TRUE(shown.empty()) << frame;
    }
    // The bubbles come out together, and none goes before the shortest life; each draws its own chances,
    // which the copy's draw as well here.
    if (frame * kFrame < 0.5f) {
      EXPECT_EQ(nets->object().GetComponent<NetBubbles>()->geometry().vertices.size(),
                copy->Get<ParticleSystem>().geometry().vertices.size())
          << frame;
    }
    ++frame;
    Frame();
  }
  EXPECT_EQ(frame, called);
  EXPECT_FALSE(nets->object().activeSelf());

  net.Child(0).AddComponent<Widget>();
  EXPECT_EQ(NetKind::For(net, kSeconds), nullptr);
}

// Painting writes the pictures itself rather than build them: nets of two kinds that come out in turn, and
// go back at other times, are painted as their Build lays them out, each from its own kind's picture, down
// to the nets of the second kind alone.
TEST_F(NetsTest, PaintingShowsWhatTheBuildLaysOutOfNetsOfTwoKinds) {
  auto& sprite = net.Child(0).Get<Sprite>();
  const PicturePtr redPicture = Picture::Of(Image(8, 8, Color32{255, 0, 0, 255}));
  sprite.SetPicture(redPicture);
  const std::unique_ptr<NetKind> red = NetKind::For(net, 0.5f);
  sprite.SetPicture(Picture::Of(Image(8, 8, Color32{0, 0, 255, 255})));
  sprite.SetColor({1, 1, 1, 0.5f});
  const std::unique_ptr<NetKind> blue = NetKind::For(net, 0.3f);
  ASSERT_TRUE(red && blue);
  NetShow show(root);
  DrawList list;
  std::set<std::vector<float>> redCorners, blueCorners;  // the uv of each kind's pictures
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    if (frame < 12) show.Add(frame % 3 == 1 ? *red : *blue, {frame * 40.0f - 200, frame * 7.0f});
    Frame();
    list.Build();
    const hall::Frame& painted = list.batcher().frame();
    Nets* nets = nullptr;
    for (const auto& child : root.children()) {
      if (Nets* found = child->GetComponent<Nets>(); found && found->object().activeSelf()) nets = found;
    }
    if (!nets) {
      EXPECT_GE(frame, 12);
      break;
    }
    // Painted last, after their bubbles.
    const Geometry& built = nets->geometry();
    ASSERT_GE(painted.vertices.size(), built.vertices.size());
    const size_t first = painted.vertices.size() - built.vertices.size();
    for (size_t i = 0; i < built.vertices.size(); ++i) {
      const Vertex& corner = built.vertices[i];
      const FrameVertex& shown = painted.vertices[first + i];
      EXPECT_EQ(std::memcmp(&shown.position, &corner.position, sizeof(Vec2)), 0) << i;
      EXPECT_EQ(shown.color.a, corner.color.a) << i;
      size_t material = 0;
      for (const Geometry::Run& run : built.runs) {
        if (run.firstIndex <= 6 * (i / 4)) material = run.material;
      }
      const bool isRed = static_cast<const Drawable*>(nets)->MaterialAt(material).picture == redPicture;
      (isRed ? redCorners : blueCorners).insert({shown.uv.x, shown.uv.y});
    }
  }
  // Four corners each, which those of the other kind's picture are not.
  for (const auto& uv : redCorners) EXPECT_FALSE(blueCorners.contains(uv));
  EXPECT_EQ(redCorners.size(), 4u);
  EXPECT_EQ(blueCorners.size(), 4u);
}

}  // namespace
}  // namespace hall
