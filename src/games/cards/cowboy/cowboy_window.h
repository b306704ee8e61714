// The cowboy table: the banker core with the cowboy's messages and thirteen areas, and what is its own: the
// cowboy's and the bull's hands over five public cards, the round's banners and timeline, the repeat as a
// switch that bets the last round again at each round's start, the record on a strip and in a window of
// three views, the settlement by three ranges of areas, and the help.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/cards/common/banker/banker_table.h"
#include "games/cards/cowboy/cowboy_rules.h"
#include "protocol/games/cowboy.pb.h"

namespace hall {

class Sprite;

// An item of the trend window: a round's result with the winning hand's type, the newest marked.
class CowBoyRecordItem : public Component {
 public:
  Ref<Sprite> tex_bg, tex_name;
  Ref<Object> tex_new;

  void SetRecordData(const cowboy::TrendItem& item);

  static void Describe(Type<CowBoyRecordItem>& type);
};

// A row of a record view: the rank, the player's head and name, and what he won.
class CowBoyPlayerItem : public Component {
 public:
  Ref<Label> txt_rank, txt_name, txt_win;
  Ref<Sprite> tex_image;

  void SetRecordData(const cowboy::RankRow& row);

  static void Describe(Type<CowBoyPlayerItem>& type);
};

class CowBoyWindow : public BankerTable {
 public:
  enum class TrandUIState { Trand_Win = 0, Trand_HandRecord = 1, Trand_WinRecord = 2, Trand_None = 3 };
  // The round's timeline, from the result push.
  static constexpr float kCowboyHand = 1.0f, kBullHand = 1.9f, kCollect = 3.1f, kBalance = 6.1f;
  // From the round's start push.
  static constexpr float kBanner = 1.5f, kFirstCard = 2.0f, kBettingOpens = 2.5f;

  // The round: its banners, its countdown, the effect at its start, the sides' hand badges and the big win.
  Ref<Object> tip_Start, tip_overing;
  std::array<Ref<Sprite>, 2> cardTypes;
  Ref<Sprite> btn_AutoBetting;
  // The strip of the newest results.
  std::vector<Ref<Sprite>> TrandItemList;
  // The trend window and its three views.
  Ref<Object> TrandUI, winTrendPanel, winRecordPanel, winTrendGrid, winRecordItem, recordEmpty;
  // The record's total and when it was won, shown with a record only.
  Ref<Object> recordWon;
  Ref<Sprite> btn_winTrend, btn_handRecord, btn_winRecord, headRecordInfo;
  std::vector<Ref<Label>> winTrendRecord;
  std::vector<Ref<CowBoyPlayerItem>> playerHandRankItems;
  std::vector<Ref<Niu_Poker>> tex_handCards, tex_winCards;
  Ref<Label> hand_total_win, hand_win_time, recordTitle;
  Ref<Object> panel_Help, btn_Help;

  CowBoyWindow();

  void chipRepeated();
  void OpenTrandHandler();
  void CloseTrandHandler();
  void winTrendHandler();
  void handRecordbHandler();
  void winRecordbHandler();
  void OpenHelpHandler();
  bool autoBetting() const { return autoBetting_; }
  int trandState() const { return static_cast<int>(ui_TrandState); }

  static void Describe(Type<CowBoyWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void SendBets(const std::vector<banker::Bet>& bets, bool repeat) override;
  void SendExit() override;
  void SendSit(int seat) override;
  void SendStandingList() override;
  void OnCreate() override;
  void OnStart() override;
  void OnRoundResult() override;
  void ClearHands() override;
  void ShowHands(const std::vector<banker::Hand>&) override {}
  void OpenHands(const std::vector<banker::Hand>& entries) override;
  void ShowBadge(int, int) override {}
  void ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) override;
  Vec3 StandingPoint() const override;

 private:
  void ShowCowBoyYinfo(const pb::SACowBoyGetRoomData& room);
  void startGame(const pb::SQStartCowBoyGame& start);
  void ShowOverAni(const pb::SQCowBoyOverGame& over);
  void ShowSide(const pb::SQCowBoyOverGame& over, int side);
  // The side's badge of its hand type, won or lost; none for a type the table does not know.
  void ShowHandType(int side, const pb::PosData& position);
  void Collect(const pb::SQCowBoyOverGame& over);
  void RecordRound(const pb::SQCowBoyOverGame& over);
  void Slide(const Ref<Object>& banner, float back);
  void GetCompleteTrand();
  void UpdateTrandWindow();
  void UpdateWinRecord();
  void ShowRecordView(bool byHoleCards);
  void SetTabs(int lit);

  bool autoBetting_ = false;
  TrandUIState ui_TrandState = TrandUIState::Trand_None;
  std::vector<Object*> winRecordItems;
  std::optional<pb::SQCowBoyOverGame> over_;  // the last result, from its push to the next round
  bool recorded_ = false;                     // and whether it is in the kept record
};

void RegisterCowBoy(Types& types);

}  // namespace hall
