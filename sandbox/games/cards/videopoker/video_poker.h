// The video poker server: one machine for each player, which keeps an open hand, or a win being doubled,
// until the player comes back. Journeys lay cards and outcomes on top:
//
//   sandbox.videopoker_deck { cards = { 1, 14, 27, 40, 5 } }  -- the next faces dealt, first the first
//   sandbox.videopoker_double { wins = { true, false } }        -- the next tries of double or nothing
#pragma once

#include <array>
#include <deque>
#include <map>

#include "protocol/games/video_poker.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class VideoPoker : public Feature {
 public:
  explicit VideoPoker(Sandbox& sandbox);

 private:
  enum State { kReady = 1, kDealt = 2, kDoubling = 3 };
  struct Machine {
    State state = kReady;
    int64_t bet = 0;
    std::array<int, 5> faces{};
    std::deque<int> deck;
    int stars = 0;
    int result = 0;
    int64_t win = 0;
  };

  void OnJoin(Client& client, const pb::VP_JoinReq& request);
  void OnBet(Client& client, const pb::VP_ChipsReq& request);
  void OnExchange(Client& client, const pb::VP_ExchangeCardReq& request);
  void OnCompare(Client& client, const pb::VP_CompareReq& request);
  void OnCollect(Client& client);
  void OnQuit(Client& client) {}
  int Draw(Machine& machine);

  Server& server_;
  std::vector<int> chipList_;
  std::map<int32_t, Machine> machines_;  // by account id
  std::deque<int> stacked_;
  std::deque<bool> doubles_;
};

}  // namespace hall::sandbox
