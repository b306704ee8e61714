// Finds the template of a window's key.
#pragma once

#include <string>

#include "engine/base/fwd.h"

namespace hall {

// The keys that the framework itself uses.
struct WindowKey {
  static constexpr char kMainPage[] = "MainPage";
  static constexpr char kMarquee[] = "Marquee";
  static constexpr char kFreeChipsOffer[] = "CanGetFreeChips";
  static constexpr char kDialog[] = "OperaPopUp";
  static constexpr char kWaiting[] = "Waitting";
  static constexpr char kToast[] = "OperaAlert";
  static constexpr char kCollider[] = "WinCollider";

  // The toast, the dialog and the waiting screen, which leave the shared collider alone.
  static bool IsSpecial(std::string_view key) { return key == kToast || key == kDialog || key == kWaiting; }
  // The broadcast and the offer of free chips, which come at any moment and must not take the veil from under
  // an open window.
  static bool ComesByItself(std::string_view key) { return key == kMarquee || key == kFreeChipsOffer; }
};

// Whether the key has a row whose condition holds. Start-up needs the special windows before there are any
// tables, so until then those open from the built-in resources.
bool CanOpenWindow(const std::string& key);

// A prototype that carries a `BaseWindow`; null, with an error logged, when there is none.
Object* FindWindowTemplate(const std::string& key);

// Null when there is no row or no template.
Object* FindColliderTemplate();

}  // namespace hall
