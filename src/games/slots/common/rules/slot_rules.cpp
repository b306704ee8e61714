/*
 * Turns the server's flat numbers into a bottom-up grid and judges that grid: line runs, sets of
 * tiles across reels, full reels, and the bet and picture figures that go with them. GridOfResult
 * comes first, because the judges index the grid without checking it. Tiles are then named by the
 * position reel × 3 + row, which LinePositions, WaysWins and SpecialTiles share. The suspense and
 * sound rules work on counts for each reel instead of the grid. No function keeps state between
 * calls; the losing layouts get their variety from the seeds handed in, so equal arguments give
 * equal layouts.
 */
#include "games/slots/common/rules/slot_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/base/random.h"

namespace hall::slots {
namespace {

// The size class is measured against thirty lines however many lanes are played.
constexpr int kOddsLines = 30;
constexpr int kTopRow = kRows - 1;
constexpr int kNineLine = 1009;
constexpr int kClassic = 1003;
constexpr int kCountersNeeded = 5;
constexpr int kLionSymbol = 5;
constexpr int kMostRestCount = 5;

bool IsSymbol(int number, int symbols) { return number >= 1 && number <= symbols; }

// Symbols and counts both start at 1, so symbol 3 in a run of 4 reads row 2, column 3. Anything
// outside the table pays 0, which lets LineWins ask about a symbol the table has no row for.
int PayOf(std::span<const PayRow> pays, int symbol, int count) {
  if (symbol < 1 || symbol > static_cast<int>(pays.size()) || count < 1 || count > kMostReels) return 0;
  return pays[static_cast<size_t>(symbol - 1)][static_cast<size_t>(count - 1)];
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool InSixToEight(int number) { return number >= 6 && number <= 8; }

}  // namespace

std::optional<Grid> GridOfResult(std::span<const int> result, int reels, int symbols) {
  // The upper bound on `reels` keeps at() inside the fifteen cells. A list longer than needed is
  // accepted and its tail ignored.
  if (reels < 1 || reels > kMostReels || std::ssize(result) < reels * kRows) return std::nullopt;
  Grid grid;
  grid.reels = reels;
  for (int reel = 0; reel < reels; ++reel) {
    for (int row = 0; row < kRows; ++row) {
      // The list starts at the top row and the grid at the bottom, so the rows are flipped. With
      // five reels, reel 1 reads index 1 for its top row (row 2) and index 11 for its bottom row
      // (row 0).
      const int number = result[static_cast<size_t>(reel + reels * (kTopRow - row))];
      if (!IsSymbol(number, symbols)) return std::nullopt;
      grid.at(reel, row) = number;
    }
  }
  return grid;
}

std::vector<int> ResultOfGrid(const Grid& grid) {
  std::vector<int> result(static_cast<size_t>(grid.size()));
  for (int reel = 0; reel < grid.reels; ++reel) {
    for (int row = 0; row < kRows; ++row) {
      // The same index as in GridOfResult; the two must change together or a round trip turns the
      // rows over.
      result[static_cast<size_t>(reel + grid.reels * (kTopRow - row))] = grid.at(reel, row);
    }
  }
  return result;
}

std::optional<std::array<int, kMostReels>> MiddleRowOfResult(std::span<const int> result, int reels,
                                                             int symbols) {
  if (reels < 1 || reels > kMostReels || std::ssize(result) < reels) return std::nullopt;
  // Entries past `reels` stay 0, which is no symbol.
  std::array<int, kMostReels> middle{};
  for (int reel = 0; reel < reels; ++reel) {
    if (!IsSymbol(result[static_cast<size_t>(reel)], symbols)) return std::nullopt;
    middle[static_cast<size_t>(reel)] = result[static_cast<size_t>(reel)];
  }
  return middle;
}

int OddsClass(int64_t win, int64_t betPerLine) {
  const auto w = static_cast<double>(win);
  // In doubles, so a large bet cannot overflow the product. At 100 a line the base is 3000: a win
  // of 2000 is class 1, 6000 class 2, 12000 class 3 and 12001 class 4. With a bet of 0, any
  // positive win is class 4.
  const double b = static_cast<double>(betPerLine) * kOddsLines;
  if (w <= 0.67 * b) return 1;
  if (w <= 2 * b) return 2;
  if (w <= 4 * b) return 3;
  return 4;
}

LineWin LineRun(const Grid& grid, const Payline& line, const Specials& specials) {
  const auto shown = [&](int reel) { return grid.at(reel, line[static_cast<size_t>(reel)]); };
  // Stays the wild when the whole line is wild, so such a line is judged by the wild's own pay
  // row.
  int lead = specials.wild;
  for (int reel = 0; reel < grid.reels; ++reel) {
    if (shown(reel) != specials.wild) {
      lead = shown(reel);
      break;
    }
  }
  // Reel 0 belongs to the run from the start. Wild, 3, wild, 3, 5 has lead 3 and counts 4.
  int count = 1;
  for (int reel = 1; reel < grid.reels; ++reel) {
    const int t = shown(reel);
    const bool stands = t == lead || t == specials.wild;
    const bool wildOnJackpot = lead == specials.jackpot && t == specials.wild;
    // The scatter test comes on top of the match, so a line of scatters alone still counts 1. Lead
    // 12 followed by a wild also stops at 1 with the default specials.
    if (t == specials.scatter || !stands || wildOnJackpot) break;
    ++count;
  }
  return {.line = 0, .symbol = lead, .count = count};
}

LineJudge LineWins(const Grid& grid, std::span<const Payline> lines, std::span<const PayRow> pays,
                   const Specials& specials, int lanes) {
  LineJudge judge;
  // Asking for more lanes than the table holds judges the whole table; 0 or fewer judges no line.
  const int last = std::min(lanes, static_cast<int>(lines.size()));
  for (int line = 0; line < last; ++line) {
    LineWin run = LineRun(grid, lines[static_cast<size_t>(line)], specials);
    run.line = line;
    // A single symbol is dropped before the table is asked, so a pay for a run of 1 has no effect
    // here.
    if (run.count == 1) continue;
    if (PayOf(pays, run.symbol, run.count) > 0) {
      judge.wins.push_back(run);
    } else if (run.symbol == specials.jackpot && run.count > judge.bonusCount) {
      judge.bonusCount = run.count;
      judge.bonusLine = line;
    }
  }
  return judge;
}

std::vector<int> LinePositions(const LineWin& win, std::span<const Payline> lines) {
  std::vector<int> positions;
  if (win.line < 0 || win.line >= static_cast<int>(lines.size())) return positions;
  const Payline& line = lines[static_cast<size_t>(win.line)];
  // `win` must have been judged on these same `lines`. A run of 3 along the middle row gives
  // positions 1, 4 and 7.
  for (int reel = 0; reel < win.count && reel < kMostReels; ++reel)
    positions.push_back(reel * kRows + line[static_cast<size_t>(reel)]);
  return positions;
}

WaysJudge WaysWins(const Grid& grid, const Specials& specials, bool freeSpin) {
  WaysJudge judge;
  // The size and the positions are taken before the set is moved into `sets`, since it is not to
  // be read afterwards.
  const auto save = [&judge](std::vector<int> set) {
    judge.maxWinCount = std::max(judge.maxWinCount, static_cast<int>(set.size()));
    judge.positions.insert(judge.positions.end(), set.begin(), set.end());
    judge.sets.push_back(std::move(set));
  };
  // Each row of reel 0 walks by itself. Two equal symbols on reel 0 therefore give two sets that
  // share their tiles on the later reels, which is how a position comes twice.
  for (int first = 0; first < kRows; ++first) {
    const int lead = grid.at(0, first);
    std::vector<int> set = {first};
    for (int reel = 1; reel < grid.reels; ++reel) {
      bool added = false;
      for (int row = 0; row < kRows; ++row) {
        const int t = grid.at(reel, row);
        // A set led by the wild takes wilds alone, because only `t == lead` can match there.
        if (t == lead || (t == specials.wild && lead != specials.scatter)) {
          set.push_back(reel * kRows + row);
          added = true;
        }
      }
      if (added) continue;
      // A gap on reel 1 or 2 empties the set, and the size test below then drops it. A gap on reel
      // 3 or later keeps what was gathered. Size counts tiles, not reels: one, two and one tiles
      // on three reels make 4.
      if (reel <= 2) set.clear();
      break;
    }
    if (set.size() <= 2) continue;
    if (lead == specials.scatter) judge.enterFree = true;
    save(std::move(set));
  }
  // With one reel, the first and the last would be the same and its tiles would be listed twice.
  // This set skips the size test above, so one tile at each end is enough.
  if (freeSpin && grid.reels > 1) {
    std::vector<int> left, right;
    const int lastReel = grid.reels - 1;
    for (int row = 0; row < kRows; ++row) {
      if (grid.at(0, row) == kLionSymbol) left.push_back(row);
      if (grid.at(lastReel, row) == kLionSymbol) right.push_back(lastReel * kRows + row);
    }
    if (!left.empty() && !right.empty()) {
      left.insert(left.end(), right.begin(), right.end());
      save(std::move(left));
    }
  }
  return judge;
}

std::vector<int> SpecialTiles(const Grid& grid, int symbol) {
  std::vector<int> positions;
  for (int row = 0; row < kRows; ++row) {
    for (int reel = 0; reel < grid.reels; ++reel) {
      if (grid.at(reel, row) == symbol) positions.push_back(reel * kRows + row);
    }
  }
  return positions;
}

int CountOf(const Grid& grid, int symbol) {
  // Stops at the reels in use, so the unused cells of a smaller grid are not counted.
  return static_cast<int>(std::count(grid.cells.begin(), grid.cells.begin() + grid.size(), symbol));
}

std::optional<int64_t> BetTotal(int64_t betPerLine, int lanes, int gameMode, std::string_view roomType) {
  const int64_t total = betPerLine * lanes;
  // Integer division rounds down to a multiple of ten: 25 a line on 9 lanes is 225 and shows 220.
  const int64_t tens = total / 10 * 10;
  if (gameMode == kClassic) return roomType == "OLSLOTO_Csd" ? tens : total;
  if (gameMode != kNineLine) return std::nullopt;
  if (roomType == "OLSLOTO_COMMON" || roomType == "OLSLOTO_ELM") return betPerLine;
  if (roomType == "OLSLOTO_NL") return tens;
  return std::nullopt;
}

Counter LitCounter(int64_t betPerLine, std::span<const int> bets) {
  if (bets.size() < kCountersNeeded) return Counter::None;
  // Expects `bets` in rising order, and the highest threshold must be tested first. With bets 10,
  // 20, 50, 100 and 200, a bet of 200 lights Monster, 50 to 199 Mega and less than 50 Mini.
  if (betPerLine >= bets[4]) return Counter::Monster;
  if (betPerLine >= bets[2]) return Counter::Mega;
  return Counter::Mini;
}

int FullReelPicture(const Grid& grid) {
  const auto filled = [&grid](int symbol) {
    int reels = 0;
    while (reels < grid.reels && grid.at(reels, 0) == symbol && grid.at(reels, 1) == symbol &&
           grid.at(reels, 2) == symbol)
      ++reels;
    return reels;
  };
  for (int symbol = 1; symbol <= 3; ++symbol) {
    const int reels = filled(symbol);
    // Only one symbol can fill reel 0, so the order of the search does not matter. Symbol 2 on
    // four full reels gives 3 + 4 − 2 = 5.
    if (reels >= 3) return (symbol - 1) * 3 + std::min(reels, 5) - 2;
  }
  return 0;
}

int LinePicture(std::span<const LineWin> wins) {
  int picture = 0;
  for (const LineWin& win : wins) {
    if (win.symbol >= 1 && win.symbol <= 3 && win.count >= 3 && win.count <= 5)
      picture = (win.symbol - 1) * 3 + 1 + (win.count - 3);
  }
  return picture;
}

std::string RewardPicturePath(int picture) {
  if (picture < 1) return {};
  return "image/SlotoIcon/jinpingmei/ico_slots_jinpingmei_meinv" + std::to_string(picture) + ".png";
}

bool GetsSuspense(SuspenseRule rule, int reel, std::span<const ReelCounts> left, int firstNumber) {
  if (reel <= 0) return false;
  int scatters = 0, jackpots = 0;
  for (const ReelCounts& counts : left) {
    scatters += counts.scatters;
    jackpots += counts.jackpots;
  }
  // Reel 1 needs two jackpots on reel 0, and reel 3 needs three in all. They are summed, so they
  // need not be spread one to a reel.
  const bool manyJackpots = jackpots >= std::max(reel, 2);
  // Wants a scatter on both of the first two reels, unlike the plain sum, which two scatters on
  // one reel satisfy.
  const bool twoScatterReels = reel >= 2 && left.size() >= 2 && left[0].scatters > 0 && left[1].scatters > 0;
  switch (rule) {
    case SuspenseRule::Classic:
    case SuspenseRule::NineLine: return scatters >= 2 || manyJackpots;
    case SuspenseRule::LionDragon: return twoScatterReels || manyJackpots;
    case SuspenseRule::Lion: {
      int leading = 0;
      for (const ReelCounts& counts : left) {
        // The first reel without a scatter ends the tally, so neither its jackpots nor those
        // further right count.
        if (counts.scatters == 0) break;
        leading += counts.jackpots;
      }
      return twoScatterReels || leading >= std::max(reel, 2);
    }
    case SuspenseRule::Elimination: return scatters >= 2;
    case SuspenseRule::OneLine: return firstNumber <= 3;
    case SuspenseRule::None: return false;
  }
  return false;
}

std::vector<std::string> RestSounds(RestRule rule, int index, std::span<const ReelCounts> reels) {
  if (index < 0 || index >= static_cast<int>(reels.size())) return {};
  const ReelCounts& here = reels[static_cast<size_t>(index)];
  if (here.jackpots == 0 && here.scatters == 0) return {"reelStop"};
  if (rule == RestRule::Lion) {
    // A reel with jackpots but no scatter comes to rest in silence here.
    if (here.scatters == 0) return {};
    std::vector<std::string> sounds = {"Fg_symbol" + std::to_string(index + 1)};
    if (index == 1 && reels[0].scatters > 0) sounds.emplace_back("Fg_NearWin");
    return sounds;
  }
  int scatters = 0, jackpots = 0;
  for (int reel = 0; reel <= index; ++reel) {
    scatters += reels[static_cast<size_t>(reel)].scatters;
    jackpots += reels[static_cast<size_t>(reel)].jackpots;
  }
  // The total so far of the kind this reel shows, or the larger total when it shows both. Scatters
  // of 1, 0 and 1 give "2" at index 2, or "Spe2" under the Dragon rule.
  int count = here.jackpots == 0 ? scatters : here.scatters == 0 ? jackpots : std::max(scatters, jackpots);
  count = std::min(count, kMostRestCount);
  return {(rule == RestRule::Dragon ? "Spe" : "") + std::to_string(count)};
}

std::array<int, kRows> TallWildRows(std::array<int, kRows> values, int wild) {
  std::array<bool, kRows> wilds{};
  int count = 0;
  for (size_t row = 0; row < kRows; ++row) {
    // `wild` is a symbol number while `values` are one lower, hence the + 1.
    wilds[row] = values[row] + 1 == wild;
    count += wilds[row] ? 1 : 0;
  }
  constexpr int kLower = 8, kUpper = 7;
  std::array<int, kRows> shown = values;
  // Rows not named below keep the value they came with, as does a lone wild in the middle row.
  // With wild 9, the values 8, 2, 8 become 8, 2, 7.
  if (count == 3) {
    shown[2] = kLower;
  } else if (count == 2) {
    if (wilds[0] && wilds[1]) shown[1] = kLower;
    if (wilds[1] && wilds[2]) shown[1] = kUpper;
    if (wilds[0] && wilds[2]) shown = {kLower, values[1], kUpper};
  } else if (count == 1) {
    if (wilds[0]) shown[0] = kLower;
    if (wilds[2]) shown[2] = kUpper;
  }
  return shown;
}

int SeededNumber(int seed, int lo, int hi) {
  // The cast through 32 unsigned bits keeps a negative seed from being sign-extended, and the + 1
  // makes seed 0 start from 1. `hi` is inclusive here, so hi + 1 is passed on.
  Random generator(static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 0x9E3779B97F4A7C15ull + 1);
  return generator.Range(lo, hi + 1);
}

int NotSixToEight(int seed, SeededDraw draw) {
  for (;;) {
    const int number = draw(seed, 1, 9);
    // The same seed would draw the same number again, so without this step a rejected draw would
    // loop forever.
    ++seed;
    if (!InSixToEight(number)) return number;
  }
}

std::array<int, kRows> FailLayout(int chance, int place, int gameSeconds, int reels, SeededDraw draw) {
  std::array<int, kRows> layout{};
  // At least one number must be drawn: with none, `allMiddling` would stay true and the loop below
  // would not end.
  const int used = std::clamp(reels, 1, kRows);
  if (chance < 50) {
    // Each retry moves the seeds on by one: chance 10 tries 10, 11, 12 and then 11, 12, 13 with
    // three reels. Entries past `used` stay 0.
    for (int k = chance;; ++k) {
      bool allMiddling = true;
      for (int j = 0; j < used; ++j) {
        layout[static_cast<size_t>(j)] = draw(k + j, 1, 9);
        allMiddling = allMiddling && InSixToEight(layout[static_cast<size_t>(j)]);
      }
      if (!allMiddling) return layout;
    }
  }
  const int q = place < 25 ? 0 : place < 50 ? 1 : 2;
  if (chance < 82) {
    // One number outside 6 to 8 sits at q between two inside it. Only this one varies with
    // `gameSeconds`; the other two come from seeds 0 and 1.
    layout[static_cast<size_t>(q)] = NotSixToEight(gameSeconds, draw);
    int seed = 0;
    for (int j = 0; j < kRows; ++j) {
      if (j != q) layout[static_cast<size_t>(j)] = draw(seed++, 6, 8);
    }
    return layout;
  }
  // The seeds here follow from q alone, so for a given `draw` each q has one fixed layout.
  const int x = NotSixToEight(q, draw);
  int a = NotSixToEight(x, draw);
  if (a == x) a = NotSixToEight(x + 1, draw);
  for (int j = 0; j < kRows; ++j) layout[static_cast<size_t>(j)] = j == q ? x : a;
  return layout;
}

std::vector<int> ParseCharmMultiples(std::string_view text, void (*skipped)(std::string_view line)) {
  std::vector<int> multiples;
  if (Trimmed(text).empty()) return multiples;
  std::string lines(text);
  for (size_t at; (at = lines.find("\r\n")) != std::string::npos;) lines.replace(at, 2, "\n");
  // A backslash followed by the letter n, written out in the text, also separates lines.
  for (size_t at; (at = lines.find("\\n")) != std::string::npos;) lines.replace(at, 2, "\n");
  // `rest` and each `line` view into `lines`, which must not change from here on. A `skipped`
  // callback that keeps the line has to copy it.
  std::string_view rest = lines;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = Trimmed(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    const std::string_view number =
        equals == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(equals + 1));
    int value = 0;
    const auto [end_of_number, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole of the trimmed text after the first '=' must be an int: "3=5x", "3=+5" and a
    // number too large are skipped, while "3=-5" is taken. Keys are not read, so the values stand
    // in text order.
    if (number.empty() || error != std::errc() || end_of_number != number.data() + number.size()) {
      if (skipped) skipped(line);
      continue;
    }
    multiples.push_back(value);
  }
  return multiples;
}

int ScattersForFreeSpins(int freeSpins) {
  const auto pairs = FreeSpinScatterPairs();
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    // Exact matches only: 15 spins give 0.
    if (pairs[i] == freeSpins) return pairs[i + 1];
  }
  return 0;
}

int FreeSpinsForScatters(int scatters) {
  const auto pairs = FreeSpinScatterPairs();
  int spins = 0;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    // Keeps the last pair reached, which relies on the pairs rising by scatters. Four scatters
    // give 20 spins, six still give 30, and two give 0.
    if (scatters >= pairs[i + 1]) spins = pairs[i];
  }
  return spins;
}

}  // namespace hall::slots
