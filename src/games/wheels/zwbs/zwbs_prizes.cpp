#include "games/wheels/zwbs/zwbs_prizes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace hall::wheel {
namespace {

constexpr int kRing = 26;
constexpr int kHalf = 13;
constexpr int kLowerHalfLast = 12;
constexpr int kRowGaps[] = {4, 3, 3};
constexpr int kRowGap = 4;
constexpr int kLapSteps = 26;
constexpr int kAcrossTheSeam = 25;  // the distance of slots 0 and 25, which stand side by side

struct Builder {
  int target;
  ZwbsPrize prize;

  // Raises `slot` after the steps that bring the head from the last raised slot (or from `from`).
  void Raise(int steps, int slot) {
    prize.raises.push_back({steps, slot});
    prize.lowered.push_back(slot);
  }
};

bool Names(std::span<const int> ring, int slot, int id) { return ring[static_cast<size_t>(slot)] == id; }

// The last slot carrying `id` that `take` accepts.
template <class Take>
std::optional<int> LastSlot(std::span<const int> ring, int id, Take take) {
  std::optional<int> found;
  for (int slot = 0; slot < std::ssize(ring); ++slot) {
    if (Names(ring, slot, id) && take(slot)) found = slot;
  }
  return found;
}

void SameRow(Builder& b, int first) {
  b.Raise(kRing - first + b.target, first);
  int slot = first;
  for (const int gap : kRowGaps) {
    slot -= gap;
    b.Raise(kRowGap, slot);
  }
}

void SameLine(Builder& b, int first) {
  b.Raise(kRing - first + b.target, first);
  b.Raise(kLapSteps, first - 1);
  b.Raise(kLapSteps, first - 2);
}

// Two slots of the second and third areas, never one beside the target by index; the higher first.
void XianNvSanHua(Builder& b, std::span<const int> results, std::span<const int> ring) {
  if (results.size() < 3) return;
  const auto apart = [&b](int slot) { return std::abs(b.target - slot) != 1; };
  std::optional<int> a, c;
  for (int slot = 0; slot < std::ssize(ring); ++slot) {
    if (!apart(slot)) continue;
    if (Names(ring, slot, results[1])) {
      a = slot;
    } else if (Names(ring, slot, results[2])) {
      c = slot;
    }
  }
  if (!a && !c) return;
  const int high = std::max(a.value_or(c.value_or(0)), c.value_or(a.value_or(0)));
  b.Raise(b.target - high + kRing, high);
  if (a && c) {
    const int low = std::min(*a, *c);
    b.Raise(std::abs(*a - *c), low);
  }
}

// The slot opposite the target, when it carries a drawn area.
void Fengshen(Builder& b, std::span<const int> results, std::span<const int> ring) {
  std::optional<int> opposite;
  for (int slot = 0; slot < std::ssize(ring); ++slot) {
    for (const int id : results) {
      if (Names(ring, slot, id) && slot != b.target && std::abs(b.target - slot) == kHalf) opposite = slot;
    }
  }
  if (opposite) b.Raise(b.target - *opposite + kRing, *opposite);
}

// Four slots of the drawn areas in the lower half, not the target, from the highest down.
void ZongHengAndSiDa(Builder& b, std::span<const int> results, std::span<const int> ring) {
  std::vector<int> found;
  for (int slot = 0; slot <= kLowerHalfLast && slot < std::ssize(ring); ++slot) {
    for (const int id : results) {
      if (Names(ring, slot, id) && slot != b.target) found.push_back(slot);
    }
  }
  std::ranges::sort(found);
  if (found.size() < 4) return;
  b.Raise(b.target - found[3] + kRing, found[3]);
  for (int k = 3; k > 0; --k) {
    b.Raise(found[static_cast<size_t>(k)] - found[static_cast<size_t>(k - 1)],
            found[static_cast<size_t>(k - 1)]);
  }
}

void QiShiErBian(Builder& b, std::span<const int> results, std::span<const int> ring) {
  if (results.size() < 2) return;
  const std::optional<int> slot = LastSlot(ring, results[1], [](int) { return true; });
  if (slot) b.Raise(b.target - *slot + kRing, *slot);
}

// A run of `length` neighbours of the target that carry drawn areas; area 10's neighbours start one further
// out. Every neighbour found is lowered at the close, though a run of two raises only the highest.
void Run(Builder& b, std::span<const int> results, std::span<const int> ring, int length) {
  if (results.empty()) return;
  const int defer = results[0] == 10 ? 2 : 1;
  std::vector<int> found;
  for (int slot = 0; slot < std::ssize(ring); ++slot) {
    for (const int id : results) {
      if (!Names(ring, slot, id)) continue;
      const int d = std::abs(b.target - slot);
      if (d == defer || d == kAcrossTheSeam) {
        found.push_back(slot);
        if (length == 2) break;
      } else if (d == defer + 1 || d == kAcrossTheSeam - 1) {
        found.push_back(slot);
        if (length == 3) break;
      } else if (d == defer + 2 || d == kAcrossTheSeam - 2) {
        found.push_back(slot);
      }
    }
  }
  std::ranges::sort(found);
  const auto k = std::ssize(found);
  if (k < length - 1 || k == 0) return;
  const auto at = [&found](std::ptrdiff_t i) { return found[static_cast<size_t>(i)]; };
  b.Raise(b.target - at(k - 1) + kRing, at(k - 1));
  if (length >= 3) b.Raise(at(k - 1) - at(k - 2) + kRing, at(k - 2));
  if (length >= 4) b.Raise(at(k - 2) - at(k - 3), at(k - 3));
  for (const int slot : found) {
    if (std::ranges::find(b.prize.lowered, slot) == b.prize.lowered.end()) b.prize.lowered.push_back(slot);
  }
}

}  // namespace

ZwbsPrize ZwbsPrizeOf(int type, int target, std::span<const int> results, std::span<const int> ring) {
  Builder b{.target = target};
  b.prize.lowered.push_back(target);
  if (std::ssize(ring) != kRing || target < 0 || target >= kRing) return b.prize;
  switch (type) {
    case 1: SameRow(b, 23); break;
    case 2: SameRow(b, 24); break;
    case 3: SameRow(b, 25); break;
    case 4: SameLine(b, 25); break;
    case 5: SameLine(b, 21); break;
    case 6: SameLine(b, 18); break;
    case 7: SameLine(b, 15); break;
    case 8: XianNvSanHua(b, results, ring); break;
    case 9: Fengshen(b, results, ring); break;
    case 10:
    case 12: ZongHengAndSiDa(b, results, ring); break;
    case 13: QiShiErBian(b, results, ring); break;
    case 14: Run(b, results, ring, 2); break;
    case 15: Run(b, results, ring, 3); break;
    case 16: Run(b, results, ring, 4); break;
    default: break;
  }
  return b.prize;
}

const char* ZwbsPrizeName(int type) {
  static constexpr const char* kNames[kZwbsPrizeTypes] = {
      "普通中奖",   "黄色全中",   "绿色全中", "红色全中", "孙悟空全中", "红孩儿全中",
      "沙悟净全中", "牛魔王全中", "仙女散花", "封神",     "纵横四海",   "四海归一",
      "四大天王",   "七十二变",   "二连",     "三连",     "四连"};
  return type >= 0 && type < kZwbsPrizeTypes ? kNames[type] : "";
}

}  // namespace hall::wheel
