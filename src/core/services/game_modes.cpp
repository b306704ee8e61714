/*
 * Looks up the chosen game's row and derives from its id which asset bundles go with it. Without a
 * row, only the two common bundles remain.
 */
#include "core/services/game_modes.h"

#include "core/base/global_variable.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

std::vector<std::string> BundlesOf(const rows::GameModeInfo& mode) {
  const std::string& own = mode.szresbundlename();
  switch (mode.iid()) {
    // These two ids take a fixed list, without the bundle that their row names.
    case 1003:
    case 1009: return {"wszbslotsres", "pokercardsres", "slotsres", "csdslotsres", "shzslotsres"};
    case 1001:
    case 1006:
    case 1007:
    case 1029: return {own, "pokercardsres", "chipsres"};
    case 1002:
    case 1004:
    case 1008: return {own, "pokercardsres", "chipsres", "baccaratres"};
    default: return {own};
  }
}

}  // namespace

const rows::GameModeInfo* curGameModeInfo() {
  return tables().p_gameModeInfo.FindRecord(globals().current_gamemode);
}

std::vector<std::string> GetCurModeRes() {
  const rows::GameModeInfo* mode = curGameModeInfo();
  std::vector<std::string> bundles = mode ? BundlesOf(*mode) : std::vector<std::string>();
  // A row may leave its bundle name empty; that entry must not reach whoever loads the list.
  std::erase(bundles, "");
  bundles.insert(bundles.end(), {"commonres", "sounds"});
  return bundles;
}

}  // namespace hall
