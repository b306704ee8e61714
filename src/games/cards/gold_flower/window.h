// The three-card table: five seats round the pot, the round counter and the cell score in the middle, the
// action bar at the bottom (four raise chips, follow, give up, look, compare, all in and always follow), the
// comparison's VS panel, the restart and leave buttons after a game, and the help, share and settings
// buttons at the top. It follows the room push by push: the description of the room and the wait, the game
// start with the ante and the deal, raises, follows, looks, give-ups, comparisons and the game over.
//
// The steps that a push schedules run as named round steps: the comparison's own (the next forced
// comparison, the next turn) end with the game over and the reset, an automatic follow ends with its turn,
// and the reset ends the rest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/cards/common/round_steps.h"
#include "games/cards/common/seated/seated_table.h"
#include "games/cards/gold_flower/rules.h"
#include "net/awaited.h"
#include "protocol/games/gold_flower.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {

class ClipPlayer;
class GoldFlowerPlayer;
class Label;
class Sprite;
class UGUICountDown;
class UINumberChange;

class GoldFlowerWindow : public SeatedTable {
 public:
  static constexpr float kTurnSeconds = 15;

  GoldFlowerWindow();

  // Set in the template.
  Ref<Label> bottomBet, curRound, totalBet;
  Ref<Object> returnBtn, helpBtn, settingBtn, shareBtn;
  Ref<Object> chipHolder;
  std::vector<Ref<Object>> chipBtns;  // the four raise chips, each with its label "Text"
  Ref<Object> alwaysFollowBtn, followBtn, seePokerBtn, comparePokerBtn, allBetsBtn, giveUpBtn;
  Ref<Object> reStartBtn, exitBtn, closeHelpBtn, cancleBtn, SureExitBtn;
  Ref<UINumberChange> myMoney;
  Ref<Object> PokerPrefab, chipPrefab;
  Ref<Object> helpPanel, exitTipPanel;
  std::vector<Ref<GoldFlowerPlayer>> players;  // by place on the screen, the own seat first
  Ref<ClipPlayer> startAnim, vs;
  Ref<UGUICountDown> publicCountDown;

  int64_t totalBetNum = 0;  // the pot, in shown chips
  std::map<int, Ref<GoldFlowerPlayer>> userIdForPlayer;
  std::map<int, Ref<GoldFlowerPlayer>> seatIdForPlayer;
  std::vector<std::pair<int, Ref<GoldFlowerPlayer>>> dealDic;  // the game's players in the order of the deal
  std::vector<Ref<Object>> chipObjs;

  bool isMyAlwaysFollow = false, isMyOperate = false, isMyLookPoker = false, isContinueGame = false;
  float time = 0;
  bool isTime = false;
  float alwaysFollowBetTime = 1;
  bool isGiveUp = false;
  int chipCount = 0;
  bool isAllBet = false, isGameover = false;
  int64_t allBet = 0;
  int64_t totalMoney = 0;
  bool startCountDowm = false, isGameStart = false;

  // The server's replies and pushes.
  void JoinRoomReq();
  void JoinRoomRes(const pb::GoldFlowerJoinRoomS2C* reply);
  void SyncRoomData(const pb::GoldFlower_JoinRoomRes* data);
  void GameStartHandler(const pb::CMD_S2C_GameStart* start);
  void AddScoreHandler(const pb::GoldFlowerUserAddScoreS2C* push);
  void LookPokerPokerHandler(const pb::GoldFlowerUserLookCardS2C* push);
  void GiveUpPokerHandler(const pb::GoldFlowerUserGiveUpS2C* push);
  void ComparePokerHandler(const pb::GoldFlowerUserCompareCardS2C* push);
  void GameOver(const pb::GoldFlowerGameOverS2C* over);
  void ExitRoomRes(const pb::GoldFlower_QuitRoomRes* reply);
  void BackSceneLobby();
  void ConnectGameServer();

  void ResetRoom();
  void VsAnimHide();
  void UpdateScore(const google::protobuf::RepeatedPtrField<pb::GoldFlower_PlayerData>& astPlayers,
                   int seatID, int64_t score);
  void UpdateMyTotalChipsShow(int64_t amount);

  // The action bar.
  void MyOperate(int round);
  void AllBetOperate(int tag, int64_t score, int seatID);
  void BtnMoveAnimUp();
  void BtnMoveAnimDown(bool isDown, int round);
  void StartOrStopGiveUp(bool Operate);
  void CloseCompareChooseAnim();
  void ChangeChouMaShow(int64_t base);
  void OnClickChip(int chip);
  void OnClickFollow();
  void OnClickGiveUp();
  void OnClickSeePoker();
  void OnClickAllBets();
  void OnClickAlwaysFollow();
  void OnClickComparePoker();
  void OnClickSendComparePoker(GoldFlowerPlayer& target);
  void OverTimeGiveUpPoker();
  bool ForceComparePoker();
  void FlyChip(int64_t score, Vec3 from);
  void CreateChips(Vec3 from, const std::string& path, const std::string& num);
  void PokerFlyAnim(Object& card, int seat, int round);

  // After a game, and leaving.
  void OnClickRestart();
  void OnClickReturn();
  void OnClickCancle();
  void OnClickSureExit();
  void OnClickHelp();
  void OnClickCloseHelp();
  void OnClickSetting();
  void ShareBtnOnClick();

  GoldFlowerPlayer* SeatOf(int seat) const;
  GoldFlowerPlayer* own() const;
  // The own seat of the proxy, -1 without one.
  static int MySeat();

  static void Describe(Type<GoldFlowerWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Object* Part(std::string_view path) const { return object().Find(path); }
  void ShowPart(std::string_view path, bool shown) const;
  void HideWaits() const;
  void SetRound(int round);
  // The pot as the table knows it: the stakes told since the game's start. A table that came into a game
  // under way knows no pot (nothing it hears tells one) and shows none until the next game's start.
  void ShowPot();
  void AddToPot(int64_t thousandths);
  bool potKnown_ = true;
  int InPlay() const;
  void Slide(Object* button, float y) const;
  void Slide(const Ref<Object>& button, float y) const { Slide(button.get(), y); }
  void EndTurn();
  void SendAddScore(int64_t score, int tag);
  void SendForcedCompare();
  bool ComparisonPossible(const pb::GoldFlowerUserCompareCardS2C& push) const;
  void ComparePokerResultShow(const pb::GoldFlowerUserCompareCardS2C& push, bool isLoseLeft);
  Routine DelayAnim();
  void StartPublicCountDown(int total, float remaining);

  // The own raises, follows and all-ins that wait for the table to tell them, and the seats whose look,
  // give-up and lost comparison this game has told: each is told once, and another copy changes nothing.
  // Whose turn the last stake, comparison or give-up named: a stake from another seat follows one not heard.
  Awaited<> adds_;
  void ForgetTold();
  // What a push names that cannot be (a seat that does not play here, a stake below nothing, a card that the
  // pack does not hold) refuses it whole, before it counts as told: the server's real one is shown.
  bool Plays(int seat) const { return SeatOf(seat) != nullptr; }
  // The next turn's seat: one of the table's, or none (-1) once the game is decided.
  static bool NextPossible(int seat) { return seat >= -1 && seat < gold_flower::kSeats; }
  std::set<int> looked_, gaveUp_, lost_;
  std::set<std::pair<int, int>> staked_;  // the stakes told this game, by seat and round
  bool OverPossible(const pb::GoldFlowerGameOverS2C& over) const;
  void OverUntold();
  void EndDue();
  void EndedUntold(const pb::GoldFlower_JoinRoomRes& room);
  void OfferNextGame(float after);
  bool endUntold_ = false;  // a game's end could not be taken, and the room is asked where it stands
  std::optional<int> turn_;
  RoundSteps compareSteps_{*this, "compareStep"};
  RoundSteps followStep_{*this, "followStep"};
  RoundSteps overSteps_{*this, "overStep"};
  std::vector<HeldEffect> gleams_;
  bool leaving_ = false;
  // What the lobby tells once the table has left for it: why the player had to leave.
  std::string leavingWords_;
};

}  // namespace hall
