/*
 * Joins the horse race's room by passing a fresh join request to the proxy, or logs an error and
 * sends nothing when no proxy exists, and registers `Instance` as a static of the type.
 */
#include "games/arcade/horse_racing/horse_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/horse_racing/horse_proxy.h"
#include "games/common/join_request.h"

namespace hall {

void HorseRacingGame::JoinRoomRequest() {
  HorseRacingProxy* proxy = HorseRacingProxy::instance();
  if (!proxy) return Log::Error("no horse racing proxy to join with");
  proxy->OnJoinRoomReq(JoinRequest<pb::HorseJoinRoomC2S>());
}

void HorseRacingGame::Describe(Type<HorseRacingGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return HorseRacingGame::Instance(); });
}

}  // namespace hall
