#include "sandbox/device/device_forms.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/platform/facebook.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/native_bridge.h"
#include "engine/render/picture.h"
#include "tests/support/settle.h"

namespace hall::sandbox {
namespace {

// What a client hears when it uses every service once.
std::string Play(Outcome outcome) {
  InstallDeviceForms();
  The<DeviceScript>() = {outcome, outcome, outcome, outcome, outcome};
  Tracked owner;
  std::string heard;
  The<NativeBridge>().answered.Add(owner, [&](const std::string& operation, const std::string& argument) {
    heard += operation + "(" + argument + ") ";
  });
  The<NativeBridge>().LoginWeChat();
  The<NativeBridge>().Pay("3", "17");
  The<Facebook>().LogInWithReadPermissions({"email"}, owner, [&](const FacebookResult& result) {
    // Cancellation is tested first because a result without an error would otherwise be taken as a
    // login and read the token.
    heard += result.cancelled       ? "cancelled "
             : result.error.empty() ? The<Facebook>().AccessToken() + " "
                                    : "error ";
  });
  The<ImagePicker>().Pick({"avatar", "avatar"}, owner, [&](const PickResult& result) {
    // A path alone is not enough: the file must decode as a picture. The empty path is ruled out
    // first, so ReadFile is not called for it.
    const bool usable = !result.path.empty() && Picture::Decode(*ReadFile(result.path));
    heard += usable ? "picture" : result.error.empty() ? "cancelled" : "error";
  });
  Settle();
  return heard;
}

TEST(DeviceForms, PlayEveryOutcome) {
  EXPECT_EQ(Play(Outcome::Success),
            "WXLoginCallback(sandbox-wechat-code) ProvideContent(sandbox-receipt-17) sandbox-facebook-token "
            "picture");
  EXPECT_EQ(Play(Outcome::Failure), "WXLoginCallback(error) BuyFail() error error");
  // WeChat login has no separate answer for cancelling and reports an error, while the other three
  // tell the two apart.
  EXPECT_EQ(Play(Outcome::Cancelled), "WXLoginCallback(error) BuyCancel() cancelled cancelled");
  EXPECT_EQ(Play(Outcome::Missing), "NotInstallWeChat() BuyFail() error error");
}

}  // namespace
}  // namespace hall::sandbox
