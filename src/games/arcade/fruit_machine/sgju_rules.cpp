/*
 * Holds the fruit machine's arithmetic as functions over plain values and messages, with the bets
 * in BetBook as the one piece of state. Lamp tables give area and pay; the Impossible checks
 * screen server messages; StopOrder, StopMoves and HopMoves turn a result into a path for the
 * light. HopMoves expects the order that StopOrder made for the same prize type. BetBook keeps the
 * stakes across spins and tracks apart from them what was placed since the last settled balance.
 */
#include "games/arcade/fruit_machine/sgju_rules.h"

#include <algorithm>
#include <array>

#include "fmt/format.h"
#include "protocol/games/fruit.pb.h"

namespace hall::sgju {
namespace {

// The lamps that StopOrder puts first for types 1 and 2. HopMoves also relies on 22 being two
// moves short of a full turn.
constexpr int kLuckyTwo = 22, kLuckyRowLamp = 10;

constexpr std::array<int, 2> kArea0{3, 5}, kArea1{15, 16}, kArea2{20, 21}, kArea3{8, 9}, kArea4{0, 2};
constexpr std::array<int, 3> kArea5{7, 18, 19}, kArea6{1, 12, 13};
constexpr std::array<int, 4> kArea7{6, 11, 17, 23};
// The index is the area. The spans view constants that live as long as the program, so LampsOfArea
// can return one without a copy. Each lamp belongs to one area at most; 4, 10, 14 and 22 belong to
// none.
constexpr std::array<std::span<const int>, kAreas> kAreaLamps{kArea0, kArea1, kArea2, kArea3,
                                                              kArea4, kArea5, kArea6, kArea7};

// Indexed by lamp, with 0 at the four lucky lamps. Area 0 has lamps 3 and 5, which pay 50 and 25
// times the stake.
constexpr std::array<int, kLamps> kPays{20, 10, 10, 50, 0,  25, 5, 15, 20, 10, 0, 5,
                                        3,  10, 0,  40, 20, 5,  3, 15, 30, 15, 0, 3};

bool OnRing(int lamp) { return lamp >= 0 && lamp < kLamps; }

}  // namespace

int AreaOfLamp(int lamp) {
  for (int area = 0; area < kAreas; ++area) {
    if (std::ranges::find(kAreaLamps[static_cast<size_t>(area)], lamp) !=
        kAreaLamps[static_cast<size_t>(area)].end()) {
      return area;
    }
  }
  return -1;
}

std::span<const int> LampsOfArea(int area) {
  if (area < 0 || area >= kAreas) return {};
  return kAreaLamps[static_cast<size_t>(area)];
}

// The ring test is needed because AreaOfLamp gives -1 for an id such as 30 as well.
bool IsLuckyLamp(int lamp) { return OnRing(lamp) && AreaOfLamp(lamp) < 0; }

int LampPay(int lamp) { return OnRing(lamp) ? kPays[static_cast<size_t>(lamp)] : 0; }

bool IsSpecialPrize(int prizeType) { return prizeType >= kFirstSpecial && prizeType <= kLastSpecial; }

std::optional<std::string> Impossible(const pb::FruitGameStartS2C& spin) {
  if (spin.result().empty()) return "a spin that lights no lamp";
  for (const int lamp : spin.result()) {
    if (lamp < 0 || lamp >= kLamps) return fmt::format("no lamp {}", lamp);
  }
  if (spin.prizetype() < kPlain || spin.prizetype() > kLastSpecial)
    return fmt::format("no prize type {}", spin.prizetype());
  return std::nullopt;
}

std::optional<std::string> ImpossibleRefusal(const pb::FruitGameStartS2C& spin) {
  for (const int lamp : spin.result()) {
    if (lamp < 0 || lamp >= kLamps) return fmt::format("no lamp {}", lamp);
  }
  if (spin.prizetype() < kPlain || spin.prizetype() > kLastSpecial)
    return fmt::format("no prize type {}", spin.prizetype());
  if (spin.userchips() < 0) return fmt::format("a balance of {}", spin.userchips());
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::FruitGetRoomDataS2C& room) {
  for (const int64_t chip : room.betchips()) {
    if (chip <= 0) return fmt::format("a bet step of {}", chip);
  }
  for (const pb::FruitAreaData& limit : room.limit()) {
    // A limit of 0 passes, whereas a chip of 0 does not. Area ids are not checked here;
    // SgjUProxy::Limits leaves out those off the board.
    if (limit.data() < 0) return fmt::format("a limit of {}", limit.data());
  }
  for (const pb::FruitHistroyData& record : room.historyrecord()) {
    for (const int lamp : record.result()) {
      if (lamp < 0 || lamp >= kLamps) return fmt::format("a past result of lamp {}", lamp);
    }
    if (record.prizetype() < kPlain || record.prizetype() > kLastSpecial)
      return fmt::format("a past prize type {}", record.prizetype());
  }
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::FruitGuessS2C& guess) {
  if (guess.result() < 1 || guess.result() > kDrawnMost) return fmt::format("no number {}", guess.result());
  return std::nullopt;
}

// Duplicates are kept. Type 2 with {3, 12, 10} sorts to {3, 10, 12} and becomes {10, 3, 12}.
std::vector<int> StopOrder(std::span<const int> result, int prizeType) {
  std::vector<int> order;
  std::ranges::copy_if(result, std::back_inserter(order), OnRing);
  std::ranges::sort(order);
  // Moves one copy of the lamp to the front and leaves the order alone when the lamp is not in it.
  const auto lead = [&](int lamp) {
    const auto found = std::ranges::find(order, lamp);
    if (found == order.end()) return;
    order.erase(found);
    order.insert(order.begin(), lamp);
  };
  if (prizeType == kLuckyOne) {
    // {5, 22} becomes {22, 5}. Without lamp 22, {5, 9} becomes {9, 5} in the step below.
    lead(kLuckyTwo);
    // The second lamp follows lamp 22; with lamp 22 first that is the order already, else the first other
    // lamp goes to the end.
    if (order.size() > 1 && order.front() != kLuckyTwo) {
      const int other = order.front();
      order.erase(order.begin());
      order.push_back(other);
    }
  } else if (prizeType == kLuckyRow) {
    lead(kLuckyRowLamp);
  }
  return order;
}

int StopMoves(int headLamp, int lamp) {
  int moves = lamp - headLamp;
  // Zero or less means the lamp lies behind the head or under it, so the run goes over lamp 0:
  // head 20 to lamp 0 is -20 + 24 = 4 moves.
  if (moves <= 0) moves += kLamps;
  // Too short a run gets another full turn: head 20 to lamp 22 makes 26 moves, not 2. For lamps on
  // the ring the result is 4 to 27.
  if (moves <= 3) moves += kLamps;
  return moves;
}

std::vector<int> HopMoves(std::span<const int> order, int prizeType) {
  std::vector<int> hops;
  if (order.size() < 2) return hops;
  if (prizeType == kLuckyOne) {
    // From lamp 22 the run goes two past a full turn from lamp 0, so it lands on the second lamp.
    int moves = order.front() == kLuckyTwo ? order[1] + 2 : order[1] - order[0];
    if (moves <= 0) moves += kLamps;
    hops.push_back(moves);
    return hops;
  }
  for (size_t j = 0; j + 1 < order.size(); ++j) {
    int moves = order[j + 1] - order[j];
    if (prizeType == kLuckyRow) {
      // From lamp 10 to lamp 3 is -7, so 17 moves round the ring.
      if (moves <= 0) moves += kLamps;
    } else if (IsSpecialPrize(prizeType)) {
      // StopOrder sorts these ascending, so the bound matters only for an order from elsewhere.
      // Equal neighbours give 0: the lamp is hit again without a move.
      moves = std::max(moves, 0);
    } else {
      return {};
    }
    hops.push_back(moves);
  }
  return hops;
}

// 0.05 s after the first move, 0.1 s after the second; a hop of 7 moves takes about 1.4 s.
float HopWait(int k) { return static_cast<float>(k + 1) * 0.05f; }

bool HitsStake(std::span<const int> result, std::span<const std::pair<int, int64_t>> stakes) {
  return std::ranges::any_of(stakes, [&](const std::pair<int, int64_t>& stake) {
    // An entry with nothing on it does not count as a stake.
    return stake.second > 0 &&
           std::ranges::any_of(result, [&](int lamp) { return AreaOfLamp(lamp) == stake.first; });
  });
}

void AppendRound(std::vector<pb::FruitHistroyData>& history, const pb::FruitGameStartS2C& round) {
  // Sorting first makes the front the oldest record and the back the highest number, which the
  // next lines rely on.
  std::ranges::sort(history, {}, &pb::FruitHistroyData::periods);
  // One record goes at most. Periods 41 to 48 lose 41 and gain 49, so eight stay eight.
  if (history.size() >= kHistoryKept) history.erase(history.begin());
  pb::FruitHistroyData record;
  record.set_periods(history.empty() ? 1 : history.back().periods() + 1);
  for (const int lamp : round.result()) record.add_result(lamp);
  record.set_prizetype(round.prizetype());
  history.push_back(std::move(record));
}

void NewestFirst(std::vector<pb::FruitHistroyData>& history) {
  std::ranges::sort(history, std::greater<>(), &pb::FruitHistroyData::periods);
}

std::string HistoryIcon(const pb::FruitHistroyData& record) {
  const int prize = record.prizetype();
  // Types 1 and 2 have pictures of this kind too, such as "Art/special1".
  if (prize != kPlain)
    return prize >= kLuckyOne && prize <= kLastSpecial ? fmt::format("Art/special{}", prize) : "";
  // A plain record without lamps shows lamp 0's picture. Otherwise the first lamp counts as the
  // server listed it, unsorted.
  const int lamp = record.result().empty() ? 0 : record.result(0);
  return lamp >= 0 && lamp < kLamps ? fmt::format("Art/lottery{}", lamp) : "";
}

// The limit is tested before the balance, so a chip that breaks both is refused as Limit. A
// refusal changes nothing; a success raises the stake and placed_ by the same amount.
BetBook::Refusal BetBook::Place(int area, int64_t chip, int64_t limit) {
  if (area < 0 || area >= kAreas || chip <= 0) return Refusal::Limit;
  // A chip may fill the limit exactly: with 4000 of 5000 on the area, 1000 goes and 2000 does not.
  if (chip > limit - on(area)) return Refusal::Limit;
  if (shown() < chip) return Refusal::Chips;
  const auto found = std::ranges::find(stakes_, area, &std::pair<int, int64_t>::first);
  if (found == stakes_.end()) {
    stakes_.emplace_back(area, chip);
  } else {
    found->second += chip;
  }
  placed_ += chip;
  return Refusal::None;
}

std::pair<int, BetBook::Refusal> BetBook::PlaceOnAll(int64_t chip, std::span<const int64_t> limits) {
  for (int area = 0; area < kAreas; ++area) {
    // An area beyond the end of `limits` counts as limit 0 and is refused.
    const int64_t limit = static_cast<size_t>(area) < limits.size() ? limits[static_cast<size_t>(area)] : 0;
    // The chips already laid stay. With 3000 shown, chips of 1000 and ample limits, areas 0 to 2
    // take one and the result is {3, Chips}.
    if (const Refusal refusal = Place(area, chip, limit); refusal != Refusal::None) return {area, refusal};
  }
  return {kAreas, Refusal::None};
}

void BetBook::Cancel() {
  stakes_.clear();
  placed_ = 0;
}

// The whole stake is held against balance_, not shown(), since stakes kept from an earlier spin
// are no longer in placed_. With 3000 staked and a settled balance of 2000, the start is
// NotEnough.
BetBook::Refusal BetBook::CanStart() const {
  const int64_t sum = stake();
  if (sum > balance_) return Refusal::NotEnough;
  if (sum <= 0) return Refusal::NoBet;
  return Refusal::None;
}

void BetBook::Settle(int64_t serverBalance) {
  balance_ = serverBalance;
  // The reported balance stands as it is, so nothing placed earlier is taken off it again: shown()
  // equals it until the next chip.
  placed_ = 0;
}

// Leaves placed_ alone: with 1000 placed, a new balance of 8000 shows as 7000.
void BetBook::SetBalance(int64_t serverBalance) { balance_ = serverBalance; }

int64_t BetBook::stake() const {
  int64_t sum = 0;
  for (const auto& [area, amount] : stakes_) sum += amount;
  return sum;
}

int64_t BetBook::on(int area) const {
  const auto found = std::ranges::find(stakes_, area, &std::pair<int, int64_t>::first);
  return found == stakes_.end() ? 0 : found->second;
}

}  // namespace hall::sgju
