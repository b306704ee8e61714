// Sends the player's new avatar to the avatar server as a PNG file. One lives on its own object for the rest
// of the run, made by the first upload; it holds the action that follows the next successful upload.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hall {

struct Picture;

class UpLoadMgr : public Component {
 public:
  static UpLoadMgr& Instance();
  static void Describe(Type<UpLoadMgr>& type);

  // The address that takes the pictures, and the one that serves a player's.
  static std::string UploadAddress();
  static std::string AvatarAddress(int userId);
  // The data folder's copy of the picture being uploaded, relative to it.
  static std::filesystem::path LocalCopy();

  // Replaces the action of an earlier call. `onFailure` runs when the picture could not be sent.
  void UpLoadhead(std::shared_ptr<const Picture> picture, const std::string& name, Action callback,
                  Action onFailure = nullptr);

 private:
  void OnStart() override;
  Routine Upload(std::shared_ptr<const Picture> picture, std::string name, Action onFailure);

  Action FunCallBack;
};

}  // namespace hall
