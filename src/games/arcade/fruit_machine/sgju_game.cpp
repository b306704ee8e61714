#include "games/arcade/fruit_machine/sgju_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/fruit_machine/sgju_proxy.h"
#include "games/common/join_request.h"

namespace hall {
namespace {

constexpr ArcadeSetup kSetup = {
    .bundle = kSgjuBundle,
    .window = "SgjUWindow",
    .background = "Art/SgjUBg",
    .loadingLog = "加载水果机Window...",
    .shownLog = "显示水果机游戏界面",
};

}  // namespace

SgjUGame* SgjUGame::Instance() { return dynamic_cast<SgjUGame*>(ArcadeGame::Running()); }

const ArcadeSetup& SgjUGame::setup() const { return kSetup; }

void SgjUGame::JoinRoomRequest() {
  SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy) return Log::Error("no fruit machine proxy to join with");
  const auto request = JoinRequest<pb::FruitJoinRoomC2S>();
  proxy->OnJoinRoomReq(request);
}

void SgjUGame::Describe(Type<SgjUGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return SgjUGame::Instance(); });
}

const ArcadeSetup& SgjUBg::setup() const { return kSetup; }

void SgjUBg::Describe(Type<SgjUBg>& type) { type.Base<ArcadeBackground>(); }

}  // namespace hall
