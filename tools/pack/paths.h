// Where the build has put what the packer needs.
#pragma once

#include <filesystem>
#include <string>

namespace hall::pack {

// The packer's Lua half.
std::filesystem::path LuaFolder();
std::filesystem::path InstalledFigures();

// Changes when either half of the packer does.
std::string PackerRevision();

}  // namespace hall::pack
