#include "lobby/social/picture_files.h"

#include "core/base/digests.h"
#include "core/base/global_variable.h"
#include "engine/base/files.h"

namespace hall {
namespace {

std::filesystem::path DataFolder() { return globals().PersistentDataPath; }

}  // namespace

std::filesystem::path BoardPictureFile(const std::string& address) {
  // A salt, unlike the input, keeps its case, and addresses that differ only in case are different pictures.
  return DataFolder() / "BoardImageCache" / (SecretMD5::WithSalt("", address) + ".png");
}

std::filesystem::path SharePictureFile() { return DataFolder() / "WeChatShareImage.jpg"; }

PicturePtr getImageiOSAndPC(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? Picture::Decode(*bytes) : nullptr;
}

void SavePicture(const std::filesystem::path& path, const Picture& picture) {
  ReplaceFile(path, picture.ToImage().EncodePng());
}

}  // namespace hall
