// The gem-drop game: a bet of so many lines at a single bet each starts a round that the server has decided;
// the window lets its gems fall onto the board, destroys each match, drops the survivors and refills the
// board from the waiting rows, step by step, breaks a brick of the drill track for every drill gem and ends
// with a scatter. Fifteen bricks finish a level; after the third the bonus drop runs a ball through ten pegs
// into one of five jars. Auto play starts round after round. `LhdbGame` (lhdb_game.h) loads the window with
// its scene, `LhdbBg` lies under it, and its mediator, "LhdbMediator", hands it the proxy's notifications.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/time/routine.h"
#include "games/arcade/common/arcade_countdown.h"
#include "games/arcade/common/arcade_window.h"
#include "games/arcade/lhdb/lhdb_game.h"
#include "protocol/games/lhdb.pb.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
}

class Button;
class GemController;
class Label;
class LhdbBoom;
class Panel;
class Sprite;

// The bonus drop's countdown: shown on its parent with two digits; at zero it asks for the drop by itself,
// unless the player has asked first.
class LhdbCountDown : public ArcadeCountDown {
 public:
  bool isgive = false;

  LhdbCountDown();
  void SetStarTime(int totalTime, bool isGive);

  static void Describe(Type<LhdbCountDown>& type);

 protected:
  void TimeUp() override;
  bool GivenUp() const override { return isgive; }
};

// Hands the proxy a room data of its own 15 s after it is made, beside whatever the server sends. No scene
// of the program carries it.
class LhdbTestCode : public Component {
 public:
  void SendGameStart() {}

  static void Describe(Type<LhdbTestCode>& type);

 protected:
  void OnCreate() override;

 private:
  Routine SendRoomData();
};

class LhdbWindow : public ArcadeWindow {
 public:
  static constexpr float kDropSeconds = 1, kFirstMatchDelay = 2, kMatchSeconds = 1.6f;
  static constexpr float kFallSeconds = 0.2f, kFillSeconds = 0.5f, kRowWait = 0.2f, kCloseUpSeconds = 0.2f;
  static constexpr float kCloseUpWait = 1, kScatterSeconds = 0.3f;
  static constexpr int kBonusSeconds = 12;

  LhdbWindow();

  Ref<Button> quitBtn, helpBtn, tuoGuanBtn, sureBtn, danZhuAddBtn, danZhuReduceBtn, zhuShuAddBtn,
      zhuShuReduceBtn;
  Ref<Button> saveBtn, noSaveBtn, closequitFrameBtn, helpNextBtn, helpUpBtn, helpCloseBtn;
  Ref<Button> longzhuStartBtn, tipFrameBtn;
  Ref<Label> danZhuDianValue, zhuShuValue, totalDianShuValue, presentDianShuValue, jackpotValue;
  Ref<Sprite> rank;
  std::vector<Ref<Object>> zuanTouList;
  Ref<Object> quitFrame, helpPanel;
  std::vector<Ref<Object>> helpObjsList;
  std::vector<Ref<Object>> brickList;
  // The board's frame at each level; the board panel clips the waiting rows away.
  std::vector<Ref<Object>> boardFrames;
  Ref<Object> gemprefab, jieSuanPanelPrefab;
  // The bonus drop.
  Ref<Object> longZhuTanBao;
  Ref<LhdbCountDown> tanBaoDaoJiShi;
  Ref<Label> tanBaototalDianShuValue, tanBaopresentDianShuValue;
  Ref<Object> longzhu;
  std::vector<Ref<Object>> destinations;
  std::vector<Ref<Label>> jarList;
  Ref<Object> tipFrame;
  Ref<Label> tipFrameTotalCoin, tipFrameCurCoin;

  int64_t MyTotalCoin = 0, CurCoin = 0;
  int curZhuShuIndex = 0, curDanZhuIndex = 0;
  bool isTuoGuan = false, isGaming = false;
  int curIndex = 0;
  bool isEnterLongZhuTanBao = false;
  int curRank = 1, rankNum = 4, zuantouNnum = -1, MaxRow = 0;

  // By key, the gems of the round.
  std::map<int, Ref<GemController>> gemBottomDic;
  // The gems that fill the board while no round plays: the last round's board, or before the first round of a
  // level the board it opens on. The next round's start scatters them.
  std::vector<Ref<Object>> idleGems_;
  // The gems of the board before, flying out as the round's gems fall.
  std::vector<Ref<Object>> scattering_;
  std::deque<pb::LhdbWinData> curWinData;
  Tween seq, tanBaoSeq;
  // The bonus paths: by jar, by path, the ball's five stops.
  std::map<int, std::vector<std::vector<Vec3>>> posDic;

  void SetRoomDataHandle(const pb::LhdbGetRoomDataS2C* res);
  void GameStartHandle(const pb::LhdbGameStartS2C* res);
  void GameStartRefused();
  void ExitRoomHandler();
  void UpdateUserData(const pb::CGameShortDataRes* res);
  void LhdbJackpotHandler(const pb::LhdbJackpotS2C* res);
  void ReFreshLongZhuTanBaoResult(const pb::LhdbLootingResultS2C* res);
  void LongZhuTanBaoHandle(const pb::LhdbLootingS2C* res);
  void LongZhuTanBaoRefused();

  void ResetRoom();
  // The round's board comes to rest: its gems stay where the round left them, and those that still wait above
  // it go.
  void RestBoard();
  // The board at rest flies out of the frame and goes.
  void ScatterBoard();
  // The kinds of the gems on the board by key, where a round plays, else of those at rest.
  std::string BoardKinds() const;
  void ChangeButtonState(bool on);
  void UpdateTotalCoin(int64_t amount);
  void UpdateCurCoin(int64_t amount);
  void UpdateJackpotCoin(int64_t amount);
  void UpdateTanBaoTotalCoin(int64_t amount);
  void UpdateTanBaoCurCoin(int64_t amount);
  void DestroyBrick(int index);
  void InitializeLongZhuTanPanel(int64_t total, int64_t curCoin);
  // The bonus drop's request, once until its answer comes; the countdown asks through it too.
  void AskBonus();
  void MoveAnim(std::vector<Vec3> path, int64_t coin);
  // The first waiting gem of the key's column, -1 when it has none.
  int GetLastRowExistPoint(int key) const;
  Vec3 BotByIndexCalPos(int key) const;
  Vec3 TopByIndexCalPos(int key) const;
  void delayDo(float seconds, Action action);

  void OnClickQuitRoom();
  void OnClickclosequitFrameBtn();
  void OnClicksaveBtn();
  void OnClicknoSaveBtn();
  void OnClickSure();
  void OnClicktuoGuanBtn();
  void OnClickzhuShuAddBtn();
  void OnClickzhuShuReduceBtn();
  void OnClickdanZhuAddBtn();
  void OnClickdanZhuReduceBtn();
  void OnClickHelpOpen();
  void OnClickhelpCloseBtn();
  void OnClickhelpUpBtn();
  void OnClickhelpNextBtn();
  void OnClickLongZhuStartBtn();
  void OnClicktipFrameBtn();
  void ShowSingleTex(int index);

  static void Describe(Type<LhdbWindow>& type);

 protected:
  void AddProxy() override;
  void ListenTo(ArcadeMediator& mediator) override;
  void OnMade() override;
  void OnJoinAgain() override;

 private:
  Routine findGemToDestroy();
  Routine Replenish(std::vector<int> destroyed);
  Routine EndRound();
  void GemDestroy(const std::vector<int>& keys, const pb::LhdbWinData& entry);
  void Settle(const pb::LhdbWinData& entry);
  void Start();
  void ShowBets();
  // The level's number, its board's size and frame.
  void ShowLevel(int level);
  void ShowBoard(int level);
  void SetPictures(bool autoPlay, bool autoShown);
  void StopAuto();
  void ClearBoard();
  // Fills the board of the level shown with resting gems while no round plays; `hint` shows the WINS
  // column's word for an empty column.
  void ShowIdleBoard(bool hint = true);
  // Takes the bonus drop's board and tip down.
  void CloseBonus();
  void ShowTip(int64_t coin);
  int Lines() const;
  int64_t Cost() const;
  Object* BoardPanel() const;
  Object* SharesContent() const;
  void Click();

  std::shared_ptr<const pb::LhdbGameStartS2C> round_;
  bool awaitingStart_ = false;
  bool bonusAsked_ = false;
};

}  // namespace hall
