// Components that fetch the picture of the sprite beside them.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/object_arg.h"

namespace hall {

// Shows a player's avatar. Only the latest request counts, so a reused cell or seat never gets the face of
// the player who had it before; until the picture arrives, the sprite shows what its template gave it.
//
//   AvatarView::Of(head_).Show(player.iicon(), player.szheadurl());
class AvatarView : public Component {
 public:
  // The view on that sprite's object, added when there is none.
  static AvatarView& Of(ObjectArg sprite);

  // A built-in avatar's id, or a web address.
  void Show(const std::string& userHead);
  // The address unless it is blank, else the built-in avatar.
  void Show(int icon, const std::string& address = {});
  // Back to the template's picture, or on to one at hand. What is on its way is dropped.
  void Clear();
  void SetPicture(PicturePtr picture);

  static void Describe(Type<AvatarView>& type);

 private:
  PicturePtr placeholder_;
  bool knowsPlaceholder_ = false;
  Tracked request_;  // Owns the download's callback.
};

// Shows the picture at `PicPath` from its start on.
class CLoadPic : public Component {
 public:
  std::string PicPath;

  static void Describe(Type<CLoadPic>& type);

 protected:
  void OnStart() override;
};

}  // namespace hall
