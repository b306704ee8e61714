// The desktop's forms of the device and of the phone's services.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/facebook.h"
#include "engine/platform/host.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/signature.h"
#include "engine/render/picture.h"
#include "tests/support/settle.h"

namespace hall {
namespace {

// Records what would reach the desktop instead of opening it, and answers true as if it had been
// taken. A refused address must be stopped before this hook, so it leaves nothing in opened.
struct WatchedDevice : Device {
  bool HandToDesktop(const std::string& address) override { return opened.emplace_back(address), true; }
  std::vector<std::string> opened;
};

TEST(Device, OpensOnlyWebAndMailAddresses) {
  auto& device = static_cast<WatchedDevice&>(Provide<Device>(std::make_unique<WatchedDevice>()));
  for (const char* address : {"/bin/sh", "file:///etc/passwd", "--help", "smb://host/x", ""}) {
    EXPECT_FALSE(device.OpenAddress(address)) << address;
  }
  device.OpenAddress("https://pay.example/?order=1");
  // The & and = in the subject are escaped, so the whole text stays one subject and adds no attach
  // field to the address; the space in the body becomes %20.
  The<NativeBridge>().SendEmail("a&attach=/x", "1 2", "help");
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://pay.example/?order=1",
                                                     "mailto:help?subject=a%26attach%3D%2Fx&body=1%202"}));
}

TEST(Device, HasAStableIdentity) {
  EXPECT_EQ(The<Device>().UniqueId().size(), 32u);
  EXPECT_EQ(The<Device>().UniqueId(), The<Device>().UniqueId());
}

TEST(DesktopServices, LeaveNobodyWaiting) {
  Tracked owner;
  std::vector<std::string> heard;
  The<NativeBridge>().answered.Add(
      owner, [&](const std::string& operation, const std::string&) { heard.push_back(operation); });
  The<NativeBridge>().LoginWeChat();
  The<NativeBridge>().Pay("1", "2");
  The<Facebook>().LogInWithReadPermissions({}, owner, [&](const FacebookResult& result) {
    heard.push_back(result.error.empty() ? "signed in" : "refused");
  });
  // Nothing is heard inside the calls themselves; Settle then delivers the three answers in the
  // order they were asked for.
  EXPECT_TRUE(heard.empty());
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"NotInstallWeChat", "BuyFail", "refused"}));
}

// Puts a script in the file dialog's place.
class ImagePickerTest : public testing::Test {
 protected:
  // PATH becomes the temporary folder alone, so the only zenity to be found is the one that Choose
  // writes. Members are initialised before this body runs, so searchPath_ already holds the old
  // value for the destructor to put back.
  ImagePickerTest() { setenv("PATH", folder_.path().c_str(), 1); }
  ~ImagePickerTest() override { setenv("PATH", searchPath_.c_str(), 1); }

  // Empty content stands for a cancelled dialog: the script prints nothing and exits with 1.
  // Otherwise it prints the chosen path, quoted because the file name has a space. It uses only
  // shell built-ins, as PATH leads to no other programs.
  void Choose(const std::string& content) {
    const auto dialog = folder_.path() / "zenity", chosen = folder_.path() / "my photo";
    ReplaceFile(chosen, content);
    ReplaceFile(dialog,
                content.empty() ? "#!/bin/sh\nexit 1\n" : "#!/bin/sh\necho '" + chosen.string() + "'\n");
    std::filesystem::permissions(dialog, std::filesystem::perms::owner_all);
  }

  PickResult Pick() {
    // The placeholders tell a missing answer from a cancelled one, which leaves both strings
    // empty.
    PickResult result{"unanswered", "unanswered"};
    Tracked owner;
    The<ImagePicker>().Pick({"avatar", "avatar", 32}, owner,
                            [&](const PickResult& answer) { result = answer; });
    Settle(2);
    return result;
  }

 private:
  TemporaryFolder folder_;
  std::string searchPath_ = std::getenv("PATH");
};

TEST_F(ImagePickerTest, GivesAShrunkCopy) {
  // The header promises 128 by 64 pixels of three bytes, 24576 in all. Fitting the longer side
  // into 32 divides both by 4, which gives 32 by 16.
  Choose("P6 128 64 255\n" + std::string(128 * 64 * 3, 'x'));
  const PickResult result = Pick();
  ASSERT_EQ(result.path, The<Device>().DataFolder() / "avatar.png") << result.error;
  EXPECT_EQ(Picture::Decode(*ReadFile(result.path))->size, Vec2(32, 16));
}

TEST_F(ImagePickerTest, TellsCancellingFromFailing) {
  EXPECT_TRUE(Pick().error.starts_with("This desktop has no file dialog"));
  Choose("no picture");
  EXPECT_TRUE(Pick().error.starts_with("The picture cannot be used"));
  Choose("");
  const PickResult cancelled = Pick();
  EXPECT_EQ(cancelled.path + cancelled.error, "");
}

TEST(Host, TellsTheFamiliesApart) {
  EXPECT_FALSE(ResolveHost("127.0.0.1").at(0).isIpv6);
  EXPECT_TRUE(ResolveHost("::1").at(0).isIpv6);
}

TEST(Signature, HoldsOnlyForTheSignedBytesAndTheRightKey) {
  ASSERT_GE(sodium_init(), 0);
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES],
      raw[crypto_sign_BYTES];
  crypto_sign_keypair(publicKey, secretKey);
  crypto_sign_detached(raw, nullptr, reinterpret_cast<const unsigned char*>("pack"), 4, secretKey);
  // The key is passed as hex text, two digits for each of its 32 bytes, while the signature stays
  // raw; building it from a range keeps any zero bytes.
  const std::string key = fmt::format("{:02x}", fmt::join(publicKey, "")),
                    signature(std::begin(raw), std::end(raw));

  EXPECT_TRUE(VerifySignature("pack", signature, key));
  EXPECT_FALSE(VerifySignature("pock", signature, key));
  EXPECT_FALSE(VerifySignature("pack", signature.substr(1), key));
  EXPECT_FALSE(VerifySignature("pack", signature, ""));
  EXPECT_FALSE(VerifySignature("pack", signature, std::string(64, '0')));
}

}  // namespace
}  // namespace hall
