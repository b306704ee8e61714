// One seat of the landlord table: the player (see SeatView), the landlord or farmer icon, a status picture
// (pass, bid, double), the cards the seat played last and the hand. The own seat's hand is a row of twenty
// card buttons that the player selects by tapping or by dragging across them; another seat shows a card's
// back with the number of cards left, and an alert once few are left. The window feeds every seat.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/time/routine.h"
#include "games/cards/common/seated/seat_view.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

class Label;
class Sprite;
class UINumberChange;

class FightLandlordPlayer : public SeatView {
 public:
  static constexpr int kHandButtons = 20;
  static constexpr float kPopUp = 30;

  Ref<UINumberChange> goldTxt;
  std::vector<Ref<Sprite>> handPokers;
  std::vector<Ref<Sprite>> throwPokers;
  Ref<Sprite> curStatu;
  Ref<Object> pokerBg;
  Ref<Label> curResidueTxt;
  Ref<Sprite> landlordIcon;
  Ref<Object> alertDBAnim;

  int curResiduePokerNum = 0;
  float pokerWidth = 0, pokerHeight = 0;
  Vec2 touchFirst{}, touchCurrent{};
  float timer = 0;
  float checkTime = 0.1f;
  float checkHeight = 0;
  std::vector<int> selectPoker;  // the buttons swept by the drag, by index

  void UpdatePlayerData(const pb::LandlordsPlayerData& data, bool GameStart);
  void UpdateMyTotalChipsShow(int64_t total);
  void GameStartEvent(const std::vector<int>& handPokerData, bool iSendAnim);
  Routine OneByOneSetPokerValue(std::vector<int> handPokerData);
  Routine SendPokerNumChange();
  static void SetPokerValue(Sprite& tex, int value);
  void UpdateHandPoker(const std::vector<int>& pokers, bool iAdd, bool iSettlement);
  void SortPoker();
  std::vector<int> CurrentHandPoker() const;
  std::vector<int> GetSelectPoker() const;
  void PopUpPoker(const std::vector<int>& pokerId);
  void PopDownPoker();
  void PokerIsBright(bool iBright);
  void PlayPokerHandler(const std::vector<int>& playPoker, bool iSettlement);
  void ClearMyStatu();
  void SetStateTexture(bool iRob, int result);
  void UpdateLandlordIdentity(bool type);
  void OpenCountDown(int totalTime, int type);
  void ClearData();
  void HandPokerOnClick(int index);
  void SelectPoker();

  bool HasHand() const { return !handPokers.empty(); }

  static void Describe(Type<FightLandlordPlayer>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool Popped(const Sprite& button) const;
  void Toggle(Sprite& button);
  void ShowCount(int count);
  // Moves the row of buttons so that the first `count` lie in the middle of the seat.
  void CenterHand(int count);
  // Lays the hand out again, without gaps and centred, once cards have left it.
  void CloseUpHand();
  // Moves the row of played cards so that `count` of them lie centred on the own seat, and end or begin
  // beside another seat on the right or on the left.
  void LayThrown(int count);

  bool pressing_ = false;
  std::optional<float> thrownAnchor_;
};

}  // namespace hall
