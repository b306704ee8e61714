/*
 * Adapts the shared slot window to the charm theme and to the lion and dragon machines. Most
 * overrides call the base step and add work for the room that Is names, so one window class serves
 * every theme. The free game itself is run by the scene, reached through SlotScene or GameCenter,
 * while the choices that must be known elsewhere, such as iAddFiveZhou and owedChoiceRoom, are
 * kept in SlotUtil. An entry reply restores both before the base window handles it.
 */
#include "games/slots/classic/sloto_window.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/button.h"
#include "games/slots/classic/guess.h"
#include "games/slots/classic/lion_dragon.h"
#include "games/slots/common/machine/slot_panels.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/sprites/frame_sprites.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {
namespace {

// Asks for the current machine on each call, so the answer follows the room and is not fixed when
// the window is made.
bool Is(const char* room) { return MachineSetup::Current().Is(room); }

}  // namespace

void SlotsLineAndEffect::OnLinesShown() {
  if (Is("SLOTO_JS")) AudioManager::Ins().play("js_Win");
  const SlotUtil& util = SlotUtil::Ins();
  // A multiplier of 1 changes nothing and opens no flower; 3 opens it with "X3".
  if (Is("OLSLOTO_WLZB") && util.SpinResult && util.SpinResult->ifreebl() > 1)
    ShowFlower(util.SpinResult->ifreebl());
}

// The dragon's flower opens on the free game's multiplier.
void SlotsLineAndEffect::ShowFlower(int multiplier) {
  auto* window = dynamic_cast<SlotoWindow*>(slotWindow.get());
  if (!window || !window->flowerBadge) return;
  window->flowerBadge->SetActive(true);
  if (window->flowerNum) window->flowerNum->SetText("X" + std::to_string(multiplier));
  if (auto* flower = window->flowerBadge->GetComponentInChildren<FlickerSprite>()) {
    // The flower opens once and does not start over; ReadyforNext puts it back to its first
    // picture.
    flower->loop = false;
    flower->play();
  }
}

void SlotsLineAndEffect::Describe(Type<SlotsLineAndEffect>& type) { type.Base<SlotWinShow>(); }

void SlotoWindow::OnCreate() {
  SlotMachineWindow::OnCreate();
  if (Is("OLSLOTO_WLZB")) WLZBInitial();
}

void SlotoWindow::OnStart() {
  if (Is("OLSLOTO_WSZB") || Is("OLSLOTO_WLZB")) {
    if (SlotScene* scene = SlotScene::Ins()) scene->LoadUI();
  }
}

void SlotoWindow::DressMachine() {
  // The base dresses the machine first, so the theme's pictures replace its own; one that is not
  // found leaves the base's in place.
  SlotMachineWindow::DressMachine();
  SlotUtil& util = SlotUtil::Ins();
  if (Is("SLOTO_JS")) {
    SyncLoadManager& loader = SyncLoadManager::Ins();
    if (lineBg) {
      if (auto picture = loader.FindImage("slotsres", "but_multiplier_js")) lineBg->SetPicture(picture);
    }
    if (curWinBg) {
      if (auto picture = loader.FindImage("slotsres", "but_win_js")) {
        curWinBg->SetPicture(picture);
        curWinBg->SetNativeSize();
      }
    }
    for (auto [place, fx] :
         {std::pair{JSUIFXParent1.get(), &charmFx1_}, std::pair{JSUIFXParent2.get(), &charmFx2_}}) {
      if (!place) continue;
      if (Object* made = AUIFxManager::PlayUIFx(kCharmFrameEffect, place)) {
        // The effect is set to its parent's origin at scale 1, whatever placement it came with.
        made->SetUniformScale(1);
        made->SetLocalPosition({0, 0, 0});
        *fx = made;
      }
    }
    util.setJSCharmMultiple();
  }
}

void SlotoWindow::WLZBInitial() {
  SlotUtil& util = SlotUtil::Ins();
  // The flag lives in SlotUtil, outside this window, so it is cleared here to agree with the
  // toggle, which also starts off.
  util.iAddFiveZhou = false;
  if (choiceFiveZhou) {
    choiceFiveZhou->object().SetActive(true);
    choiceFiveZhou->SetIsOn(false);
    OnTap(*this, choiceFiveZhou->object(), [this] { ChoiceFiveZhouOnClick(); });
  }
  for (Object* hidden : {totalBetMax.get(), linesBox.get()}) {
    if (hidden) hidden->SetActive(false);
  }
}

void SlotoWindow::ChoiceFiveZhouOnClick() {
  SlotUtil& util = SlotUtil::Ins();
  util.iAddFiveZhou = !util.iAddFiveZhou;
  if (choiceFiveZhou) choiceFiveZhou->SetIsOn(util.iAddFiveZhou);
  // Refreshed last, when the flag already holds the new choice.
  if (BetNumber) BetNumber->refreashUI();
}

void SlotoWindow::AddMediator() { roles().AddMediator<SlotoMediator>(*this); }

void SlotoWindow::enterSlotoGame(const pb::EnterSlotoRes* res) {
  SlotUtil& util = SlotUtil::Ins();
  // A reply that arrives while a spin waits for the server leaves the scene and the five-reel
  // option alone; the base still gets it.
  const bool waiting = util.CurrentSpinRollingState == SpinRollingState::RollingWaitForServer;
  if (res && res->iresultid() == 10000 && !waiting) {
    if (Is("OLSLOTO_WSZB")) {
      // Free spins named settle a choice the client kept: it was made, its answer lost on the way.
      if (res->itotalfreespin() > 0) {
        util.owedChoiceRoom = 0;
        if (SlotScene* scene = SlotScene::Ins()) scene->ChangeToFreeScene();
      } else if (util.owedChoiceRoom == globals().current_roomID) {
        if (GameCenter* center = GameCenter::Ins()) center->OfferRoomChoice();
      }
    }
    if (Is("OLSLOTO_WLZB")) {
      const int type = res->isfreetype();
      // 1 turns the five-reel option on and 2 turns it off; other values leave the toggle as it
      // is. Any value but 0 then brings the choice up, while 0 closes its panel.
      if (type == 1 || type == 2) {
        util.iAddFiveZhou = type == 1;
        if (choiceFiveZhou) choiceFiveZhou->SetIsOn(util.iAddFiveZhou);
      }
      if (GameCenter* center = GameCenter::Ins())
        type != 0 ? center->OfferRoomChoice() : center->CloseWDFreePanel();
    }
  }
  // Reached on every path, also for a null reply or another result.
  SlotMachineWindow::enterSlotoGame(res);
}

void SlotoWindow::SetButtonEnable() {
  SlotMachineWindow::SetButtonEnable();
  if (!choiceFiveZhou) return;
  const SlotUtil& util = SlotUtil::Ins();
  // The option can be changed only between spins: it is locked while the reels roll and during
  // automatic spins.
  const bool idle = util.CurrentSpinRollingState == SpinRollingState::Normal &&
                    util.CurrentSpinModel != SpinModel::AutoSpin;
  choiceFiveZhou->SetEnable(idle);
}

void SlotoWindow::CheckGameState() {
  // Acts only on the lion machine, and only once SlotUtil marks the free game as being left.
  if (!Is("OLSLOTO_WSZB") || !SlotUtil::Ins().isExitFree) return;
  if (SlotScene* scene = SlotScene::Ins()) scene->ExitFreeGame();
}

void SlotoWindow::ReadyforNext(bool isAuto) {
  if (Is("OLSLOTO_WLZB") && flowerBadge) {
    if (flowerNum) flowerNum->SetText("");
    if (auto* flower = flowerBadge->GetComponentInChildren<FlickerSprite>()) {
      if (auto* sprite = flowerBadge->GetComponentInChildren<Sprite>()) {
        // The icon name with "1" added is the picture the flower returns to, so a badge that stays
        // up in free spins appears closed before the next win.
        if (auto picture = SyncLoadManager::Ins().FindImage("slotsres", flower->IconName + "1"))
          sprite->SetPicture(picture);
      }
    }
    // Shown in free spins: the spin model that the ready step is about to set.
    flowerBadge->SetActive(SlotUtil::Ins().TotalFreeSpin > 0);
  }
  SlotMachineWindow::ReadyforNext(isAuto);
}

void SlotoWindow::GetGuessResult(const pb::SASlotoGuess* res) {
  // The message is copied into a shared object, so the guess panel can keep it after the caller's
  // pointer is gone.
  if (res && slotGuess) slotGuess->OnGuessRes(std::make_shared<const pb::SASlotoGuess>(*res));
}

void SlotoWindow::Describe(Type<SlotoWindow>& type) {
  using Self = SlotoWindow;
  type.Base<SlotMachineWindow>()
      .FIELD(Self, JSUIFXParent1)
      .FIELD(Self, JSUIFXParent2)
      .FIELD(Self, choiceFiveZhou);
  type.FIELD(Self, flowerBadge).FIELD(Self, flowerNum).FIELD(Self, totalBetMax).FIELD(Self, linesBox);
  type.FIELD(Self, slotGuess);
  type.Method("ChoiceFiveZhouOnClick", &Self::ChoiceFiveZhouOnClick);
}

SlotoMediator::SlotoMediator(SlotoWindow& window)
    : SlotMediatorOf<SlotoWindow>({.name = NAME, .hearsGuess = true, .reentersWithRetry = true}, window) {}

}  // namespace hall
