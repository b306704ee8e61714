/*
 * Slides the pay table in and out and turns its pages, by moving two objects: the panel vertically
 * and the page strip horizontally. Show and Hide only set a target and a flag, and OnUpdate does
 * the moving frame by frame until the panel is close enough to snap. Left and Right go through
 * Turn, which blocks the buttons, moves the strip by one page width and has RefreshButtons open
 * them again. The strip's x is the only record of the current page: 0 is the first, and each
 * further page lies 1120 to the left.
 */
#include "games/slots/common/panels/table_info.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"

namespace hall {

void SlotsTableInfo::OnCreate() {
  if (closeBtn) closeBtn->onClick.Add(*this, [this] { Hide(); });
  if (leftBtn) leftBtn->onClick.Add(*this, [this] { Left(); });
  if (rightBtn) rightBtn->onClick.Add(*this, [this] { Right(); });
  isShowMove = isHideMove = false;
  LoadPages();
}

float SlotsTableInfo::ScreenHeight() const { return GlobalVariable::SCREEN_HEIGHT; }

// Runs on creation and again at each Show, so pictures dropped by Dispose come back and a changed
// language is picked up. A machine without pages keeps what is there.
void SlotsTableInfo::LoadPages() {
  const PayTablePages& spec = SlotUtil::Ins().setup().pages;
  if (spec.count == 0) return;
  imgNum = spec.count;
  const std::string language = std::to_string(LanUtil::CurrentLanguage());
  SyncLoadManager& loader = SyncLoadManager::Ins();
  for (int i = 0; i < spec.count && i < static_cast<int>(pages.size()); ++i) {
    Sprite* sprite = pages[static_cast<size_t>(i)];
    if (!sprite) continue;
    // Names count from 1 and end in the language number: the first sprite takes Prefix(1) followed
    // by the language. A picture that is not found leaves the sprite alone.
    if (auto picture = loader.FindImage(spec.bundle, spec.Prefix(i + 1) + language))
      sprite->SetPicture(picture);
  }
  const auto dress = [&](Sprite* sprite, const char* name) {
    if (!sprite || !*name) return;
    if (auto picture = loader.FindImage("slotsres", name)) {
      sprite->SetPicture(picture);
      sprite->SetNativeSize();
    }
  };
  dress(closebutton, spec.closeSprite);
  dress(leftbutton, spec.arrowSprite);
  dress(rightbutton, spec.arrowSprite);
  if (spec.raiseHolder && PicScrollView && PicScrollView->parent())
    PicScrollView->parent()->SetLocalXY({0, 62});
}

void SlotsTableInfo::Show() {
  LoadPages();
  for (Button* button : {closeBtn.get(), leftBtn.get(), rightBtn.get()}) {
    if (button) button->SetInteractable(true);
  }
  object().SetActive(true);
  AudioManager::Ins().play("PI_reg_panel_open");
  // Starts 20 below a full screen height, the same place Hide moves to.
  object().SetLocalXY({0, -ScreenHeight() - 20});
  isShowMove = true;
  isHideMove = false;
  targetY = 0;
  if (SlotUtil::Ins().setup().Is("OLSLOTO_WSZB")) {
    for (Button* button : {closeBtn.get(), leftBtn.get(), rightBtn.get()}) {
      if (button) button->object().SetActive(false);
    }
  }
  RefreshButtons();
}

void SlotsTableInfo::Hide() {
  for (Button* button : {closeBtn.get(), leftBtn.get(), rightBtn.get()}) {
    if (button) button->SetInteractable(false);
  }
  // Starts from the fully open place, so closing during the rise jumps there first.
  object().SetLocalXY({0, 0});
  isShowMove = false;
  isHideMove = true;
  // Set to the starting place of Show; OnUpdate switches the object off once it arrives.
  targetY = -ScreenHeight() - 20;
  AudioManager::Ins().play("PI_panel_close");
}

void SlotsTableInfo::OnUpdate() {
  const float y = object().localPosition().y;
  if (isShowMove) {
    // A step is 4400 / 60, about 73, so the panel cannot leap over the zone of 100 on either side
    // of the target. Inside that zone it is put exactly in place.
    if (std::abs(y - targetY) > kSnap) {
      object().SetLocalY(y + m_moveSpeed * delTime);
    } else {
      object().SetLocalXY({0, 0});
      isShowMove = false;
    }
    RefreshButtons();
  } else if (isHideMove) {
    if (std::abs(y - targetY) > kSnap) {
      object().SetLocalY(y - m_moveSpeed * delTime);
    } else {
      isHideMove = false;
      object().SetLocalXY({0, targetY});
      object().SetActive(false);
    }
  }
}

// Counts from 0 and rounds to the nearest page: x = -2240 gives 2.
int SlotsTableInfo::page() const {
  return PicScrollView ? static_cast<int>(std::lround(-PicScrollView->localPosition().x / kPage)) : 0;
}

// Blocks all three buttons while the strip moves, because the next target is reckoned from its
// present x; a tap halfway would leave it between two pages.
void SlotsTableInfo::Turn(float to) {
  for (Button* button : {closeBtn.get(), leftBtn.get(), rightBtn.get()}) {
    if (button) button->SetEnabled(false);
  }
  AudioManager::Ins().play("click_buttons");
  Tween::LocalMoveX(*this, PicScrollView, to, kTurnSeconds).Ease(Ease::OutQuad);
  // Waits 0.32 s against a turn of 0.3 s, so that x is at rest when RefreshButtons reads it.
  CallLater("RefreshButtons", kRefreshAfter, [this] { RefreshButtons(); });
}

void SlotsTableInfo::Left() {
  if (!PicScrollView || PicScrollView->localPosition().x >= 0) return;
  if (rightBtn) rightBtn->SetInteractable(true);
  Turn(PicScrollView->localPosition().x + kPage);
}

void SlotsTableInfo::Right() {
  // The last page is the limit: with five pages it lies at 1120 - 5600 = -4480.
  if (!PicScrollView || PicScrollView->localPosition().x <= kPage - static_cast<float>(imgNum) * kPage)
    return;
  if (leftBtn) leftBtn->SetInteractable(true);
  Turn(PicScrollView->localPosition().x - kPage);
}

void SlotsTableInfo::RefreshButtons() {
  for (Button* button : {closeBtn.get(), leftBtn.get(), rightBtn.get()}) {
    if (button) button->SetEnabled(true);
  }
  if (!PicScrollView) return;
  const float x = PicScrollView->localPosition().x;
  if (leftBtn) leftBtn->SetInteractable(x < -400);
  // The limits lie between resting places, so small errors in x do not matter. With five pages the
  // right limit is -4000: the fourth page at -3360 can still go right, the fifth at -4480 cannot.
  if (rightBtn) rightBtn->SetInteractable(x > 1000 - static_cast<float>(imgNum) * 1000);
}

void SlotsTableInfo::Dispose() {
  for (Sprite* sprite : pages) {
    if (sprite) sprite->SetPicture(nullptr);
  }
  isShowMove = isHideMove = false;
}

void SlotsTableInfo::Describe(Type<SlotsTableInfo>& type) {
  using Self = SlotsTableInfo;
  type.FIELD(Self, closeBtn).FIELD(Self, leftBtn).FIELD(Self, rightBtn).FIELD(Self, closebutton);
  type.FIELD(Self, leftbutton).FIELD(Self, rightbutton).FIELD(Self, PicScrollView).FIELD(Self, pages);
  type.Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide)
      .Method("Left", &Self::Left)
      .Method("Right", &Self::Right);
  type.Method("page", &Self::page);
}

}  // namespace hall
