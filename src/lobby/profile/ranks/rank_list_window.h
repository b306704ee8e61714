// The leaderboard "Ranking": the win board, with a podium, a list and the player's own standing, and the
// wealth board. The server ranks; the window asks for the boards page by page and keeps their order.
#pragma once

#include <optional>
#include <vector>

#include "lobby/profile/ranks/rank_item.h"
#include "lobby/social/listening_window.h"

namespace hall {

class Label;
class LoopScrollView;

class RankListWindow : public ListeningWindow {
 public:
  static constexpr int kPageRows = 50;

  static void Describe(Type<RankListWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;
  void OnLanguageChanged() override;

  void ReceiveRankList(const pb::BJL_RankinglistRes& res);
  void ReceiveMyRankData(const pb::MyRankDataRes& res);
  void RequestRankList(int type, int page);
  void RequestMyData();
  void UpdateRankList();
  void UpdateMyRankInfo();
  void ClickWinBtn();
  void ClickPuteBtn();
  void CloseWin();
  void OnItemInit(LoopItemObject& item, LoopItemData& data);

  RankType RankListType() const { return ranklisttype; }
  void SetRankListType(RankType type);
  const pb::LongType& MyProfits() const { return myprofits; }
  const pb::LongType& MyTotalChips() const { return mytotalchips; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowTabs(RankType current);
  void Refill(LoopScrollView& list, const LoopItems& records);

  Ref<RankItem> myRankItem;
  std::vector<Ref<TopThreeItem>> topThreeVictoryItem;
  Ref<Object> winBoard, topThreeRichItem, victoryBtnObj, plutBtnObj, closeBtnObj, victoryTexture, plutTexture;
  Ref<LoopScrollView> loopScrollviewVictory, loopScrollviewRich;
  Ref<Label> victoryBtnLabel, plutBtnLabel;
  Ref<Sprite> bgTexture;
  HeldEffect bgFx;

  RankType ranklisttype = RankType::WINRANK;
  std::vector<pb::RankinglistItem> winRankdataTop3;
  LoopItems winRankdatas, plutRankdatas;
  std::optional<pb::RankinglistItem> myVictordata, myPlutdata;
  pb::LongType myprofits, mytotalchips;
};

}  // namespace hall
