// Red-black's room: the black and the red hand of three cards each, the lucky area paid by the lamp's rule,
// and a record of the winning colours (at most 60, then it starts again) with the winning hands' types.
//
//   sandbox.redblack { black = {…3 ids…}, red = {…3 ids…} }   -- the next round's hands
//   sandbox.redblack { record = {…1 or 2…}, types = {…} }      -- the record as it stands
#pragma once

#include <deque>

#include "games/cards/red_black/red_black_wire.h"
#include "sandbox/games/cards/banker/banker_room.h"

namespace hall::sandbox {

class RedBlackRoom : public BankerRoom<RedBlackWire> {
 public:
  static constexpr char kMode[] = "BaiRenHHDZ";

  explicit RedBlackRoom(Sandbox& sandbox);

 protected:
  std::vector<Cards> Deal() override;
  void OnTrend(Client& client) override;
  void Scripted(const Value& given) override;

 private:
  std::deque<int> colors_, types_;
};

}  // namespace hall::sandbox
