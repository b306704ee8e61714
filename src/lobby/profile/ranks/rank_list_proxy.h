// The leaderboard's requests and replies. The window registers a `RankListProxy` while it is shown; the
// commands hand it the requests that the window posts.
#pragma once

#include "net/net_proxy.h"

namespace hall {

namespace pb {
class BJL_RankinglistReq;  // protocol/lobby/rank.pb.h
class BJL_RankinglistRes;
class MyRankDataReq;
class MyRankDataRes;
}  // namespace pb

// The boards, as they travel in `iRankType`.
enum class RankType { WINRANK = 1, WEALTHRANK = 2, WINRANKBy7 = 3, BANKERS = 4 };

namespace RankNoti {
// With the request.
inline constexpr char RANK_LIST_REQ[] = "RANK_LIST_REQ";
inline constexpr char RANK_MYDATA_REQ[] = "RANK_MYDATA_REQ";
// With the reply: the first goes to the Lua side, which posts it on; the second straight to the facade.
inline constexpr char RANK_LIST_RES[] = "RANK_LIST_RES";
inline constexpr char RANK_MYDATA_RES[] = "RANK_MYDATA_RES";
// With the tapped row's pb::RankinglistItem.
inline constexpr char SHOW_BANKER_INFO[] = "SHOW_BANKER_INFO";
inline constexpr char REOPEN_MAIN_PAGE[] = "MAIN_CLOSESTORE_REOPENMAINPAGE";
}  // namespace RankNoti

class RankListProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "RankListProxy";

  RankListProxy() : NetProxy(NAME) {}
  // The instance that others send through whether or not the window is open. It lives as long as the
  // registry, and hands replies on only while no window's proxy does, so that each reply is handled once.
  static RankListProxy& Ins();
  static void Describe(Type<RankListProxy>& type);

  void sendRankListReq(const pb::BJL_RankinglistReq& request);
  void sendMyRankDataReq(const pb::MyRankDataReq& request);

  void OnRegister() override;

  // True when it handed a successful reply on.
  bool ReveiveRankList(const pb::BJL_RankinglistRes* reply);
  bool ReveiveMyRankData(const pb::MyRankDataRes* reply);

 private:
  friend struct SharedRankListProxy;
  bool Answers() const;

  bool shared_ = false;
};

class RankListCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall
