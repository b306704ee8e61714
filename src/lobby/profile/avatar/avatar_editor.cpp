/*
 * Lets the player place a picture from the device under a mask and uploads the middle of the
 * screen as the new avatar. Show starts a routine that reads the file and hands it to SetAvatar,
 * after which OnUpdate turns touches into moves and scaling. OK hides the mask, captures the drawn
 * frame and passes it to UpLoadMgr. Only a successful upload leads to the request that changes the
 * player's data and to the hiding of the window. The gesture code depends on values stored when a
 * finger goes down, and mCurrentStatus tells which of them apply.
 */
#include "lobby/profile/avatar/avatar_editor.h"

#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/avatar/up_load_mgr.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "protocol/lobby/profile.pb.h"
#include "ui/avatars/save_image_to_local.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kUploadFailedText = 906005;

enum Status { kIdle = 0, kMoving = 1, kScaling = 2 };

}  // namespace

void AvatarEditor::Describe(Type<AvatarEditor>& type) {
  using E = AvatarEditor;
  type.Base<BaseWindow>().FIELD(E, imgAvatar).FIELD(E, btnOK).FIELD(E, btnCancel).FIELD(E, goBlackMask);
  type.FIELD(E, mCurrentStatus).METHOD(E, SetAvatar).METHOD(E, OnBtnOKClick).METHOD(E, OnBtnCancelClick);
  type.OFFER(E, CaptureArea);
}

// Width and height scale separately from the 1280 by 720 design, and the result is centred. At
// 1920 by 1080 both sides become 600, with x = 960 - 300 = 660 and y = 540 - 300 = 240. At 1600 by
// 720 the area is 500 wide and 400 high.
PixelRect AvatarEditor::CaptureArea(int screenWidth, int screenHeight) {
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  const int w = static_cast<int>(static_cast<float>(capwidth) / kCaptureScreenWidth * width);
  const int h = static_cast<int>(static_cast<float>(capheight) / kCaptureScreenHeight * height);
  const int x = static_cast<int>(width * 0.5f - static_cast<float>(w) * 0.5f);
  const int y = static_cast<int>(height * 0.5f - static_cast<float>(h) * 0.5f);
  return {x, y, w, h};
}

void AvatarEditor::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  OnTap(*this, btnOK, [this] { OnBtnOKClick(); });
  OnTap(*this, btnCancel, [this] { OnBtnCancelClick(); });
  mCurrentStatus = kIdle;
  StartRoutine(Load(openParam.Or<std::string>({})));
}

// Reads the file a frame after Show. A file that cannot be read or decoded is logged, and
// SetAvatar then gets null.
Routine AvatarEditor::Load(std::string path) {
  co_await NextFrame();
  const std::optional<std::string> bytes = ReadFile(path);
  PicturePtr picture = bytes ? Picture::Decode(*bytes) : nullptr;
  if (!picture) Log::Error("Failed to load texture url:file://{}", path);
  SetAvatar(std::move(picture));
}

void AvatarEditor::SetAvatar(std::shared_ptr<const Picture> picture) {
  imgAvatar->object().SetPosition(Vec3(0));
  imgAvatar->object().SetLocalScale(Vec3(1));
  // The size has to be read before the next line moves the picture away. With null the sprite
  // keeps its earlier size, while position, scale and mask are still reset.
  if (picture) imgAvatar->SetSize(picture->size);
  imgAvatar->SetPicture(std::move(picture));
  goBlackMask->SetActive(true);
}

// Touches come in pixels and the picture moves in units. On a screen 1920 pixels and 1280 units
// wide, 30 pixels across make 20 units.
Vec2 AvatarEditor::InUnits(Vec2 screenPoint) const {
  const Screen& screen = The<Screen>();
  return screenPoint * screen.SizeInUnits() / screen.size();
}

// The picture follows the finger, and grows and shrinks with the distance between two.
void AvatarEditor::OnUpdate() {
  const auto touches = The<Input>().Touches();
  if (touches.empty()) return;
  Object& picture = imgAvatar->object();
  if (touches.size() == 1) {
    const Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
      vec2MovePosBegin = touch.position;
      vec3AvatarPos = picture.position();
      mCurrentStatus = kMoving;
    } else if (touch.phase == TouchPhase::Moved && mCurrentStatus == kMoving) {
      // The move is measured from where the finger went down and added to the picture's position
      // at that moment, so no error builds up from frame to frame.
      const Vec2 moved = InUnits(touch.position) - InUnits(vec2MovePosBegin);
      picture.SetPosition(vec3AvatarPos + Vec3(moved, 0));
    } else if (touch.phase == TouchPhase::Ended && mCurrentStatus == kMoving) {
      mCurrentStatus = kIdle;
    }
    return;
  }
  // Three or more fingers change nothing.
  if (touches.size() != 2) return;
  const Touch &first = touches[0], &second = touches[1];
  // The second finger's landing fixes the distance and scale that the gesture is measured against.
  // When one finger lifts, the other does not drag the picture, because only a new touch sets
  // kMoving.
  if (second.phase == TouchPhase::Began) {
    vec2ScalePosBegin1 = first.position;
    vec2ScalePosBegin2 = second.position;
    startDistance = glm::distance(first.position, second.position);
    vec3ScaleDefault = picture.localScale();
    mCurrentStatus = kScaling;
  } else if (second.phase == TouchPhase::Ended) {
    mCurrentStatus = kIdle;
  } else if (mCurrentStatus == kScaling && startDistance > 0 &&
             (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved)) {
    // Fingers that start 200 pixels apart and are now 300 apart give 1.5, applied to the scale at
    // the start of the gesture. The depth scale is kept.
    const float factor = glm::distance(first.position, second.position) / startDistance;
    picture.SetLocalScale({vec3ScaleDefault.x * factor, vec3ScaleDefault.y * factor, vec3ScaleDefault.z});
  }
}

void AvatarEditor::OnBtnOKClick() { StartRoutine(CaptureAndUpload()); }

Routine AvatarEditor::CaptureAndUpload() {
  goBlackMask->SetActive(false);
  // The mask is hidden before this wait so that the frame captured after it is drawn without the
  // mask.
  co_await EndOfFrame();
  const Screen& screen = The<Screen>();
  const PixelRect area = CaptureArea(static_cast<int>(screen.size().x), static_cast<int>(screen.size().y));
  Image pixels = The<Renderer>().Capture({static_cast<float>(area.x), static_cast<float>(area.y),
                                          static_cast<float>(area.width), static_cast<float>(area.height)});
  // Whatever alpha the frame holds, the avatar becomes fully opaque.
  for (Color32& pixel : pixels.pixels()) pixel.a = 255;
  // The globals get the new picture before the upload has succeeded, and keep it if the upload
  // fails.
  globals().avatar = Picture::Of(std::move(pixels));
  // Neither action captures the editor, so both can run after the window is gone.
  UpLoadMgr::Instance().UpLoadhead(globals().avatar, std::to_string(AccountUtil::UserID()),
                                   &AvatarEditor::OnUploaded, [] { ShowToast(kUploadFailedText); });
}

// Also after the editor has been cancelled. The address stays the same from one upload to the next, so every
// view must fetch the picture again.
void AvatarEditor::OnUploaded() {
  const std::string address = UpLoadMgr::AvatarAddress(AccountUtil::UserID());
  pb::ModifyUserDataReq request;
  request.set_iuserid(AccountUtil::UserID());
  request.set_szuserhead(address);
  // The picture kept under this address is dropped before the request goes out, so that a view
  // redrawn because of the change does not find the old one.
  SaveImageToLocal::Ins().removeHeadimgKey(address);
  facade().SendNotification(PlayerInfoNoti::modifyUserData_req, request);
  UIManager::Ins().Hide(kKey, true);
}

void AvatarEditor::OnBtnCancelClick() { Close(); }

}  // namespace hall
