// What the heaviest moment of each fishing game costs on the client alone, on a crowded sea with 200 bullets
// in flight: Sea King's fire storm with a house player's electric storm, then its sea dragons on stage with
// their scenery while a drill flies and the dragons strike; Golden Toad's two bosses in their hall; Catch
// Bird's boss with its storm, a flock's migration and the windfall of a catch; Hundred Birds' three
// phoenixes; Moon Toad Lagoon's coins jumping out of catches of a hundred times under the rainbow, in a tide.
// Each gives its frame and the draw calls of such a frame.
#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "games/fishing/common/birds/window.h"
#include "lobby/data/account_util.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::kBullets, bench::kCrowdSize, bench::kHurried, bench::kMargin;
// A moment lasts no longer than its round. A busy machine slows some rounds: of eight, one runs clear.
constexpr int kFrames = 120;
constexpr int kRounds = 8;

// From the lobby, with a fourth player so that every seat fires.
std::string SitDown(const std::string& game, const std::string& mode) {
  return "local steps = require 'games.fishing." + game + ".steps'\n" + "sandbox." + game +
         " { calm = true, luck = 0 }\n" + "enter_game '" + mode + "'\n" + "wait_for '" + mode +
         "Window/Seat0/" + mode + "Cannon'\n" + "wait(0.5)\n" + "push('" + mode +
         "', 'MSGID_CATCHFISH_UPDATE_PLAYER_RES', { iResultId = 10000, iAddPlayer = 1, stPlayer = { "
         "iPlayerID = "
         "990001, iSeat = 1, szNickName = 'Ona', stChips = { iLongValue = 900000000 } } })\n" +
         "wait(0.5)\n";
}

std::string Leave(const std::string& mode) {
  return "push('" + mode + "', 'MSGID_KICKOUTPLAYER_TO_LOBBY')\nwait_for_lobby()\nwait(0.5)\n";
}

// A few of the fish in sight, by gid, for a script.
std::string SomeInSight(FishingGame& game, size_t count) {
  std::string gids;
  for (const SeaFish* fish : bench::InSight(game, kMargin)) {
    if (count-- == 0) break;
    gids += fmt::format("{}, ", fish->gid());
  }
  return gids;
}

struct Moment {
  std::string name;    // Its figures' names.
  std::string game;    // Its steps and its server's controls.
  std::string mode;    // Its window, its cannon and its server.
  std::string before;  // Once, before the crowd comes.
  // Before each round, given the game: what it does at once, and gives a script for the sandbox.
  std::function<std::string(FishingGame&)> round;
  // Whether the next moment follows on the same sea, without leaving.
  bool staysForNext = false;
};

void Measure(drive::Driver& driver, const Moment& moment, bool seated) {
  if (!seated) driver.Run(SitDown(moment.game, moment.mode), moment.name + " sit down");
  FishingGame* game = FishingGame::Current();
  if (!game || !game->window()) throw std::runtime_error(moment.name + ": the sea did not open");
  // A tide sweeps away the fish that it finds, so what the moment begins with comes before the crowd.
  driver.Run(moment.before, moment.name + " before");
  if (!seated) {
    driver.Run(fmt::format(bench::kCrowd, bench::KindsOfFish(game->setup()), kCrowdSize, moment.game),
               moment.name + " crowd");
    game->sea().ChangeAllFishPlaySpeed(kHurried);
  }
  const int weapons = game->setup().weapons->Count();
  bench::LockFourFish(*game, kMargin);
  driver.Run(moment.round(*game), moment.name + " round");
  for (int frame = 0; frame < kFrames / 2; ++frame) {
    bench::TopUpBullets(*game, kBullets, weapons);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("fishpeaks.{}_draw_calls {}\n", moment.name, The<Renderer>().Prepare().drawCalls);
  const bench::LeastFrame least = bench::MeasureRounds(
      driver, *game, kRounds, kFrames,
      [&] {
        bench::LockFourFish(*game, kMargin);
        driver.Run(moment.round(*game), moment.name + " round");
      },
      [&] { bench::TopUpBullets(*game, kBullets, weapons); });
  fmt::print("fishpeaks.{}_fewest_fish {}\n", moment.name, least.fewestFish);
  bench::PrintMilliseconds("fishpeaks." + moment.name + "_frame", least.milliseconds);
  if (!moment.staysForNext) driver.Run(Leave(moment.mode), moment.name + " leave");
}

void MeasureAll() {
  drive::Driver driver;
  driver.Run("sign_in_as_guest()", "sign in");
  const auto script = [](std::string text) { return [text](FishingGame&) { return text; }; };
  const Moment moments[] = {
      {"seaking_storms", "seaking", "SeaKing",
       "sandbox.seaking_event { name = 'firestorm' }\nwait_for 'Seat0/StormTimer/Tens'\n",
       script("sandbox.seaking_event { name = 'eel', house = true }\nwait(0.8)\n"), true},
      {"seaking_stage", "seaking", "SeaKing",
       "for _, y in ipairs { 440, 330 } do\n"
       "  sandbox.seaking_spawn { id = 30, from = { 300 + y, y }, via = { { 700 + y, y }, { 1100, y } },\n"
       "                          to = { 1600, y }, speed = 4 }\n"
       "end\n"
       "wait_until(function() return #find_all 'Fishes/SeaDragon*' == 2 end, 'two sea dragons', 25)\n",
       script("sandbox.seaking_event { name = 'drill', house = true }\n"
              "sandbox.seaking_event { name = 'attack', chips = 5000 }\nwait(0.5)\n")},
      {"jinchan_bosses", "jinchan", "JinChan",
       "for n, id in ipairs { 25, 26 } do\n"
       "  sandbox.jinchan_spawn { id = id, from = { 300, 250 + 200 * n }, via = { { 600, 300 + 150 * n }, "
       "{ 900, 200 + 150 * n } }, to = { 1600, 250 + 200 * n }, speed = 4 }\n"
       "end\nwait(2)\n",
       script("wait(0.1)\n")},
      {"catchbird_storm", "catchbird", "CatchBird",
       "sandbox.catchbird_spawn { id = 25, from = { 300, 420 }, via = { { 600, 460 }, { 900, 380 } }, "
       "to = { 1600, 420 }, speed = 4 }\nwait_for 'Sky/Storm'\n",
       [](FishingGame& game) {
         // The flock's migration, without the tide that would clear the sky of the crowd.
         if (auto* window = dynamic_cast<BirdWindow*>(game.window())) window->PlayQianxiAnim();
         return "sandbox.catchbird_catch { gids = { " + SomeInSight(game, 1) +
                "}, chips = 1000000 }\nwait(0.8)\n";
       }},
      {"bncf_phoenixes", "bncf", "Bncf", "",
       script("local gids = {}\n"
              "for n, id in ipairs { 30, 31, 38 } do\n"
              "  gids[n] = sandbox.bncf_spawn { id = id, from = { 300 + 250 * n, 420 }, to = { 1600, 420 }, "
              "speed = 4 }\n"
              "end\nwait(0.2)\nsandbox.bncf_catch { gids = gids, chips = 100000 }\nwait(0.8)\n")},
      {"newjinchan_coins", "newjinchan", "NewJinChan",
       "wait(5.5)\nsandbox.newjinchan_event { name = 'tide' }\nwait(0.5)\n",
       [](FishingGame& game) {
         return "sandbox.newjinchan_catch { gids = { " + SomeInSight(game, 3) +
                "}, chips = 12000 }\nwait(0.3)\n";
       }},
  };
  bool seated = false;
  for (const Moment& moment : moments) {
    Measure(driver, moment, seated);
    seated = moment.staysForNext;
  }
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::MeasureAll();
}
