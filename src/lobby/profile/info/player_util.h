// Small helpers of the profile's windows, and the static ones that scripts use.
#pragma once

#include <string>

#include "engine/base/fwd.h"

namespace hall {

struct PlayerUtil {
  static std::string GetGenderSprite(int gender);
  static std::string GetGenderBgSprite(int gender);
  static std::string GetGameType(int gameType);
  // Red for a VIP.
  static std::string GetUserName(int vipLevel, const std::string& userName);

  static void Describe(Type<PlayerUtil>& type);
};

// True, after the alert that says so, for a guest, who may not change a profile.
bool RefusesGuest();

// Shown in the underline markup.
std::string Underlined(const std::string& value);
// The first character, "****" and the last, underlined; an empty or blank secret shows nothing.
std::string MaskedSecret(const std::string& secret);

}  // namespace hall
