// The cache of players' pictures: each is downloaded once and kept in the data folder. One instance, in the
// registry. To show one, use `AvatarView`, which also copes with reused cells.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"
#include "engine/base/fwd.h"
#include "engine/render/picture.h"

namespace hall {

namespace rows {
class PlayerHead;
}

class SaveImageToLocal : public Tracked {
 public:
  using Callback = Owned<void(PicturePtr)>;

  static SaveImageToLocal& Ins();

  // `userHead` is a built-in avatar's id or an http(s) address. A cached picture arrives at once; a failed
  // download never does.
  void LoadHeadImage(const std::string& userHead, Callback callback);
  // Brings every built-in avatar into the cache, so that each shows from its first frame wherever it is used.
  void PrefetchBuiltIn();
  // The built-in avatar whose id in decimal is `key`, or null.
  const rows::PlayerHead* GetHeadInfo(const std::string& key) const;
  // Makes the next request for this address download it again.
  void removeHeadimgKey(const std::string& userHead);
  // Whether `file`, relative to the data folder, is a picture that the cache writes there.
  static bool IsCachedPicture(const std::filesystem::path& file);

  // Writes a PNG into `folder` ("/HeadImageCache/") of the data folder. False when that fails, when `name` is
  // no plain file name, or when the folder lies elsewhere.
  bool SaveImage(const PicturePtr& texture, const std::string& name, const std::string& folder);
  bool IsHeadImageExist(const std::string& name) const;
  // Deletes every cached file.
  void ClearOldVersion();

  static void Describe(Type<SaveImageToLocal>& type);

 private:
  PicturePtr Cached(const std::string& cacheName) const;
  void Store(const PicturePtr& picture, const std::string& cacheName);
};

}  // namespace hall
