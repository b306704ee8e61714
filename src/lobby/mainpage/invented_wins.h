// The lucky-wheel wins that the client makes up for robot players (see docs/operating.md).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/animation/tween.h"

namespace hall {

class Random;
namespace pb {
class AllUserRecord;
class PushRecordSTC;
}  // namespace pb

// `roll` is from 1 to 1000. The win is dated just after the newest of `known`, or after `now` when there is
// none.
pb::PushRecordSTC InventWin(int roll, std::string_view nickname, std::span<const pb::AllUserRecord> known,
                            int64_t now, Random& chance);

// Hands the hub one such win every three seconds, until the loading scene kills all tweens. One for the
// client.
class InventedWins : public Tracked {
 public:
  void StartCycle();
  void CreateOneLuckDrawRecord();

 private:
  Tween next_;
};

}  // namespace hall
