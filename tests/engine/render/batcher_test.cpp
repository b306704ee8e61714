#include "engine/render/batcher.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <vector>

#include "engine/render/picture.h"

namespace hall {
namespace {

uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

uint8_t Scaled(uint8_t channel, uint8_t by) { return static_cast<uint8_t>((channel * by + 127) / 255); }

// A strip of triangles of one picture, with a colour of its own on some of its corners.
Geometry Strip(const std::shared_ptr<const Texture>& picture) {
  Geometry geometry;
  geometry.UseTexture(picture);
  for (int i = 0; i < 9; ++i) {
    const float along = static_cast<float>(i);
    const Color32 color = i % 4 == 3   ? Color32{200, 100, 50, 180}
                          : i % 4 == 1 ? Color32{17, 255, 0, 254}
                                       : Color32{};
    geometry.vertices.push_back({{along * 3.7f - 5, (i % 2) * 11.3f + 0.1f * along, 0.25f * along},
                                 {along / 8, static_cast<float>(i % 2)},
                                 color});
  }
  for (uint32_t i = 0; i + 2 < 9; ++i) geometry.indices.insert(geometry.indices.end(), {i, i + 1, i + 2});
  return geometry;
}

// Where the frame's vertex lies, as the painter hands it to GL under the call.
Vec3 PlaceOf(const Frame& frame, size_t call, size_t vertex) {
  const bool depths = frame.calls[call].depths;
  return {frame.vertices[vertex].position, depths ? frame.depths[vertex] : 0.0f};
}

// Paints one geometry a frame, each time rebuilt with only its vertices moved.
struct Painting {
  Batcher batcher;
  Geometry geometry;
  Material material;
  RunPlans plans;
  uint64_t materials = Placing::kUnknownMaterials;  // the number of the materials that it is handed

  const Frame& Paint(const Mat4& toWorld, float alpha) {
    batcher.BeginFrame();
    batcher.BeginPass(Mat4(1), nullptr, {0, 0, 0, 1});
    ++plans.revision;
    batcher.Add(geometry, {.toWorld = toWorld, .alpha = alpha, .plans = &plans, .materials = materials},
                [&](size_t) -> const Material& { return material; });
    batcher.EndFrame();
    return batcher.frame();
  }
};

Mat4 Turned(Vec3 origin, float angle, Vec3 axis, Vec3 scale) {
  return glm::scale(glm::rotate(glm::translate(Mat4(1), origin), angle, glm::normalize(axis)), scale);
}

TEST(Batcher, AMovedRunIsPlacedColouredAndMappedAsAFreshOneToTheBit) {
  const auto picture = Texture::FromImage(Image(64, 64, Color32{}));
  struct Case {
    const char* name;
    Mat4 toWorld;
    float alpha;
    bool additive;
  };
  const Case cases[] = {
      {"only moved", glm::translate(Mat4(1), {13.25f, -7.5f, 0.125f}), 1, false},
      {"turned and grown", Turned({400.3f, 120.7f, 0}, 0.7f, {0, 0, 1}, Vec3(1.5f)), 1, false},
      {"tilted, mirrored and faded", Turned({-3.1f, 9.9f, 2.2f}, 2.3f, {0.3f, -1, 0.6f}, {-1, 2, 0.5f}), 0.4f,
       false},
      {"faded and adding", Turned({7, 8, 9}, -1.1f, {1, 1, 1}, Vec3(0.75f)), 0.6f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto setUp = [&](Painting& painting) {
      painting.geometry = Strip(picture);
      painting.material.additive = c.additive;
      painting.material.tint = {0.5f, 0.25f, 1, 1};
      painting.material.flash = {1, 0, 0.5f, 0.5f};
    };
    // The moving one comes from another place and turn, at the same size, so that it keeps its copy.
    Painting fresh, moving;
    setUp(fresh);
    setUp(moving);
    moving.Paint(glm::rotate(glm::translate(c.toWorld, {1.5f, -2, 0}), 0.2f, {0, 0, 1}), c.alpha);
    const Frame& moved = moving.Paint(c.toWorld, c.alpha);
    const Frame& first = fresh.Paint(c.toWorld, c.alpha);

    const std::vector<Vertex>& given = moving.geometry.vertices;
    ASSERT_EQ(moved.vertices.size(), given.size());
    ASSERT_EQ(first.vertices.size(), given.size());
    EXPECT_THAT(std::vector(moved.indices.begin(), moved.indices.end()),
                testing::ElementsAreArray(moving.geometry.indices));
    const bool plain = c.toWorld[0] == Vec4(1, 0, 0, 0) && c.toWorld[1] == Vec4(0, 1, 0, 0) &&
                       c.toWorld[2] == Vec4(0, 0, 1, 0);
    const auto alpha = static_cast<uint8_t>(std::lround(255 * c.alpha));
    const Color32 tint{128, 64, 255, alpha};
    for (size_t i = 0; i < given.size(); ++i) {
      SCOPED_TRACE(i);
      const FrameVertex& out = moved.vertices[i];
      const Vec3& local = given[i].position;
      const Vec3 placed = plain ? detail::Placed<true>(c.toWorld, local.x, local.y, local.z)
                                : detail::Placed<false>(c.toWorld, local.x, local.y, local.z);
      const Vec3 drawn = PlaceOf(moved, 0, i);
      for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(Bits(drawn[axis]), Bits(placed[axis])) << axis;
      EXPECT_EQ(Bits(out.uv.x), Bits(first.vertices[i].uv.x));
      EXPECT_EQ(Bits(out.uv.y), Bits(first.vertices[i].uv.y));
      const Color32 from = given[i].color;
      const uint8_t a = Scaled(from.a, tint.a);
      EXPECT_EQ(out.color, (Color32{Scaled(Scaled(from.r, tint.r), a), Scaled(Scaled(from.g, tint.g), a),
                                    Scaled(Scaled(from.b, tint.b), a), c.additive ? uint8_t{0} : a}));
      EXPECT_EQ(moved.effects[i], (Color32{128, 0, 64, 0}));
      EXPECT_EQ(first.vertices[i].color, out.color);
      EXPECT_EQ(Bits(first.vertices[i].position.x), Bits(out.position.x));
    }
  }
}

// While the number of its materials stands, a moved run takes its picture and map as planned; a new number
// has it look at them again, and a run planned without one always does.
TEST(Batcher, AMovedRunTakesTheMaterialsThatItsNumberSaysAreNew) {
  const auto sheet = Texture::FromImage(Image(256, 256, Color32{}));
  const auto partOf = [&](int x) { return std::make_shared<Picture>(Picture{sheet, {x, 0, 128, 128}}); };
  const Mat4 place = glm::translate(Mat4(1), {20, 30, 0});
  const auto uvs = [](const Frame& frame) {
    std::vector<Vec2> uv;
    for (const FrameVertex& vertex : frame.vertices) uv.push_back(vertex.uv);
    return uv;
  };
  // What a run painted afresh with a material shows.
  const auto fresh = [&](const Material& material) {
    Painting painting;
    painting.geometry = Strip(nullptr);
    painting.geometry.runs.clear();
    painting.material = material;
    return uvs(painting.Paint(place, 1));
  };
  const Material left{.picture = partOf(0)}, right{.picture = partOf(128)},
      shifted{.picture = partOf(0), .offset = {0.25f, 0}};
  ASSERT_NE(fresh(left), fresh(right));
  for (const bool numbered : {true, false}) {
    SCOPED_TRACE(numbered);
    Painting moving;
    moving.geometry = Strip(nullptr);
    moving.geometry.runs.clear();
    moving.material = left;
    moving.materials = numbered ? 7 : Placing::kUnknownMaterials;
    moving.Paint(place, 1);
    EXPECT_EQ(uvs(moving.Paint(place, 1)), fresh(left));
    for (const Material& next : {right, shifted, left}) {
      moving.material = next;
      if (numbered) ++moving.materials;
      EXPECT_EQ(uvs(moving.Paint(place, 1)), fresh(next));
      EXPECT_EQ(uvs(moving.Paint(place, 1)), fresh(next));
    }
  }
}

TEST(Batcher, APictureIsCopiedAtTheSmallestSizeThatStillHasATexelForEachPixelOfEverySide) {
  // Filtering copes with up to 1.9 texels a pixel; each copy is half the size of the one before, down to
  // an eighth, and none is smaller than eight texels a side.
  struct Case {
    int pictureWidth, pictureHeight;
    Vec2 drawn;  // in pixels
    float angle;
    int level;
  };
  const Case cases[] = {
      {64, 64, {40, 40}, 0, 0},     {64, 64, {30, 30}, 0.3f, 1},  {64, 64, {12, 12}, 0, 2},
      {64, 64, {12, 12}, 2.5f, 2},  {64, 64, {8, 8}, 0, 3},       {64, 64, {2, 3}, 1, 3},
      {64, 64, {8, 40}, 0.7f, 0},   {64, 64, {12, 30}, 0, 1},     {32, 16, {4, 2}, 0, 1},
      {128, 64, {30, 60}, 0.2f, 0}, {128, 64, {30, 14}, 0.2f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " drawn " << c.drawn.x
                                    << "x" << c.drawn.y << " turned " << c.angle);
    const auto picture = Texture::FromImage(Image(c.pictureWidth, c.pictureHeight, Color32{}));
    const auto setUp = [&](Painting& painting) {
      painting.geometry.UseTexture(picture);
      painting.geometry.AddQuad(Rect{-0.5f, -0.5f, 1, 1}, Rect{0, 0, 1, 1}, Color32{});
    };
    const Mat4 toWorld = Turned({100, 50, 0}, c.angle, {0, 0, 1}, Vec3(c.drawn, 1));
    // Once worked out afresh, and once as the copy of a run that has moved and grown or shrunk.
    Painting fresh, moving;
    setUp(fresh);
    setUp(moving);
    fresh.Paint(toWorld, 1);
    moving.Paint(Turned({10, 20, 0}, 0.1f, {0, 0, 1}, Vec3(20, 20, 1)), 1);
    moving.Paint(toWorld, 1);
    EXPECT_EQ(fresh.plans.first.level, c.level);
    EXPECT_EQ(moving.plans.first.level, c.level);
    // The frame draws from the copy of that size.
    const FrameVertex* corners = moving.batcher.frame().vertices.data();
    const float across = std::hypot(corners[2].uv.x - corners[1].uv.x, corners[2].uv.y - corners[1].uv.y);
    EXPECT_FLOAT_EQ(across * TextureSheet::kSide, static_cast<float>(c.pictureWidth >> c.level));
  }
}

// Indices count from their call's first vertex, in sixteen bits: a frame of more vertices than that reaches
// draws in several calls, and a run of more vertices than one call reaches is drawn triangle by triangle,
// each with corners of its own. Either way the frame draws every triangle, in order, with its own corners.
TEST(Batcher, EveryTriangleReachesItsCornersFromItsCallsFirstVertex) {
  std::vector<Geometry> runs;
  float numbered = 0;  // each vertex is told apart by its place
  const auto strip = [&](uint32_t vertices) {
    Geometry& geometry = runs.emplace_back();
    for (uint32_t i = 0; i < vertices; ++i) geometry.vertices.push_back({{numbered++, float(i % 2), 0}});
    for (uint32_t i = 0; i + 2 < vertices; ++i)
      geometry.indices.insert(geometry.indices.end(), {i, i + 2, i + 1});
  };
  for (int i = 0; i < 9000; ++i) strip(i % 3 == 0 ? 22 : 4);
  strip(70000);
  for (int i = 0; i < 10; ++i) strip(12);

  Batcher batcher;
  batcher.BeginFrame();
  batcher.BeginPass(Mat4(1), nullptr, {0, 0, 0, 1});
  const Material plain;
  for (const Geometry& geometry : runs)
    batcher.Add(geometry, {.toWorld = Mat4(1)}, [&](size_t) -> const Material& { return plain; });
  batcher.EndFrame();

  std::vector<float> expected, drawn;
  for (const Geometry& geometry : runs) {
    for (const uint32_t index : geometry.indices) expected.push_back(geometry.vertices[index].position.x);
  }
  const Frame& frame = batcher.frame();
  ASSERT_GT(frame.calls.size(), 3u);
  for (const DrawCall& call : frame.calls) {
    for (uint32_t i = call.firstIndex; i < call.firstIndex + call.indexCount; ++i) {
      const size_t vertex = size_t{call.firstVertex} + frame.indices[i];
      ASSERT_LT(vertex, frame.vertices.size());
      drawn.push_back(frame.vertices[vertex].position.x);
    }
  }
  EXPECT_EQ(drawn, expected);
}

// A call whose program shows flashes reads them for all of its vertices: those of plain runs before the first
// that flashes show none, nor do those of the plain runs after it.
TEST(Batcher, APlainRunInACallThatFlashesShowsNoFlash) {
  Geometry quad;
  quad.AddQuad(Rect{0, 0, 10, 10}, Rect{0, 0, 1, 1}, Color32{});
  const Material plain, flashing{.flash = {1, 0, 0.5f, 0.5f}};
  Batcher batcher;
  batcher.BeginFrame();
  batcher.BeginPass(Mat4(1), nullptr, {0, 0, 0, 1});
  for (const Material* material : {&plain, &plain, &flashing, &plain}) {
    batcher.Add(quad, {.toWorld = Mat4(1)}, [&](size_t) -> const Material& { return *material; });
  }
  batcher.EndFrame();
  const Frame& frame = batcher.frame();
  ASSERT_EQ(frame.calls.size(), 1u);
  EXPECT_EQ(frame.calls[0].program, Program::Effects);
  ASSERT_EQ(frame.effects.size(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    const Color32 shown = i / 4 == 2 ? Color32{128, 0, 64, 0} : Color32{0, 0, 0, 0};
    EXPECT_EQ(frame.effects[i], shown) << i;
  }
}

// The z of vertices off the plane z = 0 lie apart. A call that holds any reads them for all of its vertices,
// those of its runs in the plane at 0, in a frame that writes a run afresh, moves it or finds it in place,
// and where a run is cut; a call that holds none, as in a pass of its own, reads none.
TEST(Batcher, ACallWithVerticesOffThePlaneReadsTheZOfEachOfThem) {
  Geometry quad;
  quad.AddQuad(Rect{0, 0, 10, 10}, Rect{0, 0, 1, 1}, Color32{});
  const Material plain;
  const auto materialAt = [&](size_t) -> const Material& { return plain; };
  const Mat4 tilted = Turned({20, 0, 1}, 0.5f, {1, 0.2f, 0}, Vec3(1));
  const std::vector<ClipEdge> cut{{.normal = {1, 0, 0}, .offset = -34, .softness = 2}};
  struct Step {
    const char* name;
    Mat4 lifted;  // the second run's place
  };
  const Step steps[] = {{"afresh", glm::translate(Mat4(1), {1, 2, 3.5f})},
                        {"in place", glm::translate(Mat4(1), {1, 2, 3.5f})},
                        {"moved", glm::translate(Mat4(1), {4, 2, -6})},
                        {"moved into the plane", glm::translate(Mat4(1), {4, 2, 0})}};
  std::array<RunPlans, 5> plans;
  Batcher batcher;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const std::array<Mat4, 4> places{glm::translate(Mat4(1), {5, 5, 0}), step.lifted, tilted,
                                     glm::translate(Mat4(1), {7, 7, 0})};
    batcher.BeginFrame();
    batcher.BeginPass(Mat4(1), nullptr, {0, 0, 0, 1});
    for (size_t i = 0; i < places.size(); ++i) {
      batcher.Add(quad, {.toWorld = places[i], .plans = &plans[i], .axes = i == 2 ? 7u : 1u}, materialAt);
    }
    const Mat4 cutAt = glm::translate(Mat4(1), {30, 0, 2.5f});
    batcher.Add(quad, {.toWorld = cutAt, .clip = cut, .plans = &plans[4], .axes = 1}, materialAt);
    batcher.BeginPass(Mat4(1), nullptr, {0, 0, 0, 0});
    batcher.Add(quad, {.toWorld = Mat4(1)}, materialAt);
    batcher.EndFrame();

    const Frame& frame = batcher.frame();
    ASSERT_EQ(frame.calls.size(), 2u);
    EXPECT_TRUE(frame.calls[0].depths);
    EXPECT_FALSE(frame.calls[1].depths);
    ASSERT_GT(frame.vertices.size(), 20u);
    for (size_t i = 0; i < 16; ++i) {
      SCOPED_TRACE(i);
      const Vec3& local = quad.vertices[i % 4].position;
      const Vec3 placed = detail::Placed<false>(places[i / 4], local.x, local.y, local.z);
      const Vec3 drawn = PlaceOf(frame, 0, i);
      for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(drawn[axis], placed[axis]) << axis;
    }
    // What is left of the cut one lies at its depth, over a band of x from 32.
    for (size_t i = 16; i + 4 < frame.vertices.size(); ++i) {
      EXPECT_EQ(PlaceOf(frame, 0, i).z, 2.5f) << i;
      EXPECT_GE(frame.vertices[i].position.x, 32) << i;
    }
  }
}

}  // namespace
}  // namespace hall
