// The skeleton card game's server: the join, and a deal of five cards for a bet of ten chips, paid by the
// game's own rule. It opens when a journey first asks for it, so that the lobby never lists it:
//
//   local port = sandbox.card_skeleton {}.port
//   sandbox.card_skeleton { faces = { 1, 15, 29, 43, 5 } }   -- the next hand
#pragma once

#include <deque>

#include "protocol/games/video_poker.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class CardSkeletonRoom : public Feature {
 public:
  static constexpr char kMode[] = "CardSkeleton";

  explicit CardSkeletonRoom(Sandbox& sandbox);

 private:
  Server& Open();
  void OnJoin(Client& client, const pb::VP_JoinReq& request);
  void OnBet(Client& client, const pb::VP_ChipsReq& request);

  Server* server_ = nullptr;
  std::deque<int> stacked_;
};

}  // namespace hall::sandbox
