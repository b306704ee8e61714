// The pictures that the social windows keep in the data folder.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/picture.h"

namespace hall {

// In a folder of its own, under a name that takes nothing from the address but its digest.
std::filesystem::path BoardPictureFile(const std::string& address);
// The latest screenshot.
std::filesystem::path SharePictureFile();

// Null when the file is missing or damaged.
PicturePtr getImageiOSAndPC(const std::filesystem::path& path);
// As PNG. A failure is only logged.
void SavePicture(const std::filesystem::path& path, const Picture& picture);

}  // namespace hall
