#include "sandbox/games/cards/niuniu/niuniu_room.h"

#include "sandbox/games/cards/niuniu/niuniu_hands.h"

namespace hall::sandbox {
namespace {

BankerRules NiuniuRules() {
  return {.mode = NiuniuRoom::kMode,
          .control = "niuniu",
          .chips = {1000, 10000, 50000, 100000, 500000},
          .areaLimit = 5000000,
          .multiple = 5,
          .bankerMinimum = 2000000,
          .type = [](std::span<const int> cards) { return niuniu::HandType(cards); },
          .judge =
              [](std::span<const int> area, std::span<const int> banker) {
                return niuniu::Beats(area, banker) ? niuniu::Multiple(niuniu::HandType(area))
                                                   : -niuniu::Multiple(niuniu::HandType(banker));
              },
          .poolShares = {{15, 10}, {16, 20}}};
}

}  // namespace

NiuniuRoom::NiuniuRoom(Sandbox& sandbox) : BankerRoom(sandbox, NiuniuRules()) {}

}  // namespace hall::sandbox
