// The gem-drop game's rules, apart from any scene: where each gem of a round stands by its key and the level,
// how the survivors of a match fall, which waiting gem fills which emptied cell and how far the waiting rows
// then close up, the cascade steps of a round's matches, the bricks of the drill track, the settlement's
// share per bet line and where each line's panel flies, the bonus board's paths and the scatter's throw.
//
// A cell is known by its key = row x side + column, row 0 at the bottom; keys from side x side up are the
// rows of gems that wait above the board. The window plays these moves with tweens; the sandbox plays them on
// its own board to find the matches that follow.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace hall::pb {
class LhdbWinData;
class LhdbGameStartS2C;
class LhdbGetRoomDataS2C;
class LhdbLootingResultS2C;
class LhdbLootingS2C;
}  // namespace hall::pb

namespace hall::lhdb {

inline constexpr int kFirstLevel = 1, kLastLevel = 3;
inline constexpr int kDrillGem = 16;
// The gem kinds that match, 1 to 5; the drill gem is kind 16.
inline constexpr int kGemKinds = 5;
inline constexpr int kBricksPerLevel = 15;
inline constexpr int kBricks = kBricksPerLevel * kLastLevel;
inline constexpr int kJars = 5;
inline constexpr int kPegs = 10;
// Gems of one kind joined side by side that make a match.
inline constexpr int kMatchLeast = 4;

inline constexpr float kColumnStep = 80, kRowStep = 60, kBottomY = -150, kWaitingY = 345;
// A gem comes to its full size once it is this low.
inline constexpr float kFullSizeY = 350;

struct Point {
  float x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

bool IsLevel(int level);
// Whether the room's level, drill and points are where a round's end left them: its level with its drill, or,
// where it filled its level's track, the next level with none; the points the same.
struct Standing {
  int level = kFirstLevel, drill = 0;
  int64_t points = 0;
};
bool LeftBy(const Standing& room, const Standing& roundEnd);

// What a message names that cannot be, or none: a round at a level that the machine has not, a board or
// waiting rows that do not fill their rows, a gem of a kind that no board holds or two gems of one id, a
// match of a kind that none holds; a room at such a level or with a drill beyond its track; jar prizes
// other than five, or below zero; a bonus jar that the peg board has not.
std::optional<std::string> Impossible(const pb::LhdbGameStartS2C& round);
// The same of a start refused with a code: it need lay no board, but names no gem or match of a kind that no
// board holds, no level that the machine has not (none, 0, may be told), no drill beyond its track and no
// balance or points below nothing.
std::optional<std::string> ImpossibleRefusal(const pb::LhdbGameStartS2C& refusal);
std::optional<std::string> Impossible(const pb::LhdbGetRoomDataS2C& room);
std::optional<std::string> Impossible(const pb::LhdbLootingResultS2C& prizes);
std::optional<std::string> Impossible(const pb::LhdbLootingS2C& drop);
// The board's side at a level, 4 to 6; a level outside 1 to 3 has 4.
int Side(int level);

// The x of column 0 at a level: -120, -120, -200.
float FirstColumnX(int level);
// Where a gem of the board stands.
Point BoardPosition(int key, int level);
// Where a gem of the round's list waits above the board, in the row of its key.
Point WaitingPosition(int key, int level);
// Where the round's gem at list index `index` comes to rest when the round begins: its cell for the board's
// gems, the waiting rows for the others, the lowest of them at y = 345.
Point RestingPosition(int index, int level);
// The gem that cell `index` of an idle board shows, before the first round: no two alike side by side.
int IdleGem(int index, int level);
// When that gem starts to fall: each row of the list 0.05 s after the row below it.
float DropDelay(int index, int level);

struct Move {
  int from = 0, to = 0;
  bool operator==(const Move&) const = default;
};

// The keys of the gems of a match: those of `board` (key -> the server's id of its gem) whose ids are among
// `ids`, in the order of the keys.
std::vector<int> MatchKeys(const std::map<int, int>& board, std::span<const int> ids);

// The survivors fall: in each column the gems of the board above its lowest empty cell close up downwards,
// in order. `occupied` holds the keys that have a gem.
std::vector<Move> Falls(const std::set<int>& occupied, int side);

// The lowest waiting gem of the key's column, none when the column has none left. `rows` is the number of
// rows of the round's gem list.
std::optional<int> LowestWaiting(const std::set<int>& occupied, int key, int side, int rows);

struct Refill {
  std::vector<Move> falls;
  // By board row, from the bottom: each emptied cell of that row, in increasing order, takes the lowest
  // waiting gem of its column. A column without one leaves its cell empty.
  std::vector<std::vector<Move>> fills;
  // The waiting gems left in a column that gave gems, and how many rows each then moves down; their keys
  // stay.
  std::vector<Move> closeUps;  // `to` is the number of rows
};

// The whole refill after a cascade step, applied to `occupied`.
Refill PlanRefill(std::set<int>& occupied, int side, int rows);

// Moves a map's entries as `moves` say, one after the other.
template <class Gem>
void Apply(std::map<int, Gem>& board, std::span<const Move> moves) {
  for (const Move& move : moves) {
    auto found = board.find(move.from);
    if (found == board.end() || move.from == move.to) continue;
    Gem gem = std::move(found->second);
    board.erase(found);
    board.insert_or_assign(move.to, std::move(gem));
  }
}

// The match entries of a round by cascade step: each step ends with an entry that says so (`iReset`), and
// entries that run out without one make a last step of their own.
std::vector<std::vector<int>> CascadeSteps(std::span<const pb::LhdbWinData> entries);

// The index of the last broken brick once a drill gem more is broken: one more, but not beyond the last brick
// of the level (14, 29, 44); no limit outside levels 1 to 3.
int BreakBrick(int lastBroken, int level);
// The last broken brick by the room's level and its drill count at that level, which breaks at most the
// level's bricks; -1 when none is.
int LastBrokenBrick(int drill, int level);

// A match's win booked on each of its bet lines, none for fewer than one line.
std::optional<int64_t> LineShare(int64_t win, int lines);
// Where line j's settlement panel flies to.
Point SharePlace(int line);

// The bonus board: the pegs that the ball passes after peg 0 on each path to a jar, in the table's order.
std::span<const std::array<int, 3>> JarPaths(int jar);

// The scatter's throw of a gem at `at`, out and down to y = -250 under the fall `fall`: the time it takes,
// the end of the throw for a speed `outward`, and its middle point for a speed `middle`; `xShare` and
// `yShare` place the middle in the run and in the time.
struct Throw {
  float seconds = 0;
  Point middle, end;
};
Throw ScatterThrow(Point at, float fall, float outward, float middle, float xShare, float yShare);

}  // namespace hall::lhdb
