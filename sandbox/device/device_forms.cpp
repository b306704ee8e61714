#include "sandbox/device/device_forms.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/type.h"
#include "engine/platform/background.h"
#include "engine/platform/device.h"
#include "engine/platform/facebook.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/location.h"
#include "engine/platform/native_bridge.h"

namespace hall::sandbox {
namespace {

DeviceScript& script() { return The<DeviceScript>(); }

template <class... Words>
void Note(const Words&... words) {
  // Each word becomes text first, so strings, numbers and `fmt::join` views can be mixed:
  // ("ReportPayment", "order-17", 1, 600) is kept as "ReportPayment order-17 1 600".
  const std::vector<std::string> line{fmt::to_string(words)...};
  script().calls.push_back(fmt::to_string(fmt::join(line, " ")));
}

class ScriptedBridge final : public NativeBridge {
 public:
  // `Failure` and `Cancelled` still count as installed; they only change the answer.
  bool HasWeChat() const override { return script().weChat != Outcome::Missing; }

  void LoginWeChat() override {
    Note("LoginWeChat");
    // The request is already noted here, so `calls` shows it even when WeChat is missing and the
    // base class takes over.
    if (!HasWeChat()) return NativeBridge::LoginWeChat();
    // `Cancelled` is not told apart from `Failure`: both send "error" in place of the code.
    Answer("WXLoginCallback", script().weChat == Outcome::Success ? kWeChatCode : "error");
  }

  void WeChatShare(const std::string& image, ShareAudience audience) override {
    Note(audience == ShareAudience::Session ? "WeChatShareSession" : "WeChatShareTimeLine", image);
    // With WeChat installed, a share is only noted and gets no answer from here.
    if (!HasWeChat()) NativeBridge::WeChatShare(image, audience);
  }

  bool CanPay() const override { return script().payment != Outcome::Missing; }

  void Pay(const std::string& itemId, const std::string& orderNumber) override {
    Note("Pay", itemId, orderNumber);
    // Order "order-17" gives the receipt "sandbox-receipt-order-17". `CanPay` is not asked again,
    // so a `Missing` payment ends as "BuyFail".
    AnswerPayment("ProvideContent", kReceiptPrefix + orderNumber);
  }

  void WeChatPay(const WeChatOrder& order) override {
    Note("WeChatPay", order.prepayId);
    // Two outcomes matter here: `weChat` decides whether the app is there, `payment` how the
    // purchase ends.
    if (!HasWeChat()) return NativeBridge::WeChatPay(order);
    AnswerPayment("CuoShouZhiCG", {});
  }

  void LoginFacebook() override { Note("LoginFacebook"); }
  void LoginLine() override { Note("LoginLine"); }
  void RateGame(const std::string& appId) override { Note("RateGame", appId); }
  // Answers without a note, so `calls` does not show this request.
  void RequestImei() override { Answer("AndroidGetIMEI", "000000000000000"); }

  void PopPurchaseOption(const std::string& storeInfo, const std::string& weChatInfo) override {
    Note("PopPurchaseOption", storeInfo, weChatInfo);
  }
  void ReportPayment(const std::string& orderId, int type, int value) override {
    Note("ReportPayment", orderId, type, value);
  }
  // The note puts the recipient before the subject and leaves out the body.
  void SendEmail(const std::string& subject, const std::string&, const std::string& to) override {
    Note("SendEmail", to, subject);
  }

 private:
  void AnswerPayment(std::string success, std::string receipt) {
    if (script().payment == Outcome::Success) return Answer(std::move(success), std::move(receipt));
    Answer(script().payment == Outcome::Cancelled ? "BuyCancel" : "BuyFail");
  }
};

class ScriptedFacebook final : public Facebook {
 public:
  void Init(Tracked& owner, std::function<void()> onComplete) override {
    Facebook::Init(owner, std::move(onComplete));
    // Written after the base call, so the script's word stands when `Init` returns. A later change
    // of the script does not reach this flag by itself.
    initialized_ = script().facebook != Outcome::Missing;
  }

  void LogInWithReadPermissions(const std::vector<std::string>& permissions, Tracked& owner,
                                Handler onResult) override {
    Note("FacebookLogIn", fmt::join(permissions, ","));
    gameShown.Emit(false);
    // The game is reported hidden at once, but its return is posted through `Background`, so
    // listeners get two separate events as with a real sign-in page.
    The<Background>().Post(*this, [this] { gameShown.Emit(true); });
    // `LogIn` runs before `Answer` is entered, so on success the token is already set when the
    // result is passed on.
    Answer(owner, std::move(onResult), LogIn());
  }

  void Query(const std::string& query, Tracked& owner, Handler onResult) override {
    Note("FacebookQuery", query);
    if (!IsLoggedIn()) return Answer(owner, std::move(onResult), {.error = "Nobody is signed in"});
    // The query's text is not looked at: each signed-in query gets this same user. Doubled braces
    // are fmt's way to write literal ones.
    const auto user =
        fmt::format(R"({{"id":"{}","name":"Fay Booker","picture":{{"data":{{"url":""}}}}}})", kFacebookId);
    Answer(owner, std::move(onResult), {.rawResult = user});
  }

 private:
  FacebookResult LogIn() {
    if (script().facebook == Outcome::Cancelled)
      return {.cancelled = true, .rawResult = R"({"cancelled":true})"};
    // `Failure` and `Missing` both end here. The token is set only past this line, so a failed
    // attempt leaves an earlier one in place.
    if (script().facebook != Outcome::Success) return {.error = "The sign-in was refused"};
    accessToken_ = kFacebookToken;
    return {.rawResult = fmt::format(R"({{"user_id":"{}"}})", kFacebookId)};
  }
};

class ScriptedLocation final : public LocationService {
 public:
  bool IsEnabledByUser() const override { return script().location != Outcome::Missing; }

  void Start() override {
    if (script().location == Outcome::Success) {
      status_ = LocationStatus::Running;
      // Longitude comes first. The position is written only on success, and a change of the script
      // needs another `Start` to show.
      position_ = {script().longitude, script().latitude};
    } else {
      status_ =
          script().location == Outcome::Cancelled ? LocationStatus::Initializing : LocationStatus::Failed;
    }
  }
};

// The colour of a smiling sun in an evening sky, at a point from -1 to 1 with y down.
glm::vec3 PortraitColor(glm::vec2 at) {
  constexpr glm::vec3 kSkyTop{60, 30, 140}, kSkyBottom{240, 110, 130}, kFace{255, 205, 70}, kInk{90, 45, 20};
  // Turns a distance from an edge, negative inside, into coverage: -0.0025 gives 1, 0 gives 0.5
  // and 0.0025 gives 0. That ramp is 0.005 wide, one pixel of a 400-pixel picture, which smooths
  // the edges.
  const auto inside = [](float distance) { return glm::clamp(0.5f - distance * 200, 0.0f, 1.0f); };
  const float face = glm::length(at) - 0.62f;
  // Taking |x| mirrors one eye to both sides; as y points down, adding 0.16 puts them above the
  // middle.
  const float eyes = glm::length(glm::vec2(std::abs(at.x) - 0.22f, at.y + 0.16f)) - 0.07f;
  // A ring of radius 0.36, cut by `max` to the part below y = 0.16. The `min` further down joins
  // it with the eyes.
  const float smile = std::max(std::abs(glm::length(at) - 0.36f) - 0.035f, 0.16f - at.y);
  const glm::vec3 sky = glm::mix(kSkyTop, kSkyBottom, (at.y + 1) / 2);
  return glm::mix(glm::mix(sky, kFace, inside(face)), kInk, inside(std::min(eyes, smile)));
}

std::string PortraitPixmap() {
  constexpr int kSide = 400;
  std::string file = fmt::format("P6 {0} {0} 255\n", kSide);
  for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
    // Pixel 0 maps to (-1, -1), and pixel 80200, column 200 of row 200, to (0, 0).
    const glm::ivec3 color = PortraitColor(glm::vec2(pixel % kSide, pixel / kSide) * (2.0f / kSide) - 1.0f);
    file += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
  }
  return file;
}

class ScriptedPicker final : public ImagePicker {
 public:
  void Pick(const PickRequest& request, Tracked& owner, Handler onDone) override {
    Note("PickImage", request.title);
    if (script().picker == Outcome::Success)
      return AnswerWithCopy(PortraitPixmap(), request, owner, std::move(onDone));
    const bool cancelled = script().picker == Outcome::Cancelled;
    // `Failure` and `Missing` share the error text.
    Answer({.error = cancelled ? "" : "The photo library cannot be read"}, owner, std::move(onDone));
  }
};

class QuietDevice final : public Device {
 public:
  std::string UniqueId() override { return "sandbox-device"; }
  Reachability NetworkReachability() const override { return Reachability::LocalNetwork; }
  std::string Clipboard() const override { return copied_; }
  void SetClipboard(const std::string& text) override { copied_ = text; }

 private:
  bool HandToDesktop(const std::string& address) override {
    Note("OpenAddress", address);
    // Reports the address as opened, although it was only noted.
    return true;
  }

  std::string copied_;
};

}  // namespace

void DeviceScript::Describe(Type<DeviceScript>& type) {
  type.Single()
      .Field("weChat", &DeviceScript::weChat)
      .Field("payment", &DeviceScript::payment)
      .Field("facebook", &DeviceScript::facebook)
      .Field("location", &DeviceScript::location)
      .Field("picker", &DeviceScript::picker)
      .Field("longitude", &DeviceScript::longitude)
      .Field("latitude", &DeviceScript::latitude)
      .Field("calls", &DeviceScript::calls);
}

void InstallDeviceForms() {
  // Registering by interface lets the concrete classes stay private to the unnamed namespace.
  Provide<NativeBridge>(std::make_unique<ScriptedBridge>());
  Provide<Facebook>(std::make_unique<ScriptedFacebook>());
  Provide<LocationService>(std::make_unique<ScriptedLocation>());
  Provide<ImagePicker>(std::make_unique<ScriptedPicker>());
}

void InstallQuietDevice() { Provide<Device>(std::make_unique<QuietDevice>()); }

}  // namespace hall::sandbox
