// The login streak's reward, "ContinuslLog": one cell for each day of the streak, the days already claimed
// marked, and today's claimable. A claim plays out, and the window closes itself soon after.
#pragma once

#include <vector>

#include "lobby/social/listening_window.h"
#include "net/net_proxy.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
class ContinusRewardReq;  // protocol/lobby/reward.pb.h
class ContinusRewardRes;
}  // namespace pb
class AlphaTween;
class Label;
class ScaleTween;
class Sprite;

namespace ContinusLogNoti {
inline constexpr char CONTINUSLOG_GET_REQ[] = "CONTINUSLOG_GET_REQ";  // a pb::ContinusRewardReq
inline constexpr char CONTINUSLOG_GET_RES[] = "CONTINUSLOG_GET_RES";  // the pb::ContinusRewardRes
}  // namespace ContinusLogNoti

class ContinusLogProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "ContinusLogProxy";

  ContinusLogProxy() : NetProxy(NAME) {}
  static ContinusLogProxy* instances();
  static void Describe(Type<ContinusLogProxy>& type);

  void RequestData(const Value& body);
  void OnRegister() override;

 private:
  bool ContinusRewardResult(const pb::ContinusRewardRes* reply);
};

class ContinusLogCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

// One day's cell.
class RewardItem : public Component {
 public:
  static void Describe(Type<RewardItem>& type);

  void SetRewardInfo(int index, int curdayindex);
  void OnClickGet();
  void PlayGetTwenn();
  void EnableClick();
  // The reward's words, again in the language of the moment.
  void ShowAmount();
  int INDEX() const { return Index; }

 private:
  void OnCreate() override;

  Ref<Label> chipsCount, dayWord;
  Ref<Sprite> daysIndex, chipsIcon, stateSign;
  Ref<ScaleTween> stateTwnscl;
  Ref<AlphaTween> stateTwnalp;
  HeldEffect canGetFx, GettingFx;
  int Index = 0;
  bool iscanGet = false;
  int ChipsCount = 0;
  bool ispressed = false;
};

class ContinusLogWindow : public ListeningWindow {
 public:
  static void Describe(Type<ContinusLogWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void showContinusInfo();
  void GetRewardSuccess(const pb::ContinusRewardRes& res);
  void OnClickClose();
  void CloseThisWindow();
  void OnLanguageChanged() override;

 private:
  void OnCreate() override;

  std::vector<Ref<RewardItem>> rewardItem;
  Ref<Object> btnClose;
  Ref<ScaleTween> tweenScale;
  Ref<Sprite> framebg, titlebg;
  bool isHaveGetAward = false;
};

}  // namespace hall
