// A seat of the blackjack table and the point badge of a hand. `Black_Player` shows who sits there, their
// chips, the amounts on the table and up to two hands with a badge each, and moves its own chips: bets,
// insurance (the same spot holds a split hand's bet), the banker's payouts and the chips that fly back.
// Seat 0 is always the local player's, 1 the left one, 2 the right one.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween_components.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/effects/ui_fx.h"
#include "ui/table/countdown.h"

namespace hall {

namespace pb {
class Black_PlayerData;
class BJL_MessageRes;
}  // namespace pb

class BLACK_Poker;
class BJ_Flychips;
class BaccaretChatItem;
class FlyText;

class pointShow : public Component {
 public:
  static constexpr int kBlackjackEffect = 1015;

  Vec3 changePos{0};
  Vec3 initialPos{0};
  bool isfirst = true;
  Ref<Sprite> pointframe;
  Ref<Sprite> resultSprite;
  Ref<Label> pointlable;
  Ref<PositionTween> twepos;
  Ref<Object> burstAt;  // where the blackjack burst plays; the badge itself when unset
  Vec3 rsdownpos{-80, -100, 0};
  Vec3 rsuppos{-80, -30, 0};
  int Curpoint2 = 0;

  int Curpoint() const { return curpoint_; }
  void SetCurpoint(int value);
  void SetPointShow(int point, int point2, bool playaudio);
  void SetBankersPoint(int point, bool playaudio);
  // 0 push, 1 win, 2 loss; anything else blanks the picture.
  void ShowResultSprit(int reslut);
  void UpdatePointFrameColor(bool win);
  void ShowBlackFx(bool isblackjack);
  void HidePointShow();
  void ResetToInitialPos();
  void MoveToChange(int cardcount);
  void MoveToRight(int cardcount);
  bool blackjackShown() const { return blackjackFx_.get() != nullptr || blackjackShown_; }
  // Draws the result picture shown, if any, again in the current language.
  void RefreshLanguage() { Result(result_); }

  static void Describe(Type<pointShow>& type);

 private:
  void Frame(const char* name);
  void Result(std::string name);

  std::string result_;  // the result picture shown, by its name in English

  HeldEffect blackjackFx_;
  bool blackjackShown_ = false;
  int curpoint_ = 0;
};

class Black_Player : public Component {
 public:
  static constexpr int kNoPlayer = -1;

  Ref<Sprite> achievement, headImage, headFrame;
  Ref<Label> userName;
  Ref<Object> userTitle;
  Ref<pointShow> pokerPoint, pokerPoint2;
  bool havechanged = false;
  // Each shows on a plate, its parent, which hides with it.
  Ref<Label> chipsCountLabel, betCountLabel, insurCoutLabel;
  Vec3 betpos{0}, insurpos{0};
  Ref<Object> heguanPostion, chipsPostion, chipParent, insurParent;
  std::vector<Ref<BJ_Flychips>> tmpList, chipList, insurList;
  std::vector<int> lastChipList;
  Ref<CoutDown> playerTimer;
  Ref<Object> headFX;
  Ref<BaccaretChatItem> chatItem;
  Ref<Object> flyTextPrototype;
  int seatIndex = 0;
  bool numchange = false;
  bool isdouble = false;
  bool issplit = false;
  // The deal has set this seat's total since its bet was sent.
  bool totalSetByDeal = false;
  int curpoint = 0, curpoint2 = 0, Scdcurpoint = 0, Seccurpoint2 = 0;
  std::vector<Ref<BLACK_Poker>> pokerList, splitpokerList;

  const pb::Black_PlayerData* playerdata() const { return playerdata_.get(); }
  pb::Black_PlayerData* mutablePlayerdata() { return playerdata_.get(); }
  int UserID() const;
  int SeatID() const;
  int64_t TotalChips() const;
  int64_t BetCounts() const { return betcounts_; }
  void SetBetCounts(int64_t amount);
  int64_t InSurCounts() const { return insurcounts_; }
  void SetInSurCounts(int64_t amount);
  void SetScdcurPoint(int value);
  Object* insureCircle() const;

  void SetUserShortInfo(const pb::Black_PlayerData& data);
  void UpdateBaseInfo(const std::string& head, const std::string& nickname, int achievementId, int viplevel);
  void ClearUserInfo();
  void SetPlayersChipCount(int64_t totalcounts, bool needchangetitle);
  void ChangePlayersCount(int64_t changes);
  void ResetPlayersPoint();
  void UpdatePlayersPoints(bool playaudio);
  void UpdateSecPoints(bool playaudio);
  void ResultSpritExchange();
  void SaySomeThing(const pb::BJL_MessageRes* chatInfo);
  void ShowFlyText(int64_t chips);
  void SetAsOffLine();
  void OnClickPlayer();
  void StopTimer();

  // Chips
  Vec3 BetPos() const;
  Vec3 InsurePos() const;
  Vec3 GetChipsPosPrice(int price) const;
  Vec3 GetChipsFlyFromPos(int price) const;
  static float GetDelayTimeByCounts(int couts);
  void MyChipPreSendToDesk(const std::vector<int>& pricelist);
  void UpdateBetList(const std::vector<int>& pricelist);
  // With `refund`, each value goes back to the seat's chips too.
  void DespawnFailedChips(const std::vector<int>& pricelist, bool refund);
  void PutChipsOnToDesk(const std::vector<int>& pricelist, bool isinsure);
  void PlayerSendToDesk(const std::vector<int>& pricelist, bool isinsure);
  void DealerSendToDesk(const std::vector<int>& pricelist, bool isinsure);
  void BetChipsFlyBack(bool iswin, bool isreturn);
  void InsureChipsFlyBack(bool iswin);
  void ClearPlayersBetChips();
  void ClearPlayersInsurChips();

  static void Describe(Type<Black_Player>& type);

 protected:
  void OnCreate() override;

 private:
  BJ_Flychips* TakeChip(bool isinsurance);
  void ChipsFly(int price, Vec3 frompos, Vec3 topos, float delay, bool isinsurance, bool pre);
  void ChipsPutOnPos(int price, Vec3 targetpos, bool isinsurance);
  void DealerToPlayer(int price, float delay);
  void FlyHome(BJ_Flychips& chip, Vec3 target, float delay);
  Routine DelayPlayAudio(std::string music, float delay);
  Vec3 LocalOf(const Object* point) const;

  std::shared_ptr<pb::Black_PlayerData> playerdata_;
  int64_t betcounts_ = 0;
  int64_t insurcounts_ = 0;
  Ref<FlyText> flytext_;
};

}  // namespace hall
