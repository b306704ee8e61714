// One seat of the three-card table: the player (see SeatView) with the chips, the three cards face down or
// face up with the hand's picture, the seat's stake of the game, the banker mark, the marks for looked, gave
// up and lost, a short tip of the last action, the pulsing frame of a seat that may be challenged, the win
// effect and the floating result, and the seat's side of a comparison: its cards fly into the panel and back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "games/cards/common/seated/seat_view.h"
#include "protocol/games/gold_flower.pb.h"

namespace hall {

class Label;
class Sprite;

class GoldFlowerPlayer : public SeatView {
 public:
  static constexpr int kCards = 3;

  Ref<Label> userTotalMoney;  // its parent is the money box
  Ref<Label> allBet;
  Ref<Object> banker;
  Ref<Object> scoreAndPoker;
  std::vector<Ref<Object>> pokers;      // the card holders, each with its face (child 0) and back (child 1)
  std::vector<Ref<Sprite>> handPokers;  // the faces
  std::vector<Ref<Object>> bgs;         // the backs
  Ref<Sprite> pokerName;                // its parent is the hand's label
  Ref<Sprite> compareFrame;
  Ref<Object> win;
  Ref<Object> lab_give_up, lab_be_look, fail;
  Ref<Sprite> tipBg, tipOperate;
  Ref<Object> parent;          // the comparison's layer
  Ref<Object> originalParent;  // where the cards rest
  Ref<Object> starPos;         // where the seat's chips start
  Ref<Object> sendCompareBtn;
  Ref<Object> result;  // the floating result, with WinBg, WinScore, LoseBg and LoseScore
  bool IsLeft = false;

  int64_t TotalBet = 0;  // the seat's stake of the game, in shown chips
  int64_t userMoney = 0;
  bool isGiveUpPoker = false, isBeLook = false, isFail = false;
  bool left = false;
  bool isChange = false;

  static std::string FormatNumsShow(int64_t num);

  void UpdatePlayerData(const pb::GoldFlower_PlayerData& data);
  void SetMoney(int64_t money);
  void ChangePlayersCount(int64_t changes) { SetMoney(userMoney + changes); }
  int64_t GetUserMoney() const { return userMoney; }
  void ShowMoney();
  void HideMoney();
  void ShowPokerAndScore();
  void ShowTotalBet();
  // The faces, in the order a hand is shown; they stay turned away until `RotatePoker`.
  void UpdateHandPoker(std::vector<int> poker);
  // Turns the cards face up, once a game, and shows the hand's picture.
  void RotatePoker(std::vector<int> poker);
  void ShowBgPoker();
  void LookPoker();
  void GiveUpPoker();
  void AddBet(int sign);
  void AllBet();
  void TipAnim(const std::string& operate);
  void IsBanker();
  void ComparePokerGo();
  void ComparePokerBack();
  void CompareFrameChange();
  void CompareFrameStopChange();
  void Fail();
  void HideFailPictrue();
  void Win();
  void ShowScore(const std::string& num);
  void ResetData();
  bool Turned() const { return turned_; }
  Vec3 ChipStart() const;

  static void Describe(Type<GoldFlowerPlayer>& type);

 protected:
  void OnCreate() override;

 private:
  Object* CardContainer() const;
  void Grey(bool grey);
  void ScaleCards(float scale);

  Tween se_, seq_, fly_;
  bool turned_ = false;
  Vec3 restAt_{};
};

}  // namespace hall
