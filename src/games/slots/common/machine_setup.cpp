/*
 * Keeps the registered rows in one list and finds a room's row by walking it, with a default-built
 * row to fall back on, so that a lookup always has something to return. The rest fills numbers
 * into picture paths and lays out framed counters.
 */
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

// `pattern` with `number` in place of its "{}".
std::string Numbered(std::string pattern, int number) {
  const size_t at = pattern.find("{}");
  if (at == std::string::npos) return pattern;
  return pattern.replace(at, 2, std::to_string(number));
}

}  // namespace

std::string PayTablePages::Prefix(int page) const { return Numbered(pattern, page); }

CounterDress CounterDress::Row(const char* prefix, float apart, float y, std::array<Vec2, 3> labelAt) {
  return {.kind = Framed,
          .framePrefix = prefix,
          .moves = true,
          .at = {Vec2{-apart, y}, Vec2{0, y}, Vec2{apart, y}},
          .labelAt = labelAt};
}

std::string MachineSetup::TilePicture(int number) const { return Numbered(tilePicture, number); }

void MachineSetup::Register(const MachineSetup& setup) {
  for (MachineSetup& row : Rows()) {
    if (row.Is(setup.roomType) && row.gameMode == setup.gameMode) {
      row = setup;
      return;
    }
  }
  Rows().push_back(setup);
}

// The first match in order of registration wins, and a row of mode 0 fits every mode, so a row for
// one particular mode must be registered before it. The reference points into the list: a later
// Register that adds a row may invalidate it.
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
