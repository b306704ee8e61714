/*
 * Finds a player's picture by id or address, from the cache on disk or by download. LoadHeadImage
 * turns the input into a web address, and the digest of that address names both the file and its
 * mark in the preferences. Cached trusts a file only with its mark, and Store sets the mark only
 * after SaveImage has written the file. The two can drift apart, as after ClearOldVersion, and
 * Cached then removes the stale mark so that the picture is downloaded and stored again.
 */
#include "ui/avatars/save_image_to_local.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/base/digests.h"
#include "core/base/global_variable.h"
#include "core/base/string_util.h"
#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/platform/preferences.h"
#include "engine/platform/uri.h"
#include "resources/loaders/asyn_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr char kCacheFolder[] = "/HeadImageCache/";
// A file counts as cached only while the preferences hold this under its name.
constexpr char kCacheMark[] = "nothing";

bool IsPlainFileName(std::string_view name) {
  // The explicit length takes in the NUL character, at which a view made from the plain literal
  // would end.
  constexpr std::string_view kForbidden{"/\\\0", 3};
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

std::optional<std::filesystem::path> InDataFolder(std::string_view path) {
  // The folders here begin with a slash, which would make them absolute paths; without it
  // "/HeadImageCache/" is relative to the data folder.
  return JoinInside(globals().PersistentDataPath, path.substr(path.starts_with('/') ? 1 : 0));
}

}  // namespace

SaveImageToLocal& SaveImageToLocal::Ins() { return The<SaveImageToLocal>(); }

const rows::PlayerHead* SaveImageToLocal::GetHeadInfo(const std::string& key) const {
  for (const rows::PlayerHead& head : tables().p_playerHeadInfo.getLstItems()) {
    // Compares text, so "07" does not find the avatar with id 7 and is then treated as an address.
    if (std::to_string(head.iid()) == key) return &head;
  }
  return nullptr;
}

void SaveImageToLocal::LoadHeadImage(const std::string& userHead, Callback callback) {
  if (!callback || StringUtil::isNullOrEmpty(userHead)) return;
  const rows::PlayerHead* builtIn = GetHeadInfo(userHead);
  const std::string address = builtIn ? globals().headImgUrlNormal() + builtIn->szicon() + ".png" : userHead;
  // Another player chooses this address, so it must not reach the files of this device.
  if (const auto uri = Uri::Parse(address); !uri || !uri->IsWeb()) {
    return Log::Warn("an avatar is neither built in nor on the web: {}", userHead);
  }
  // The digest is taken of the final address, not of `userHead`, so a built-in avatar is filed
  // under its full picture address.
  const std::string cacheName = SecretMD5::GetMD5_32(address);
  // Here the callback runs before LoadHeadImage returns, so the caller must be ready for it.
  if (const PicturePtr picture = Cached(cacheName)) return callback(picture);
  const auto arrived = [this, cacheName, callback](const LoadReturn& load) {
    // The picture is handed over first, so that showing it does not wait for the PNG to be encoded
    // and written.
    callback(load.texture2d);
    Store(load.texture2d, cacheName);
  };
  // The download belongs to the cache and not to the asker, so the picture is still stored when a
  // view has dropped its request meanwhile.
  AsynLoadManager::Ins().LoadImage(address, {*this, arrived});
}

void SaveImageToLocal::PrefetchBuiltIn() {
  // The callback does nothing but must be there, since LoadHeadImage returns at once without one.
  for (const rows::PlayerHead& head : tables().p_playerHeadInfo.getLstItems())
    LoadHeadImage(std::to_string(head.iid()), {*this, [](const PicturePtr&) {}});
}

PicturePtr SaveImageToLocal::Cached(const std::string& cacheName) const {
  Preferences& marks = The<Preferences>();
  if (!marks.HasKey(cacheName)) return nullptr;
  const bool exists = IsHeadImageExist(cacheName);
  const PicturePtr picture =
      exists ? SyncLoadManager::Ins().getImageInCache(kCacheFolder + cacheName) : nullptr;
  // A mark without a usable picture has to go, because Store skips a name that is still marked and
  // would never write the file again.
  if (!picture) marks.DeleteKey(cacheName);
  return picture;
}

void SaveImageToLocal::Store(const PicturePtr& picture, const std::string& cacheName) {
  Preferences& marks = The<Preferences>();
  // All who joined one download come here; the first has saved it.
  if (marks.HasKey(cacheName)) return;
  // A failed write leaves no mark, so a later request downloads the picture again.
  if (SaveImage(picture, cacheName, kCacheFolder)) marks.SetString(cacheName, kCacheMark);
}

// The cache names a picture by the digest of its address: 32 hexadecimal digits.
bool SaveImageToLocal::IsCachedPicture(const std::filesystem::path& file) {
  constexpr size_t kDigestDigits = 32;
  const std::string name = file.filename().string();
  // Appending "" gives the parent folder its closing separator, so "HeadImageCache" becomes
  // "HeadImageCache/" and matches the constant without its leading slash.
  return (file.parent_path() / "").string() == std::string_view(kCacheFolder).substr(1) &&
         name.size() == kDigestDigits &&
         std::ranges::all_of(name, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

void SaveImageToLocal::removeHeadimgKey(const std::string& userHead) {
  const std::string cacheName = SecretMD5::GetMD5_32(userHead);
  // The file itself stays, but without its mark it no longer counts as cached, and the next
  // download replaces it.
  The<Preferences>().DeleteKey(cacheName);
  SyncLoadManager::Ins().ForgetImageInCache(kCacheFolder + cacheName);
}

bool SaveImageToLocal::SaveImage(const PicturePtr& texture, const std::string& name,
                                 const std::string& folder) {
  const auto file = IsPlainFileName(name) ? InDataFolder(folder + name) : std::nullopt;
  if (!texture || !file) return false;
  // The loader must forget the old picture under this path, or it could go on serving it after the
  // file has changed.
  SyncLoadManager::Ins().ForgetImageInCache(folder + name);
  try {
    return ReplaceFile(*file, texture->ToImage().EncodePng());
  } catch (const ImageError& error) {
    Log::Error("the picture {} cannot be saved: {}", name, error.what());
    return false;
  }
}

bool SaveImageToLocal::IsHeadImageExist(const std::string& name) const {
  const auto file = IsPlainFileName(name) ? InDataFolder(kCacheFolder + name) : std::nullopt;
  // With an error code the check does not throw; a file that cannot be examined counts as missing.
  std::error_code ignored;
  return file && std::filesystem::is_regular_file(*file, ignored);
}

void SaveImageToLocal::ClearOldVersion() {
  std::error_code error;
  // A folder that does not exist is no error. The marks stay behind, and Cached deletes each when
  // it next finds the file gone.
  if (const auto folder = InDataFolder(kCacheFolder)) std::filesystem::remove_all(*folder, error);
  if (error) Log::Error("the avatar cache cannot be deleted: {}", error.message());
}

void SaveImageToLocal::Describe(Type<SaveImageToLocal>& type) {
  using Self = SaveImageToLocal;
  type.Single()
      .Static("Ins", &Ins)
      .Method("LoadHeadImage",
              [](Self& self, const std::string& userHead, std::function<void(PicturePtr)> callback) {
                // A script's callback is tied to the cache itself, so it is not dropped when the
                // object that asked goes away.
                self.LoadHeadImage(userHead, {self, std::move(callback)});
              })
      .Method("GetHeadInfo", &Self::GetHeadInfo)
      .Method("removeHeadimgKey", &Self::removeHeadimgKey)
      .Method("SaveImage", &Self::SaveImage)
      .Method("IsHeadImageExist", &Self::IsHeadImageExist)
      .Method("ClearOldVersion", &Self::ClearOldVersion);
}

}  // namespace hall
