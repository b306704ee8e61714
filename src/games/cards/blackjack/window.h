// The blackjack table: a banker and three seats, following the server's round push by push (ready, bets,
// the first deal, blackjacks, insurance, the players' turns, the banker's turn, the results), rebuilding a
// round under way from the join reply, and sending the local player's bets and actions.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "games/cards/common/card_table.h"
#include "games/cards/common/round_news.h"
#include "net/awaited.h"
#include "protocol/games/blackjack.pb.h"
#include "protocol/message.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
class BJL_MessageRes;
}  // namespace pb

class BLACK_Poker;
class Black_Player;
class BlackFight;
class BlackJackButton;
class CoutDown;
class Dealer;
class Label;
class Sprite;
class pointShow;

class BlackJackWindow : public CardTable {
 public:
  static constexpr int kSeats = 3;

  BlackJackWindow();

  // The live window, or null.
  static BlackJackWindow* InStance();

  Ref<Object> shareBtn, returnBtn;
  Ref<Object> deskbetBtn;
  Ref<Label> roomID;
  Ref<BlackJackButton> chipbackButton, lastbetButton, insuranceButton, hitButton, standButton, splitButton,
      doubleButton;
  bool bankerAnpaiOpen = false;
  Ref<Dealer> dealer;
  Ref<Sprite> limitSign;
  Ref<Label> limitNumShow;
  std::array<Ref<Black_Player>, kSeats> players;
  Ref<CoutDown> publicTimer;
  std::vector<Ref<BLACK_Poker>> bankerpokerList;
  Ref<pointShow> bankerPoint;
  Ref<BlackFight> blackPoker3d;
  // Where the card table goes: under the badges, the chips and the buttons.
  Ref<Object> cardsRoot;
  Ref<Object> btnPigglyBank, btnSetting, btnBuyChips, chatBtn, topPanel;
  Ref<Object> operateFxParent;
  int LimitChips = 0;
  int curselectid = 0;
  std::string resBundleName;
  int curRoomState = pb::BLACKJACKREADY;
  std::map<int, pb::Black_PlayerData> roomPlayerList;
  std::vector<int> requestlist;
  bool betting = false;
  std::vector<int> blackjackplayerlist;

  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  // Pushes and replies.
  void JoinGameSuccess(const pb::Black_JoinRoomRes* res);
  void UpdateRoomPlayer(const pb::Black_PlayerData& data, int addPlayer);
  void RecieveGameReady(const pb::BlackJackReadyRes* res);
  void StartBetIn(const pb::BlackJackStartChipsRes* res);
  void BetInSuccess(const pb::Blackjack_BetRes* res);
  void BetInFailed(const pb::Blackjack_BetRes* res);
  void RecieveTwoCardsInfo(const pb::AssignPokerFirstRes* res);
  void RecievePlayerBlackJackList(const pb::BlackJackPlayerListRes* res);
  void CanBuyInSurance(const pb::BlackJackInsuranceWaitingRes* res);
  void BuyInsuranceRes(const pb::Blackjack_InsuranceRes* res);
  void RecieveInsuranceResult(const pb::Blackjack_InsuranceResultRes* res);
  void RecievePlayerOperTimeres(const pb::BlackJackPlayerOperTimerRes* res);
  void RecieveGetCards(const pb::Black_Player_GetCard_Res* res);
  void RecieveDoubleChip(const pb::Black_Player_DoubleChip_Res* res);
  void RecieveBreakup(const pb::Black_Player_BreakUp_Res* res);
  void RecieveStandRes(const pb::Black_Player_StopCard_Res* res);
  void RecieveBankerGetCardRes(const pb::Black_Banker_GetCard_Res* res);
  void RecieveFinalResult(const pb::Black_FinalResult_Res* res);

  // Lobby events.
  void QuitRoomReq() override;
  void reciveChatMsg(const pb::BJL_MessageRes* message);
  void returnHandler();
  void RefreshLanguage() override;
  void ShowLimit();

  Black_Player* GetPlayerByID(int id) const;
  Black_Player* own() const { return players[0].get(); }
  void ResetInfo();
  bool AllowExit() const;
  void ClearDeskChips();
  void BackAllPoker();
  void HideAllPoker();

  // The player's inputs.
  void OnClickDeskBet();
  void OnClickBetButton();
  void OnClickChipBackButton();
  void RequestBuyInsurance();
  void OnClickHitButton();
  void OnclickStandButton();
  void OnclickDoubleButton();
  void OnclickBreakUp();
  void RequestBetIn(const std::vector<int>& chips, int oper);
  void RequestOperation(int type);
  void SetCurSelectedId(int price);
  void SelectChipsPrice(Object* button);
  void UpdateChipsState();

  // What shows.
  void ResetButtons();
  void SetBetFX(bool show);
  void ShowChipsIcon();
  void HideChipsIcon();
  void ShowOperateFx(int seat);
  void HideOperateFx();
  void UpdatePlayerCurrentOperate(int seat, int operIndex, bool isSplit);
  void HideActions();

  // Cards.
  void CreatePokerModeByCount(size_t n);
  void PutPokerOnDesk(const std::vector<int>& ids, int owner, int hand);
  void FapaiRightNow(BLACK_Poker& card, const pb::BlackCardItem& record, int hand);
  Routine delayFapai(Ref<BLACK_Poker> card, pb::BlackCardItem record, float delay, int hand);
  Object* CaculCardsParent(int owner, int hand) const;
  Vec3 GetCardEndPos(int owner, int hand) const;
  Vec3 GetCardEndEuler(int seatIndex, bool faceDown) const;
  Vec3 GetCardEndScale(int owner) const;
  int GetBankersPoints() const;

  void AchievementHandle();

  static void Describe(Type<BlackJackWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void EndTable() override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void StopEverything();
  void ClearSeats();
  void SeatPlayer(const pb::Black_PlayerData& data);
  BLACK_Poker* TakeCard();
  void Deal(const pb::BlackCardItem& record, float delay, int hand);
  void OpenHiddenCard(int cardId, Action turned);
  // Whether a card told can be one: a card of the pack, or, where it may lie face down (the banker's first
  // card before his turn), 0 or less. A message that names one that cannot be is refused whole, and logged.
  static bool CardCanBe(int cardId, bool faceDown = false);
  static bool Impossible(std::string_view what, std::initializer_list<int> cards);
  void RestoreSeat(Black_Player& seat, const pb::Black_PlayerData& data, int state);
  void BetsLeftOutOfDeal(const pb::AssignPokerFirstRes& res);
  void BetsLostBeforeReady();
  void ShowEndedHands(const pb::Black_JoinRoomRes& res);
  // Where the table left a hand of its own under way, says what it brought once a join shows it over.
  void SayHandLeft(const pb::Black_JoinRoomRes& res);
  // The amount won, over the own seat: clear of the hands and their badges, which the table clears soon
  // after.
  void ShowAmountWon(int64_t chips);
  void ShowHandOutcome(Black_Player& seat, pointShow* badge, int points, int banker, bool split, bool first,
                       bool ownSounds, const pb::Black_FinalResult_Res& res);
  void shareHandler();
  void PostRequest(const char* name, Value body);

  HeldEffect operateFx_, betFx_, winchipsFX_;
  float operateAngle_ = 0;
  // The own requests that wait for their answers: bets, take-backs, insurance, and the turn's actions.
  Awaited<> bets_, takeBacks_, insurance_, actions_;
  // What of the round came already: its first deal, each insurance bought, the insurance's end, the banker's
  // turn, each player's result.
  enum Told { kFirstDealTold, kInsuredTold, kInsuranceTold, kBankerTurnTold, kResultTold };
  RoundNews told_;
  // Whether a hand of the own was under way as the table last asked to join, until a join shows the hand or
  // says that it is over.
  bool handLeft_ = false;
  // The own stake as the table last asked to join while chips of it were on their way: what the server had
  // taken, and what it had not answered yet; a join that names less than both says that the rest never
  // reached the table.
  struct StakeOnItsWay {
    int64_t taken = 0, sent = 0;
  };
  std::optional<StakeOnItsWay> stakeOnItsWay_;
  void SayBetLostAway(const pb::Black_JoinRoomRes& res);
  // Each hand's last drawn card as it was told, by player and hand.
  std::map<std::pair<int, int>, std::pair<int, int>> lastDrawn_;
  // Whether this is the first telling of a card drawn to a hand, not a copy of the last one.
  bool FirstDraw(int player, int hand, int card, int points);
  void ForgetAwaited();
  // Whether a reply is a refusal, which goes no further: told once when it answers the own request that
  // waits.
  bool Refusal(Awaited<>& awaited, int code, int player, std::string_view what);
  static bool OwnRefusal(int player);
};

}  // namespace hall
