// The cowboy table's room: the cowboy's and the bull's two hole cards over five public cards, the first of
// which turns as betting opens, and thirteen areas paid by the judge's rules; and the record of past rounds
// with the best wins on the hole cards and on the winning hand.
//
//   sandbox.cowboy { cowboy = {a, b}, bull = {c, d}, board = {…5 ids…} }   -- the next round's cards
//   sandbox.cowboy { rest = seconds }                                       -- the rest between rounds
#pragma once

#include <deque>

#include "games/cards/cowboy/cowboy_wire.h"
#include "sandbox/games/cards/banker/banker_room.h"
#include "sandbox/games/cards/cowboy/cowboy_hands.h"

namespace hall::sandbox {

class CowBoyRoom : public BankerRoom<CowBoyWire> {
 public:
  static constexpr char kMode[] = "CowBoy";

  explicit CowBoyRoom(Sandbox& sandbox);

 protected:
  std::vector<Cards> Deal() override;
  void Decorate(pb::SACowBoyGetRoomData& room) override;
  void Decorate(pb::SQStartCowBoyGame& start) override;
  void Decorate(pb::SQCowBoyOverGame& over) override;
  void OnTrend(Client& client) override;

 private:
  // The next round's nine cards: the cowboy's two, the bull's two and the board.
  Cards Draw();
  void Record(const cowboy::Round& round);

  Cards next_;
  cowboy::Round round_;
  std::deque<int> results_, types_, holes_;
  std::deque<pb::CowBoyCompleteTrend> records_;
};

}  // namespace hall::sandbox
