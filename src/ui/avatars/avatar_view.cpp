/*
 * Puts avatars and fixed pictures on the sprite of the same object. Both forms of Show and
 * SetPicture go through Clear, which drops the pending request and restores the template's picture
 * before anything new is set.
 */
#include "ui/avatars/avatar_view.h"

#include "core/base/string_util.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/save_image_to_local.h"

namespace hall {

AvatarView& AvatarView::Of(ObjectArg sprite) {
  if (!sprite) throw std::invalid_argument("an avatar needs a sprite");
  return sprite->GetOrAddComponent<AvatarView>();
}

void AvatarView::Show(const std::string& userHead) {
  // Clear has to come first: a cached picture arrives during the LoadHeadImage call, and a later
  // Clear would wipe it.
  Clear();
  SaveImageToLocal::Ins().LoadHeadImage(userHead, {request_, [this](PicturePtr picture) {
                                                     object().Get<Sprite>().SetPicture(std::move(picture));
                                                   }});
}

void AvatarView::Show(int icon, const std::string& address) {
  Show(StringUtil::isNullOrEmpty(address) ? std::to_string(icon) : address);
}

void AvatarView::Clear() {
  request_.Expire();
  auto& sprite = object().Get<Sprite>();
  // Remembered once, before the first change; later the sprite may hold a player's face. The flag
  // is separate because a template may have no picture, and null is then the placeholder.
  if (!std::exchange(knowsPlaceholder_, true)) placeholder_ = sprite.picture();
  sprite.SetPicture(placeholder_);
}

void AvatarView::SetPicture(PicturePtr picture) {
  Clear();
  // Null leaves the placeholder that Clear has just set.
  if (picture) object().Get<Sprite>().SetPicture(std::move(picture));
}

void AvatarView::Describe(Type<AvatarView>& type) {
  // Declared so that the clone of a filled cell does not take that player's face for its placeholder.
  type.Field("placeholder", &AvatarView::placeholder_)
      .Field("knowsPlaceholder", &AvatarView::knowsPlaceholder_)
      .Method("Show", [](AvatarView& self, const std::string& userHead) { self.Show(userHead); })
      .Method("Clear", &AvatarView::Clear);
}

void CLoadPic::OnStart() {
  object().Get<Sprite>().SetPicture(SyncLoadManager::Ins().LoadImage(PicPath, true));
}

void CLoadPic::Describe(Type<CLoadPic>& type) { type.Field("PicPath", &CLoadPic::PicPath); }

}  // namespace hall
