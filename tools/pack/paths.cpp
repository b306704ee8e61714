/*
 * Gives folders fixed at build time, and a revision digested from file names, sizes and
 * modification times.
 */
#include "tools/pack/paths.h"

#include "tools/pack/storage.h"

namespace hall::pack {

std::filesystem::path LuaFolder() { return HALL_PACK_LUA; }
std::filesystem::path InstalledFigures() { return HALL_NOTO; }

std::string PackerRevision() {
  return Digest({Sightings(LuaFolder()), Sighting(fs::read_symlink("/proc/self/exe"))});
}

}  // namespace hall::pack
