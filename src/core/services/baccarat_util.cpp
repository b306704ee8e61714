/*
 * Looks up rooms and chips in the loaded tables and odds in a fixed list, and fills a pool of
 * flying chips ahead of use. The lookups build on each other: a room's row gives the chip ids, and
 * each id gives a price. An unknown key yields null, an empty list or 0, so callers need no error
 * handling but must expect these values.
 */
#include "core/services/baccarat_util.h"

#include "core/services/mem_pool.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// For the banker, the player, a tie, the banker's pair and the player's pair, whose areas count from 1.
constexpr int kOdds[] = {1, 1, 11, 8, 8};

constexpr int kChipsAhead = 5;
constexpr int kChipsCullLimit = 100;

}  // namespace

std::vector<int> BaccaratUtil::GetChipsIconID(int roomid) {
  std::vector<int> ids;
  const rows::RoomModeInfo* room = GetRoomInfo(roomid);
  if (!room) return ids;
  for (const std::string& piece : SplitText(room->szchipsiconid(), ';')) {
    // Pieces that are not numbers are left out: "7;x;9" gives 7 and 9.
    if (const auto id = ParseInt(piece)) ids.push_back(*id);
  }
  return ids;
}

std::vector<int> BaccaratUtil::GetRoomChipsNum(int roomid) {
  std::vector<int> values;
  for (const int id : GetChipsIconID(roomid)) values.push_back(GetCurrentSlectedPrice(id));
  return values;
}

const rows::RoomModeInfo* BaccaratUtil::GetRoomInfo(int roomid) {
  return tables().p_gameRoomInfo.FindRecord(roomid);
}

int BaccaratUtil::GetCurrentSlectedPrice(int chipsid) {
  const rows::ChipsInfo* chip = tables().p_chipsInfo.FindRecord(chipsid);
  return chip ? chip->iprice() : 0;
}

int BaccaratUtil::GetCurrentSelectedID(int roomId) {
  return The<Preferences>().GetInt(SelectedChipKey(roomId));
}

int BaccaratUtil::GetOddsByType(int type) {
  // Areas count from 1 and the array from 0: type 3 reads `kOdds[2]`, which is 11, while 0 and 6
  // fall outside and give 0.
  return type >= 1 && type <= std::ssize(kOdds) ? kOdds[type - 1] : 0;
}

void BaccaratUtil::PreCreatePoolObj(Object* prototype) {
  if (!prototype) return Log::Info("the preload path of a flying chip's template is wrong");
  AMemPool::CreatePrefabPool(prototype, EMemPoolType::Default, kChipsAhead, false, kChipsCullLimit);
}

}  // namespace hall
