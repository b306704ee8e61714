// The hundred-player Niuniu table: the banker core with Niuniu's messages, and the scene's opener and
// background.
#pragma once

#include <array>
#include <optional>

#include "games/cards/common/banker/banker_table.h"
#include "protocol/games/banker_table.pb.h"
#include "protocol/games/niuniu.pb.h"
#include "ui/windows/base_window.h"

namespace hall {

class UINumberChange;

// Opens the table when its scene starts.
class NiuniuGame : public Component {
 protected:
  void OnCreate() override;
};

// The room's ground under the table: each kind of room has its own.
class NiuniuBg : public CardBackground<NiuniuBg> {
 public:
  Ref<Sprite> bg, fg;

  // The ground of a room of that type.
  static std::string Ground(std::string_view roomType);

  static void Describe(Type<NiuniuBg>& type);

 protected:
  void OnCreate() override;
};

// Niuniu's own besides the core: the banker's queue and its panel, the prize pool with its button and panel,
// and the record of the areas' results on a strip and a panel.
class NiuniuWindow : public BankerTable {
 public:
  static constexpr int kStripColumns = 5, kPanelColumns = 10, kTrendRows = 4;

  // The queue: the buttons that open its panel and step down, the panel with its join and leave buttons,
  // the banker's chip limit, the banker's line and a line for each player who waits.
  Ref<Object> btn_OpenShangzhuang, btn_OpenXiazhuang, shangzhuangUI, btn_shangzhuang, btn_xiazhuang;
  Ref<Label> chips_shangzhuang;
  Ref<Object> gridZhuangList;
  Ref<TableSeat> ZhuangPlayerInList, zhuanglistItem;
  // The pool: its counter on the button that shakes, and its panel with the hands' shares and the last
  // winner.
  Ref<Label> txt_PoolNum, txt_PoolInfo_num, poolInfo_nickName, poolInfo_lastWinNum;
  Ref<Object> btn_OpenPoolInfo, PoolInfoUI, poolShake;
  std::vector<Ref<Label>> cardTypeArray, percentArray;
  Ref<Sprite> poolInfo_head;
  // The record: the strip's newest results and the panel's whole record, a row for each area.
  std::array<std::array<Ref<Sprite>, kStripColumns>, kTrendRows> smallRecords;
  std::array<std::array<Ref<Sprite>, kPanelColumns>, kTrendRows> records;
  std::array<Ref<Sprite>, kPanelColumns> img_Circles;
  Ref<Object> sign_new, TrandUI;

  NiuniuWindow();

  void OpenShangzhuangHandler();
  void CloseShangzhuangHandler();
  void shangzhuangHandler();
  void OpenXiazhuangHandler();
  void reqPoolInfo();
  void ClosePoolInfo();
  void OpenTrandHandler();
  void CloseTrandHandler();
  bool selfInZhuang() const { return selfInZhuang_; }

  static void Describe(Type<NiuniuWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void SendBets(const std::vector<banker::Bet>& bets, bool repeat) override;
  void SendExit() override;
  void SendSit(int seat) override;
  void SendStandingList() override;
  void OnCreate() override;
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void OnBankerChanged() override;
  void AskQueue() override;
  void OnRoundStarted() override;
  void OnRoundResult() override;

 private:
  void GetZhuangListInfo(const pb::SAGetZhuangList& list);
  void GetPoolInfo(const pb::SAGetPoolInfo& pool);
  void GetCompleteTrand(const pb::SAGetNiuNiuCompleteTrend& trend);
  void refreshSmallRecord();
  void refreshTrandUI();
  void SwitchZhuangState();
  void PoolShake();
  std::vector<std::vector<int>> TrendRows() const;

  std::vector<Object*> List_WaitZhuang;
  std::optional<pb::SAGetNiuNiuCompleteTrend> CompleteTrend;
  bool selfInZhuang_ = false;
  bool poolWinCounted_ = false;  // this round's pool win is in the shown chips already
};

// The player's win from the prize pool: the amount rolls up with the hand that won it, and the popup closes
// four seconds after the roll, or at a tap.
class NiuniuBigWin : public BaseWindow {
 public:
  static constexpr char kKey[] = "NiuniuBigWin";
  // The pool reply that the popup shows.
  static std::optional<pb::SAGetPoolInfo> mPoolInfo;

  Ref<UINumberChange> num;
  Ref<Label> countDown;
  Ref<Sprite> cardType;
  Ref<Object> bgbox;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void closeHandler();

  static void Describe(Type<NiuniuBigWin>& type);

 protected:
  void OnCreate() override;

 private:
  void refreash();

  int closeTime = 0;
};

void RegisterNiuniu(Types& types);

}  // namespace hall
