// The window "AvatarEditor": the picture that the player chose on the device, which one finger moves and two
// scale. OK sends the square in the middle of the screen to the avatar server and makes it the player's
// avatar.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "ui/windows/base_window.h"

namespace hall {

class Sprite;

class AvatarEditor : public BaseWindow {
 public:
  static constexpr char kKey[] = "AvatarEditor";
  // The square that is sent, on a screen of this design size.
  static constexpr int capx = 415, capy = 65, capwidth = 400, capheight = 400;
  static constexpr int kCaptureScreenWidth = 1280, kCaptureScreenHeight = 720;

  static void Describe(Type<AvatarEditor>& type);

  // In pixels from the bottom left corner of a screen of that size.
  static PixelRect CaptureArea(int screenWidth, int screenHeight);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void SetAvatar(std::shared_ptr<const Picture> picture);
  void OnBtnOKClick();
  void OnBtnCancelClick();

 private:
  void OnUpdate() override;
  Routine Load(std::string path);
  Routine CaptureAndUpload();
  static void OnUploaded();
  Vec2 InUnits(Vec2 screenPoint) const;

  Ref<Sprite> imgAvatar;
  Ref<Object> btnOK, btnCancel, goBlackMask;
  int mCurrentStatus = 0;
  Vec2 vec2MovePosBegin{0};
  Vec3 vec3AvatarPos{0};
  Vec2 vec2ScalePosBegin1{0}, vec2ScalePosBegin2{0};
  float startDistance = 0;
  Vec3 vec3ScaleDefault{1};
};

}  // namespace hall
