/*
 * Puts pictures on sprites by bundle and path, loading them synchronously, and builds a portrait
 * from an avatar and a VIP frame.
 */
#include "lobby/profile/pictures.h"

#include <fmt/format.h>

#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"

namespace hall {
namespace {

SyncLoadManager::PicturePtr VipFrame(int level) {
  return SyncLoadManager::Ins().FindImage(kLobbyBundle, fmt::format("vip/ico_vip{}_face", level));
}

}  // namespace

void ShowPicture(Sprite& sprite, const std::string& bundle, const std::string& path) {
  if (auto picture = SyncLoadManager::Ins().LoadImage(bundle, path)) sprite.SetPicture(std::move(picture));
}

void ShowVipFrame(Sprite& frame, int vipLevel) {
  const auto picture = VipFrame(vipLevel);
  // Level 3 asks for "vip/ico_vip3_face"; when that is not found, the frame of level 0 takes its
  // place.
  frame.SetPicture(picture ? picture : VipFrame(0));
}

void ShowPortrait(Sprite& head, Sprite& frame, const std::string& userHead, int vipLevel) {
  AvatarView::Of(head).Show(userHead);
  ShowVipFrame(frame, vipLevel);
}

}  // namespace hall
