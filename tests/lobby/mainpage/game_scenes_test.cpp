/*
 * Checks which scene is chosen for the connected game. ConnectedTo points the shared globals at
 * one game's address, the test then sets room and room type, and SceneOfCurrentGame reads them all
 * together with the mode.
 */
#include "lobby/mainpage/game_scenes.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"

namespace hall {
namespace {

// Gives every game a port of its own, and connects to the named game's.
GlobalVariable& ConnectedTo(std::string_view mode) {
  GlobalVariable& state = globals();
  int port = 7000;
  // Rewriting every address also undoes changes that an earlier test made to them.
  for (ServerAddress& address : state.gameAddresses) address = {"10.0.0.1", port++};
  state.gameIP = "10.0.0.1";
  state.gamePort = state.GameAddress(*GameServerOfMode(mode)).port;
  return state;
}

TEST(GameScenes, GoByAddressModeRoomAndRoomType) {
  // An empty scene means that nothing matches, as for Fksg in room 200002. A room type counts only
  // under its own mode: SLOTO_FSZ gives Game_FSB under Slots, but the general Game_OLSlots under
  // OneLineSlots.
  const struct {
    const char* mode;
    int room;
    const char* roomType;
    const char* scene;
  } kCases[] = {
      {"BlackJack", 0, "", "Game_BlackJack"},
      {"Slots", 0, "SLOTO_FSZ", "Game_FSB"},
      {"Slots", 0, "OLSLOTO_SHZ", "Game_SHZ"},
      {"Slots", 0, "", "Game_Slots"},
      {"OneLineSlots", 0, "OLSLOTO_ELM", "Game_ALSlots"},
      {"OneLineSlots", 0, "SLOTO_FSZ", "Game_OLSlots"},
      {"SeaKing_2", 0, "", "Game_SeaKing"},
      {"Fksg", 200001, "", "Game_Fksg"},
      {"Fksg", 200002, "", ""},
      {"Zwbs", 200004, "", "Game_Zwbs"},
      {"Zwbs", 200001, "", ""},
      {"HorseRacing", 0, "", "Game_HorseRacking"},
  };
  for (const auto& test : kCases) {
    GlobalVariable& state = ConnectedTo(test.mode);
    state.current_roomID = test.room;
    state.current_roomType = test.roomType;
    EXPECT_EQ(SceneOfCurrentGame(state, test.mode), test.scene) << test.mode << " " << test.roomType;
  }
}

TEST(GameScenes, OfTwoGamesAtOneAddressTheEarlierWins) {
  GlobalVariable& state = ConnectedTo("BaiRenNiuNiu");
  // Baccarat now shares the connected address. The mode still names NiuNiu, yet Baccarat's scene
  // wins.
  state.GameAddress(GameServer::Baccarat) = state.GameAddress(GameServer::NiuNiu);
  EXPECT_EQ(SceneOfCurrentGame(state, "BaiRenNiuNiu"), "Game_Baccarat");
}

}  // namespace
}  // namespace hall
