/*
 * Works out the gem game's moves and checks its messages as plain calculations on keys, levels and
 * points, with no scene objects. Messages are tested first, because the later functions rely on
 * full rows and valid levels. A cascade step then runs from the ids of a match to board keys, and
 * from the emptied cells to falls, fills and closing rows. The caller removes the matched keys
 * from the occupied set before planning the refill, which updates that set for the next step.
 */
#include "games/arcade/lhdb/lhdb_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fmt/format.h"
#include "protocol/games/lhdb.pb.h"

namespace hall::lhdb {
namespace {

// Level 2 starts where level 1 does.
constexpr std::array<float, 3> kFirstColumns = {-120, -120, -200};
constexpr float kDropRowDelay = 0.05f;
constexpr float kThrowFloor = -250;
constexpr std::array<float, 2> kShareStart = {50, 26};
constexpr float kShareStep = 80;
constexpr int kSharesDown = 5;

using Path = std::array<int, 3>;
constexpr std::array<Path, 1> kJar0 = {{{2, 5, 9}}};
constexpr std::array<Path, 4> kJar1 = {{{2, 5, 9}, {2, 5, 8}, {2, 4, 8}, {1, 4, 8}}};
constexpr std::array<Path, 6> kJar2 = {{{2, 5, 8}, {2, 4, 8}, {1, 4, 8}, {1, 3, 7}, {1, 4, 7}, {2, 4, 7}}};
constexpr std::array<Path, 4> kJar3 = {{{1, 3, 7}, {1, 4, 7}, {2, 4, 7}, {1, 3, 6}}};
constexpr std::array<Path, 1> kJar4 = {{{1, 3, 6}}};

bool IsKind(int kind) { return kind >= 1 && kind <= kDrillGem; }

}  // namespace

bool IsLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }

std::optional<std::string> Impossible(const pb::LhdbGameStartS2C& round) {
  // Must come first: `Side` answers 4 for an unknown level, so a bad level could otherwise pass
  // the size test. The boards hold 16, 25 and 36 gems.
  if (!IsLevel(round.level())) return fmt::format("no level {}", round.level());
  const int side = Side(round.level());
  if (round.result_size() != side * side) return fmt::format("a board of {} gems", round.result_size());
  if (round.otherresult_size() % side != 0)
    return fmt::format("{} waiting gems in rows of {}", round.otherresult_size(), side);
  // One set spans both lists, because waiting gems later enter the board and matches find their
  // gems by id.
  std::set<int> ids;
  for (const auto* gems : {&round.result(), &round.otherresult()}) {
    for (const pb::LhdbResultData& gem : *gems) {
      if (!IsKind(gem.data())) return fmt::format("a gem of kind {}", gem.data());
      if (!ids.insert(gem.iid()).second) return fmt::format("two gems of id {}", gem.iid());
    }
  }
  for (const pb::LhdbWinData& match : round.winresult()) {
    if (!IsKind(match.element())) return fmt::format("a match of kind {}", match.element());
  }
  return std::nullopt;
}

std::optional<std::string> ImpossibleRefusal(const pb::LhdbGameStartS2C& refusal) {
  if (refusal.level() != 0 && !IsLevel(refusal.level())) return fmt::format("no level {}", refusal.level());
  // A full track of 15 is allowed here, as the drill count may be told before the level moves on.
  if (refusal.drill() < 0 || refusal.drill() > kBricksPerLevel)
    return fmt::format("a drill of {}", refusal.drill());
  for (const auto* gems : {&refusal.result(), &refusal.otherresult()}) {
    for (const pb::LhdbResultData& gem : *gems) {
      if (!IsKind(gem.data())) return fmt::format("a gem of kind {}", gem.data());
    }
  }
  for (const pb::LhdbWinData& match : refusal.winresult()) {
    if (!IsKind(match.element())) return fmt::format("a match of kind {}", match.element());
  }
  if (refusal.totalpointnum() < 0) return fmt::format("a balance of {}", refusal.totalpointnum());
  if (refusal.pointnumber() < 0) return fmt::format("points of {}", refusal.pointnumber());
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::LhdbGetRoomDataS2C& room) {
  if (!IsLevel(room.rank())) return fmt::format("no level {}", room.rank());
  if (room.drill() < 0 || room.drill() > kBricksPerLevel) return fmt::format("a drill of {}", room.drill());
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::LhdbLootingResultS2C& prizes) {
  if (prizes.result_size() != kJars) return fmt::format("{} jar prizes", prizes.result_size());
  for (const int64_t prize : prizes.result()) {
    if (prize < 0) return fmt::format("a jar prize of {}", prize);
  }
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::LhdbLootingS2C& drop) {
  if (drop.winindex() < 0 || drop.winindex() >= kJars) return fmt::format("no jar {}", drop.winindex());
  return std::nullopt;
}

bool LeftBy(const Standing& room, const Standing& roundEnd) {
  if (room.points != roundEnd.points) return false;
  if (room.level == roundEnd.level && room.drill == roundEnd.drill) return true;
  // A round that ends at level 1 with drill 15 also fits a room at level 2 with drill 0. The last
  // level has no next one, so there only the same level and drill will do.
  return roundEnd.drill >= kBricksPerLevel && roundEnd.level < kLastLevel &&
         room.level == roundEnd.level + 1 && room.drill == 0;
}

int Side(int level) { return (IsLevel(level) ? level : kFirstLevel) + 3; }

float FirstColumnX(int level) { return kFirstColumns[static_cast<size_t>((IsLevel(level) ? level : 1) - 1)]; }

Point BoardPosition(int key, int level) {
  const int side = Side(level);
  // At level 1, key 6 is column 2 of row 1 and stands at x = -120 + 160 = 40, y = 60 - 150 = -90.
  return {FirstColumnX(level) + static_cast<float>(key % side) * kColumnStep,
          static_cast<float>(key / side) * kRowStep + kBottomY};
}

Point WaitingPosition(int key, int level) {
  const int side = Side(level);
  // Rows are counted from key 0, so a gem of the board waits exactly 495 above its cell, whatever
  // its key or level.
  return {FirstColumnX(level) + static_cast<float>(key % side) * kColumnStep,
          static_cast<float>(key / side) * kRowStep + kWaitingY};
}

Point RestingPosition(int index, int level) {
  const int side = Side(level);
  if (index < side * side) return BoardPosition(index, level);
  // Rows count from the end of the board here: at level 1, index 16 rests at 345, while
  // `WaitingPosition` puts it at 585.
  return {FirstColumnX(level) + static_cast<float>(index % side) * kColumnStep,
          kWaitingY + static_cast<float>((index - side * side) / side) * kRowStep};
}

int IdleGem(int index, int level) {
  const int side = Side(level);
  // A step sideways changes the sum by 1 and a step up by 2, neither a multiple of 5, so
  // neighbours differ. At level 1, index 5 gives (2 + 1) % 5 + 1 = 4.
  return (2 * (index / side) + index % side) % kGemKinds + 1;
}

float DropDelay(int index, int level) { return static_cast<float>(index / Side(level)) * kDropRowDelay; }

std::vector<int> MatchKeys(const std::map<int, int>& board, std::span<const int> ids) {
  std::vector<int> keys;
  for (const auto& [key, id] : board) {
    // Ids that are not on the board are passed over, so the result may be shorter than `ids`.
    if (std::ranges::find(ids, id) != ids.end()) keys.push_back(key);
  }
  return keys;
}

std::vector<Move> Falls(const std::set<int>& occupied, int side) {
  std::vector<Move> moves;
  for (int column = 0; column < side; ++column) {
    int lowest = -1;
    for (int row = 0; row < side && lowest < 0; ++row) {
      if (!occupied.contains(row * side + column)) lowest = row;
    }
    // The column is full, so nothing in it can fall.
    if (lowest < 0) continue;
    int next = lowest;
    for (int row = lowest + 1; row < side; ++row) {
      const int key = row * side + column;
      if (!occupied.contains(key)) continue;
      // Lower gems are listed first, so each target is free when the moves are applied in order.
      // With side 4 and keys 0, 8 and 12 in column 0, the moves are 8 to 4, then 12 to 8.
      moves.push_back({key, next * side + column});
      ++next;
    }
  }
  return moves;
}

std::optional<int> LowestWaiting(const std::set<int>& occupied, int key, int side, int rows) {
  const int column = key % side;
  for (int row = side; row < rows; ++row) {
    if (occupied.contains(row * side + column)) return row * side + column;
  }
  return std::nullopt;
}

namespace {

// The order matters: applying 12 to 8 before 8 to 4 would merge two gems into one key.
void Take(std::set<int>& occupied, std::span<const Move> moves) {
  for (const Move& move : moves) {
    occupied.erase(move.from);
    occupied.insert(move.to);
  }
}

}  // namespace

// The falls are applied before the fills are sought, so only the cells left at the top of each
// column are filled. In the example above, with 8 rows all waiting, 16 fills cell 12, and 20, 24
// and 28 each move down one row.
Refill PlanRefill(std::set<int>& occupied, int side, int rows) {
  Refill plan;
  plan.falls = Falls(occupied, side);
  Take(occupied, plan.falls);
  std::vector<int> taken(static_cast<size_t>(side), 0);
  for (int row = 0; row < side; ++row) {
    // Added even when the row needs nothing, so the index in `fills` is the board row.
    std::vector<Move>& fills = plan.fills.emplace_back();
    for (int column = 0; column < side; ++column) {
      const int key = row * side + column;
      if (occupied.contains(key)) continue;
      const std::optional<int> waiting = LowestWaiting(occupied, key, side, rows);
      if (!waiting) continue;
      fills.push_back({*waiting, key});
      // The gem leaves its waiting key at once, so the next empty cell of this column takes the
      // one above it.
      occupied.erase(*waiting);
      occupied.insert(key);
      ++taken[static_cast<size_t>(column)];
    }
  }
  // Runs after all fills, when the gems given away are gone from the set and each column's count
  // is final. The keys stay as they are, which leaves gaps that `LowestWaiting` skips.
  for (int key = side * side; key < rows * side; ++key) {
    const int gave = taken[static_cast<size_t>(key % side)];
    if (gave > 0 && occupied.contains(key)) plan.closeUps.push_back({key, gave});
  }
  return plan;
}

std::vector<std::vector<int>> CascadeSteps(std::span<const pb::LhdbWinData> entries) {
  std::vector<std::vector<int>> steps;
  std::vector<int> step;
  for (size_t i = 0; i < entries.size(); ++i) {
    step.push_back(static_cast<int>(i));
    // Steps hold indices into `entries`, not the entries. With the flag only on the second of
    // three, the result is {0, 1} and {2}; the exchange also empties `step` for the next one.
    if (entries[i].ireset()) steps.push_back(std::exchange(step, {}));
  }
  if (!step.empty()) steps.push_back(std::move(step));
  return steps;
}

int BreakBrick(int lastBroken, int level) {
  if (!IsLevel(level)) return lastBroken + 1;
  // At level 1, brick 13 leads to 14, and 14 stays 14 however many more drill gems break.
  return std::min(lastBroken + 1, kBricksPerLevel * level - 1);
}

int LastBrokenBrick(int drill, int level) {
  // The full tracks of the lower levels come first: drill 3 at level 2 gives 3 + 15 - 1 = 17, and
  // drill 0 there gives 14.
  return std::clamp(drill, 0, kBricksPerLevel) +
         kBricksPerLevel * ((IsLevel(level) ? level : kFirstLevel) - 1) - 1;
}

std::optional<int64_t> LineShare(int64_t win, int lines) {
  if (lines < 1) return std::nullopt;
  // Whole division drops the remainder: 100 over 3 lines books 33 on each, so the shares can add
  // up to less than the win.
  return win / lines;
}

Point SharePlace(int line) {
  const int steps = line < kSharesDown ? kSharesDown - line : line - kSharesDown;
  return {kShareStart[0], kShareStart[1] + kShareStep * static_cast<float>(steps)};
}

// The spans point at constant tables and stay valid. An unknown jar gives an empty span, so check
// it before picking a path.
std::span<const std::array<int, 3>> JarPaths(int jar) {
  switch (jar) {
    case 0: return kJar0;
    case 1: return kJar1;
    case 2: return kJar2;
    case 3: return kJar3;
    case 4: return kJar4;
    default: return {};
  }
}

Throw ScatterThrow(Point at, float fall, float outward, float middle, float xShare, float yShare) {
  Throw thrown;
  // Time for a fall from rest to the floor; a fall of zero or less gives 0 seconds instead of a
  // division by zero. From y = 150 under 800 it takes 1 second.
  thrown.seconds = fall > 0 ? std::sqrt(2 * std::abs(kThrowFloor - at.y) / fall) : 0;
  const float side = at.x > 0 ? 1.0f : -1.0f;
  thrown.end = {at.x + side * thrown.seconds * outward, kThrowFloor};
  const float early = yShare * thrown.seconds;
  // With shares 0.4 and 0.3, a gem at (40, 150) and both speeds 500, the middle is (240, 114) and
  // the end (540, -250). A gem at x = 0 goes left.
  thrown.middle = {at.x + side * xShare * thrown.seconds * middle, at.y - 0.5f * fall * early * early};
  return thrown;
}

}  // namespace hall::lhdb
