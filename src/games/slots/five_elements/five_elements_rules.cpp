#include "games/slots/five_elements/five_elements_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "protocol/games/slots_bonus.pb.h"

namespace hall::slots {
namespace {

constexpr int kBuiltWin = 1000;

}  // namespace

int ElementOf(int symbol) {
  return symbol >= kFirstElement && symbol <= kLastElement ? kLastElement - symbol : -1;
}

std::array<int, kElements> ElementCounts(std::span<const int> cells) {
  std::array<int, kElements> counts{};
  for (const int symbol : cells) {
    if (const int element = ElementOf(symbol); element >= 0) ++counts[static_cast<size_t>(element)];
  }
  if (!JoinsBonus(counts)) counts.fill(0);
  return counts;
}

bool JoinsBonus(std::span<const int> counts) { return std::accumulate(counts.begin(), counts.end(), 0) > 2; }

pb::FsSpecialSpinAllResultS2C BuiltBonus() {
  pb::FsSpecialSpinAllResultS2C bonus;
  for (int k = 0; k < kElements; ++k) {
    pb::FsSpecilSpinS2C& entry = *bonus.add_iallresult();
    entry.set_iwinmoney(kBuiltWin);
    entry.set_type(ElementSymbol(k));
    for (int column = 0; column < kBonusColumns; ++column) entry.add_iresult(k + 1);
  }
  return bonus;
}

bool PlayableEntry(const pb::FsSpecilSpinS2C& entry) {
  if (ElementOf(entry.type()) < 0 || entry.iresult_size() < kBonusColumns) return false;
  return std::all_of(entry.iresult().begin(), entry.iresult().begin() + kBonusColumns,
                     [](int symbol) { return symbol >= kFirstBonusSymbol && symbol <= kLastBonusSymbol; });
}

int AllTheSame(std::span<const int> result) {
  if (result.size() != kBonusColumns) return -1;
  return std::ranges::all_of(result, [&](int symbol) { return symbol == result.front(); }) ? result.front()
                                                                                           : -1;
}

bool EarnsAllSame(int type, int symbol) {
  switch (ElementOf(type)) {
    case 0: return symbol == 8;
    case 1: return symbol == 7;
    case 2: return symbol == 5 || symbol == 6;
    case 3: return symbol == 3 || symbol == 4;
    case 4: return symbol == 1 || symbol == 2;
    default: return false;
  }
}

int ExclusiveRandom(Random& random, int remove) {
  if (remove < 1 || remove > kMostOtherSymbol) return random.Range(1, kMostOtherSymbol + 1);
  const int drawn = random.Range(1, kMostOtherSymbol);
  return drawn >= remove ? drawn + 1 : drawn;
}

std::vector<int> AllSamePass(std::array<AllSameCell, kAllSameCells>& cells, Random& random) {
  std::vector<int> lit;
  for (int i = 0; i < kAllSameCells; ++i) {
    AllSameCell& cell = cells[static_cast<size_t>(i)];
    if (random.Range(1, 101) <= cell.weight) {
      lit.push_back(i);
      cell.weight = kSureWeight;
    } else {
      cell.weight += kWeightGrowth;
    }
  }
  return lit;
}

}  // namespace hall::slots
