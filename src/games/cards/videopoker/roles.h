// How the video poker machine and its double-or-nothing window talk to their server. Each window posts its
// requests as notifications, which a command hands to its proxy; the proxy posts the replies by name, and
// the window's mediator hands them on.
#pragma once

#include "engine/facade/facade.h"
#include "net/net_proxy.h"

namespace hall {

class DoubOrNoWindow;
class VideoPokerWindow;

namespace pb {
class VP_JoinRes;
class VP_ChipsRes;
class VP_ExchangeCardRes;
class VP_CompareRes;
class VP_CollectRes;
}  // namespace pb

namespace VideoPokerNoti {
inline constexpr char JOINGAME_REQ[] = "VP_JOINGAME_REQ";
inline constexpr char QUITGAME_REQ[] = "VP_QUITGAME_REQ";
inline constexpr char SENDCHANGECARD_REQ[] = "VP_SENDCHANGECARD_REQ";
inline constexpr char BETIN_REQ[] = "VP_BETIN_REQ";
inline constexpr char COMPARE_REQ[] = "VP_COMPARE_REQ";
inline constexpr char COLLECT_REQ[] = "VP_COLLECT_REQ";

inline constexpr char ENTERGAME_SUCCESS[] = "VP_ENTERGAME_SUCCESS";
inline constexpr char RECIEVEBETS_RES[] = "VP_RECIEVEBETS_RES";
inline constexpr char RECIEVECHANGECARD_RES[] = "VP_RECIEVECHANGECARD_RES";
inline constexpr char CLOSE_DOUBLEORNOTHING[] = "VP_CLOSE_DOUBLEORNOTHING";
inline constexpr char RECIEVECOMPARE_RES[] = "VP_RECIEVECOMPARE_RES";
inline constexpr char RECIEVECOLLECT_RES[] = "VP_RECIEVECOLLECT_RES";
inline constexpr char COMPARE_CARDSENT[] = "VP_COMPARE_CARDSENT";
}  // namespace VideoPokerNoti

class VideoPokerProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "VideoPokerProxy";
  static VideoPokerProxy* instance();

  VideoPokerProxy() : NetProxy(NAME) {}

  void OnRegister() override;

  void JoinGameReq(const pb::Message& request);
  void QuitGameReq(const pb::Message& request);
  void SendExChangeCardReq(const pb::Message& request);
  void SendBetReq(const pb::Message& request);

 private:
  void RefreshRoomData(std::shared_ptr<const pb::VP_JoinRes> reply);
  void RecievePokerData(std::shared_ptr<const pb::VP_ExchangeCardRes> reply);
  void RecieveBetData(std::shared_ptr<const pb::VP_ChipsRes> reply);
};

class VideoPokerMediator : public Mediator {
 public:
  static constexpr char NAME[] = "VideoPokerMediator";
  explicit VideoPokerMediator(VideoPokerWindow& window);
};

class VideoPokerComand : public Command {
 public:
  static void Register();
  void Execute(const Notification& notification) override;
};

class DoubOrNoProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "DoubOrNoProxy";

  DoubOrNoProxy() : NetProxy(NAME) {}

  void OnRegister() override;

  void SendCompareReq(const pb::Message& request);
  void SendCollectReq(const pb::Message& request);

 private:
  void RecieveCompareResult(std::shared_ptr<const pb::VP_CompareRes> reply);
  void RecieveCollectResult(std::shared_ptr<const pb::VP_CollectRes> reply);
};

class DoubOrNoMediator : public Mediator {
 public:
  static constexpr char NAME[] = "DoubOrNoMediator";
  explicit DoubOrNoMediator(DoubOrNoWindow& window);
};

class DoubOrNoCommand : public Command {
 public:
  static void Register();
  void Execute(const Notification& notification) override;
};

}  // namespace hall
