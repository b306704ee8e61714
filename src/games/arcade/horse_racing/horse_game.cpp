#include "games/arcade/horse_racing/horse_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/horse_racing/horse_proxy.h"
#include "games/common/join_request.h"

namespace hall {
namespace {

constexpr ArcadeSetup kSetup = {
    .bundle = kHorseBundle,
    .window = "HorseRacingWindow",
    .background = "BeiJing",
    .fitsScreen = false,
};

}  // namespace

HorseRacingGame* HorseRacingGame::Instance() { return dynamic_cast<HorseRacingGame*>(ArcadeGame::Running()); }

const ArcadeSetup& HorseRacingGame::setup() const { return kSetup; }

void HorseRacingGame::JoinRoomRequest() {
  HorseRacingProxy* proxy = HorseRacingProxy::instance();
  if (!proxy) return Log::Error("no horse racing proxy to join with");
  const auto request = JoinRequest<pb::HorseJoinRoomC2S>();
  proxy->OnJoinRoomReq(request);
}

void HorseRacingGame::Describe(Type<HorseRacingGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return HorseRacingGame::Instance(); });
}

const ArcadeSetup& HorseRacingBG::setup() const { return kSetup; }

void HorseRacingBG::Describe(Type<HorseRacingBG>& type) { type.Base<ArcadeBackground>(); }

}  // namespace hall
