// The baccarat table's ground: the room's background and desk, the figures of the five areas (everybody's
// and the player's own), the points and squeezers' names of both sides, the chip picker, the repeat/double
// and take-back buttons, the win frames with their effects, and the player's own chips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/card_table.h"
#include "ui/effects/ui_fx.h"

namespace hall {

class BaccaratWindow;
class Chips;
class UINumberChange;

class BaccaratBG : public CardBackground<BaccaratBG> {
 public:
  static constexpr size_t kChipButtons = 4, kAreas = 5;
  static constexpr int kGlowEffect = 1003, kPointEffect = 1034;
  static constexpr float kLockSeconds = 0.6f;

  Ref<Sprite> bg, deskbg;
  std::vector<Ref<Sprite>> myBetBg;
  // Per area, banker, player, tie, banker pair, player pair: everybody's figure and the player's own.
  std::array<Ref<Label>, kAreas> totalNums, myNums;
  std::array<Ref<Sprite>, kAreas> winSigns;
  Ref<Sprite> ZhuangValue, XianValue;
  Ref<Label> ZhuangName, XianName;
  Ref<Object> flychip_parent;
  Ref<Sprite> btnRepeat;
  Ref<Object> btnBackChip;
  std::array<Ref<Chips>, kChipButtons> fixChips;
  Ref<UINumberChange> myChipsCount;
  int64_t currentChips = 0;

  BaccaratWindow* baccaratWindow() const;
  void SetWindow(BaccaratWindow* window);

  // Everybody's figure and the player's own on an area (1 to 5); a figure shows only above 0.
  void SetTotal(int area, int64_t value);
  void SetMine(int area, int64_t value);
  int64_t Total(int area) const;
  int64_t Mine(int area) const;
  int64_t GetMyTotalBet() const;

  void SetZhuangPointValue(int value);
  void SetXianPointValue(int value);
  int zhuangPointValue() const { return zhuangPoint_; }
  int xianPointValue() const { return xianPoint_; }
  void SetZhuangName(const std::string& name);
  void SetXianName(const std::string& name);

  void BGReset();
  void HideWinSign();
  // Lights the frame and effect of a result; the frames of earlier results of the round stay lit.
  void PlayeWinSign(int result);
  void ShowBiggerFX(bool zhuang);
  void HideBiggerFX();
  void SelectChipsPrice(Object* chip);
  void RepeatChipsInReq();
  void backChipsInReq();
  void EnableReapeatbox() { isrepeatcliking = false; }
  void Enablebackbox() { isbackclicking = false; }
  void UpdateMyTotalChips(int64_t counts, bool ischange);
  int64_t GetBGMyTotalChips() const;
  // No own chip lies on any area: none was staked this round, or the round's payout has settled them.
  bool AllowExit() const;
  // The round's payout has settled the own stakes; the next reset takes them off the table.
  void SetPaidOut() { paidOut_ = true; }
  bool repeatMode() const { return repeatMode_; }

  static void Describe(Type<BaccaratBG>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetRepeatPicture(bool repeat);
  void ShowFigure(Label* label, int64_t value, bool whole = false);
  Sprite* Sign(int area) const;

  bool isrepeatcliking = false, isbackclicking = false;
  bool repeatMode_ = true;
  bool paidOut_ = false;
  std::array<int64_t, kAreas> totals_{}, mine_{};
  int zhuangPoint_ = 0, xianPoint_ = 0;
  Ref<BaccaratWindow> window_;
  HeldEffect winFX_, pointbiggerFX_;
  std::vector<HeldEffect> signFX_ = std::vector<HeldEffect>(kAreas);
};

}  // namespace hall
