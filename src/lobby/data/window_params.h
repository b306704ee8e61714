// The open parameters of the two popups that every part of the lobby opens.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/fwd.h"

namespace hall {

// Of "GetChip", which shows the sum of both amounts.
struct getChips {
  static constexpr char kReward[] = "get";
  static constexpr char kWin[] = "win";

  static void Describe(Type<getChips>& type);

  int64_t Basechips = 0;
  std::string chipsType{};
  int64_t Extrachips = 0;  // The bonus of `Viplevel`.
  int Viplevel = 0;
  float risesFrom = 0;  // The height the amount rises from: a table's middle, or lower, clear of its words.
  float across = 0;     // Where it rises across the screen: the middle, or over what won.
  float rise = 150;     // How far it rises as it fades.
  float cupAcross = 0;  // Where its cup stands across it: the middle, or over what won.
};

// Opens "GetChip" for a plain reward.
void ShowChipReward(int64_t chips);

// Of "FindPassword".
struct findPWData {
  static constexpr char kWindow[] = "FindPassword";

  static void Describe(Type<findPWData>& type);

  bool isAccount = false;    // The account's password; otherwise the safe box's.
  std::string FromUIName{};  // "AutoUpdate", "PlayerInfoWindow" or "BankWindow".
};

}  // namespace hall
