// In a scene that has this component, a player at the top of the table sees it turned by half a turn, with
// their own seat at the bottom. Seats are counted from the bottom left and round: of a table of n seats, 1 to
// n / 2 sit at the top, and each shows in the place of the seat n / 2 away (of four, 0 and 2 change places,
// and 1 and 3; of six, 0 and 3, 1 and 4, 2 and 5).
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
  // Of the running game's table (four seats where there is none).
  static bool IsTopSeat(int seat) { return IsTopSeat(seat, Seats()); }
  static bool IsTopSeat(int seat, int seats) { return seat >= 1 && seat <= seats / 2; }
  static int Seats();
  // The seat shown in the place of another on a turned table.
  static int Opposite(int seat, int seats) {
    return seat >= 0 && seat < seats ? (seat + seats / 2) % seats : 0;
  }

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
