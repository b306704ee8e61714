/*
 * Draws the baccarat table's ground and keeps the bets shown on it. OnCreate dresses the sprites
 * for the room type, sets up the chip picker and wires the buttons; afterwards callers push in
 * figures, points and names through the setters. Areas are numbered from 1 outside and stored from
 * 0 inside, with IsArea guarding the step between. Taps on the repeat and take-back buttons go to
 * the window set by SetWindow, and each button then locks for a short time. BGReset prepares the
 * signs, points and buttons for the next round.
 */
#include "games/cards/baccarat/background.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/preferences.h"
#include "games/cards/baccarat/window.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/chips/chips.h"
#include "ui/labels/number_change.h"
#include "ui/language/localised.h"
#include "ui/screen/screen_fitting.h"

namespace hall {
namespace {

constexpr char kBundle[] = "baccaratres";
constexpr char kVisitRoom[] = "BJL_VIST";
constexpr char kRepeat[] = "image/baccarat/but_repeat", kDouble[] = "image/baccarat/but_double";
// The win frames of the five areas, and the effect each plays.
constexpr const char* kSigns[] = {
    "image/baccarat/frame_baccarat_bankermask.png", "image/baccarat/frame_baccarat_playermask.png",
    "image/baccarat/frame_baccarat_tiemask.png", "image/baccarat/frame_baccarat_pairmask.png",
    "image/baccarat/frame_baccarat_pairmask.png"};
// Same order as kSigns: area 1 plays 1035 and area 5 plays 1039. Both tables must keep kAreas
// entries, since OnCreate and PlayeWinSign index them by area.
constexpr int kSignEffects[] = {1035, 1036, 1037, 1038, 1039};
constexpr int64_t kThousandthsPerChip = 1000;

PicturePtr BundlePicture(const std::string& path) { return SyncLoadManager::Ins().FindImage(kBundle, path); }

// Has to pass before `area - 1` is used as an index; otherwise area 0 would wrap to a huge size_t.
bool IsArea(int area) { return area >= 1 && area <= static_cast<int>(BaccaratBG::kAreas); }

}  // namespace

void BaccaratBG::OnCreate() {
  CardBackground::OnCreate();
  const bool visit = globals().current_roomType == kVisitRoom;
  if (bg) {
    // A picture that is not found leaves the sprite with the one it has; the other pictures here
    // are handled the same way.
    if (PicturePtr ground =
            BundlePicture(visit ? "image/baccarat/bg_baijiale_2.png" : "image/baccarat/bg_baijiale_1.png"))
      bg->SetPicture(ground);
    ImageSetting::Ins().setImageToFullScreen(bg.get());
  }
  if (deskbg) {
    if (PicturePtr desk =
            BundlePicture(visit ? "image/baccarat/baccaratDesk_2.png" : "image/baccarat/baccaratDesk.png"))
      deskbg->SetPicture(desk);
  }
  for (Sprite* plate : myBetBg) {
    if (!plate) continue;
    if (PicturePtr picture = BundlePicture(visit ? "bg_playerbets_02" : "bg_playerbets_01"))
      plate->SetPicture(picture);
  }
  for (size_t i = 0; i < kAreas; ++i) {
    if (!winSigns[i]) continue;
    if (PicturePtr frame = BundlePicture(kSigns[i])) winSigns[i]->SetPicture(frame);
    // The frames start hidden and are lit one by one by PlayeWinSign.
    winSigns[i]->object().SetActive(false);
  }
  const std::vector<int> ids = BaccaratUtil::GetChipsIconID(globals().current_roomID);
  int chosen = BaccaratUtil::GetCurrentSelectedID(globals().current_roomID);
  // Stops at the shorter of the two lists, so a room with fewer chip ids leaves the remaining
  // buttons as they are.
  for (size_t i = 0; i < kChipButtons && i < ids.size(); ++i) {
    Chips* chip = fixChips[i].get();
    if (!chip) continue;
    // With no valid saved choice the room's first chip is taken. This sits inside the loop, where
    // `ids` is known not to be empty, so front() is valid.
    if (chosen < 1) chosen = ids.front();
    chip->SetChipsInfoById(ids[i]);
    // The glow is created once per chip and kept on it; an existing one is only scaled again.
    if (!chip->chipsParticle) chip->chipsParticle = AUIFxManager::PlayUIFx(kGlowEffect, chip->object());
    if (chip->chipsParticle) chip->chipsParticle->SetUniformScale(Chips::kGlowScale);
    Object* button = &chip->object();
    // The tap is taken on the icon where there is one, but the handler passes the chip's own
    // object, because SelectChipsPrice looks for the Chips component there.
    OnTap(*this, chip->chipsIcon ? &chip->chipsIcon->object() : button,
          [this, button] { SelectChipsPrice(button); });
    ids[i] == chosen ? chip->SelectChips() : chip->UnSelectChips();
  }
  // The choice shown is the one a bet takes, also the first time.
  if (chosen >= 1) The<Preferences>().SetInt(BaccaratUtil::SelectedChipKey(globals().current_roomID), chosen);
  SetRepeatPicture(true);
  if (btnRepeat) OnTap(*this, &btnRepeat->object(), [this] { RepeatChipsInReq(); });
  OnTap(*this, btnBackChip, [this] { backChipsInReq(); });
  for (size_t i = 0; i < kAreas; ++i) {
    // A figure of 0 hides its label, so the table opens without any bets shown.
    ShowFigure(totalNums[i].get(), 0);
    ShowFigure(myNums[i].get(), 0);
  }
}

void BaccaratBG::OnDestroy() {
  // The window is let go before the base class tears down, so baccaratWindow() gives null from
  // here on.
  window_ = nullptr;
  CardBackground::OnDestroy();
}

BaccaratWindow* BaccaratBG::baccaratWindow() const { return window_.get(); }
void BaccaratBG::SetWindow(BaccaratWindow* window) { window_ = window; }

// Amounts come in thousandths of a chip. With `whole`, 12500000 becomes 12500 chips before
// grouping; otherwise the raw amount goes to the compact format.
void BaccaratBG::ShowFigure(Label* label, int64_t value, bool whole) {
  if (!label) return;
  if (value > 0) {
    // The areas' totals, small and large, read alike: whole chips, grouped as the language groups them.
    whole ? ChipFigure::ShowGrouped(label, value / kThousandthsPerChip)
          : ChipFigure::ShowCompact(label, value);
  }
  // Zero and negative values hide the label and leave its old text. AllowExit reads this
  // visibility for the player's own figures.
  label->object().SetActive(value > 0);
}

void BaccaratBG::SetTotal(int area, int64_t value) {
  if (!IsArea(area)) return;
  // The amount is stored even if the label is missing, so Total does not depend on what the scene
  // provides.
  totals_[static_cast<size_t>(area - 1)] = value;
  ShowFigure(totalNums[static_cast<size_t>(area - 1)].get(), value, true);
}

// Replaces the own stake on an area rather than adding to it; callers pass the new sum.
void BaccaratBG::SetMine(int area, int64_t value) {
  if (!IsArea(area)) return;
  mine_[static_cast<size_t>(area - 1)] = value;
  ShowFigure(myNums[static_cast<size_t>(area - 1)].get(), value);
}

int64_t BaccaratBG::Total(int area) const {
  return IsArea(area) ? totals_[static_cast<size_t>(area - 1)] : 0;
}
int64_t BaccaratBG::Mine(int area) const { return IsArea(area) ? mine_[static_cast<size_t>(area - 1)] : 0; }

int64_t BaccaratBG::GetMyTotalBet() const {
  // Sums the stored amounts, not the labels, so the result is in thousandths of a chip.
  int64_t sum = 0;
  for (const int64_t value : mine_) sum += value;
  return sum;
}

void BaccaratBG::SetZhuangPointValue(int value) {
  zhuangPoint_ = value;
  // The value is part of the sprite's name: 7 picks "text_banker_7". The stored point is updated
  // even without a sprite.
  if (ZhuangValue) ZhuangValue->SetSpriteName("text_banker_" + std::to_string(value));
}

void BaccaratBG::SetXianPointValue(int value) {
  xianPoint_ = value;
  if (XianValue) XianValue->SetSpriteName("text_player_" + std::to_string(value));
}

void BaccaratBG::SetZhuangName(const std::string& name) {
  if (ZhuangName) ZhuangName->SetLiteral(name);
}

void BaccaratBG::SetXianName(const std::string& name) {
  if (XianName) XianName->SetLiteral(name);
}

// Leaves the areas' figures alone: those go only when SetTotal and SetMine are called with 0.
// Clearing the paid-out flag makes AllowExit look at the own figures again.
void BaccaratBG::BGReset() {
  SetZhuangPointValue(0);
  SetXianPointValue(0);
  SetZhuangName("");
  SetXianName("");
  HideWinSign();
  HideBiggerFX();
  SetRepeatPicture(true);
  paidOut_ = false;
}

void BaccaratBG::HideWinSign() {
  winFX_.Cancel();
  // The effects are cancelled along with the frames, as each one was played on its frame's object.
  for (HeldEffect& effect : signFX_) effect.Cancel();
  for (Sprite* sign : winSigns) {
    if (sign) sign->object().SetActive(false);
  }
}

Sprite* BaccaratBG::Sign(int area) const {
  return IsArea(area) ? winSigns[static_cast<size_t>(area - 1)].get() : nullptr;
}

// Results 1 to 5 are areas; for any other value Sign gives null and nothing lights up.
void BaccaratBG::PlayeWinSign(int result) {
  Sprite* sign = Sign(result);
  if (!sign) return;
  sign->object().SetActive(true);
  signFX_[static_cast<size_t>(result - 1)].Play(kSignEffects[result - 1], sign->object());
  // Only a banker or player win also stresses that side's points; a tie or a pair has no point
  // sprite of its own.
  if (result == 1 || result == 2) ShowBiggerFX(result == 1);
}

void BaccaratBG::ShowBiggerFX(bool zhuang) {
  Sprite* point = zhuang ? ZhuangValue.get() : XianValue.get();
  // Both sides share this one held effect, so HideBiggerFX needs no side.
  if (point) pointbiggerFX_.Play(kPointEffect, point->object());
}

void BaccaratBG::HideBiggerFX() { pointbiggerFX_.Cancel(); }

void BaccaratBG::SelectChipsPrice(Object* chip) {
  // All buttons are cleared first, so at most one stays selected. A null object, or one without
  // Chips, leaves none selected.
  for (Chips* button : fixChips) {
    if (button) button->UnSelectChips();
  }
  if (Chips* chosen = chip ? chip->GetComponent<Chips>() : nullptr) chosen->SelectChips();
}

void BaccaratBG::SetRepeatPicture(bool repeat) {
  // The mode is stored before the button is checked, so it stays right without a button.
  repeatMode_ = repeat;
  if (!btnRepeat) return;
  if (PicturePtr picture = BundlePicture(std::string(repeat ? kRepeat : kDouble) + ".png"))
    btnRepeat->SetPicture(picture);
}

// The button takes turns: repeat the last round, then double it; its picture changes whatever the table did.
void BaccaratBG::RepeatChipsInReq() {
  // Taps during the lock are dropped. Without it a quick second tap would already find the mode
  // switched and send a double right after the repeat.
  if (isrepeatcliking) return;
  const bool repeat = repeatMode_;
  // The argument says whether to double: the first tap passes false, the next one true. The mode
  // is read beforehand because SetRepeatPicture changes it below.
  if (BaccaratWindow* window = baccaratWindow()) window->RepeatChipsInReq(!repeat);
  SetRepeatPicture(!repeat);
  isrepeatcliking = true;
  // Opens the button again after kLockSeconds, 0.6 seconds.
  CallLater("repeatLock", kLockSeconds, [this] { EnableReapeatbox(); });
}

void BaccaratBG::backChipsInReq() {
  if (isbackclicking) return;
  // Taking chips back returns the other button to repeat, so the next tap there does not double.
  SetRepeatPicture(true);
  if (BaccaratWindow* window = baccaratWindow()) window->backChipsInReq();
  isbackclicking = true;
  CallLater("backLock", kLockSeconds, [this] { Enablebackbox(); });
}

void BaccaratBG::UpdateMyTotalChips(int64_t counts, bool) {
  if (myChipsCount) myChipsCount->SetValue(counts, "###,###");
}

// Gives the value that the number is heading for, not the one shown while it is still changing.
int64_t BaccaratBG::GetBGMyTotalChips() const { return myChipsCount ? myChipsCount->GetTargetValue() : 0; }

bool BaccaratBG::AllowExit() const {
  // After the payout the own figures may still be visible, but they no longer hold the player at
  // the table.
  if (paidOut_) return true;
  for (const Ref<Label>& label : myNums) {
    if (label && label->object().activeSelf()) return false;
  }
  return true;
}

// Registers fields and methods under their names in the code, so renaming a member here also
// changes the name it is known by.
void BaccaratBG::Describe(Type<BaccaratBG>& type) {
  using Self = BaccaratBG;
  type.FIELD(Self, bg).FIELD(Self, deskbg).FIELD(Self, myBetBg).FIELD(Self, totalNums).FIELD(Self, myNums);
  type.FIELD(Self, winSigns).FIELD(Self, ZhuangValue).FIELD(Self, XianValue).FIELD(Self, ZhuangName);
  type.FIELD(Self, XianName).FIELD(Self, flychip_parent).FIELD(Self, btnRepeat).FIELD(Self, btnBackChip);
  type.FIELD(Self, fixChips).FIELD(Self, myChipsCount).FIELD(Self, currentChips);
  type.Static("Instance", &Self::Instance).Method("AllowExit", &Self::AllowExit);
  type.Computed("GetMyTotalBet", &Self::GetMyTotalBet).Computed("repeatMode", &Self::repeatMode);
  type.Computed("ZhuangPointValue", &Self::zhuangPointValue)
      .Computed("XianPointValue", &Self::xianPointValue);
  type.Method("BGReset", &Self::BGReset).Method("HideWinSign", &Self::HideWinSign);
  type.Method("PlayeWinSign", &Self::PlayeWinSign).Method("GetBGMyTotalChips", &Self::GetBGMyTotalChips);
  type.Method("RepeatChipsInReq", &Self::RepeatChipsInReq).Method("backChipsInReq", &Self::backChipsInReq);
}

}  // namespace hall
