// Stand-ins for a phone's own services: WeChat, the store, Facebook, location and the photo library. Each
// plays the outcome that the one `DeviceScript` in the registry names, and notes there what it was asked.
#pragma once

#include <string>
#include <vector>

#include "engine/base/fwd.h"

namespace hall::sandbox {

// What the sandbox's servers accept from these services.
inline constexpr const char* kWeChatCode = "sandbox-wechat-code";
inline constexpr const char* kFacebookToken = "sandbox-facebook-token";
inline constexpr const char* kFacebookId = "10000000000001";
inline constexpr const char* kReceiptPrefix = "sandbox-receipt-";  // Followed by the order number.

enum class Outcome {
  Success,
  Failure,
  Cancelled,  // For location: it never gets past initialising.
  Missing,    // Not installed, or switched off.
};

struct DeviceScript {
  Outcome weChat = Outcome::Success;
  Outcome payment = Outcome::Success;
  Outcome facebook = Outcome::Success;
  Outcome location = Outcome::Missing;
  Outcome picker = Outcome::Success;
  float longitude = 116.4f;
  float latitude = 39.9f;

  // One line for each request, such as "Pay 3 order-17" or "OpenAddress https://…".
  std::vector<std::string> calls;

  static void Describe(Type<DeviceScript>& type);
};

// Puts the native bridge, Facebook, the location service and the image picker into the current registry.
void InstallDeviceForms();

// Puts a device with a fixed identity there, which leaves the desktop's clipboard and browser alone. Call it
// before anything sets the data folder.
void InstallQuietDevice();

}  // namespace hall::sandbox
