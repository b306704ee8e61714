// The gate's side of a session: it lets players in, and answers for their lobby record and its short form.
// Other features reach it as `sandbox().Get<Players>()`, to list a game or to keep their members of a record.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/lobby/player.pb.h"
#include "sandbox/feature.h"

namespace hall::pb {
class CSLoginLogicReq;
class FLCSReconnectReq;
}  // namespace hall::pb

namespace hall::sandbox {

class Players : public Feature {
 public:
  using RoomSetup = std::function<void(pb::GameSubItem& room)>;
  using RecordFiller = std::function<void(const Account& viewer, pb::CGameUserLobbyData& record)>;

  explicit Players(Sandbox& sandbox);

  // Lists the GameModeInfo row of that szModeID, at the port of `game(mode)`, with an open room for each of
  // its RoomModeInfo rows. `setup` may change each room, for instance to give it a chip limit.
  void AddGame(std::string mode, RoomSetup setup = nullptr);

  // The members of a player's record that the account itself does not hold (bindPhone, stSign, iUserExp,
  // isSetBankPass…). Set them here, and both the full and the short record carry them.
  pb::CGameUserLobbyData& Details(const Account& account);
  // For members that are worked out whenever a record is sent. Whose record it is, `iUserID` says.
  void OnRecord(RecordFiller fill) { fillers_.push_back(std::move(fill)); }
  // Right after the gate has let a player in, also after a reconnection: the moment for pushes.
  void OnArrival(std::function<void(Client&)> greet) { greeters_.push_back(std::move(greet)); }

  pb::CGameUserLobbyData Record(const Account& account, const Account& viewer);
  // Unasked, if the player is at the gate.
  void SendShortData(const Account& account);

 private:
  struct Game {
    std::string mode;
    RoomSetup setup;
  };

  void OnGateLogin(Client& client, const pb::CSLoginLogicReq& request);
  void OnReconnect(Client& client, const pb::FLCSReconnectReq& request);
  void OnBaseData(Client& client, const pb::CGameUserBaseDataReq& request);
  void OnShortData(Client& client, const pb::CGameShortDataReq& request);
  pb::CGameShortDataRes ShortRecord(const Account& account, const Account& viewer);
  void ListGame(const Game& game, pb::CGameUserLobbyData& record);

  std::vector<Game> games_;
  std::map<int32_t, pb::CGameUserLobbyData> details_;
  std::vector<RecordFiller> fillers_;
  std::vector<std::function<void(Client&)>> greeters_;
};

}  // namespace hall::sandbox
