#include "games/slots/common/machine_setup.h"

#include <vector>

#include "core/base/global_variable.h"

namespace hall {
namespace {

std::vector<MachineSetup>& Rows() {
  static std::vector<MachineSetup> rows;
  return rows;
}

const MachineSetup& AnyOtherRoom() {
  static const MachineSetup row;
  return row;
}

}  // namespace

std::string MachineSetup::TilePicture(int number) const {
  std::string path = tilePicture;
  const size_t at = path.find("{}");
  if (at == std::string::npos) return path;
  return path.replace(at, 2, std::to_string(number));
}

void MachineSetup::Register(const MachineSetup& setup) {
  for (MachineSetup& row : Rows()) {
    if (row.Is(setup.roomType) && row.gameMode == setup.gameMode) {
      row = setup;
      return;
    }
  }
  Rows().push_back(setup);
}

const MachineSetup& MachineSetup::Of(std::string_view roomType, int gameMode) {
  for (const MachineSetup& row : Rows()) {
    if (row.Is(roomType) && (row.gameMode == 0 || row.gameMode == gameMode)) return row;
  }
  return AnyOtherRoom();
}

const MachineSetup& MachineSetup::Current() {
  return Of(globals().current_roomType, globals().current_gamemode);
}

}  // namespace hall
