#include "games/fishing/common/view/swimming_figure.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/widgets/panel.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

class CountedFigure : public SwimmingFigure {
 public:
  int builds = 0;
  int moves = 0;
  bool apart = true;  // false: painting moves the vertices in the geometry, and reads them there
  int movesApart = 0;

  // What a Build makes of the figure as it stands.
  Geometry Fresh() {
    Geometry fresh;
    SwimmingFigure::Build(fresh);
    return fresh;
  }

 protected:
  void Build(Geometry& geometry) override {
    ++builds;
    SwimmingFigure::Build(geometry);
  }
  bool MoveVertices(Geometry& geometry) override {
    const bool moved = SwimmingFigure::MoveVertices(geometry);
    moves += moved ? 1 : 0;
    return moved;
  }
  bool MoveVerticesTo(VertexRoom& room) override {
    const bool moved = apart && SwimmingFigure::MoveVerticesTo(room);
    movesApart += moved ? 1 : 0;
    return moved;
  }
};

void ExpectSame(const Geometry& geometry, const Geometry& fresh, const char* name) {
  ASSERT_EQ(geometry.vertices.size(), fresh.vertices.size()) << name;
  for (size_t i = 0; i < fresh.vertices.size(); ++i) {
    EXPECT_EQ(geometry.vertices[i].position, fresh.vertices[i].position) << name << " " << i;
    EXPECT_EQ(geometry.vertices[i].uv, fresh.vertices[i].uv) << name << " " << i;
    EXPECT_EQ(geometry.vertices[i].color, fresh.vertices[i].color) << name << " " << i;
  }
  EXPECT_EQ(geometry.indices, fresh.indices) << name;
  ASSERT_EQ(geometry.runs.size(), fresh.runs.size()) << name;
  for (size_t i = 0; i < fresh.runs.size(); ++i) {
    EXPECT_EQ(geometry.runs[i].material, fresh.runs[i].material) << name;
    EXPECT_EQ(geometry.runs[i].firstIndex, fresh.runs[i].firstIndex) << name;
  }
}

class SwimmingFigureTest : public UiStage {
 protected:
  SwimmingFigureTest() {
    The<Types>().Add<SwimmingFigure>();
    figure.SetPicture(picture);
    Set("columns", "4");
    Set("sway", "10");
    Set("shadowOffset", "[6, -4]");
  }

  // As a clip or a template sets it, past any setter.
  void Set(const std::string& field, const std::string& json) { Set(figure, field, json); }
  static void Set(SwimmingFigure& which, const std::string& field, const std::string& json) {
    The<Types>()
        .Find(typeid(SwimmingFigure))
        ->FindField(field)
        ->Set(Value::OfReference(&which), *ParseJson(json));
  }

  PicturePtr picture = Picture::Of(Image(40, 20, Color32{}));
  Object& fish = Node(root, "Fish", {100, 50});
  CountedFigure& figure = fish.AddComponent<CountedFigure>();
};

// A change to the wave or the turn only moves the vertices where they lie; one to the strip's columns, its
// colour or its picture builds it afresh. Either way it is what a Build makes of it.
TEST_F(SwimmingFigureTest, IsBuiltAgainOnlyWhenWhatItShowsHasChanged) {
  enum class Then { Kept, Moved, Built };
  struct Case {
    const char* name;
    std::function<void()> change;
    Then then;
  };
  const Case cases[] = {
      {"nothing", [] {}, Then::Kept},
      {"moved", [this] { fish.SetLocalPosition({300, -20, 0}); }, Then::Kept},
      {"phase", [this] { Set("phase", "0.25"); }, Then::Moved},
      {"columns", [this] { Set("columns", "6"); }, Then::Built},
      {"waves", [this] { Set("waves", "0.9"); }, Then::Moved},
      {"sway", [this] { Set("sway", "14"); }, Then::Moved},
      {"flap", [this] { Set("flap", "0.2"); }, Then::Moved},
      {"shadow", [this] { Set("shadowOffset", "[2, -8]"); }, Then::Moved},
      {"turned", [this] { fish.SetLocalEulerAngles({0, 0, 30}); }, Then::Moved},
      {"flipped", [this] { fish.SetLocalEulerAngles({0, 180, 30}); }, Then::Moved},
      {"coloured", [this] { figure.SetColor({1, 0.5f, 0.5f, 1}); }, Then::Built},
      {"another picture", [this] { figure.material().picture = Picture::Of(Image(40, 20, Color32{})); },
       Then::Built},
      {"phase again", [this] { Set("phase", "0.6"); }, Then::Moved},
  };
  for (const Case& c : cases) {
    figure.geometry();
    const int builds = figure.builds, moves = figure.moves;
    c.change();
    const Geometry& geometry = figure.geometry();
    EXPECT_EQ(figure.builds - builds, c.then == Then::Built ? 1 : 0) << c.name;
    EXPECT_EQ(figure.moves - moves, c.then == Then::Moved ? 1 : 0) << c.name;
    ExpectSame(geometry, figure.Fresh(), c.name);
  }
}

// The strip's wave, taken column by column from one step to the next, lies where a sine of each column's own
// angle puts it, for one figure whose waves, columns and phase change from each case to the next.
TEST_F(SwimmingFigureTest, RunsItsWaveAlongTheColumnsAsEachColumnsSineSays) {
  struct Case {
    int columns;
    float waves, phase, flap;
  };
  const Case cases[] = {{4, 0.6f, 0.25f, 0},   {4, 0.6f, 0.8f, 0.2f},  {4, 1.7f, 0.8f, 0.2f},
                        {10, 1.7f, 0.05f, 0},  {12, 0.8f, 0.5f, 0.3f}, {1, 0.8f, 0.9f, 0},
                        {5, 0.6f, 2.7f, 0.1f}, {5, 0.6f, 0, 0}};
  const float length = 40, halfBreadth = 10, sway = 10;
  for (const Case& c : cases) {
    Set("columns", std::to_string(c.columns));
    Set("waves", std::to_string(c.waves));
    Set("phase", std::to_string(c.phase));
    Set("flap", std::to_string(c.flap));
    const Geometry& geometry = figure.geometry();
    const size_t pairs = static_cast<size_t>(c.columns) + 1;
    ASSERT_EQ(geometry.vertices.size(), 4 * pairs) << c.columns;
    for (size_t column = 0; column < pairs; ++column) {
      const double u = static_cast<double>(column) / c.columns;
      const double wave = std::sin(2 * std::numbers::pi * (c.phase + u * c.waves));
      const double y = wave * sway * (0.12 + 0.88 * (1 - u) * (1 - u));
      const double reach = halfBreadth * (1 + wave * c.flap);
      const std::string at =
          fmt::format("{} columns, {} waves, phase {}: column {}", c.columns, c.waves, c.phase, column);
      const Vec3 low = geometry.vertices[2 * column].position,
                 high = geometry.vertices[2 * column + 1].position;
      EXPECT_NEAR(low.x, (u - 0.5) * length, 1e-4) << at;
      EXPECT_NEAR(high.x, (u - 0.5) * length, 1e-4) << at;
      EXPECT_NEAR(low.y, y - reach, 1e-4) << at;
      EXPECT_NEAR(high.y, y + reach, 1e-4) << at;
    }
  }
}

TEST_F(SwimmingFigureTest, LaysItsShadowBelowWhereTheLightFallsHoweverItTurns) {
  Set("phase", "0.25");
  for (const float turn : {0.0f, 90.0f, 180.0f}) {
    fish.SetLocalEulerAngles({0, 0, turn});
    const Geometry& geometry = figure.geometry();
    ASSERT_EQ(geometry.vertices.size(), 20u) << turn;
    ASSERT_EQ(geometry.indices.size(), 48u) << turn;
    // The shadow's triangles first, in its own material, so that the figure lies over it.
    ASSERT_EQ(geometry.runs.size(), 2u) << turn;
    EXPECT_EQ(geometry.runs[0].material, 1u);
    EXPECT_EQ(geometry.runs[0].firstIndex, 0u);
    EXPECT_EQ(geometry.runs[1].material, 0u);
    EXPECT_EQ(geometry.runs[1].firstIndex, 24u);
    EXPECT_EQ(geometry.indices[0], 10u);
    EXPECT_EQ(geometry.indices[24], 0u);
    // The head's wave is at its crest: the tail end swings by the whole sway.
    EXPECT_NEAR(geometry.vertices[0].position.x, -20, 1e-4);
    EXPECT_NEAR(geometry.vertices[0].position.y, 10 - 10, 1e-4);
    EXPECT_NEAR(geometry.vertices[1].position.y, 10 + 10, 1e-4);
    for (size_t i = 0; i < 10; ++i) {
      const Vec3 local = geometry.vertices[10 + i].position - geometry.vertices[i].position;
      const Vec3 world = fish.LocalToWorld() * Vec4(local, 0);
      EXPECT_NEAR(world.x, 6, 1e-4) << turn << " " << i;
      EXPECT_NEAR(world.y, -4, 1e-4) << turn << " " << i;
    }
  }
}

// Painting writes a figure's moved vertices to a room of its own and reads them there: the frame holds, to
// the bit, what it holds for the same figures whose vertices are moved in their geometry, however they are
// turned, flipped, tinted, faded, clipped or one-sided, as they swim on and as they stand still, whether the
// room holds the same kind of strip as the one before or another; and their geometry, read afterwards, holds
// them too. Each case adds to the ones before.
TEST_F(SwimmingFigureTest, PaintsTheVerticesThatItMovesApartAsItsGeometryMovedInPlace) {
  fish.SetActive(false);
  Panel& panel = Node(root, "Panel", {-200, 0}).AddComponent<Panel>();
  // Two of a kind, then their twins, which move their vertices in place.
  std::vector<CountedFigure*> school;
  for (const bool apart : {true, false}) {
    for (const Vec2 at : {Vec2{40, 30}, Vec2{-60, 10}}) {
      CountedFigure& one =
          Node(panel.object(), apart ? "Apart" : "In place", at).AddComponent<CountedFigure>();
      one.apart = apart;
      one.SetPicture(picture);
      Set(one, "columns", "5");
      Set(one, "sway", "10");
      Set(one, "flap", "0.2");
      Set(one, "shadowOffset", "[6, -4]");
      school.push_back(&one);
    }
  }
  const auto each = [&](const std::function<void(CountedFigure&)>& change) {
    for (CountedFigure* one : school) change(*one);
  };
  // Of the second of the two and its twin.
  const auto second = [&](const std::function<void(CountedFigure&)>& change) {
    change(*school[1]);
    change(*school[3]);
  };
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"only moved", [] {}},
      {"turned", [&] { each([](CountedFigure& one) { one.object().SetLocalEulerAngles({0, 0, 30}); }); }},
      {"flipped", [&] { each([](CountedFigure& one) { one.object().SetLocalEulerAngles({0, 180, 30}); }); }},
      {"one of another colour",
       [&] { second([](CountedFigure& one) { one.SetColor({1, 0.5f, 0.25f, 1}); }); }},
      {"tinted and faded",
       [&] {
         each([](CountedFigure& one) {
           one.SetColor({1, 0.5f, 0.25f, 0.6f});
           one.material().tint = {0.5f, 1, 0.75f, 0.8f};
         });
       }},
      {"one of more columns", [&] { second([](CountedFigure& one) { Set(one, "columns", "7"); }); }},
      {"clipped", [&] { panel.SetClipRegion(20, 0, 30, 200); }},
      {"one-sided", [&] { each([](CountedFigure& one) { one.material().oneSided = true; }); }},
      {"turned back",
       [&] { each([](CountedFigure& one) { one.object().SetLocalEulerAngles({0, 0, 200}); }); }},
  };
  DrawList list;
  float phase = 0;
  for (const Case& c : cases) {
    c.change();
    // They swim on, stand still, then swim on again. A change of colour or columns builds them afresh first.
    bool first = true;
    for (const bool swims : {true, true, false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", c.name, swims ? "swimming" : "standing still"));
      if (swims) {
        phase += 0.13f;
        each([&](CountedFigure& one) { Set(one, "phase", std::to_string(phase)); });
      }
      Frame();
      const int movedApart = school[0]->movesApart + school[1]->movesApart;
      list.Build();
      if (swims && !std::exchange(first, false)) {
        EXPECT_EQ(school[0]->movesApart + school[1]->movesApart, movedApart + 2);
      }
      EXPECT_EQ(school[2]->movesApart + school[3]->movesApart, 0);
      const hall::Frame& frame = list.batcher().frame();
      ASSERT_EQ(frame.vertices.size() % 2, 0u);
      ASSERT_EQ(frame.indices.size() % 2, 0u);
      const size_t half = frame.vertices.size() / 2, halfIndices = frame.indices.size() / 2;
      ASSERT_GT(half, 0u);
      for (size_t i = 0; i < half; ++i) {
        EXPECT_EQ(std::memcmp(&frame.vertices[i], &frame.vertices[half + i], sizeof(FrameVertex)), 0) << i;
      }
      for (size_t i = 0; i < halfIndices; ++i)
        EXPECT_EQ(frame.indices[i] + half, frame.indices[halfIndices + i]) << i;
    }
    for (CountedFigure* one : school) ExpectSame(one->geometry(), one->Fresh(), c.name);
  }
}

}  // namespace
}  // namespace hall
