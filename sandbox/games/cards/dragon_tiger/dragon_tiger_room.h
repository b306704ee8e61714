// Dragon-tiger's room: one card a side, the tie paying eight to one and giving the two sides' stakes back,
// and a record of the last 60 rounds (0 a tie, 1 the dragon, 2 the tiger).
//
//   sandbox.dragontiger { dragon = id, tiger = id }   -- the next round's cards
//   sandbox.dragontiger { record = {…0 to 2…} }       -- the record as it stands
#pragma once

#include <deque>

#include "games/cards/dragon_tiger/dragon_tiger_wire.h"
#include "sandbox/games/cards/banker/banker_room.h"

namespace hall::sandbox {

class DragonTigerRoom : public BankerRoom<DragonTigerWire> {
 public:
  static constexpr char kMode[] = "DragonTiger";

  explicit DragonTigerRoom(Sandbox& sandbox);

 protected:
  std::vector<Cards> Deal() override;
  void OnTrend(Client& client) override;
  void Scripted(const Value& given) override;

 private:
  std::deque<int> results_;
};

}  // namespace hall::sandbox
