/*
 * Configures a room without a banker, where black and red play each other, and keeps a record of
 * results for the trend reply. Each deal takes its hands from the base room, judges them and
 * appends to the record; a script can replace that record. Hand 0 is black and hand 1 is red
 * throughout.
 */
#include "sandbox/games/cards/red_black/red_black_room.h"

#include "sandbox/games/cards/red_black/red_black_hands.h"

namespace hall::sandbox {
namespace {

constexpr size_t kColors = 60, kTypes = 20;
constexpr int kBlack = 1, kRed = 2;

BankerRules RedBlackRules() {
  return {.mode = RedBlackRoom::kMode,
          .control = "redblack",
          .firstArea = 0,
          .areas = 3,
          .firstSeat = 0,
          .lastSeat = 5,
          .chips = {1000, 10000, 50000, 100000, 500000},
          .areaLimits = {{0, 2000000}, {1, 10000000}, {2, 10000000}},
          .payouts = {"Black 1:1", "Red 1:1", "Lucky up to 10:1"},
          .multiple = 0,
          .hasBanker = false,
          .betSeconds = 15,
          .restSeconds = 8,
          .handSize = 3,
          .handEntries = {1, 2},
          .handNames = {"black", "red"},
          .type = [](std::span<const int> cards) { return red_black::HandType(cards); },
          // The lucky area pays by the lamp whoever wins; black and red pay even money.
          .judge =
              [](const std::vector<Cards>& hands, const std::vector<int>&) {
                const int lucky = red_black::LuckyMultiple(hands[0], hands[1]);
                const bool black = red_black::BlackWins(hands[0], hands[1]);
                // The order is the area number: lucky, black, red. Black winning with a flush that
                // lights the lamp gives 3, 1, -1.
                return std::vector<int>{lucky > 0 ? lucky : -1, black ? 1 : -1, black ? -1 : 1};
              }};
}

}  // namespace

RedBlackRoom::RedBlackRoom(Sandbox& sandbox) : BankerRoom(sandbox, RedBlackRules()) {}

// Each deal goes on the record: the colour that wins and its hand's type.
std::vector<Cards> RedBlackRoom::Deal() {
  std::vector<Cards> hands = BankerRoom::Deal();
  const bool black = red_black::BlackWins(hands[0], hands[1]);
  // Checked before adding, so the 60th colour stays visible until the next deal, which starts both
  // lists afresh. The test is "at least" because a scripted record may be longer.
  if (colors_.size() >= kColors) {
    colors_.clear();
    types_.clear();
  }
  colors_.push_back(black ? kBlack : kRed);
  types_.push_back(red_black::HandType(hands[black ? 0 : 1]));
  // The types cover only the latest deals: after 25 deals from an empty record there are 25
  // colours and 20 types.
  if (types_.size() > kTypes) types_.pop_front();
  return hands;
}

void RedBlackRoom::Scripted(const Value& given) {
  // Without a record the lists stay as they are; a record given without types empties the types.
  if (given["record"].IsNil()) return;
  const auto colors = given["record"].As<std::vector<int>>();
  const auto types = given["types"].IsNil() ? std::vector<int>{} : given["types"].As<std::vector<int>>();
  colors_.assign(colors.begin(), colors.end());
  types_.assign(types.begin(), types.end());
}

void RedBlackRoom::OnTrend(Client& client) {
  RedBlackWire::TrendS2C reply;
  for (int color : colors_) reply.add_wincolor(color);
  for (int type : types_) reply.add_cardtype(type);
  client.Send(RedBlackWire::kTrend, reply);
}

}  // namespace hall::sandbox
