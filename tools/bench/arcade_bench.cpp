// What a frame of the fruit machine costs on the client alone: the light running round the ring of 24 lamps,
// every lamp blinking, the eight areas' animations, a special prize's show and the coins of a collect; its
// heap allocations once the pools are warm; and the draw calls of such a frame. Then a frame of the horse
// race: six horses galloping their paths while the course pans under them and their draw order is sorted.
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
#include "games/arcade/horse_racing/horse_util.h"
#include "games/arcade/horse_racing/horse_window.h"
#include "games/arcade/horse_racing/racetrack.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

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

// From the machine to the race's board, betting.
constexpr char kAtTheRace[] = R"(
  local steps = require "games.arcade.horse_racing.steps"
  tap "SgjUWindow/Return"
  wait_for_scene "Lobby_Scene"
  steps.enter_race()
  steps.wait_for_betting()
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void Measure(drive::Driver& driver) {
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

  bench::LeastFrames least(kFrames);
  std::vector<double> counts;
  while (least.Wants(kRounds)) {
    show();
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) {
      const size_t before = bench::HeapAllocations();
      least.Time([&] { ClientFrame(driver.stage()); });
      counts.push_back(static_cast<double>(bench::HeapAllocations() - before));
    }
  }
  bench::PrintMilliseconds("arcade.frame", least.Mean());
  fmt::print("arcade.allocs_per_frame {:g}\n", bench::Median(counts));
}

// A race longer than the bench: each horse gallops forty legs of two seconds along the top of the course.
pb::HorseGameOverS2C LongRace() {
  pb::HorseGameOverS2C race;
  for (int id = 1; id <= horse::kHorses; ++id) {
    pb::HorseGameOverData& horse = *race.add_horsedata();
    horse.set_horseid(id);
    const horse::Point gate = horse::Gate(id, 1);
    for (int leg = 1; leg <= 40; ++leg) {
      pb::HorsePathData& point = *horse.add_path();
      point.mutable_movepoint()->set_x(gate.x + static_cast<float>(leg * 120 + (leg * id) % 7 * 10));
      point.mutable_movepoint()->set_y(gate.y + static_cast<float>((leg + id) % 3 * 20 - 20));
      point.set_animid(leg % 5 == 0 ? 3 : 2);
      point.set_time("2.0");
    }
  }
  return race;
}

void MeasureRace(drive::Driver& driver) {
  driver.Run(kAtTheRace, "at the race");
  HorseRacingGame* game = HorseRacingGame::Instance();
  auto* window = game ? dynamic_cast<HorseRacingWindow*>(game->mUI.get()) : nullptr;
  if (!window || !window->runPanel) throw std::runtime_error("the race did not open");
  HorseUtil::Ins().CurGameOverData = LongRace();
  window->GameOverHandler();
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  if (!window->runPanel->iRuning) throw std::runtime_error("the race did not start");

  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    window->runPanel->StartAnim();
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) least.Time([&] { ClientFrame(driver.stage()); });
  }
  bench::PrintMilliseconds("arcade.race_frame", least.Mean());
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::drive::Driver driver;
  hall::Measure(driver);
  hall::MeasureRace(driver);
}
