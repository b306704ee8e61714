// What a frame of the gem-drop game costs on the client alone at its busiest: a board of six a side falling
// in with its waiting rows, then the first matches bursting and the refill; and the draw calls of such a
// frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "app/client.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "games/arcade/lhdb/lhdb_window.h"
#include "measures.h"
#include "sandbox/games/arcade/lhdb/lhdb_room.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

constexpr int kFrames = 200;  // the fall, the first burst and the refill
constexpr int kDrawnAt = 50;
constexpr int kRounds = 8;
constexpr int kLevel = 3;

// In the room at level 3, with no round on.
constexpr char kInTheRoom[] = R"(
  sandbox.lhdb { level = 3, drill = 0 }
  local steps = require "games.arcade.lhdb.steps"
  steps.enter(20000)
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

// A round whose matches cascade over two steps or more.
pb::LhdbGameStartS2C Cascade() {
  Random chance(11);
  for (int tries = 0; tries < 1000; ++tries) {
    sandbox::LhdbRoom::Round round = sandbox::LhdbRoom::PlayRound(chance, kLevel, 5000, {});
    int ends = 0;
    for (const pb::LhdbWinData& entry : round.reply.winresult()) ends += entry.ireset() ? 1 : 0;
    if (ends >= 2 && round.reply.otherresult_size() >= 12) {
      round.reply.set_level(kLevel);
      return round.reply;
    }
  }
  throw std::runtime_error("no cascade");
}

void Measure() {
  drive::Driver driver;
  driver.Run(kInTheRoom, "in the room");
  LhdbGame* game = LhdbGame::Instance();
  auto* window = game ? dynamic_cast<LhdbWindow*>(game->mUI.get()) : nullptr;
  if (!window) throw std::runtime_error("the room did not open");
  const pb::LhdbGameStartS2C round = Cascade();
  const auto begin = [&] {
    Tween::KillAll();
    window->StopAllRoutines();
    window->ResetRoom();
    // The round is the answer to a press of the start button: the window takes no round that it did not ask
    // for, and the sandbox's own answer, which comes later, is one that nothing waits for.
    window->OnClickSure();
    window->GameStartHandle(&round);
  };

  // The first round is a warm one, and draws its frame.
  bench::LeastFrames least(kFrames);
  size_t drawCalls = 0;
  for (int pass = 0; least.Wants(kRounds); ++pass) {
    begin();
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) {
      least.Time([&] { ClientFrame(driver.stage()); });
      if (pass == 0 && frame == kDrawnAt) {
        The<Renderer>().Capture();
        drawCalls = The<Renderer>().Prepare().drawCalls;
      }
    }
  }
  bench::PrintMilliseconds("arcade.lhdb_frame", least.Mean());
  fmt::print("arcade.lhdb_draw_calls {}\n", drawCalls);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
