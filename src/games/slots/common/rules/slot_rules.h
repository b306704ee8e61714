// What a slot machine's client decides by itself: where the server's numbers go on the reels, which lines
// and tiles to show as won, when a reel keeps the player waiting, which sound a resting reel makes, and the
// few figures it shows. The server pays; these only show. The sandbox uses them too, so that every line a
// machine shows is one it paid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/slots/common/rules/slot_tables.h"

namespace hall::slots {

// The symbol numbers of the special symbols, as the server numbers them from 1; -1 where there is none.
struct Specials {
  int wild = 11;
  int scatter = 10;
  int jackpot = 12;
};

// What the reels show: symbol numbers from 1, at position reel × 3 + row, row 0 the bottom.
struct Grid {
  int reels = 5;
  std::array<int, kMostCells> cells{};

  int at(int reel, int row) const { return cells[static_cast<size_t>(reel * kRows + row)]; }
  int& at(int reel, int row) { return cells[static_cast<size_t>(reel * kRows + row)]; }
  int size() const { return reels * kRows; }
};

// The grid of a flat result, which runs row by row from the top row down, each row from the left: the
// number at reel + reels × (2 − row). None when the list is short or a number is not a symbol (1 to
// `symbols`).
std::optional<Grid> GridOfResult(std::span<const int> result, int reels, int symbols);
// The flat result of a grid, for the server's side.
std::vector<int> ResultOfGrid(const Grid& grid);
// The one-line machine's middle row: the first `reels` numbers.
std::optional<std::array<int, kMostReels>> MiddleRowOfResult(std::span<const int> result, int reels,
                                                             int symbols);

// The size class 1 to 4 of a win against the bet of thirty lines, on every machine.
int OddsClass(int64_t win, int64_t betPerLine);

struct LineWin {
  int line;    // index in the payline table
  int symbol;  // the leading symbol
  int count;   // the run's length from the left

  bool operator==(const LineWin&) const = default;
};

struct LineJudge {
  std::vector<LineWin> wins;  // in line order
  // The longest run led by the jackpot symbol that the table does not pay, and its line; 0 when none.
  int bonusCount = 0;
  int bonusLine = 0;
};

// Each line from the leftmost reel: the leading symbol is the first that is not wild; wilds stand in for
// it, except for the jackpot symbol; a scatter ends the run. A line wins where the pay table pays its run.
LineJudge LineWins(const Grid& grid, std::span<const Payline> lines, std::span<const PayRow> pays,
                   const Specials& specials, int lanes);
// The run of one line and its leading symbol.
LineWin LineRun(const Grid& grid, const Payline& line, const Specials& specials);
// The positions of the tiles of a winning line.
std::vector<int> LinePositions(const LineWin& win, std::span<const Payline> lines);

struct WaysJudge {
  std::vector<int> positions;  // of every saved set in turn; a position may come twice
  int maxWinCount = 0;         // the positions of the largest saved set
  bool enterFree = false;      // a set led by the scatter
  std::vector<std::vector<int>> sets;
};

// The lion and dragon machines: from each row of reel 0, every tile of the next reels that shows its
// symbol (or a wild, unless the symbol is the scatter) until a reel adds none; a set that stops at reel 1 or
// 2 is dropped. In free spins, symbol 5 on both reel 0 and the last reel is a set of its own.
WaysJudge WaysWins(const Grid& grid, const Specials& specials, bool freeSpin);

// The positions that show `symbol`, row by row from the bottom, each row from the left.
std::vector<int> SpecialTiles(const Grid& grid, int symbol);
int CountOf(const Grid& grid, int symbol);

// The total bet a bet selector shows, or none where its label stays as it is. 64 bits: a 32-bit product
// turns negative above 71,582 chips a line.
std::optional<int64_t> BetTotal(int64_t betPerLine, int lanes, int gameMode, std::string_view roomType);

// Which jackpot counter the bet plays for. With fewer than five bets on offer none is lit.
enum class Counter { None, Mini, Mega, Monster };
Counter LitCounter(int64_t betPerLine, std::span<const int> bets);

// The reward picture of the full-reel win: the first three, four or five reels each all 1, 2 or 3 give
// pictures 1 to 9; 0 for none.
int FullReelPicture(const Grid& grid);
// The reward picture of the winning lines: the last line led by 1, 2 or 3 gives 1 to 9; 0 for none.
int LinePicture(std::span<const LineWin> wins);
std::string RewardPicturePath(int picture);

// How many reels to the left show scatters, jackpots and wilds.
struct ReelCounts {
  int scatters = 0;
  int jackpots = 0;
  int wilds = 0;
};

enum class SuspenseRule { None, Classic, LionDragon, Lion, NineLine, Elimination, OneLine };

// Whether reel `reel` gets the long, fast run that keeps the player waiting. `left` holds the counts of
// the reels to its left. The one-line machine looks only at `firstNumber`: the first number of its result,
// or of its losing layout.
bool GetsSuspense(SuspenseRule rule, int reel, std::span<const ReelCounts> left, int firstNumber);

enum class RestRule { Counting, Lion, Dragon };

// The sounds of reel `index` coming to rest, given the counts of reels 0 to `index`; none while the
// player's stop runs. Most rests make one sound, the lion's second scatter reel two.
std::vector<std::string> RestSounds(RestRule rule, int index, std::span<const ReelCounts> reels);

// The nine-line machine's tall wild: the visible value of each row (bottom first) at the stop, by which
// rows show the wild. Values are numbers − 1; 7 and 8 are the two pieces of the tall picture.
std::array<int, kRows> TallWildRows(std::array<int, kRows> values, int wild);

// The one-line machine's losing layout: three numbers, of which only the first is read.
// `draw(seed, lo, hi)` is a number from lo to hi from a generator seeded with `seed`.
using SeededDraw = int (*)(int seed, int lo, int hi);
std::array<int, kRows> FailLayout(int chance, int place, int gameSeconds, int reels, SeededDraw draw);
int NotSixToEight(int seed, SeededDraw draw);
int SeededNumber(int seed, int lo, int hi);

// The charm multipliers of a text of "key=number" lines; a line without a number that fits is skipped and
// reported to `skipped`.
std::vector<int> ParseCharmMultiples(std::string_view text, void (*skipped)(std::string_view line) = nullptr);

// The scatters that go with a number of free spins (10, 20, 30), and the reverse; 0 for any other.
int ScattersForFreeSpins(int freeSpins);
int FreeSpinsForScatters(int scatters);

}  // namespace hall::slots
