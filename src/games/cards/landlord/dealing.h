// The landlord table's dealing animation and its settlement panel. The animation is decoration: a stack of
// face-down cards in the middle from which one card at a time flies to the own seat, the right and the
// left, while the seats show the true hands. The settlement panel shows a row for each player, the own
// multiples, a win or lose clip, and counts down to leaving for the lobby unless the player plays on.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

class ClipPlayer;
class Label;
class Sprite;
class UGUITick;
class Widget;

class LandlordSendPokerAnim : public Component {
 public:
  static constexpr int kStack = 51;
  static constexpr float kFlight = 0.1f, kGap = 0.02f, kRest = 0.5f, kOwnScale = 1.85f, kOwnStep = 53;

  std::vector<Ref<Object>> allPokers;  // bottom card first
  std::array<Vec2, kStack> initialPos{};
  Vec2 mainStartPos{-420, -250};
  Vec2 leftStartPos{-622, 25};
  Vec2 rightStartPos{622, 25};
  std::vector<Vec2> PokerStartPos;

  Routine SendPokerAnim();

  static void Describe(Type<LandlordSendPokerAnim>& type);

 protected:
  void OnCreate() override;
};

class LandlordSettlement : public Component {
 public:
  static constexpr char kDeparture[] = "leaveAfterSettlement";

  Ref<Sprite> bg;
  std::vector<Ref<Label>> nickNameList, baseScoreList, multipleList, settlementList;
  std::vector<Ref<Object>> landlordIconList, offlineIcon;
  Ref<ClipPlayer> winBgAnim, winAnim, loseAnim;
  Ref<Object> exitBtn, continueBtn, moreTipBtn;
  Ref<UGUITick> tick;
  Ref<Widget> morInfoRect;
  Ref<Label> moreLandlordTxt, moreFarmerTxt, moreBoomTxt, moreSpringTxt;

  // The rows name the players as the room knows them, or as `names` (by user id) says where given.
  void SetData(const pb::LandlordsGameOverS2C& data, const std::map<int, std::string>* names = nullptr);
  void MySettlementSet(const pb::LandlordsAccount& myAccount, int index);
  void WinAnimFunction();
  void LoseAnimFunction();
  void MoreTipBtnOnClick();
  void ExitGameBtnOnClick();
  void ContinueBtnOnClick();

  static void Describe(Type<LandlordSettlement>& type);

 protected:
  void OnCreate() override;

 private:
  void AnimComplete(ClipPlayer& anim, const std::string& clip);
};

// Has no part in the table; the window's layout carries it.
class LandlordTickTimer : public Component {
 public:
  static void Describe(Type<LandlordTickTimer>& type) {}
};

}  // namespace hall
