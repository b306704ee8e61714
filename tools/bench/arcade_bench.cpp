// What a frame of the fruit machine costs on the client alone: the light running round the ring of 24 lamps,
// every lamp blinking, the eight areas' animations, a special prize's show and the coins of a collect; its
// heap allocations once the pools are warm; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/client.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "games/arcade/fruit_machine/sgju_main_view.h"
#include "games/arcade/fruit_machine/sgju_window.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kWarmFrames = 240;
constexpr int kFrames = 120;
constexpr int kRounds = 10;

// At the machine, with a stake on every fruit and a start whose reply never comes.
constexpr char kAtTheMachine[] = R"(
  local steps = require "games.arcade.fruit_machine.steps"
  steps.enter(20000)
  tap "SgjUWindow/AllBet"
  drop_next "MSGID_FRUIT_GAME_START"
  tap "SgjUWindow/Start"
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void Measure() {
  drive::Driver driver;
  driver.Run(kAtTheMachine, "at the machine");
  SgjUGame* game = SgjUGame::Instance();
  auto* window = game ? dynamic_cast<SgjUWindow*>(game->mUI.get()) : nullptr;
  SgjUMainView* view = window ? window->sgjUMainView.get() : nullptr;
  if (!view) throw std::runtime_error("the machine did not open");
  // The light runs for as long as the bench lasts; every lamp blinks as a hit lamp does.
  view->PlayAnim();
  for (const Ref<Object>& lamp : view->iconPos) {
    Object* glow = lamp ? lamp->Find("Point") : nullptr;
    if (glow) Tween::Fade(*view, *glow, 1, 0.5f).Ease(Ease::Linear).Loops(Tween::kEndless, LoopMode::Yoyo);
    if (Object* effect = lamp ? lamp->Find("LotteryEffect") : nullptr) effect->SetActive(true);
  }
  for (const Ref<Object>& area : view->betAreaLotteryAnims) area->SetActive(true);
  const auto show = [&] {
    view->PlayResultAnim(9);
    window->coinAnim->SetActive(true);
    if (auto* coins = window->coinAnim->GetComponent<ClipPlayer>()) coins->PlayLoop("newAnimation");
  };
  show();
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  The<Renderer>().Capture();
  fmt::print("arcade.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  double least = std::numeric_limits<double>::max();
  std::vector<double> counts;
  for (int round = 0; round < kRounds; ++round) {
    show();
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const size_t before = bench::HeapAllocations();
      total += Milliseconds([&] { ClientFrame(driver.stage()); });
      counts.push_back(static_cast<double>(bench::HeapAllocations() - before));
    }
    least = std::min(least, total / kFrames);
  }
  fmt::print("arcade.frame_cpu_ms {:.3f}\n", least);
  fmt::print("arcade.allocs_per_frame {:g}\n", bench::Median(counts));
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
