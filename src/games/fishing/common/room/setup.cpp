/*
 * Finds a fishing game's table rows and loads its pictures, refusing a picture's path that could
 * lead out of the game's bundle. A missing row or a refused path gives null, which callers must
 * check.
 */
#include "games/fishing/common/room/setup.h"

#include <algorithm>

#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

template <class Row>
const Row* ByKey(const AGame_RecordTable<Row>* table, int id) {
  return table ? table->FindRecord(id) : nullptr;
}

}  // namespace

bool IsBundleName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\' ||
      name.find(':') != std::string_view::npos) {
    return false;
  }
  // Walks the parts between slashes of either kind and refuses only a part that is exactly "..".
  // For "a/../b" the parts are "a", then "..", so it fails; "a/..b" passes. After the last part
  // `start` is one past the size, which ends the loop.
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

const rows::FishRow* FishingSetup::FishRow(int id) const { return ByKey(fishes, id); }

const rows::WeaponRow* FishingSetup::WeaponRow(int id) const { return ByKey(weapons, id); }

const rows::BuffRow* FishingSetup::BuffRow(int id) const { return ByKey(buffs, id); }

bool FishingSetup::IsStageBoss(int fishId) const { return std::ranges::count(stageBosses, fishId) > 0; }

// If several rows share the type, the first in table order is returned.
const rows::BuffRow* FishingSetup::BuffRowOfType(int type) const {
  for (const rows::BuffRow& buff : buffs->getLstItems()) {
    if (buff.itype() == type) return &buff;
  }
  return nullptr;
}

std::shared_ptr<const Picture> FishingSetup::LoadPicture(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (!IsBundleName(path)) {
    Log::Warn("no picture of {} may be named \"{}\"", bundle, path);
    return nullptr;
  }
  return SyncLoadManager::Ins().LoadImage(bundle, path);
}

}  // namespace hall
