/*
 * Runs the win show of the one-line machine and dresses its window, including the sliding help
 * page. The show takes the outcome from the stored spin result and does not judge the reels
 * itself. An ordinary win rolls its number first and then flickers the middle row, while a big or
 * mega win flickers first and then opens its pop-up. The delayed steps hang on named timers, and
 * ClearAllState puts the row and the win effect back for the next spin.
 */
#include "games/slots/one_line/ol_sloto_window.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

using namespace SlotNoti;

constexpr char kLine[] = "OLWinLine";
// The index of the played row within a reel's Symbols; a reel needs at least two symbols to have
// it.
constexpr int kMiddle = 1;

void StopReelMusic() {
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
}

}  // namespace

// The show

void OLSlotsLineAndEffect::OnCreate() {
  SlotWinShow::OnCreate();
  if (winFx) winFx->SetActive(false);
}

void OLSlotsLineAndEffect::judgeSlotoReal() {
  const SlotUtil& util = SlotUtil::Ins();
  // A spin that grants free spins but pays no chips still counts as a result and goes on to the
  // show.
  if (!util.ifWinMoney() && !util.ifGetJackPot() && !util.ifGetFreeSpin()) return WinNothing();
  // No line is judged here, so records left in the inherited lists would describe an earlier spin.
  bingoList.clear();
  typeList.clear();
  countList.clear();
  bounsCount = bounsBingo = 0;
  ShowWinProcess(false, false, util.ifGetMegaWin(), util.ifGetBigWin());
}

// The first two flags are ignored. Free spins are handled by UpdateFreenSpinInfo, here after the
// number has rolled and in CloseBigMegaWin after a pop-up.
void OLSlotsLineAndEffect::ShowWinProcess(bool, bool, bool megawin, bool bigwin) {
  const SlotUtil& util = SlotUtil::Ins();
  if (megawin || bigwin) {
    ShowAllWinLines();
    // The pop-up waits for the length of one flicker, so the player sees the winning row before it
    // is covered.
    CallLater("GetBigMegaWin", util.WinFlickerTime, [this, megawin] { GetBigMegaWin(megawin); });
    return;
  }
  RollWin(util.Win());
  // The wait grows with the odds, plus half a second to read the final number. With odds of 10 and
  // a base_t of 0.1 it would be 1.5. The number is hidden before the row starts to flicker.
  CallLater("UpdateFreenSpinInfo", util.GetOdds() * util.base_t + 0.5f, [this] {
    HideWin();
    UpdateFreenSpinInfo();
    ShowAllWinLines();
  });
}

void OLSlotsLineAndEffect::RollWin(int64_t win) {
  // A spin that won only free spins comes through here with a win of 0 and shows neither effect
  // nor number.
  if (win <= 0) return;
  if (winFx) {
    winFx->SetActive(true);
    winFx->SetLocalPosition({0, 0, 0});
  }
  AudioManager::Ins().play("cf_SpecialFishChip2");
  ShowWinNum(true, win);
}

void OLSlotsLineAndEffect::HideWin() {
  if (winFx) winFx->SetActive(false);
  HideWinNum();
}

void OLSlotsLineAndEffect::ShowAllWinLines() {
  if (closeEffectLine) closeEffectLine->SetActive(true);
  if (effectBg) effectBg->SetActive(true);
  StopReelMusic();
  // The repeat interval equals the length of the flash in showOLWinLine, so each flash starts as
  // the last one ends and the row flickers without a gap.
  CallEvery(kLine, 0, SlotUtil::Ins().WinFlickerTime, [this] { showOLWinLine(); });
}

void OLSlotsLineAndEffect::showOLWinLine() {
  AudioManager::Ins().play("chime1");
  const SlotGame* game = SlotGame::Ins();
  if (!game) return;
  for (const SlotsReel* reel : game->Reels) {
    if (reel && reel->Symbols.size() > kMiddle) Flash(reel->Symbols[kMiddle], SlotUtil::Ins().WinFlickerTime);
  }
}

void OLSlotsLineAndEffect::CloseOlWinLine() {
  const SlotGame* game = SlotGame::Ins();
  if (!game) return;
  for (const SlotsReel* reel : game->Reels) {
    if (reel && reel->Symbols.size() > kMiddle && reel->Symbols[kMiddle])
      reel->Symbols[kMiddle]->UnSetChoice();
  }
}

void OLSlotsLineAndEffect::CloseBigMegaWin() {
  // The grant is read before UpdateFreenSpinInfo, which works on the free-spin state, so the
  // branch below depends on what this spin gave and not on what the update leaves.
  const bool granted = SlotUtil::Ins().ifGetFreeSpin();
  UpdateFreenSpinInfo();
  if (granted) return facade().SendNotification(slotsReadyforNext, Value(SlotUtil::Ins().ifContiniuNext()));
  HideWin();
}

void OLSlotsLineAndEffect::ClearAllState() {
  // Whether the spin won is asked before the base class clears the round; asked afterwards, the
  // answer could be lost and the middle row would keep its highlight.
  const bool won = SlotUtil::Ins().ifWinMoney();
  SlotWinShow::ClearAllState();
  if (winFx) winFx->SetActive(false);
  if (won) CloseOlWinLine();
}

void OLSlotsLineAndEffect::Dispose() {
  SlotWinShow::Dispose();
  if (winFx) winFx->SetActive(false);
}

void OLSlotsLineAndEffect::Describe(Type<OLSlotsLineAndEffect>& type) {
  type.Base<SlotWinShow>().FIELD(OLSlotsLineAndEffect, winFx);
}

// The window

void OLSlotoWindow::DressMachine() {
  SlotMachineWindow::DressMachine();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  const std::string bundle = GameTable::RoomBundle();
  if (img_mask) {
    if (auto picture = loader.FindImage(bundle, "image/slots/slot8_mask.png")) img_mask->SetPicture(picture);
  }
  // The help picture depends on the language, so it is loaded through the same method that
  // RefreshLanguage uses.
  LoadHelpPage();
  if (curWinBg) {
    if (auto picture = loader.FindImage(bundle, "but_win_DJDL")) {
      curWinBg->SetPicture(picture);
      curWinBg->SetNativeSize();
    }
  }
  if (tableInfoBtn) {
    if (auto* face = tableInfoBtn->GetComponent<Sprite>()) {
      if (auto picture = loader.FindImage(bundle, "but_paytable_DJDL")) face->SetPicture(picture);
    }
  }
  // The pay-table button opens the help page.
  OnTap(*this, tableInfoBtn, [this] { OpenHelp(); });
  OnTap(*this, btn_CloseHelpUI, [this] { CloseHelp(); });
  // The page starts inactive and parked at its hidden height, so that the first OpenHelp slides it
  // in from -774 to 0.
  if (helpUI) {
    helpUI->SetActive(false);
    helpUI->SetLocalY(kHelpHiddenY);
  }
}

void OLSlotoWindow::LoadHelpPage() {
  if (!img_help) return;
  // The language number ends the name, so language 2 asks for "image/slots/slot8_help_2". If the
  // bundle has no such picture, the page keeps the one it shows.
  const std::string path = "image/slots/slot8_help_" + std::to_string(LanUtil::CurrentLanguage());
  if (auto picture = SyncLoadManager::Ins().FindImage(GameTable::RoomBundle(), path))
    img_help->SetPicture(picture);
}

void OLSlotoWindow::OpenHelp() {
  if (!helpUI) return;
  AudioManager::Ins().play("PI_reg_panel_open");
  // The page is made active before the slide so that the movement can be seen.
  helpUI->SetActive(true);
  Tween::LocalMoveY(*this, helpUI, 0, kHelpSlide);
}

void OLSlotoWindow::CloseHelp() {
  if (!helpUI) return;
  helpUI->SetActive(false);
  AudioManager::Ins().play("PI_panel_close");
  Tween::LocalMoveY(*this, helpUI, kHelpHiddenY, kHelpSlide);
}

void OLSlotoWindow::RefreshLanguage() {
  // The base class refreshes its own texts; the help page is a picture, so its language changes
  // only by loading another one.
  SlotMachineWindow::RefreshLanguage();
  LoadHelpPage();
}

void OLSlotoWindow::AddMediator() { roles().AddMediator<OlSlotoMediator>(*this); }

void OLSlotoWindow::Describe(Type<OLSlotoWindow>& type) {
  using Self = OLSlotoWindow;
  type.Base<SlotMachineWindow>()
      .FIELD(Self, img_help)
      .FIELD(Self, img_mask)
      .FIELD(Self, helpUI)
      .FIELD(Self, btn_CloseHelpUI);
  type.Method("OpenHelp", &Self::OpenHelp).Method("CloseHelp", &Self::CloseHelp);
}

OlSlotoMediator::OlSlotoMediator(OLSlotoWindow& window)
    : SlotMediatorOf<OLSlotoWindow>({.name = NAME, .hearsGuess = false, .reentersWithRetry = false}, window) {
}

}  // namespace hall
