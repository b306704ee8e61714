// The video poker machine: a bet, five cards dealt face up, the cards held, one draw, and the pay table's
// prize, which goes on to double or nothing. `VideoPokerBG` is its ground with the chips, the bet and the
// pay table; `VideoPokerFight` holds the five cards; `VideoPokerGame` opens the machine with its scene.
#pragma once

#include <array>
#include <vector>

#include "games/cards/common/card_table.h"
#include "net/awaited.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
class VP_JoinRes;
class VP_ChipsRes;
class VP_ExchangeCardRes;
class CGameShortDataRes;
}  // namespace pb

class Btn_VP_Poker;
class Chips;
class Label;
class Sprite;
class UINumberChange;
class VP_Poker;
class VP_Pop_Win;
class VideoPokerWindow;

class VideoPokerGame : public Component {
 protected:
  void OnCreate() override;
};

class VideoPokerFight : public Component {
 public:
  std::vector<Ref<VP_Poker>> pokersList;

  static void Describe(Type<VideoPokerFight>& type);
};

class VideoPokerBG : public CardBackground<VideoPokerBG> {
 public:
  // The machine that the cards report to, or null.
  static VideoPokerWindow* videopokerWindow();

  Ref<Sprite> bg, jackportbg, mychipsbg, betchipsbg, Oddbg, dituBG;
  Ref<UINumberChange> myChipsCount;
  Ref<Label> betChipsCount, JackP_Five;
  // The pay table's labels, result type 1 first.
  std::vector<Ref<Label>> odds;

  // A negative amount shows as 0.
  void SetMyTotalChips(int64_t chips, bool change);
  void UpdateBetChips(int64_t bet);

  static void Describe(Type<VideoPokerBG>& type);

 protected:
  void OnCreate() override;
};

class VideoPokerWindow : public CardTable {
 public:
  static constexpr size_t kChipButtons = 5;

  VideoPokerWindow();

  Ref<Object> shareTimeline, shareSession;
  Ref<Object> btnReturn, btnSetting, btnPigglyBank, btnBuyChips, topPanel, btnAuto, settingpPanel;
  Ref<Object> variableButton;
  // Where the cards' stage goes: above the ground, below the pop-up.
  Ref<Object> stageRoot;
  Ref<Sprite> variableSprite;
  // The deal and draw words over it, in the player's language.
  Ref<Object> dealWord, drawWord;
  Ref<VP_Pop_Win> popwinWindw;
  Ref<Label> Tips;
  std::array<Ref<Chips>, kChipButtons> fixChips;
  std::vector<Ref<Btn_VP_Poker>> pokerbox;
  int curselectprice = 0;
  int64_t betchips = 0;
  int64_t mytotalchips = 0;
  std::vector<int> HoldID;
  int CurGameState = 1;
  int tempVPRes = 0;
  int userLevle = 0;
  int curStar = 1;
  int64_t InitialChips = 0;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  void ShowVPbaseinfo(const pb::VP_JoinRes* res);
  void UpdateBetInfo(const pb::VP_ChipsRes* res);
  void RecivevChangeCardResult(const pb::VP_ExchangeCardRes* res);
  void OnClosePopWindow();
  void QuitRoomReq() override;
  void RefreshLanguage() override;

  // The cards report here.
  void FapaiFinish();
  void FapaiOpen(int cardId);
  void HuanpaiEND();

  void SelectChipsPrice(Chips* chip);
  void UpdateChipsState();
  void OnClickDeal();
  void OnClickDraw();
  void OnClickVariable();
  void OnClickPoker(Btn_VP_Poker* button);
  void RetrunHandle();
  void ResetGameData();
  void LocalSendCard();
  void RestartNewGame();
  void ShowDoubleWindow();
  void EnableBetButton(bool enabled);
  void EnableVariaButton(bool enabled);
  VP_Poker* GetPokerByIndex(int id) const;
  Btn_VP_Poker* ButtonOf(int id) const;
  void setCameraDepth(int depth);

  static void Describe(Type<VideoPokerWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void EndTable() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<VP_Poker>> cards() const;
  void ShowChips(bool rolling);
  void ConfirmBet();
  void RequestChangePokers();
  void AfterRecieveReslut(int level);
  void AfterLevelUp();
  void ClearHolds();
  std::vector<int> DealtFaces();
  void RestoreHolds();
  bool Deals() const;

  void SetVariablePicture(const std::string& name);
  // The tip under the cards, kept by its text so that it follows a change of language.
  void ShowTip(int textId);

  Ref<Object> stage_;
  HeldEffect winFX_;
  std::string variablePicture_;  // "bet" deals, "draw_poker" draws
  // The bets and draws gone to the server whose replies are awaited.
  Awaited<> bets_, draws_;
  int tipText_ = 0;
};

}  // namespace hall
