// The Shz machine's dice double-up: a dealer shakes two dice, the player may halve or double the stake once
// a round, then bets on small, seven or big; the server throws and settles. A won round may go on as the
// next round's stake or be collected; a lost one ends the double-up. The money is the server's: the panel
// shows the stake and the chips that are not at stake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "net/awaited.h"

namespace hall {

namespace pb {
class CompareRes;
}

class ClipPlayer;

// A two-state button: a press on one that is off does nothing.
class ShzBtn : public Component {
 public:
  Ref<Object> textureOn, textureOff;
  bool iOn = false;

  void SetOn(bool on);
  bool IsOn() const { return iOn; }

  static void Describe(Type<ShzBtn>& type);
};

// One betting area: its light when the dice fall on it, the chips on it and the two dice it shows.
class ShzAreaBtn : public Component {
 public:
  Ref<Object> lightTex;
  std::vector<Ref<Object>> chipIcons;
  std::vector<Ref<Sprite>> diceTexList;
  bool iOn = false;

  void Init();
  void BetEvent();
  void ResultEvent(bool muil, const std::vector<int>& diceNum, bool iLose);
  void SetOn(bool on) { iOn = on; }
  bool IsOn() const { return iOn; }
  // The chip icons on show.
  int ChipsShown() const;

  static void Describe(Type<ShzAreaBtn>& type);
};

class ShzComparePanel : public Component {
 public:
  static constexpr int maxTime = 7;
  static constexpr float kCardStep = 75, kCardMove = 1.5f;
  static constexpr float kLostClose = 2.4f, kTalk = 3;

  Ref<Object> birthPoint, startPoint;
  std::vector<Ref<Sprite>> pokerLists;
  Ref<Label> curRoundTxt;
  std::vector<Ref<ClipPlayer>> arrows;
  std::vector<Ref<Object>> areaTips;
  Ref<ClipPlayer> peopleAnim;
  Ref<ShzAreaBtn> small, equal, big;
  Ref<Label> userName, userMoney, income, totalBet;
  Ref<ShzBtn> reduceBtn, addBtn, endBtn, continueBtn;
  Ref<Sprite> mHeadTex;
  Ref<Object> resultPopUpObj;
  Ref<Sprite> resultPopTex;
  Ref<Label> resultPopText;
  int betTime = 0;
  int64_t curScore = 0;
  int64_t TotalScore = 0;
  int betIndex = -1;
  int64_t joinChips = 0;
  std::shared_ptr<const pb::CompareRes> curResult;

  void Enter(int64_t totalscore);
  void ReceiveCompareRes(const pb::CompareRes* res);
  // A bet is out and no answer has come.
  bool Waiting() const { return waiting_.Waits(); }
  // The bet again, when the connection was made anew while it waited.
  void SendCompareReQ();
  // Stops everything the panel has under way.
  void Reset();

  void SmallClick() { Bet(0); }
  void EqualClick() { Bet(1); }
  void BigClick() { Bet(2); }
  void ReduceBtnClick();
  void AddBtnClick();
  void EndBtnClick();
  void ContinueBtnClick();

  static void Describe(Type<ShzComparePanel>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Clear(int64_t totalscore);
  void ReadyNext();
  void PlayPeopleRolAnim();
  void DisabelBetArea();
  void DisableArrow();
  void Bet(int area);
  void SpawnCard(int sum);
  void PeopleAnimComplete(const std::string& name);
  void Close();
  void ShowFigures();
  Routine PlayBossTalk();
  ShzAreaBtn* Area(int index) const;

  Awaited<> waiting_;
};

}  // namespace hall
