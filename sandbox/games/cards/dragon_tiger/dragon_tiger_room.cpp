/*
 * Gives BankerRoom the rules of a three-area table and keeps the results of past deals. The judge
 * in the rules and Deal both call DragonTigerResult on the first card of the two hands, so payouts
 * and record follow the same reckoning. results_ runs oldest first: Deal appends to it, Scripted
 * can replace it, and OnTrend sends it whole.
 */
#include "sandbox/games/cards/dragon_tiger/dragon_tiger_room.h"

#include "sandbox/games/cards/red_black/red_black_hands.h"

namespace hall::sandbox {
namespace {

constexpr size_t kResults = 60;
constexpr int kTie = 0, kDragon = 1, kTiePays = 8;
constexpr int kShortOfChips = 10015;

BankerRules DragonTigerRules() {
  return {.mode = DragonTigerRoom::kMode,
          .control = "dragontiger",
          .firstArea = 0,
          .areas = 3,
          .firstSeat = 0,
          .lastSeat = 5,
          .chips = {1000, 10000, 50000, 100000, 500000},
          .areaLimits = {{0, 2000000}, {1, 10000000}, {2, 10000000}},
          .multiple = 0,
          .hasBanker = false,
          .noMoney = kShortOfChips,
          .betSeconds = 15,
          .restSeconds = 8,
          .handSize = 1,
          .handEntries = {1, 2},
          .handNames = {"dragon", "tiger"},
          .type = [](std::span<const int>) { return 0; },
          // A tie pays eight to one and gives both sides their stakes back.
          .judge =
              [](const std::vector<Cards>& hands, const std::vector<int>&) {
                // The multiples stand in area order: tie, dragon, tiger. On a tie a stake of 1000
                // on area 0 wins 8000, and the 0 for the other two areas means nothing won or
                // lost.
                switch (red_black::DragonTigerResult(hands[0][0], hands[1][0])) {
                  case kTie: return std::vector<int>{kTiePays, 0, 0};
                  case kDragon: return std::vector<int>{-1, 1, -1};
                  default: return std::vector<int>{-1, -1, 1};  // the tiger
                }
              }};
}

}  // namespace

DragonTigerRoom::DragonTigerRoom(Sandbox& sandbox) : BankerRoom(sandbox, DragonTigerRules()) {}

// Each deal goes on the record, which keeps the last 60 rounds.
std::vector<Cards> DragonTigerRoom::Deal() {
  std::vector<Cards> hands = BankerRoom::Deal();
  results_.push_back(red_black::DragonTigerResult(hands[0][0], hands[1][0]));
  if (results_.size() > kResults) results_.pop_front();
  return hands;
}

void DragonTigerRoom::Scripted(const Value& given) {
  // Without a record in the given table the present one stays.
  if (given["record"].IsNil()) return;
  const auto results = given["record"].As<std::vector<int>>();
  // Replaces the whole record rather than adding to it.
  results_.assign(results.begin(), results.end());
}

void DragonTigerRoom::OnTrend(Client& client) {
  DragonTigerWire::TrendS2C reply;
  for (int result : results_) reply.add_wincolor(result);
  client.Send(DragonTigerWire::kTrend, reply);
}

}  // namespace hall::sandbox
