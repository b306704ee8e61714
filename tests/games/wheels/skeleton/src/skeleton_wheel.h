// The smallest wheel game, to start a new one from. It never ships: only the journeys' driver links it.
// A new game copies this folder to src/games/wheels/<game>/ (with content/, sandbox/ and its journey to the
// other three trees), renames SkeletonWheel to the game's name, and names its own messages in its `Wire`.
//
// A wheel game is: its `Wire` (its messages, ids and shape), its `WheelSetup` (names, room, bundle, what it
// draws and the behaviours it takes), a proxy and a window that name them, the window's history board, the
// show of its draw, and a simulator. The round, the bet controls, the result screen and the list of players
// without a seat are the family's (games/wheels/common/wheel_window.h says what a window may add).
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_window.h"
#include "protocol/games/jssk.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// A new game's messages come from its own .proto file; the skeleton borrows those of the fifteen-area wheel.
struct SkeletonWheelWire : wheel::WireBase {
  static constexpr wheel::WireShape kShape = {};

  using JoinC2S = pb::JsskJoinRoomC2S;
  using JoinS2C = pb::JsskJoinRoomS2C;
  using ExitC2S = pb::JsskExitRoomC2S;
  using ExitS2C = pb::JsskExtRoomS2C;
  using RoomDataC2S = pb::JsskGetRoomDataC2S;
  using RoomDataS2C = pb::JsskGetRoomDataS2C;
  using GameStartS2C = pb::JsskGameStartS2C;
  using OwnBetC2S = pb::JsskOwnBetC2S;
  using OwnBetS2C = pb::JsskOwnBetS2C;
  using AllBetS2C = pb::JsskAllBetS2C;
  using LotteryS2C = pb::JsskIsTheLotteryS2C;
  using ResultS2C = pb::JsskLotteryResultS2C;
  using AutoBetC2S = pb::JsskAutoBetC2S;
  using AutoBetS2C = pb::JsskAutoBetS2C;
  using ClearBetC2S = pb::JsskClearBetC2S;
  using ClearBetS2C = pb::JsskClearBetS2C;
  using SitC2S = pb::JsskSitPlayerC2S;
  using SitS2C = pb::JsskSitPlayerS2C;

  static constexpr MsgID kJoin = MsgID::MSGID_JSSK_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_JSSK_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_JSSK_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_JSSK_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_JSSK_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_JSSK_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_JSSK_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_JSSK_LOTTERY_RESULT;
  static constexpr MsgID kAutoBet = MsgID::MSGID_JSSK_AUTO_BET;
  static constexpr MsgID kClearBet = MsgID::MSGID_JSSK_CLERA_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_JSSK_GET_NO_SIT_PLAYER;

  static const auto& Standing(const SitS2C& reply) { return reply.sajssksitdown(); }
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_sajssksitdown(); }
};

const WheelSetup& SkeletonWheelSetup();

class SkeletonWheelProxy : public WheelProxyOf<SkeletonWheelWire> {
 public:
  static constexpr char NAME[] = "SkeletonWheelProxy";
  SkeletonWheelProxy() : WheelProxyOf(SkeletonWheelSetup()) {}
};

class SkeletonWheelWindow : public WheelWindow {
 public:
  SkeletonWheelWindow() : WheelWindow(SkeletonWheelSetup()) {}

  // The last ten rounds, newest first: the drawn area above, a special mark below.
  std::vector<Ref<Sprite>> historyAreas, historyMarks;

  static void Describe(Type<SkeletonWheelWindow>& type);

 protected:
  WheelProxy& AddProxy() override { return roles().AddProxy<SkeletonWheelProxy>(); }
  void ShowResultPanel() override;
};

// The draw, as plainly as it can be shown: a caption while the server draws, then the first drawn area's icon
// for a moment before the result screen.
class SkeletonWheelShow : public WheelShow {
 public:
  Ref<Object> drawing;
  Ref<Sprite> drawn;

  void PlayAnim(bool iSpecial) override;
  void StopAnim() override;

  static void Describe(Type<SkeletonWheelShow>& type);
};

// The panel of a player who joined during the draw; the family's table puts its badge under "TimePanel".
class SkeletonWheelWaitNextPanel : public WheelWaitNextPanel {
 public:
  SkeletonWheelWaitNextPanel() : WheelWaitNextPanel("TimePanel/Time") {}
  static void Describe(Type<SkeletonWheelWaitNextPanel>& type);
};

// Opens the window when the scene starts.
class SkeletonWheelGame : public Component {
 public:
  static void Describe(Type<SkeletonWheelGame>& type) {}

 protected:
  void OnCreate() override;
};

// The game without a server, while its switch is on.
class SkeletonWheelTestCode : public WheelSimulator {
 public:
  static void Describe(Type<SkeletonWheelTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return SkeletonWheelSetup(); }
  SimulatorTimes times() const override { return {2, 5, 3, 5}; }
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override { return {.time = static_cast<int>(times().betTime)}; }
};

void RegisterSkeletonWheel(Types& types);

}  // namespace hall
