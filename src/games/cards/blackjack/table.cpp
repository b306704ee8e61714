/*
 * Opens the blackjack window when the scene starts and dresses the table around the cards: the
 * pictures, the chip picker, the local player's chip total, the button highlights and two side
 * buttons on squarish screens. A tap on a chip ends in `SelectChipsPrice`, which marks the button
 * and writes its value into the window's `curselectid`. `Selected` finds the button again from
 * that value, so the choice itself lives in the window and the buttons merely show it.
 */
#include "games/cards/blackjack/table.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/screen.h"
#include "games/cards/blackjack/window.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/chips/chips.h"
#include "ui/labels/number_change.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kWindowKey[] = "BlackJack";
constexpr float kTabletAspect = 1.34f, kNoZero = 0.01f;
constexpr Vec3 kTabletPigBank{629, -78, 0}, kTabletShare{620, -168, 0};

}  // namespace

void BlackjackGame::OnCreate() {
  UIManager::Ins().Show(kWindowKey, {}, [] { Log::Info("显示21点游戏界面"); });
}

void BlackJackBG::OnCreate() {
  CardBackground::OnCreate();
  if (deskbg) {
    if (PicturePtr desk =
            SyncLoadManager::Ins().FindImage(resBundleName, "image/blackjack/bg_blackjackDesk_1.png")) {
      deskbg->SetPicture(desk);
    }
    // The fit comes after the picture is set, and runs as well when none was found and the old one
    // stays.
    ImageSetting::Ins().setImageToFullScreen(deskbg.get());
  }
  if (chipsbg) {
    if (PicturePtr plate =
            SyncLoadManager::Ins().FindImage(resBundleName, "image/blackjack/frame_bj_mychips.png")) {
      chipsbg->SetPicture(plate);
    }
  }
  for (Chips* chip : fixChips) {
    if (!chip) continue;
    // The tap may land on the chip's icon, but what is passed on is the button's own object, since
    // `SelectChipsPrice` looks for the `Chips` component there.
    Object* button = &chip->object();
    OnTap(*this, chip->chipsIcon ? &chip->chipsIcon->object() : button,
          [this, button] { SelectChipsPrice(button); });
  }
}

void BlackJackBG::SetCurrentSelect(int price) {
  // Hidden buttons are passed over, and a value that no shown button has leaves the present choice
  // as it was.
  for (Chips* chip : fixChips) {
    if (chip && chip->object().activeSelf() && chip->chipsPrice() == price) SelectChipsPrice(&chip->object());
  }
}

void BlackJackBG::SelectChipsPrice(Object* go) {
  // Every mark goes first, so that two buttons are not marked at once. If `go` is null or has no
  // `Chips`, none stays marked, while the window keeps its last `curselectid`.
  for (Chips* chip : fixChips) {
    if (chip) chip->UnSelectChips();
  }
  Chips* chosen = go ? go->GetComponent<Chips>() : nullptr;
  if (!chosen) return;
  chosen->BlackJackSelectChips();
  if (BlackJackWindow* window = BlackJackWindow::InStance()) {
    // The value is stored before the update, so that `Selected` gives the new button from then on.
    window->curselectid = chosen->chipsPrice();
    window->UpdateChipsState();
  }
}

Chips* BlackJackBG::Selected() const {
  BlackJackWindow* window = BlackJackWindow::InStance();
  // Looked up by value each time: if the chosen button has been hidden or given another value
  // since, the result is null and not a stale button.
  const int index = window ? ButtonIndexOf(window->curselectid) : -1;
  return index >= 0 ? fixChips[static_cast<size_t>(index)].get() : nullptr;
}

int BlackJackBG::ButtonIndexOf(int price) const {
  for (size_t i = 0; i < fixChips.size(); ++i) {
    if (fixChips[i] && fixChips[i]->object().activeSelf() && fixChips[i]->chipsPrice() == price) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void BlackJackBG::UpdateMyTotalChips(int64_t counts, bool ischange) {
  Log::Info("UpdateMyTotalChips:{}", counts);
  if (!myChipsCount) return;
  if (ischange) {
    myChipsCount->ChangeTo(counts, 0);
  } else {
    myChipsCount->SetValue(counts, UINumberChange::kGrouped);
  }
}

int64_t BlackJackBG::GetBGMyTotalChips() const { return myChipsCount ? myChipsCount->GetTargetValue() : 0; }

void BlackJackBG::Describe(Type<BlackJackBG>& type) {
  using Self = BlackJackBG;
  type.FIELD(Self, deskbg).FIELD(Self, chipsbg).FIELD(Self, myChipsCount).FIELD(Self, leftInsureIcon);
  type.FIELD(Self, rightInsureIcon).FIELD(Self, myInsureIcon).FIELD(Self, fixChips).FIELD(Self, chipsIcon);
  type.Static("Instance", &Self::Instance).Method("SetCurrentSelect", &Self::SetCurrentSelect);
  type.Method("SelectChipsPrice", &Self::SelectChipsPrice)
      .Method("GetBGMyTotalChips", &Self::GetBGMyTotalChips);
}

void BlackJackButton::ShowButton(bool ifshow) {
  object().SetActive(ifshow);
  // An effect still held is not started again, so showing a shown button does not lay a second
  // highlight over the first.
  if (ifshow && !buttonFX_.get()) buttonFX_.Play(kHighlightEffect, object());
}

void BlackJackButton::Describe(Type<BlackJackButton>& type) {
  type.Method("ShowButton", &BlackJackButton::ShowButton);
}

void BlackJackForiPad::OnCreate() {
  const Screen& screen = The<Screen>();
  // `kNoZero` keeps a height of zero from dividing by zero. A 1024 x 768 screen gives about 1.333,
  // below 1.34, and the buttons move; 1920 x 1080 gives about 1.78 and the layout stays.
  if (screen.width() / (screen.height() + kNoZero) >= kTabletAspect) return;
  if (pigbankBtn) pigbankBtn->SetLocalPosition(kTabletPigBank);
  if (shareBtn) shareBtn->SetLocalPosition(kTabletShare);
}

void BlackJackForiPad::Describe(Type<BlackJackForiPad>& type) {
  type.FIELD(BlackJackForiPad, pigbankBtn).FIELD(BlackJackForiPad, shareBtn);
}

}  // namespace hall
