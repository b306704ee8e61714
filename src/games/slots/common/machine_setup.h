// The table of one slot machine, one row per room type: its reels and lines, its tables and special
// symbols, its window, its pictures and the few rules in which the machines differ. Each machine registers
// its rows from its `Register`; everything in common/ reads the row of the running room.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "games/slots/common/rules/slot_rules.h"

namespace hall {

// Which evaluator judges the stopped reels.
enum class SlotJudge { None, Lines, Ways, NineLine, OneLine, Elimination };

// The pay-table pager's pages: page n (from 1) is `pattern` with n for its "{}", followed by the language's
// number.
struct PayTablePages {
  int count = 0;  // 0: the pager loads nothing
  const char* pattern = "";
  const char* bundle = "slotsres";
  const char* closeSprite = "";
  const char* arrowSprite = "";
  bool raiseHolder = false;  // the strip's holder sits higher

  std::string Prefix(int page) const;
};

// How the jackpot counters are dressed, in the order mini, mega, monster.
struct CounterDress {
  enum Kind { Untouched, Framed, Hidden, Textured };
  Kind kind = Untouched;
  const char* framePrefix = "";
  bool moves = false;
  std::array<Vec2, 3> at{};
  std::array<Vec2, 3> labelAt{};

  // Frames `prefix` + the kind, in a row `apart` from the middle one at the height `y`, each label under the
  // frame's middle unless `labelAt` says otherwise.
  static CounterDress Row(const char* prefix, float apart, float y,
                          std::array<Vec2, 3> labelAt = {Vec2{0, -35}, Vec2{0, -35}, Vec2{0, -35}});
};

// The spin panel's and bet selector's own pictures; empty keeps those of the window.
struct SpinPictures {
  const char* autoButtons = "";
  const char* spin = "";
  const char* free = "";
  const char* betPanel = "";
  const char* addSub = "";
  const char* max = "";
};

struct MachineSetup {
  const char* roomType = "";  // empty: the row of any other room
  int gameMode = 0;           // 0: any
  int reels = 5;
  int lanes = 30;
  int lanesWithOption = 30;  // the lines while the five-reel option is on
  std::span<const slots::Payline> paylines = slots::ThirtyLines();
  std::span<const slots::PayRow> pays = slots::StandardPays();
  slots::Specials specials;
  int symbols = 12;
  int symbolSize = 170;
  const char* windowKey = "";
  SlotJudge judge = SlotJudge::None;
  slots::SuspenseRule suspense = slots::SuspenseRule::None;
  slots::RestRule rest = slots::RestRule::Counting;
  // The tiles' pictures: the path with {} for the symbol's number.
  const char* tileBundle = "slotsres";
  const char* tilePicture = "";
  const char* background = "";
  const char* frame = "";
  const char* frameBundle = "slotsres";
  const char* seatFrame = "image/slots/frame_duorendi.png";
  PayTablePages pages;
  CounterDress counters;
  SpinPictures spinPictures;
  // The reels' speeds, in units a second, and the stop time of a reel without the long run.
  float maxSpeedNormal = 2000, maxSpeedSpecial = 8000, maxSpeedStop = 3000;
  float stopSeconds = 0.4f;
  // The stake of a spin: the bet times this many lines (0: the machine's lines), taken off the shown chips in
  // `stakeSeconds`.
  int stakeLines = 0;
  float stakeSeconds = 0.2f;

  bool Is(std::string_view type) const { return roomType == type; }
  std::string TilePicture(int number) const;

  // A later row for the same room type and mode takes the earlier one's place.
  static void Register(const MachineSetup& setup);
  // The row of the running room, or that of any other room.
  static const MachineSetup& Current();
  static const MachineSetup& Of(std::string_view roomType, int gameMode);
};

}  // namespace hall
