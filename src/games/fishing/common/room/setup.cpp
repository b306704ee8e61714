#include "games/fishing/common/room/setup.h"

#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

template <class Row>
const Row* ByPosition(const AGame_RecordTable<Row>& table, int id) {
  return table.ContainsKey(id) && id >= 0 && id < table.Count() ? &table.GetRecord(id) : nullptr;
}

}  // namespace

const rows::FishRow* FishingSetup::FishRow(int id) const { return ByPosition(*fishes, id); }

const rows::WeaponRow* FishingSetup::WeaponRow(int id) const { return ByPosition(*weapons, id); }

const rows::BuffRow* FishingSetup::BuffRowOfType(int type) const {
  for (const rows::BuffRow& buff : buffs->getLstItems()) {
    if (buff.itype() == type) return &buff;
  }
  return nullptr;
}

std::shared_ptr<const Picture> FishingSetup::LoadPicture(const std::string& path) const {
  return path.empty() ? nullptr : SyncLoadManager::Ins().LoadImage(bundle, path);
}

}  // namespace hall
