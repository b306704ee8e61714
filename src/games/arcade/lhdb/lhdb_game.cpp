#include "games/arcade/lhdb/lhdb_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/lhdb/gem_piece.h"
#include "games/arcade/lhdb/lhdb_proxy.h"
#include "games/common/join_request.h"

namespace hall {
namespace {

constexpr ArcadeSetup kSetup = {
    .bundle = kLhdbBundle,
    .window = "LhdbWindow",
    .background = "/Art/LHDB/LhdbBg",
    .loadingLog = "加载连环夺宝Window...",
    .shownLog = "显示连环夺宝游戏界面",
};

}  // namespace

LhdbGame* LhdbGame::Instance() { return dynamic_cast<LhdbGame*>(ArcadeGame::Running()); }

const ArcadeSetup& LhdbGame::setup() const { return kSetup; }

void LhdbGame::JoinRoomRequest() {
  LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy) return Log::Error("no Lhdb proxy to join with");
  const auto request = JoinRequest<pb::LhdbJoinRoomC2S>();
  proxy->JionRoomReq(request);
}

void LhdbGame::Describe(Type<LhdbGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return LhdbGame::Instance(); });
}

const ArcadeSetup& LhdbBg::setup() const { return kSetup; }

void LhdbBg::Describe(Type<LhdbBg>& type) { type.Base<ArcadeBackground>(); }

}  // namespace hall
