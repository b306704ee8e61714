// The seated baccarat table: eight seats around five areas, a dealer, six cards that the biggest bettor of
// each side squeezes while the others watch his moves replayed, the desk road, the players without a seat
// and the crowd's made-up bets. The server runs the rounds (ready, bets, their close, the deal and the
// squeezes, the results, the payouts); the window follows it push by push and rebuilds a round under way
// from the join reply.
//
// The class is one, its topics are files of their own: window.cpp (life, controls, desk reset),
// window_join.cpp (the join, the rooms' states, the deal, the results, the relayed squeeze moves, the road's
// data), window_bets.cpp (bets, chips on the table, the settlement), window_seats.cpp (people, seats, the
// squeezers' signs, leaving), window_crowd.cpp (made-up bets), window_squeeze.cpp (the squeeze's backdrop,
// score slots, touch and opening) and window_roads.cpp (the desk road and the road window).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/baccarat_restore.h"
#include "games/cards/baccarat/baccarat_settlement.h"
#include "games/cards/common/banker/banker_table.h"
#include "games/cards/common/banker/chip_maps.h"
#include "games/cards/common/banker/rules/bets.h"
#include "games/cards/common/card_table.h"
#include "games/cards/common/round_news.h"
#include "net/awaited.h"
#include "protocol/games/baccarat.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
class BJL_MessageRes;
class BJL_Mipai;
class BJL_SetTouchPointRes;
class BJL_RotatePokerRes;
class BJL_DragPokerRes;
class BJL_TimerRes;
class BJL_CardRoadRes;
class BJL_Shuffle;
class BJL_SitPlayerS2C;
}  // namespace pb

class BaccaratFight;
class CardRoad;
class CardRoadWindow;
class CoutDown;
class Dealer;
class Label;
class P_PlayerShortInfo;
class Sprite;
class StandingList;
class TouchSystem;

class BaccaratWindow : public CardTable, public baccarat::SqueezeHost {
 public:
  static constexpr int kSeats = 8;

  // Who the player is in this round's squeeze.
  enum EPlayerType {
    EPlayerType_Banker_Owner = 0,   // squeezes the banker's cards
    EPlayerType_Player_Owner = 1,   // squeezes the player's cards
    EPlayerType_Banker_Normal = 2,  // watches, leaning to the banker
    EPlayerType_Player_Normal = 3,  // watches, leaning to the player
  };
  // How far the cards of the hand have come.
  enum EGameStateType {
    EGameStateType_None = 0,
    EGameStateType_Normal = 1,           // the first two cards of each side
    EGameStateType_BankerAndPlayer = 2,  // a third card on both sides
    EGameStateType_Banker = 3,           // a third card for the banker only
    EGameStateType_Player = 4,           // a third card for the player only
    EGameStateType_Player_Banker = 5,    // both drew, the player's is squeezed: the banker's remains
  };
  // One bettor's stakes of the round.
  struct playerChip {
    int64_t totalBanker = 0, totalBankerPair = 0, totalPlayer = 0, totalPlayerPair = 0, totalTile = 0;
    int64_t& On(int area);
  };

  BaccaratWindow();

  // The live window, or null.
  static BaccaratWindow* Instance();

  // Controls.
  Ref<Object> btnReturn, btnSetting, btnShop, ShareBtn, chatBtn;
  Ref<Object> xiazhu_zhuang, xiazhu_xian, xiazhu_he, xiazhu_zhdui, xiazhu_xiandui;
  Ref<Sprite> limitSign;
  Ref<Label> limitNumShow, playerCounts, mystate;
  Ref<Dealer> dealer;
  std::array<Ref<P_PlayerShortInfo>, kSeats> players;
  Ref<StandingList> standing;
  Ref<CoutDown> timecountdown, mipaiCountdown;
  // Where the 3D table goes; the road window's parent.
  Ref<Object> cardsRoot, roadwindowParent;
  BaccaratFight* baccaratFight = nullptr;

  // Squeeze (window_squeeze.cpp).
  Ref<Object> bgMaskTexture, mipaiFX, autoUITexture;
  std::array<Ref<Sprite>, 3> scoreUiTextures, scoreUiSprites;
  std::array<Ref<Label>, 3> scoreUiLabels;
  std::array<Ref<TouchSystem>, 3> pokerTouchSystems;
  bool maskOpened = false;
  bool pointfxhaveplay = false;

  // Roads (window_roads.cpp).
  Ref<CardRoad> cardRoad;
  Ref<CardRoadWindow> cardRoadWindow;

  // The room.
  int LimitChips = 0;
  std::vector<int> roomChipsNum;

  // The round.
  int CurGameState = 0;
  EGameStateType curGameStateType = EGameStateType_None;
  EPlayerType curPlayerType = EPlayerType_Banker_Owner;
  int zhuangPokerCounts = 0, xianPokerCounts = 0;
  int curBankValue = 0, curPlayerValue = 0;
  int maxBankerID = 0, maxPlayerID = 0;
  bool isCanChipin = false;
  std::vector<int> currentResult;
  std::vector<int> roadInfo;

  // People.
  std::map<int, pb::BJL_PlayerData> roomPlayerList;
  std::map<int, int> userIdForIndex;
  std::vector<int> allPlayerUserId;

  // The ten figures of the areas: everybody's and the player's own.
  int64_t zhuangtotal = 0, zhuangmy = 0, playertotal = 0, playermy = 0, hetotal = 0, hemy = 0,
          zhuangduitotal = 0, zhuangduimy = 0, xianduitotal = 0, xianduimy = 0;

  // Crowd bets.
  int RandomChipCount = 0;
  std::array<int, 6> Chiptimes{};

  static int MyUserID();
  int64_t Mytotal() const;
  P_PlayerShortInfo* GetPlayerInfo(int userId) const;
  Vec3 GetSeatPosByID(int userid) const;
  void PostRequest(const char* name, Value body);

  // The join and the round (window_join.cpp).
  void RequestEnterRoom();
  void ShowBJLinfo(const pb::BJL_JoinRoomRes* res);
  void JoinRefused();
  void ChangeGameState(int state);
  void PlayDeal(const pb::BJL_SendCardRes* res);
  void PlayBuPai(const pb::BJL_SendCardRes* res);
  void ConfirmMainPlayers(const pb::BJL_ChipList* list);
  void SetTouchPoint(const pb::BJL_SetTouchPointRes* res);
  void RotateClick(const pb::BJL_RotatePokerRes* res);
  void DragPoker(const pb::BJL_DragPokerRes* res);
  void DoMiPai(const pb::BJL_Mipai* res);
  void DoKaiPai(int cardid) {}
  void StartCountDown(const pb::BJL_TimerRes* res);
  void ShowGameResult(int result);
  void EndSendChips(const pb::BJL_WinChipsRes* res);
  void UpdateCardRoadInfo(const pb::BJL_CardRoadRes* res);
  void RecieveShuffleRes();
  void CardRoadReq();
  // The card of a relayed move or an opening: 1 to 4 fixed, 5 and 6 the third card of the side `who` names.
  A_Pokers* CardOf(int cardId, int who) const;

  // Bets and chips (window_bets.cpp).
  void sendChipsInReq(int area);
  bool CheckChipinLimit(int64_t chips, int key) const;
  void MyChipInSuccess(const pb::BJL_ChipsRes* res);
  void MyChipInFailed(const pb::BJL_ChipsRes* res);
  void PlayersChipsFly(const pb::BJL_ChipsRes* res);
  void RepeatChipsInReq(bool isdouble);
  void backChipsInReq();
  void SetChipsIn(int userid, const pb::ChipItem& chipItem);
  void UpdateShowChipsNums(const pb::ChipItem& items, bool isAdd);
  void UpdatePlayersChipDic(const pb::ChipItem& chipsitem, bool isAdd);
  void ClearDirtyChips();
  void ClearDirtyTmpChips();
  void ClearDeskNumsShow();
  void AchievementHandle();
  void AfterLevelUp(const pb::BJL_WinChipsRes& res);
  void UpdateMyTotalChipsShow(int64_t total);
  static float GetDelayTimeByCounts(int couts);
  const banker::OwnBets& myChipInDic() const { return repeat_; }
  const banker::OwnBets& myTmpDic() const { return myTmpDic_; }
  int64_t MyStakeOn(int area) const;

  // People, seats and leaving (window_seats.cpp).
  void UpdateRoomPlayer(const pb::BJL_PlayerData& data, int addPlayer);
  void NewPlayerEnter(const pb::BJL_PlayerData& data, int add);
  void UpdatePlayesSeat(const pb::BJL_ChangeSeatRes* res);
  void reciveChatMsg(const pb::BJL_MessageRes* message);
  void GetNoSitPlayer(const pb::BJL_SitPlayerS2C* list);
  void ChangeSeatReq(P_PlayerShortInfo& seat);
  void UpdatePlayerType(bool isServer);
  void UpdateShowBP(int bid, int pid);
  void RetrunHandle();
  void ServerAutoKick();
  void QuitRoomReq() override;
  // The 3D cards are not drawn while a pop-up shows.
  void ShowCamera3D(bool show);
  // The room's limit, in the player's language.
  void ShowLimit();
  void RefreshLanguage() override;

  // Made-up bets (window_crowd.cpp).
  void RandomTypeChipTimes();
  void RandomChip();
  void DelayRandomChip(float t);
  void StopCrowd();
  int GetRandomAIPlayerId();
  void RecieveRandomFlyingChips(int chipType);
  int GetChipNum(int64_t target) const;

  // The squeeze (window_squeeze.cpp).
  void StartVS();
  void VSDelay();
  void EnableMask(bool isOpenMask, bool forceCheck) override;
  void ReCaculateValue() override;
  void SetTouchForPoker(A_Pokers& curPoker) override;
  void DisableTouchSystem(A_Pokers& curPoker) override;
  void ChickEnableAuto() override;
  void openPockerCallback() override;
  void RequestAutoOpenCard();
  void EnableAuto(bool isEnable);
  void MipaiCoutdownCallback();
  std::vector<A_Pokers*> OwnSqueezedCards() const;
  // Fades an object in to `maxAlphaValue`, or out and then hides it; nothing without an alpha tween.
  static void BgTweenAlpha(Object* tweenAlphaObj, bool openMask, float maxAlphaValue);
  void DelayOpenBGMaskFX();
  void DelayCloseBGMaskFX();
  // The card camera draws unless a pop-up or the road window is over the table.
  void UpdateCardCamera();

  // The roads (window_roads.cpp).
  void ShowRoads();
  void ClearRoads();
  void OnClickCardRoad();

  // The desk.
  void ResetDesk();
  void PokerReset();

  static void Describe(Type<BaccaratWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void EndTable() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using TableChips = ChipMaps<TableChip>;

  void StopEverything();
  // The dealer says it.
  void Tell(int textId);
  Vec3 TablePoint(const Object& object) const;
  const Object* ChipBed(int area) const;
  Vec3 Landing(FlyChips& chip) const;
  void ClearSeats();
  void RestoreCards(const pb::BJL_JoinRoomRes& res);
  void SayOf(baccarat::DealerMoment moment);
  playerChip& StakesOf(int player);
  const playerChip* FindStakes(int player) const;
  // The own side: the banker's for the banker roles.
  bool OwnSideIsBanker() const {
    return curPlayerType == EPlayerType_Banker_Owner || curPlayerType == EPlayerType_Banker_Normal;
  }
  void DecideOwnRole();
  void SeatOn(P_PlayerShortInfo& seat, const pb::BJL_PlayerData& data);
  void UnseatPlayer(int userId);
  void ShowRoomCount();

  TableChip* PlayFlyingChips(const pb::ChipItem& chipinfo, float delay, bool needConfrim);
  void MyChipsFly(const std::vector<pb::ChipItem>& chipslist);
  void RecieveFlyingChips(int playerid);
  void RecieveFlyingChips(const pb::ChipItem& reward);
  void ReturnChipsWhenTie(int type);
  void CopyChipsByType(int type);
  void ChipsFlyingToBeauty();
  void ShowPlayersWinInfo(const pb::BJL_WinChipsRes& res);
  float AreaAcross(int area) const;
  float GainRisesFrom() const;
  void FlyAway(TableChip& chip, int area, Vec3 to, float delay, bool sound);
  // Where a chip goes home: the player's picker, the players without a seat, or its owner's seat.
  Vec3 HomeOf(const TableChip& chip) const;
  Vec3 CrowdPoint() const;
  void ChangeAreaFigures(int area, int64_t change, bool own);
  void SetAreaFigures(int area, int64_t total, int64_t mine);
  // The stakes and the bettors' chips as the server counts them once betting closed.
  void ShowServerStakes(const pb::BJL_ChipList& list);
  TableChip* Spawn(int64_t price, int area, int owner);
  void Free(TableChip& chip);
  std::optional<Vec3> PickerPoint(int64_t price, int* index = nullptr) const;

  TableChips chips_;
  Awaited<> takeBacks_;             // the take-backs sent and not yet answered
  std::list<TableChip> chipSlots_;  // the chips that the maps name, each until it goes back to the pool
  const Object* flyPrototype_ = nullptr;
  // Per bettor, in the order first seen; the crowd of nobody under -1.
  std::vector<std::pair<int, playerChip>> playerChipDic_;
  // The round's stakes once betting closed, for the settlement (the list above is emptied then).
  std::vector<std::pair<int, playerChip>> roundStakes_;
  // The own chips accepted this round, and those of the last round with a bet (the repeat's).
  banker::OwnBets myTmpDic_, repeat_;
  std::optional<pb::BJL_WinChipsRes> tempRes_;
  HeldEffect bigwinFX_;
  // The made-up chips, whoever they show as owner: they never count in a real player's figures.
  std::set<const TableChip*> crowdChips_;
  // What the crowd's made-up chips add to each area's total this round, by area.
  std::array<int64_t, 6> crowdOn_{};
  int settleGeneration_ = 0;
  RoundNews told_;
  bool popupShown_ = false;
  bool popUpLayer_ = false;
};

}  // namespace hall
