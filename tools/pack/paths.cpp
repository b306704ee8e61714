#include "tools/pack/paths.h"

namespace hall::pack {

std::filesystem::path LuaFolder() { return HALL_PACK_LUA; }
std::filesystem::path InstalledFigures() { return HALL_NOTO; }

}  // namespace hall::pack
