// Suggests a purchase when the player's chips do not cover a bet, and does the little that waits for the
// first pay information of a sign-in. One for the whole client.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/fwd.h"

namespace hall {

namespace pb {
class CGameUserLobbyData;
class UserPayInfoRes;
}  // namespace pb

class HallPopUpGuid : public Tracked {
 public:
  static HallPopUpGuid& Ins();
  static void Describe(Type<HallPopUpGuid>& type);

  // Takes up what `HallData` holds now.
  void Init();
  // Opens the recommended offer, else the shop; nothing for the owner of a gold pig.
  void MoneyNotEnough();

  void delayDo(float time, Action func);
  std::string getCurrentTime() const;

  std::shared_ptr<pb::CGameUserLobbyData> playerData;
  std::shared_ptr<pb::UserPayInfoRes> payData;
  // The first pay information of this sign-in has been handled.
  bool isOver = false;
};

// Opens the shop in the form that `GlobalVariable::isrechargeweixin` chooses.
void ShowShop();

}  // namespace hall
