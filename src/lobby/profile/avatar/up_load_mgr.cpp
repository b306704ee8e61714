/*
 * Uploads an avatar in one routine: encode it as PNG, write a local copy, post it as a form, then
 * run the stored action. A failure at any of the first three steps runs the failure action instead
 * and ends the routine. The component is created on demand and shared by its callers.
 */
#include "lobby/profile/avatar/up_load_mgr.h"

#include <utility>

#include "core/base/deployment.h"
#include "core/base/offer.h"
#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/render/picture.h"

namespace hall {
namespace {

constexpr char kLocalCopy[] = "avatar.png";

struct UploaderSlot {
  Ref<UpLoadMgr> uploader;
};

std::string AvatarServer() { return deployment().avatarServer + "/" + deployment().avatarFolder; }

}  // namespace

UpLoadMgr& UpLoadMgr::Instance() {
  Ref<UpLoadMgr>& uploader = The<UploaderSlot>().uploader;
  // Also makes a new uploader if the earlier one has been destroyed.
  if (!uploader) uploader = Object::Create("UpLoadMgr").AddComponent<UpLoadMgr>();
  return *uploader;
}

void UpLoadMgr::OnStart() { object().KeepAcrossScenes(); }

std::string UpLoadMgr::UploadAddress() { return AvatarServer() + "/upload"; }

std::filesystem::path UpLoadMgr::LocalCopy() { return kLocalCopy; }

std::string UpLoadMgr::AvatarAddress(int userId) {
  return AvatarServer() + "/Avatar/" + std::to_string(userId) + ".png";
}

void UpLoadMgr::UpLoadhead(std::shared_ptr<const Picture> picture, const std::string& name, Action callback,
                           Action onFailure) {
  object().KeepAcrossScenes();
  // The success action sits in a member, while the failure action travels with its own upload.
  FunCallBack = std::move(callback);
  StartRoutine(Upload(std::move(picture), name, std::move(onFailure)));
}

Routine UpLoadMgr::Upload(std::shared_ptr<const Picture> picture, std::string name, Action onFailure) {
  std::string png;
  try {
    png = picture->ToImage().EncodePng();
  } catch (const ImageError& error) {
    // The text stays empty here, which the next check treats like a failed write: nothing is sent.
    Log::Error("the avatar could not be encoded: {}", error.what());
  }
  if (png.empty() || !ReplaceFile(The<Device>().DataFolder() / LocalCopy(), png)) {
    if (onFailure) onFailure();
    co_return;
  }
  // For name "42" the form carries userid 42 and the file 42.png, the same file name that
  // AvatarAddress builds for user 42.
  std::vector<FormPart> parts = {{.name = "userid", .content = name},
                                 {.name = "file1",
                                  .content = std::move(png),
                                  .fileName = name + ".png",
                                  .contentType = "multipart/form-data"}};
  const HttpReply reply = co_await Fetch(HttpRequest::PostMultipart(UploadAddress(), std::move(parts)));
  if (!reply.Ok()) {
    Log::Error("the avatar could not be uploaded: {}", reply.error);
    if (onFailure) onFailure();
    co_return;
  }
  if (FunCallBack) FunCallBack();
}

void UpLoadMgr::Describe(Type<UpLoadMgr>& type) {
  using U = UpLoadMgr;
  type.OFFER(U, Instance).OFFER(U, UploadAddress).OFFER(U, AvatarAddress);
}

}  // namespace hall
