/*
 * Plays out the result of a nine-line spin and dresses the machine's window. StoppedGrid supplies
 * the values on the stopped reels, and ShowWinProcess decides whether the spin takes the free-spin
 * path or the common show. On the free-spin path the scatter tiles flash, the roll plate runs, and
 * RollPlateOver then opens the pop-up. The judge's three parallel lists, bingoList, typeList and
 * countList, are read here by the same index.
 */
#include "games/slots/nine_line/nl_sloto_window.h"

#include "core/base/app_facade.h"
#include "core/base/files_util.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/nine_line/nl_roll_plate.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// The flashing tiles get this long before the roll plate covers the scene.
constexpr float kPlateAfter = 0.8f;
constexpr float kChipsRoll = 0.3f;

// One registry slot holds the current show. OnCreate fills it, so Ins yields nothing useful before
// a show has been created, and a later show replaces an earlier one.
Ref<NLSlotsLineAndEffect>& Current() { return The<Ref<NLSlotsLineAndEffect>>(); }

}  // namespace

// The judge and the show

NLSlotsLineAndEffect* NLSlotsLineAndEffect::Ins() { return Current().get(); }

void NLSlotsLineAndEffect::OnCreate() {
  SlotWinShow::OnCreate();
  Current() = this;
}

// The values the reels stopped on: a tall picture stands over wilds, and the wilds are what count.
slots::Grid NLSlotsLineAndEffect::StoppedGrid() const {
  // Each value is shifted up by one, so a stored value of 0 becomes 1 and 0 is left to mean a
  // missing column. Code that compares grid cells with tile indices has to allow for that shift.
  slots::Grid grid;
  grid.reels = SlotUtil::Ins().verticalCount;
  const SlotGame* game = SlotGame::Ins();
  // The bound takes the smaller of the configured reel count and the reels present, so a game that
  // is absent or still short of reels is never indexed past its end.
  for (int reel = 0; game && reel < grid.reels && reel < static_cast<int>(game->Reels.size()); ++reel) {
    const SlotsReel* column = game->Reels[static_cast<size_t>(reel)];
    for (int row = 0; row < SlotUtil::RowCount; ++row)
      grid.at(reel, row) = column ? column->FinalValues[static_cast<size_t>(row)] + 1 : 0;
  }
  return grid;
}

void NLSlotsLineAndEffect::ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin) {
  // A jackpot outranks free spins. With both set, the base show runs as a jackpot and is told
  // there are no free spins, so the roll plate does not start from here.
  if (!jackpot && freespin) return GetFreeSpin();
  SlotWinShow::ShowWinProcess(jackpot, false, megawin, bigwin);
}

void NLSlotsLineAndEffect::GetFreeSpin() {
  ClosePlayerInfo();
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
  SlotUtil& util = SlotUtil::Ins();
  for (SlotsTile* tile : util.freeSpinDic[util.scatterIndex]) Flash(tile, util.WinGridEffectTime);
  if (bingoList.size() >= 2) {
    for (size_t k = 0; k < bingoList.size(); ++k) {
      for (SlotsTile* tile : LineTiles(k)) Flash(tile, util.WinGridEffectTime);
    }
  }
  // The spin count is read when the delay ends, not when it starts, and falls back to 0 if the
  // result has gone. Without a plate the flow goes straight to RollPlateOver, so the pop-up still
  // opens.
  CallLater("ShowRollPlate", kPlateAfter, [this] {
    const SlotUtil& state = SlotUtil::Ins();
    const int spins = state.SpinResult ? state.SpinResult->icurrentfreespin() : 0;
    if (rollPlate) return rollPlate->showRollPlate(spins);
    RollPlateOver();
  });
}

void NLSlotsLineAndEffect::RollPlateOver() {
  if (rollPlate) rollPlate->HideRollPlate();
  UIManager::Ins().Show("getFreeSpin");
}

void NLSlotsLineAndEffect::ShowAllWinLines() {
  AudioManager::Ins().play("girl_smile");
  SlotWinShow::ShowAllWinLines();
}

void NLSlotsLineAndEffect::ClearAllState() {
  // The loop finds its tiles through bingoList, so it has to run before the base class clears the
  // state of the round.
  for (size_t k = 0; k < bingoList.size(); ++k) {
    for (SlotsTile* tile : LineTiles(k)) {
      if (tile) tile->CloseTipDouble();
    }
  }
  if (rollPlate) rollPlate->HideRollPlate();
  SlotWinShow::ClearAllState();
}

// The chips roll to the player's figure rather than jump.
void NLSlotsLineAndEffect::UpdateWinInfo() {
  // The figure on screen is read before the base update can overwrite it. With 1000 shown and 1500
  // in the account, the text is put back to 1000 and then rolls to 1500 over kChipsRoll.
  const int64_t shown = slotWindow ? slotWindow->ShownChips() : 0;
  SlotWinShow::UpdateWinInfo();
  if (!slotWindow || !slotWindow->totalMoney) return;
  slotWindow->totalMoney->Change(shown);
  slotWindow->totalMoney->ChangeTo(AccountUtil::PlayerChips(), kChipsRoll);
}

std::string NLSlotsLineAndEffect::ResultLine() const {
  const SlotUtil& util = SlotUtil::Ins();
  // Without a stored spin the line is empty; writeNLRES tests the same condition first, so it
  // appends no blank entry.
  if (!util.SpinResult) return {};
  const pb::SlotoSpinRes& res = *util.SpinResult;
  std::string line;
  if (util.CurrentFreeSpinState == FreeSpinState::Freeing) {
    line += "0      ";
  } else {
    // The total stake is cut down to a multiple of ten: a bet of 25 on 9 lanes is 225 and is
    // written as 220. A free spin writes 0 because it costs nothing.
    line += BaccaratUtil::FormatNumsShow(util.CurrentBet * util.maxLanes() / 10 * 10) + "      ";
  }
  const int64_t win = util.Win();
  line += std::to_string(win) + "       ";
  // This flag marks a spin without a win, so it is 1 when the win is 0.
  line += std::string(win <= 0 ? "1" : "0") + "          ";
  line += std::string(util.ifGetFreeSpin() ? "1" : "0") + "         ";
  line += std::to_string(res.icurrentfreespin()) + "         ";
  line += std::to_string(std::ranges::count(res.result(), util.wildIndex)) + "         ";
  for (int lane = 0; lane < util.maxLanes(); ++lane) {
    const auto found = std::ranges::find(bingoList, lane);
    // The lane's position in bingoList is also its position in typeList. A lane that did not win
    // is written as 0, which keeps the number of columns the same for each spin.
    const int lead = found == bingoList.end() ? 0 : typeList[static_cast<size_t>(found - bingoList.begin())];
    line += "      " + std::to_string(lead);
  }
  return line;
}

void NLSlotsLineAndEffect::writeNLRES() {
  if (!SlotUtil::Ins().SpinResult) return Log::Info("-------------");
  FilesUtil::writeNLSlotoRes(ResultLine());
}

void NLSlotsLineAndEffect::PrintResult() const {
  const auto paylines = SlotUtil::Ins().setup().paylines;
  for (size_t k = 0; k < bingoList.size(); ++k) {
    std::string cells = std::to_string(typeList[k]) + " : " + std::to_string(countList[k]) + " = ";
    const auto& line = paylines[static_cast<size_t>(bingoList[k])];
    // Only the first countList[k] reels of the payline belong to the win. Type 3 with count 2 on a
    // line along row 1 prints "3 : 2 = (0,1), (1,1), ".
    for (int reel = 0; reel < countList[k]; ++reel)
      cells += "(" + std::to_string(reel) + "," + std::to_string(line[static_cast<size_t>(reel)]) + "), ";
    Log::Info("{}", cells);
  }
}

void NLSlotsLineAndEffect::Describe(Type<NLSlotsLineAndEffect>& type) {
  type.Base<SlotWinShow>().FIELD(NLSlotsLineAndEffect, rollPlate);
  type.Method("LinesWon", &NLSlotsLineAndEffect::LinesWon)
      .Method("ResultLine", &NLSlotsLineAndEffect::ResultLine)
      .Method("writeNLRES", &NLSlotsLineAndEffect::writeNLRES)
      .Method("PrintResult", &NLSlotsLineAndEffect::PrintResult);
}

// The window

void NLSlotoWindow::DressMachine() {
  SlotMachineWindow::DressMachine();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  const std::string bundle = GameTable::RoomBundle();
  if (lineBg) {
    // A picture that the room's bundle lacks leaves the one set before in place.
    if (auto picture = loader.FindImage(bundle, "but_multiplier_YPT")) lineBg->SetPicture(picture);
  }
  if (curWinBg) {
    if (auto picture = loader.FindImage(bundle, "but_win_YPT")) {
      curWinBg->SetPicture(picture);
      curWinBg->SetNativeSize();
    }
  }
}

void NLSlotoWindow::AddMediator() { roles().AddMediator<NlSlotoMediator>(*this); }

void NLSlotoWindow::Describe(Type<NLSlotoWindow>& type) { type.Base<SlotMachineWindow>(); }

NlSlotoMediator::NlSlotoMediator(NLSlotoWindow& window)
    : SlotMediatorOf<NLSlotoWindow>({.name = NAME, .hearsGuess = false, .reentersWithRetry = false}, window) {
}

}  // namespace hall
