/*
 * Runs the cascade on top of the shared win show. judgeSlotoReal starts it, FindMatch reads the
 * reels and marks matches and scatters, ShowAllWinLines bursts the tiles and has the proxy ask for
 * a refill, and DoFill drops the new tiles and leads back to FindMatch until nothing matches.
 * elimDic_ must stay unchanged from the burst to the drop, because it says which cells to empty
 * and how many tiles each reel needs. oddWin_ adds up the wins of the steps until ClearAllState
 * resets it.
 */
#include "games/slots/elimination/elm_sloto_window.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SlotNoti;

constexpr char kFreeScatter[] = "ELMSlotoRes/elmSlotoIcon/ico_slots_eml_f10.png";
constexpr float kWinLabelRoll = 0.1f;

// Holds the show whose OnCreate ran last, which is the one Ins() hands out.
Ref<ELMSlotsLineAndEffect>& Current() { return The<Ref<ELMSlotsLineAndEffect>>(); }

void StopReelMusic() {
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
}

// Gives null for a reel the game does not have, so callers can loop up to kMostReels on a machine
// with fewer reels.
SlotsReel* ReelAt(int reel) {
  SlotGame* game = SlotGame::Ins();
  if (!game || reel < 0 || reel >= static_cast<int>(game->Reels.size())) return nullptr;
  return game->Reels[static_cast<size_t>(reel)].get();
}

// The row must not be negative, as only its upper end is checked; the callers count from 0.
SlotsTile* TileOf(int reel, int row) {
  SlotsReel* column = ReelAt(reel);
  if (!column || row >= static_cast<int>(column->Symbols.size())) return nullptr;
  return column->Symbols[static_cast<size_t>(row)].get();
}

}  // namespace

ELMSlotsLineAndEffect* ELMSlotsLineAndEffect::Ins() { return Current().get(); }

void ELMSlotsLineAndEffect::OnCreate() {
  SlotWinShow::OnCreate();
  Current() = this;
}

slots::Grid ELMSlotsLineAndEffect::Board() const {
  slots::Grid grid;
  grid.reels = SlotUtil::Ins().verticalCount;
  for (int reel = 0; reel < grid.reels; ++reel) {
    for (int row = 0; row < slots::kRows; ++row) {
      const SlotsTile* tile = TileOf(reel, row);
      // A cell without a tile is read as 0.
      grid.at(reel, row) = tile ? tile->TileType() : 0;
    }
  }
  return grid;
}

void ELMSlotsLineAndEffect::judgeSlotoReal() {
  const SlotUtil& util = SlotUtil::Ins();
  if (util.ifWinMoney() || util.ifGetJackPot() || util.ifGetFreeSpin()) return FindMatch(util.Win());
  WinNothing();
}

void ELMSlotsLineAndEffect::FindMatch(int64_t curWin) {
  SlotUtil& util = SlotUtil::Ins();
  // Scatters are counted afresh at each step, because the refill may have moved them or brought
  // new ones.
  scatters_ = {};
  util.SctterNum = 0;
  const slots::Grid board = Board();
  for (int row = 0; row < slots::kRows; ++row) {
    for (int reel = 0; reel < board.reels; ++reel) {
      if (board.at(reel, row) != util.scatterIndex) continue;
      ++util.SctterNum;
      scatters_[static_cast<size_t>(reel)][static_cast<size_t>(row)] = true;
    }
  }
  elimDic_ = slots::EliminationMatches(board, util.specials());
  // The free-spin award goes before the burst. elimDic_ stays filled meanwhile, so the matched
  // tiles can still burst when ShowWinProcess goes on to ShowAllWinLines.
  if (util.ifGetFreeSpin()) return GetFreeSpin();
  ShowAllWinLines(curWin, false, false, util.ifGetMegaWin(), util.ifGetBigWin());
}

// The popups' close: after the free-spin award the step goes on with no win of its own.
void ELMSlotsLineAndEffect::ShowWinProcess(bool, bool freespin, bool megawin, bool bigwin) {
  if (freespin) return GetFreeSpin();
  ShowAllWinLines(0, false, false, megawin, bigwin);
}

// Plays one step: lights the scatters during free spins, then either bursts the marked tiles and
// schedules the refill request, or ends the cascade. The jackpot and free-spin flags are ignored
// here.
void ELMSlotsLineAndEffect::ShowAllWinLines(int64_t curwin, bool, bool, bool megawin, bool bigwin) {
  SlotUtil& util = SlotUtil::Ins();
  StopReelMusic();
  // A step's win counts once, whether its scatters light or its tiles burst.
  bool counted = false;
  if (util.CurrentFreeSpinState == FreeSpinState::Freeing && util.SctterNum >= 3) {
    for (int reel = 0; reel < slots::kMostReels; ++reel) {
      for (int row = 0; row < slots::kRows; ++row) {
        if (!scatters_[static_cast<size_t>(reel)][static_cast<size_t>(row)]) continue;
        SlotsTile* tile = TileOf(reel, row);
        if (!tile) continue;
        tile->ShowChoice(kFreeScatterSeconds);
        if (tile->image) {
          if (auto picture = SyncLoadManager::Ins().FindImage("slotsres", kFreeScatter))
            tile->image->SetPicture(picture);
        }
      }
    }
    oddWin_ += curwin;
    counted = true;
  }
  // This is the way out of the cascade: a board without matches asks for no refill.
  if (!elimDic_.Any()) return EndCascade(megawin, bigwin);
  for (int reel = 0; reel < slots::kMostReels; ++reel) {
    for (int row = 0; row < slots::kRows; ++row) {
      if (elimDic_.at(reel, row)) Clear(reel, row);
    }
  }
  AudioManager::Ins().play("SlotWin");
  CallLater("Crumble", kCrumbleSound, [] { AudioManager::Ins().play("SlotELMPosui"); });
  if (!counted) oddWin_ += curwin;
  // The request waits until the burst has had its time, and the win label then rolls to the
  // cascade's total rather than to this step's win.
  CallLater("ElmFillReq", kRefillAfter, [this] {
    HideWinNum();
    if (slotWindow && slotWindow->currentWinLabel)
      slotWindow->currentWinLabel->ChangeTo(oddWin_, kWinLabelRoll);
    // The refill falls into empty cells only: a burst that has not ended yet ends now.
    EmptyCleared();
    if (SlotoProxy* proxy = SlotoProxy::instances()) proxy->ElmFillReq();
  });
}

// Starts the burst of one tile, which leaves its reel only when the effect ends.
void ELMSlotsLineAndEffect::Clear(int reel, int row) {
  SlotsTile* tile = TileOf(reel, row);
  if (!tile) return;
  // The callback keeps the tile itself, not just its position. If the cell has been emptied or
  // refilled by the time the effect ends, the comparison fails and the newcomer is not removed.
  const Ref<SlotsTile> burst = tile;
  tile->ShowDelEff([reel, row, burst] {
    SlotsReel* column = ReelAt(reel);
    if (!column || !burst || column->Symbols[static_cast<size_t>(row)] != burst) return;
    burst->delFXOverfunc();
    column->RemoveTile(row);
  });
}

// Runs before the refill request and again when the refill arrives, over the same mask, so it can
// meet cells that are already empty.
void ELMSlotsLineAndEffect::EmptyCleared() {
  for (int reel = 0; reel < slots::kMostReels; ++reel) {
    for (int row = 0; row < slots::kRows; ++row) {
      if (!elimDic_.at(reel, row)) continue;
      if (SlotsReel* column = ReelAt(reel)) column->RemoveTile(row);
    }
  }
}

// Big and mega wins go to their pop-up after the flicker time. Any other result shows the
// cascade's total and then moves on to the free-spin update.
void ELMSlotsLineAndEffect::EndCascade(bool megawin, bool bigwin) {
  const SlotUtil& util = SlotUtil::Ins();
  if (megawin || bigwin) {
    CallLater("GetBigMegaWin", util.WinFlickerTime, [this, megawin] { GetBigMegaWin(megawin); });
    return;
  }
  ShowWinNum(true, oddWin_);
  // The number stays longer for higher odds: with odds of 4 and a base_t of 0.25 the delay is 4 *
  // 0.25 + 0.5 = 1.5.
  CallLater("UpdateFreenSpinInfo", util.GetOdds() * util.base_t + 0.5f, [this] {
    HideWinNum();
    UpdateFreenSpinInfo();
  });
}

// Takes the server's refill for the cells cleared last, updates the free-spin counts, drops the
// tiles and schedules the next judgement. A null message changes nothing.
void ELMSlotsLineAndEffect::DoFill(const pb::SASlotoELMFill* data) {
  if (!data) return;
  SlotUtil& util = SlotUtil::Ins();
  if (util.SpinResult) {
    // The result is copied and the copy swapped in, so whoever still holds the old one does not
    // see it change.
    auto result = std::make_shared<pb::SlotoSpinRes>(*util.SpinResult);
    result->set_icurrentfreespin(data->icurrentfreespin());
    util.SpinResult = result;
  }
  util.TotalFreeSpin = data->itotalfreespin();
  EmptyCleared();
  const std::span<const int> list(data->typelist().data(), static_cast<size_t>(data->typelist_size()));
  // The plan is checked against the same mask that emptied the cells; one reel with a wrong number
  // of symbols rejects the whole list.
  const auto plan = slots::DropPlan(list, elimDic_, util.verticalCount);
  for (int reel = 0; reel < util.verticalCount; ++reel) {
    SlotsReel* column = ReelAt(reel);
    if (!column) continue;
    std::vector<int> values;
    if (plan) {
      // List entries start at 1, since 0 means no new tile, while the reel takes values one lower:
      // an entry of 7 is dropped as 6.
      for (const int symbol : (*plan)[static_cast<size_t>(reel)]) values.push_back(symbol - 1);
    } else {
      // A refill that does not fit the board: its holes are filled at random, and the cascade ends.
      for (int k = 0; k < elimDic_.CountIn(reel); ++k) values.push_back(column->GetRandom());
    }
    if (!values.empty()) column->DoDrop(values);
  }
  if (!plan) {
    Log::Warn("a refill that does not fit the cleared board ends the cascade");
    // The mask is emptied before the cascade ends; otherwise a later ShowAllWinLines without a new
    // judgement would burst the same cells again.
    elimDic_ = {};
    return EndCascade(util.ifGetMegaWin(), util.ifGetBigWin());
  }
  // Only the number is carried into the delayed call, so the call does not depend on the message
  // still being there.
  const int64_t next = data->chipnum();
  CallLater("FindMatch", kJudgeRefillAfter, [this, next] { FindMatch(next); });
}

// Animates the scatters found by FindMatch and then opens the award pop-up. The pop-up's delay of
// 0.8 is just longer than the 0.76 given to the scatters.
void ELMSlotsLineAndEffect::GetFreeSpin() {
  ClosePlayerInfo();
  StopReelMusic();
  for (int reel = 0; reel < slots::kMostReels; ++reel) {
    for (int row = 0; row < slots::kRows; ++row) {
      if (!scatters_[static_cast<size_t>(reel)][static_cast<size_t>(row)]) continue;
      if (SlotsTile* tile = TileOf(reel, row)) tile->ELMScatterChoice(kScatterChoice);
    }
  }
  CallLater("GetFreeSpin", kFreePopupAfter, [] { UIManager::Ins().Show("getFreeSpin"); });
}

void ELMSlotsLineAndEffect::CloseBigMegaWin() {
  // The grant is read before UpdateFreenSpinInfo runs, so the choice below rests on the state at
  // the moment of closing. With a grant the machine is told to go on; without one only the win
  // number is hidden.
  const bool granted = SlotUtil::Ins().ifGetFreeSpin();
  UpdateFreenSpinInfo();
  if (!granted) return HideWinNum();
  facade().SendNotification(slotsReadyforNext, Value(SlotUtil::Ins().ifContiniuNext()));
}

void ELMSlotsLineAndEffect::RollPlateOver() { CloseBigMegaWin(); }

// Prepares for a new spin. The win total, the matches and the scatters must go together, or the
// next cascade would start from the old sum.
void ELMSlotsLineAndEffect::ClearAllState() {
  oddWin_ = 0;
  elimDic_ = {};
  scatters_ = {};
  // A burst still under way ends with its tile.
  ClearChoice();
  SlotWinShow::ClearAllState();
}

void ELMSlotsLineAndEffect::Dispose() {
  SlotWinShow::Dispose();
  elimDic_ = {};
  scatters_ = {};
}

void ELMSlotsLineAndEffect::Describe(Type<ELMSlotsLineAndEffect>& type) {
  using Self = ELMSlotsLineAndEffect;
  type.Base<SlotWinShow>();
  type.Method("OddWin", &Self::OddWin);
}

// The window

void ELMSlotoWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  SlotMachineWindow::Show(key, openParam, callBack);
  UIManager::Ins().Show("Marquee");
}

// Puts this machine's own plates over the shared ones. Each control and picture is optional, and a
// missing picture leaves the shared look in place.
void ELMSlotoWindow::DressMachine() {
  SlotMachineWindow::DressMachine();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  const std::string bundle = GameTable::RoomBundle();
  if (lineBg) {
    if (auto picture = loader.FindImage(bundle, "but_multiplier_ELM")) lineBg->SetPicture(picture);
  }
  if (curWinBg) {
    if (auto picture = loader.FindImage(bundle, "but_win_ELM")) {
      curWinBg->SetPicture(picture);
      // Only the win plate takes on the size of its new picture; the others keep theirs.
      curWinBg->SetNativeSize();
    }
  }
  if (tableInfoBtn) {
    if (auto* face = tableInfoBtn->GetComponent<Sprite>()) {
      if (auto picture = loader.FindImage(bundle, "but_paytable_ELM")) face->SetPicture(picture);
    }
  }
}

// A cascade under way goes on after a return: the server keeps its steps, and a refill asked for while the
// connection was gone is asked for again.
bool ELMSlotoWindow::ShowGoesOn() const {
  return SlotUtil::Ins().CurrentSpinRollingState == SpinRollingState::RollingResult;
}

void ELMSlotoWindow::GoOnWithShow() {
  if (SlotoProxy* proxy = SlotoProxy::instances(); proxy && proxy->FillWaits()) proxy->ElmFillReq();
}

void ELMSlotoWindow::AddMediator() { roles().AddMediator<ELMSlotoMediator>(*this); }

void ELMSlotoWindow::Describe(Type<ELMSlotoWindow>& type) { type.Base<SlotMachineWindow>(); }

ELMSlotoMediator::ELMSlotoMediator(ELMSlotoWindow& window)
    : SlotMediatorOf<ELMSlotoWindow>({.name = NAME, .hearsGuess = false, .reentersWithRetry = false},
                                     window) {
  ELMSlotoWindow* view = &window;
  Listen(elmFillData, window, [view](const Value& body) {
    // The refill is passed on only if the window's show is the elimination one; otherwise the
    // message is dropped.
    if (auto* show = dynamic_cast<ELMSlotsLineAndEffect*>(view->winShow.get()))
      show->DoFill(body.Get<pb::SASlotoELMFill>());
  });
}

}  // namespace hall
