/*
 * Sets up a banker room with the Niuniu stakes and hands it two callbacks, one that types a hand
 * and one that settles the areas against the banker.
 */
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
          // Each area's hand against the banker's, the first hand.
          .judge =
              [](const std::vector<Cards>& hands, const std::vector<int>& types) {
                std::vector<int> multiples;
                for (size_t area = 1; area < hands.size(); ++area) {
                  // A winning area is paid by its own type, a losing one pays by the banker's:
                  // bull-bull that wins gives 3, while any loss to a banker's full house gives -5.
                  multiples.push_back(niuniu::Beats(hands[area], hands[0]) ? niuniu::Multiple(types[area])
                                                                           : -niuniu::Multiple(types[0]));
                }
                return multiples;
              },
          .poolShares = {{15, 10}, {16, 20}}};
}

}  // namespace

NiuniuRoom::NiuniuRoom(Sandbox& sandbox) : BankerRoom(sandbox, NiuniuRules()) {}

}  // namespace hall::sandbox
