// The chips lying on a betting table, by area: the player's own chips whose bet awaits the server's answer
// (`tempflyingChips`) and every other chip (`flyingChips`). A bet's answer is matched to its chip by area and
// value, never by request, since the server answers each bet on its own and the player may go on tapping.
// Any chip type serves that says its value, area and owner and whether it is on its way home:
//
//   ChipMaps<FlyChips> chips_;
//   chips_.Save(area, chip, /*confirm=*/true);   chips_.Confirm(area, price);
//   chips_.ClearConfirmed([](FlyChips& chip) { Pool::Despawn(chip); });
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace hall {

template <class Chip>
concept ChipOnTable = requires(const Chip& chip) {
  { chip.Price() } -> std::convertible_to<int64_t>;
  { chip.Area() } -> std::convertible_to<int>;
  { chip.Owner() } -> std::convertible_to<int>;
  { chip.Returning() } -> std::convertible_to<bool>;
};

template <ChipOnTable Chip>
class ChipMaps {
 public:
  using List = std::vector<Chip*>;
  using Free = std::function<void(Chip&)>;

  // Puts a chip at the end of its area's list: awaiting its answer, or lying on the table.
  void Save(int area, Chip& chip, bool needConfirm) {
    (needConfirm ? waiting_ : lying_)[area].push_back(&chip);
  }

  // The first waiting chip of the area and value lies on the table from now on; false when none waits.
  bool Confirm(int area, int64_t price) {
    const auto list = waiting_.find(area);
    if (list == waiting_.end()) return false;
    const auto found = std::ranges::find_if(list->second, [&](Chip* chip) { return chip->Price() == price; });
    if (found == list->second.end()) return false;
    Chip* chip = *found;
    list->second.erase(found);
    lying_[chip->Area()].push_back(chip);
    return true;
  }

  // Frees the first waiting chip of the owner's with that area and value; false when none waits.
  bool Refuse(int area, int owner, int64_t price, const Free& free) {
    const auto list = waiting_.find(area);
    if (list == waiting_.end()) return false;
    const auto found = std::ranges::find_if(
        list->second, [&](Chip* chip) { return chip->Owner() == owner && chip->Price() == price; });
    if (found == list->second.end()) return false;
    Chip* chip = *found;
    list->second.erase(found);
    free(*chip);
    return true;
  }

  // Takes a chip off its list, as its flight home ends.
  void Remove(int area, const Chip& chip) {
    if (const auto list = lying_.find(area); list != lying_.end()) std::erase(list->second, &chip);
  }

  // Frees every chip lying on the table but those on their way home, which their flights free.
  void ClearConfirmed(const Free& free) { Clear(lying_, free); }
  void ClearWaiting(const Free& free) { Clear(waiting_, free); }

  const std::map<int, List>& lying() const { return lying_; }
  const std::map<int, List>& waiting() const { return waiting_; }
  const List& LyingOn(int area) const {
    static const List kNone;
    const auto list = lying_.find(area);
    return list == lying_.end() ? kNone : list->second;
  }
  size_t Count() const {
    size_t count = 0;
    for (const auto* map : {&lying_, &waiting_}) {
      for (const auto& [area, list] : *map) count += list.size();
    }
    return count;
  }

 private:
  static void Clear(std::map<int, List>& map, const Free& free) {
    for (auto& [area, list] : map) {
      for (Chip* chip : list) {
        if (!chip->Returning()) free(*chip);
      }
    }
    map.clear();
  }

  std::map<int, List> waiting_, lying_;
};

}  // namespace hall
