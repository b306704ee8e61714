/*
 * Ties the landlord table into the shared seated-game flow. OnUIShow shows the window and then has
 * it ask to join, JoinRoomRequest passes the join message to the proxy, and one setup record
 * serves both the game and its background.
 */
#include "games/cards/landlord/game.h"

#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "games/cards/landlord/roles.h"
#include "games/cards/landlord/window.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"

namespace hall {

const SeatedSetup& FightLandlordSetup() {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const SeatedSetup kSetup{
      .windowAsset = "FightLandlordWindow",
      .bundle = "fightlandlordres",
      .background = "doudizhu_bg-2",
      .seats = 3,
      .firstId = MsgID::MSGID_LANDLORDS_JOIN_ROOM,
      .lastId = MsgID::MSGID_LANDLORDS_PLAYER_STATUS,
      .offlineName = "Landlord",
  };
  return kSetup;
}

FightLandlordGame* FightLandlordGame::Instance() { return The<Ref<FightLandlordGame>>().get(); }

// Instance gives null until this has run.
void FightLandlordGame::OnCreate() { The<Ref<FightLandlordGame>>() = this; }

// Null while mUI is unset or lacks the window component.
FightLandlordWindow* FightLandlordGame::window() const {
  return mUI ? mUI->GetComponent<FightLandlordWindow>() : nullptr;
}

void FightLandlordGame::OnUIShow(Object& shown) {
  Log::Info("显示斗地主游戏界面");
  FightLandlordWindow* table = shown.GetComponent<FightLandlordWindow>();
  if (!table) return Log::Error("加载失败....");
  table->Show(std::string(setup().windowAsset), {}, nullptr);
  table->RequestJoinGame();
}

void FightLandlordGame::JoinRoomRequest() {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  // Without a proxy no request is sent.
  if (!proxy) return;
  const auto request = JoinRequest<pb::LandlordsJoinRoomC2S>();
  proxy->OnJoinRoomReq(request);
}

void FightLandlordBG::Describe(Type<FightLandlordBG>& type) { type.Base<SeatedBackground>(); }

void FightLandlordGame::Describe(Type<FightLandlordGame>& type) {
  type.Base<SeatedGame>();
  type.Static("Instance", [] { return Instance(); });
}

}  // namespace hall
