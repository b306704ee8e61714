/*
 * Looks up chip rows by price, sorts them and loads their pictures. The two Find functions share
 * one search and differ only in what selects a room's list: the game mode or the scene. Rows are
 * handed out as borrowed pointers.
 */
#include "ui/chips/chip_rows.h"

#include <algorithm>
#include <set>

#include "core/base/global_variable.h"
#include "engine/base/registry.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// In the room's list whose `member` is `current`, else in the whole table. A room's list may have gaps.
template <class T>
const rows::ChipsInfo* Find(const std::vector<ChipRows::RoomList>& lists, T ChipRows::RoomList::* member,
                            const T& current, int64_t price) {
  // A matching room list is final: a price missing from it gives null, even if the whole table has
  // it. Its `chips` function must be set, since calling an empty std::function throws.
  const auto own = std::ranges::find(lists, current, member);
  for (const rows::ChipsInfo* row : own != lists.end() ? own->chips() : ChipRows::All()) {
    if (row && row->iprice() == price) return row;
  }
  return nullptr;
}

}  // namespace

bool ItemSort::operator<(const ItemSort& other) const {
  // Needs a row on both sides, as neither pointer is checked.
  return sortItem->iprice() < other.sortItem->iprice();
}

ChipRows& ChipRows::Ins() { return The<ChipRows>(); }

const rows::ChipsInfo* ChipRows::FindForGameMode(int64_t price) const {
  return Find(roomLists, &RoomList::gameMode, globals().current_gamemode, price);
}

const rows::ChipsInfo* ChipRows::FindForScene(int64_t price) const {
  return Find(roomLists, &RoomList::scene, globals().CurrentScene, price);
}

ChipList ChipRows::All() {
  ChipList all;
  for (const rows::ChipsInfo& row : tables().p_chipsInfo.getLstItems()) all.push_back(&row);
  return all;
}

ChipList ChipRows::ByPrice() {
  // Prices 50, 10, 10 come out as 10, 10, 50; a plain set would drop the second 10.
  std::multiset<ItemSort> ordered;  // It keeps equal prices in file order.
  for (const rows::ChipsInfo* row : All()) ordered.insert({row});
  ChipList sorted;
  for (const ItemSort& item : ordered) sorted.push_back(item.sortItem);
  return sorted;
}

PicturePtr ChipRows::PictureOf(const rows::ChipsInfo& row) {
  return SyncLoadManager::Ins().LoadImage("chipsres", "image/p_chips/" + row.szicon() + ".png");
}

}  // namespace hall
