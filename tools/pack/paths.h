// Where the build has put what the packer needs.
#pragma once

#include <filesystem>

namespace hall::pack {

// The packer's Lua half.
std::filesystem::path LuaFolder();
std::filesystem::path InstalledFigures();

}  // namespace hall::pack
