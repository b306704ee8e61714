/*
 * Runs the three-card scene: the controller publishes itself as the instance on creation, and once
 * the window's object is shown it finds the table on it, shows it and asks to join the game. Later
 * requests to join a room go to the same table through window().
 */
#include "games/cards/gold_flower/game.h"

#include "engine/base/type.h"
#include "games/cards/gold_flower/window.h"

namespace hall {

const SeatedSetup& GoldFlowerSetup() {
  // Built on the first call, so code that runs during static initialisation can use it whatever
  // the order of the files.
  static const SeatedSetup kSetup{
      .windowAsset = "GoldFlowerWindow",
      .bundle = "goldflowerres",
      .background = "zajinh_bg",
      .seats = 5,
      .firstId = MsgID::MSGID_GOLDFLOWER_JOIN_ROOM,
      .lastId = MsgID::MSGID_GOLDFLOWER_GAME_ABOUT_START,
      .offlineName = "GoldFlower",
  };
  return kSetup;
}

GoldFlowerGame* GoldFlowerGame::instance() { return The<Ref<GoldFlowerGame>>().get(); }

void GoldFlowerGame::OnCreate() { The<Ref<GoldFlowerGame>>() = this; }

GoldFlowerWindow* GoldFlowerGame::window() const {
  // Null without a loaded object or without the component on it, so callers must check.
  return mUI ? mUI->GetComponent<GoldFlowerWindow>() : nullptr;
}

void GoldFlowerGame::OnUIShow(Object& shown) {
  Log::Error("加载炸金花Window...");
  GoldFlowerWindow* table = shown.GetComponent<GoldFlowerWindow>();
  if (!table) return Log::Error("LoadFishMesh() no callback found.");
  table->Show(std::string(setup().windowAsset), {}, nullptr);
  table->RequestJoinGame();
}

void GoldFlowerGame::JoinRoomRequest() {
  if (GoldFlowerWindow* table = window()) table->JoinRoomReq();
}

void GoldFlowerBG::Describe(Type<GoldFlowerBG>& type) { type.Base<SeatedBackground>(); }

void GoldFlowerGame::Describe(Type<GoldFlowerGame>& type) {
  type.Base<SeatedGame>();
  type.Static("instance", [] { return instance(); });
}

}  // namespace hall
