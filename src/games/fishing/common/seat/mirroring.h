// In a scene that has this component, a player at the top of the table sees it turned by half a turn, with
// their own seat at the bottom.
#pragma once

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CatchFish_PlayerData;
}

class SeaKingPlayerSeat : public Component {
 public:
  // The current scene's, or null.
  static SeaKingPlayerSeat* Ins() { return The<Ref<SeaKingPlayerSeat>>(); }
  static bool IsTopSeat(int seat) { return seat == 1 || seat == 2; }

  bool IsReverse() const { return openReverse && isTopSeat_; }
  // Turns the view when this is the local player on a top seat.
  void CheckSeat(int playerID, int seat);
  // Checks the record, and in a turned view gives it the seat on which it is shown.
  void UpdateSeat(pb::CatchFish_PlayerData& player);
  // The server's number of a shown seat.
  int GetRealSeat(int seat) const;

  static void Describe(Type<SeaKingPlayerSeat>& type);

  bool openReverse = true;
  Ref<Object> fishBack;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool isTopSeat_ = false;
};

}  // namespace hall
