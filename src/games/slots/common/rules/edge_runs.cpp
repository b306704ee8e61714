/*
 * Finds runs of matching symbols along paylines, starting from column 0, 1 or 2. For each start,
 * EdgeRuns asks the policy's `carry` what the run counts as after the next symbol, lets `keeps`
 * refuse the finished run, and has Merge settle it against runs already found on that line. The
 * machines differ only in the policy they pass. Separate helpers judge a whole board or a finished
 * list of runs.
 */
#include "games/slots/common/rules/edge_runs.h"

#include <algorithm>
#include <array>

namespace hall::slots {
namespace {

// Cells lie row after row, and the line gives the row for each column.
int Symbol(std::span<const int> cells, const Payline& line, int column) {
  return cells[static_cast<size_t>(column + kEdgeColumns * line[static_cast<size_t>(column)])];
}

int Pay(std::span<const PayRow> pays, int symbol, int count) {
  // A symbol or length outside the table pays nothing, which makes Merge drop the run.
  if (symbol < 0 || symbol >= std::ssize(pays) || count < 1 || count > kMostReels) return 0;
  return pays[static_cast<size_t>(symbol)][static_cast<size_t>(count - 1)];
}

// Keeps the best run per line and symbol. With a pay table the higher pay wins and a tie keeps the
// earlier run; without one the longer wins, and two of equal length, such as columns 0 to 2 and 2
// to 4, both stay.
void Merge(std::vector<EdgeRun>& runs, const EdgeRun& run, std::span<const PayRow> pays) {
  if (!pays.empty()) {
    const int pay = Pay(pays, run.symbol, run.count);
    if (pay == 0) return;
    for (EdgeRun& kept : runs) {
      if (kept.line != run.line || kept.symbol != run.symbol) continue;
      if (Pay(pays, kept.symbol, kept.count) < pay) kept = run;
      return;
    }
    runs.push_back(run);
    return;
  }
  for (auto kept = runs.begin(); kept != runs.end(); ++kept) {
    if (kept->line != run.line || kept->symbol != run.symbol) continue;
    if (kept->count > run.count) return;
    if (kept->count < run.count) {
      runs.erase(kept);
      // The erase has made `kept` invalid, so the loop must end here.
      break;
    }
  }
  runs.push_back(run);
}

// Returns the symbol the run counts as from here on, or -1 to end it. Leading wilds take on what
// follows: gold then silver gives silver, then 5 gives 5. A scatter joins nothing, not even
// another scatter.
int CsdCarry(int type, int next) {
  if (type == kCsdScatter || next == kCsdScatter) return -1;
  if (next == type) return type;
  if (type == kCsdGoldWild) return next;
  if (type == kCsdSilverWild) return next == kCsdGoldWild ? kCsdSilverWild : next;
  return next == kCsdGoldWild || next == kCsdSilverWild ? type : -1;
}

int WildCarry(int wild, int type, int next) {
  if (next == type || next == wild) return type;
  // A run led by wilds becomes the first other symbol: wild, 5, wild stays 5, and a 6 then ends
  // it.
  return type == wild ? next : -1;
}

int ShzCarry(int type, int next) { return WildCarry(kShzWild, type, next); }
int FiveElementsCarry(int type, int next) { return WildCarry(kFiveElementsWild, type, next); }

bool IsElement(int symbol) { return symbol >= kFirstElement && symbol <= kLastElement; }

// Refuses a run that mixes the wild with an element; either kind without the other passes.
bool NoWildWithElement(std::span<const int> symbols) {
  const bool wild = std::ranges::find(symbols, kFiveElementsWild) != symbols.end();
  return !wild || std::ranges::none_of(symbols, IsElement);
}

}  // namespace

std::vector<EdgeRun> EdgeRuns(std::span<const int> cells, std::span<const Payline> lines, int lanes,
                              const EdgePolicy& policy) {
  std::vector<EdgeRun> runs;
  if (std::ssize(cells) < kEdgeColumns * kRows || !policy.carry) return runs;
  const int count = std::min(lanes, static_cast<int>(lines.size()));
  std::array<int, kEdgeColumns> symbols{};
  for (int line = 0; line < count; ++line) {
    const Payline& path = lines[static_cast<size_t>(line)];
    // Five alike from column 0 also yield four from column 1 and three from column 2; without a
    // pay table Merge drops those shorter ones.
    for (int start = 0; start < 3; ++start) {
      int type = Symbol(cells, path, start);
      int length = 1;
      symbols[0] = type;
      while (start + length < kEdgeColumns) {
        const int next = Symbol(cells, path, start + length);
        const int carried = policy.carry(type, next);
        if (carried < 0) break;
        type = carried;
        // Holds the symbols as they lie, wilds included, because `keeps` has to see them and
        // `type` no longer tells.
        symbols[static_cast<size_t>(length)] = next;
        ++length;
      }
      // From column 1 only four or more count; three over columns 1 to 3 do not.
      if (length < 3 || (length == 3 && start == 1)) continue;
      if (policy.keeps && !policy.keeps(std::span(symbols).first(static_cast<size_t>(length)))) continue;
      Merge(runs, {line, start, length, type}, policy.pays);
    }
  }
  return runs;
}

EdgePolicy CsdEdges() { return {.carry = CsdCarry, .pays = CsdPays()}; }
EdgePolicy ShzEdges() { return {.carry = ShzCarry}; }
EdgePolicy FiveElementsEdges() { return {.carry = FiveElementsCarry, .keeps = NoWildWithElement}; }

int AllIdentical(std::span<const int> cells) {
  if (cells.empty()) return -1;
  const int first = cells.front();
  const auto all = [&](int lo, int hi) {
    return std::ranges::all_of(cells, [&](int symbol) { return symbol >= lo && symbol <= hi; });
  };
  // Tested before the groups, so a board of only 5s returns 5, while a mix of 4, 5 and 6 returns
  // kAllHeroes.
  if (std::ranges::all_of(cells, [&](int symbol) { return symbol == first; })) return first;
  if (first >= 4 && first <= 6 && all(4, 6)) return kAllHeroes;
  if (first >= 7 && first <= 9 && all(7, 9)) return kAllWeapons;
  return -1;
}

// Gives the first run's symbol that is neither scatter nor wild. If all are special the last one's
// symbol is returned, and with no runs the `kept` passed in.
int CsdAllLikeSymbol(std::span<const EdgeRun> runs, int kept) {
  for (const EdgeRun& run : runs) {
    kept = run.symbol;
    if (run.symbol != kCsdScatter && run.symbol != kCsdGoldWild && run.symbol != kCsdSilverWild) break;
  }
  return kept;
}

// No bounds are checked: the run must come from these same `lines`, and `column` must be within
// the line.
int EdgeCell(const EdgeRun& run, std::span<const Payline> lines, int column) {
  return column + kEdgeColumns * lines[static_cast<size_t>(run.line)][static_cast<size_t>(column)];
}

}  // namespace hall::slots
