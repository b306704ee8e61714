/*
 * Carries a stopped spin from its judgement to the next spin. judgeSloto leads through the
 * level-up to FindMatch or WinNothing; FindMatch fills the lists of won lines or positions, and
 * ShowWinProcess picks one presentation: jackpot, free spins, big win, bonus game or plain lines.
 * When a popup or bonus game is over, a notification comes back through the mediator into
 * ShowWinProcess, CloseBigMegaWin or RollPlateOver. The paths meet in UpdateFreenSpinInfo, which
 * settles the labels and the free series and asks for the next spin. The steps are joined by named
 * delayed calls, so CancelCalls cuts the chain wherever it stands.
 */
#include "games/slots/common/machine/slot_win_show.h"

#include <numeric>
#include <span>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/game_table.h"
#include "games/common/table_gains.h"
#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/reels/highlight_line.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/rate_app_condition.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/player_rows.pb.h"
#include "ui/labels/rich_text_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SlotNoti;

constexpr char kRepeat[] = "RepeatAction";
constexpr float kJackpotPopupAfter = 0.2f;
constexpr float kFreePopupAfter = 0.8f;
constexpr float kNextAfter = 0.4f;
constexpr float kTapNextAfter = 0.5f;
constexpr float kRewardSeconds = 5;
constexpr float kRewardPop = 0.35f;

Ref<SlotWinShow>& Current() { return The<Ref<SlotWinShow>>(); }

// These two machines are judged by positions instead of paylines, so they fill winCoinList and
// leave bingoList empty.
bool LionOrDragon() {
  const MachineSetup& setup = MachineSetup::Current();
  return setup.Is("OLSLOTO_WSZB") || setup.Is("OLSLOTO_WLZB");
}

bool Is(const char* room) { return MachineSetup::Current().Is(room); }

// The machines whose win may be staked on a card.
bool OffersGuess() { return Is("SLOTO_CS") || Is("OLSLOTO_WLZB"); }

void StopReelMusic() {
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
}

}  // namespace

SlotWinShow* SlotWinShow::Ins() { return Current().get(); }

// Registers the object twice: as the current presentation and as the judge that is reached through
// SlotEvaluator.
void SlotWinShow::OnCreate() {
  Current() = this;
  SlotEvaluator::Set(this);
  resBundleName = GameTable::RoomBundle();
  if (closeEffectLine) closeEffectLine->SetActive(false);
  if (effectBg) effectBg->SetActive(false);
  if (bigSexyGirl) bigSexyGirl->object().SetActive(false);
  OnTap(*this, closeEffectLine, [this] { closeEffectLineHandle(); });
  // The number starts transparent and stays active; ShowWinNum fades it in.
  if (winNum) {
    winNum->object().SetUniformScale(startscl);
    if (auto* face = winNum->object().GetComponent<Drawable>()) face->SetAlpha(0);
  }
  bingoList.reserve(30);
  typeList.reserve(30);
  countList.reserve(30);
}

// Each registration is cleared only while it is still this object's own, so that a successor that
// has already registered is not wiped out.
void SlotWinShow::OnDestroy() {
  if (Ins() == this) Current() = nullptr;
  if (SlotEvaluator::Ins() == this) SlotEvaluator::Set(nullptr);
}

// Positions run down one reel before going on to the next, so idx is reel * RowCount + row. With a
// RowCount of 3, position 7 is reel 2, row 1.
std::array<int, 2> SlotWinShow::ToSymbolPos(int idx) {
  return {idx / SlotUtil::RowCount, idx % SlotUtil::RowCount};
}

// Gives null when there is no game, no such reel or no tile in that row, so callers test the
// result.
SlotsTile* SlotWinShow::TileAt(int position) const {
  SlotGame* game = SlotGame::Ins();
  const auto [reel, row] = ToSymbolPos(position);
  if (!game || reel < 0 || reel >= static_cast<int>(game->Reels.size()) ||
      !game->Reels[static_cast<size_t>(reel)])
    return nullptr;
  const auto& cells = game->Reels[static_cast<size_t>(reel)]->Symbols;
  return row < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(row)].get() : nullptr;
}

// k is an index into the three parallel lists bingoList, typeList and countList, not a payline
// number. The tiles are looked up anew on each call, and a position without a tile stays in the
// result as null.
std::vector<SlotsTile*> SlotWinShow::LineTiles(size_t k) const {
  std::vector<SlotsTile*> tiles;
  if (k >= bingoList.size()) return tiles;
  const slots::LineWin win{bingoList[k], typeList[k], countList[k]};
  for (const int position : slots::LinePositions(win, SlotUtil::Ins().setup().paylines))
    tiles.push_back(TileAt(position));
  return tiles;
}

// Takes null, so the results of TileAt and LineTiles can be passed on untested.
void SlotWinShow::Flash(SlotsTile* tile, float seconds) const {
  if (tile) tile->ShowChoice(seconds);
}

// The judge

void SlotWinShow::judgeSloto() {
  // Steps still booked by the last presentation would otherwise fire into the new result.
  CancelCalls();
  StopAllRoutines();
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopAccelerate();
  // The notification below carries no value, so the state has to be set before it is sent.
  SlotUtil::Ins().CurrentSpinRollingState = SpinRollingState::RollingResult;
  if (Is("OLSLOTO_WSZB")) {
    if (SlotEffects* effects = SlotEffects::Ins()) effects->HideAllReelTx();
  }
  facade().SendNotification(updateSpinRollingState);
  LevelUp();
}

// The judging waits here: it goes on only when ShowLevelUp runs its last callback, LevelcallBack.
// Without a spin result the grade passed is 0.
void SlotWinShow::LevelUp() {
  const SlotUtil& util = SlotUtil::Ins();
  const int grade = util.SpinResult ? util.SpinResult->iusergrade() : 0;
  ShowLevelUp(
      *this, grade,
      [this](int chips) {
        if (slotWindow && slotWindow->totalMoney) slotWindow->totalMoney->ChangeDelta(chips, 0.2f);
      },
      [this] { LevelcallBack(); });
}

void SlotWinShow::LevelcallBack() {
  const SlotUtil& util = SlotUtil::Ins();
  if (slotWindow && util.SpinResult)
    slotWindow->setLevelAndExp(util.SpinResult->iusergrade(), util.SpinResult->iuserexp());
  judgeSlotoReal();
}

void SlotWinShow::judgeSlotoReal() {
  const SlotUtil& util = SlotUtil::Ins();
  // One of the three is enough: a spin that pays nothing but grants free spins still needs its
  // tiles collected and its popup shown.
  if (util.ifWinMoney() || util.ifGetJackPot() || util.ifGetFreeSpin()) return FindMatch();
  WinNothing();
}

// The order matters. The lists are emptied first because coreJudge appends to them, and both
// judging steps come before ShowWinProcess, whose presentations light the tiles those steps have
// found.
void SlotWinShow::FindMatch() {
  bingoList.clear();
  typeList.clear();
  countList.clear();
  winCoinList.clear();
  bounsCount = bounsBingo = 0;
  getSymbolThimes();
  coreJudge();
  const SlotUtil& util = SlotUtil::Ins();
  ShowWinProcess(util.ifGetJackPot(), util.ifGetFreeSpin(), util.ifGetMegaWin(), util.ifGetBigWin());
}

void SlotWinShow::WinNothing() {
  if (SlotGame* game = SlotGame::Ins()) game->Dispose();
  ClearAllState();
  StopReelMusic();
  // Comes after ClearAllState, whose CancelCalls would drop the ReadyforNext call that is booked
  // here.
  UpdateFreenSpinInfo();
}

// Collects the jackpot and scatter tiles that GetJackPot and GetFreeSpin flash. Whether either
// prize was won is not decided here: that comes from the flags in SlotUtil.
void SlotWinShow::getSymbolThimes() {
  SlotUtil& util = SlotUtil::Ins();
  util.JackPotDic.clear();
  util.freeSpinDic.clear();
  for (int row = 0; row < SlotUtil::RowCount; ++row) {
    for (int reel = 0; reel < util.verticalCount; ++reel) {
      SlotsTile* tile = TileAt(reel * SlotUtil::RowCount + row);
      if (!tile) continue;
      if (tile->TileType() == util.JackPotIndex) util.JackPotDic[util.JackPotIndex].emplace_back(tile);
      if (tile->TileType() == util.scatterIndex) util.freeSpinDic[util.scatterIndex].emplace_back(tile);
    }
  }
}

// Works out which lines to light. The amount won is not added up here; the presentation reads it
// from SlotUtil::Win.
void SlotWinShow::coreJudge() {
  const SlotUtil& util = SlotUtil::Ins();
  if (LionOrDragon()) {
    maxWinCount = 0;
    return coreJudge_noLine();
  }
  Log::Error("线路判断");
  const slots::Grid grid = StoppedGrid();
  const slots::LineJudge judge =
      slots::LineWins(grid, util.setup().paylines, util.setup().pays, util.specials(), util.maxLanes());
  for (const slots::LineWin& win : judge.wins) {
    bingoList.push_back(win.line);
    typeList.push_back(win.symbol);
    countList.push_back(win.count);
  }
  // Kept for OpenBonus, which flashes this run of symbols before the bonus game opens.
  bounsCount = judge.bonusCount;
  bounsBingo = judge.bonusLine;
}

// Uses the same numbering as TileAt, so positions that the judges return can be given straight
// back to it. A missing tile counts as type 0.
slots::Grid SlotWinShow::StoppedGrid() const {
  slots::Grid grid;
  grid.reels = SlotUtil::Ins().verticalCount;
  for (int position = 0; position < grid.size(); ++position) {
    const SlotsTile* tile = TileAt(position);
    grid.cells[static_cast<size_t>(position)] = tile ? tile->TileType() : 0;
  }
  return grid;
}

void SlotWinShow::coreJudge_noLine() {
  SlotUtil& util = SlotUtil::Ins();
  const slots::Grid grid = StoppedGrid();
  const slots::WaysJudge judge =
      slots::WaysWins(grid, util.specials(), util.CurrentSpinModel == SpinModel::FreeSpin);
  winCoinList = judge.positions;
  maxWinCount = judge.maxWinCount;
  // Below, the free game is only marked as due. The scene opens later, from the delayed call in
  // ShowAllWinLines or from ClearAllState, whichever finds isEnterFree set and hasShowFreePlane
  // not.
  if (!judge.enterFree) return;
  util.isEnterFree = true;
  util.hasShowFreePlane = false;
  util.canNext = false;
  if (Is("OLSLOTO_WSZB") && util.CurrentSpinModel != SpinModel::FreeSpin)
    util.owedChoiceRoom = globals().current_roomID;
  if (SlotScene* scene = SlotScene::Ins()) scene->PlayLionAnim("newAnimation_2");
}

// The presentation

int64_t SlotWinShow::LuckySum() const {
  const SlotUtil& util = SlotUtil::Ins();
  if (!util.SpinResult) return 0;
  const auto& numbers = util.SpinResult->islotluckynum();
  const std::span<const int> lucky(numbers.data(), static_cast<size_t>(numbers.size()));
  // The bonus game decides how its numbers count. Without one they are simply added, which is also
  // what SlotBonus::Multiplier does by default.
  if (const SlotBonus* bonus = Is("SLOTO_JS") ? SlotBonus::Charm() : SlotBonus::Wheel())
    return bonus->Multiplier(lucky);
  return std::accumulate(lucky.begin(), lucky.end(), int64_t{0});
}

// A win without bonus symbols or without lucky numbers is presented as a plain line win, even on
// these two machines.
bool SlotWinShow::IsBonusSpin() const {
  const SlotUtil& util = SlotUtil::Ins();
  if (!Is("SLOTO_YSR") && !Is("SLOTO_JS")) return false;
  return util.ifWinMoney() && util.GetBounsCount() > 0 && util.SpinResult->islotluckynum_size() > 0;
}

// The flags come from the caller so that a prize already shown can be left out. After a jackpot
// with free spins, closeJackPot calls this again with jackpot false, and the free spins get their
// turn; closeFreeSpin then passes both as false, which leaves the lines and a big win.
void SlotWinShow::ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin) {
  jackpot_ = jackpot;
  freespin_ = freespin;
  megawin_ = megawin;
  bigwin_ = bigwin;
  const SlotUtil& util = SlotUtil::Ins();
  const int64_t win = util.Win();
  const bool freeMode = util.CurrentSpinModel == SpinModel::FreeSpin;
  if (jackpot) {
    GetJackPot();
    if (OffersGuess() && !freeMode) facade().SendNotification(SLOTS_CAISHEN_BTNACTIVE, Value(true));
    return;
  }
  if (freespin) return GetFreeSpin();
  ShowAllWinLines();
  // The lines flash for WinFlickerTime before the popup covers them. The spin is settled later, in
  // CloseBigMegaWin.
  if (megawin || bigwin) {
    CallLater("GetBigMegaWin", util.WinFlickerTime, [this, megawin] {
      if (Is("OLSLOTO_WSZB")) AudioManager::Ins().play("DF_coinEff_A3");
      GetBigMegaWin(megawin);
    });
    return;
  }
  if (IsBonusSpin()) {
    // The number shown first is the win before its bonus. On SLOTO_JS a win of 900 with a bet of
    // 10, 9 lanes and a sum of 4 shows 900 - 10 * 9 * 4 = 540; on the other machine a win of 900
    // with a sum of 3 shows 300.
    const int64_t sum = LuckySum();
    const bool charm = Is("SLOTO_JS");
    // A lucky list that adds up to 0 shows the whole win.
    const int64_t shown = charm ? win - util.CurrentBet * util.maxLanes() * sum : sum > 0 ? win / sum : win;
    ShowWinNum(false, shown);
    CallLater("HideWinNum", 1, [this] { HideWinNum(); });
    CallLater("GetBouns", 1.5f, [this, charm] { charm ? JSGetBouns() : GetBouns(); });
    return;
  }
  if (Is("OLSLOTO_WSZB")) AudioManager::Ins().play("DF_coinEff_A1");
  CallLater("ShowLineOneByOne", 1, [this] { ShowLineOneByOne(); });
  ShowWinNum(true, win);
  if (OffersGuess() && !freeMode && !util.ifGetFreeSpin())
    facade().SendNotification(SLOTS_CAISHEN_BTNACTIVE, Value(true));
  // ShowWinNum rolls for odds * base_t as well, so this fires half a second after the number has
  // arrived: odds of 3 and a base_t of 1 give 3.5 seconds.
  const float odds = util.GetOdds();
  CallLater("UpdateFreenSpinInfo", odds * util.base_t + 0.5f, [this] {
    HideWinNum();
    UpdateFreenSpinInfo();
  });
}

void SlotWinShow::ClosePlayerInfo() const {
  if (UIManager::Ins().GetUI("PlayerInfo")) UIManager::Ins().Hide("PlayerInfo", true);
}

// The presentation pauses on this popup, and closeJackPot takes it up again. No lines are shown
// until then.
void SlotWinShow::GetJackPot() {
  ClosePlayerInfo();
  RateAppCondition::Ins().WinBigMegaWinJackPot();
  StopReelMusic();
  SlotUtil& util = SlotUtil::Ins();
  for (SlotsTile* tile : util.JackPotDic[util.JackPotIndex]) Flash(tile, util.WinGridEffectTime);
  CallLater("GetJackPot", kJackpotPopupAfter, [] { UIManager::Ins().Show("getSlotJackpot"); });
}

void SlotWinShow::GetFreeSpin() {
  ClosePlayerInfo();
  StopReelMusic();
  SlotUtil& util = SlotUtil::Ins();
  for (SlotsTile* tile : util.freeSpinDic[util.scatterIndex]) Flash(tile, util.WinGridEffectTime);
  // A single won line is not flashed here; ShowAllWinLines lights it when closeFreeSpin takes the
  // presentation up again.
  if (bingoList.size() >= 2) {
    for (size_t k = 0; k < bingoList.size(); ++k) {
      for (SlotsTile* tile : LineTiles(k)) Flash(tile, util.WinGridEffectTime);
    }
  }
  if (winCoinList.size() >= 2) {
    for (const int position : winCoinList) {
      SlotsTile* tile = TileAt(position);
      if (SlotEffects* effects = SlotEffects::Ins(); effects && tile)
        effects->ShowWSSymbol(position, tile->TileType());
      if (tile) tile->SetChoice();
    }
  }
  CallLater("GetFreeSpin", kFreePopupAfter, [] { UIManager::Ins().Show("getFreeSpin"); });
}

void SlotWinShow::GetBigMegaWin(bool isMega) {
  ClosePlayerInfo();
  RateAppCondition::Ins().WinBigMegaWinJackPot();
  StopReelMusic();
  UIManager::Ins().Show(isMega ? "getSlotMegawin" : "getSlotBigWin");
}

// An empty path means that the won lines have no reward picture. ShowWinNum and
// closeEffectLineHandle ask as well: while there is a picture, the number stays hidden and a tap
// skips nothing.
std::string SlotWinShow::GetBigSexGirlPath() const {
  std::vector<slots::LineWin> wins;
  for (size_t k = 0; k < bingoList.size(); ++k) wins.push_back({bingoList[k], typeList[k], countList[k]});
  return slots::RewardPicturePath(slots::LinePicture(wins));
}

void SlotWinShow::ShowAllWinLines() {
  SlotUtil& util = SlotUtil::Ins();
  // From here on a tap can reach closeEffectLineHandle, which decides whether this win may be
  // skipped.
  if (closeEffectLine) closeEffectLine->SetActive(true);
  if (effectBg) effectBg->SetActive(true);
  StopReelMusic();
  if (Is("SLOTO_JPM")) {
    AudioManager::Ins().play("girl_smile");
    const std::string path = GetBigSexGirlPath();
    if (!path.empty() && bigSexyGirl) {
      if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, path))
        bigSexyGirl->SetPicture(picture);
      bigSexyGirl->object().SetActive(true);
      bigSexyGirl->object().SetUniformScale(0);
      Tween::Scale(*this, bigSexyGirl->object(), 1, kRewardPop).Ease(Ease::OutBack);
      // CancelCalls drops this call too, which is why ClearAllState hides the picture itself.
      CallLater("HideReward", kRewardSeconds, [this] {
        if (bigSexyGirl) bigSexyGirl->object().SetActive(false);
      });
    }
  }
  OnLinesShown();
  if (LionOrDragon()) {
    for (const int position : winCoinList) {
      SlotsTile* tile = TileAt(position);
      if (!tile) continue;
      if (SlotEffects* effects = SlotEffects::Ins()) {
        if (Is("OLSLOTO_WSZB")) {
          effects->ShowWSSymbol(position, tile->TileType());
        } else {
          if (tile->TileType() == 13) tile->SetImageEnable(false);
          effects->ShowWLSymbol(position, tile->TileType());
        }
      }
      tile->SetChoice();
    }
    const int multiplier = util.SpinResult ? util.SpinResult->ifreebl() : 0;
    if (Is("OLSLOTO_WSZB")) {
      if (SlotScene* scene = SlotScene::Ins()) scene->PlayDlAnim(multiplier);
    } else if (multiplier <= 1) {
      const char* stem = maxWinCount == 5   ? "Win_Five"
                         : maxWinCount == 4 ? "Win_Four"
                         : maxWinCount == 3 ? "Win_Three"
                                            : "";
      // most is the highest number a stem has: Win_Three goes up to 2, Win_Four and Win_Five up to
      // 3. Any other count leaves the stem empty and plays nothing.
      if (*stem) {
        const int most = maxWinCount == 3 ? 2 : 3;
        AudioManager::Ins().UnRepeatPlay(stem + std::to_string(The<Random>().Range(1, most + 1)));
      }
    } else {
      AudioManager::Ins().play("floweropens");
    }
    // The flags are read when the call fires, not when it is booked, so a scene that has been
    // shown in the meantime is not opened again.
    CallLater("EnterFreePlane", 1, [] {
      SlotUtil& state = SlotUtil::Ins();
      if (!state.isEnterFree || state.hasShowFreePlane) return;
      if (SlotScene* scene = SlotScene::Ins()) scene->EnterFreePlane();
    });
    return;
  }
  for (size_t k = 0; k < bingoList.size(); ++k) {
    for (SlotsTile* tile : LineTiles(k)) Flash(tile, util.WinFlickerTime);
    const size_t line = static_cast<size_t>(bingoList[k]);
    // A payline that has no line object in the scene still flashes its tiles.
    if (line < lightLines.size() && lightLines[line]) lightLines[line]->DrawLines(bingoList[k]);
  }
  AudioManager::Ins().play("chime1");
}

// The round does not end by itself. It runs until CancelCalls in judgeSloto,
// closeEffectLineHandle, ClearAllState or Dispose stops it.
void SlotWinShow::ShowLineOneByOne() {
  highlightCounter = 0;
  CallEvery(kRepeat, 0, SlotUtil::Ins().WinLineEffectTime, [this] { DisplayHighlight(); });
}

// OLSLOTO_WSZB lights all its won positions again on every turn. The payline machines take one
// line a turn and start over after the last: with 3 lines, a counter of 4 picks index 1.
void SlotWinShow::DisplayHighlight() {
  if (Is("OLSLOTO_WSZB")) {
    for (const int position : winCoinList) {
      SlotsTile* tile = TileAt(position);
      if (SlotEffects* effects = SlotEffects::Ins(); effects && tile)
        effects->ShowWSSymbol(position, tile->TileType());
      if (tile) tile->SetChoice();
    }
    return;
  }
  if (bingoList.empty()) return;
  const size_t k = static_cast<size_t>(highlightCounter) % bingoList.size();
  for (SlotsTile* tile : LineTiles(k)) Flash(tile, SlotUtil::Ins().WinGridEffectTime);
  const size_t line = static_cast<size_t>(bingoList[k]);
  if (line < lightLines.size() && lightLines[line]) lightLines[line]->DrawLines(bingoList[k]);
  AudioManager::Ins().play(countList[k] < 5 ? "chime1" : "5ofAKind_VO");
  ++highlightCounter;
}

// With changing false the number stands at once in its final size, startscl + addscl * c. With
// changing true it rolls up over c * base_t and grows by addscl in each base_t: for c = 3 and
// base_t = 1 there is one step here and two in TweenChange, which ends at the same size.
void SlotWinShow::ShowWinNum(bool changing, int64_t num) {
  if (num <= 0 || !winNum) return;
  if (Is("SLOTO_JPM") && !GetBigSexGirlPath().empty()) return;
  Object& label = winNum->object();
  if (auto* face = label.GetComponent<Drawable>()) face->SetAlpha(0);
  Tween::Fade(*this, label, 1, kFadeSeconds);
  const float c = SlotUtil::Ins().GetOdds();
  if (!changing) {
    winNum->Change(num);
    // A growth step left over from a rolling number would move the label off the size set below.
    StopRoutine("TweenChange");
    CancelCalls("TweenChange");
    label.SetUniformScale(startscl + addscl * c);
    return;
  }
  total_t = c * SlotUtil::Ins().base_t;
  winNum->SetValue(0, UINumberChange::kGrouped);
  winNum->ChangeTo(num, total_t);
  AudioManager::Ins().play("num_rolling");
  CallLater("StopRolling", total_t, [] { AudioManager::Ins().stop("num_rolling"); });
  label.SetUniformScale(startscl);
  Tween::Scale(*this, label, startscl + addscl, SlotUtil::Ins().base_t);
  // total_t now holds the time left after the first growth step; TweenChange counts it down
  // further.
  total_t -= SlotUtil::Ins().base_t;
  if (total_t > 0.1f) CallLater("TweenChange", SlotUtil::Ins().base_t, [this] { TweenChange(); });
}

// Adds one step to the size the label has now and books itself again while more than 0.2 seconds
// remain, so a tiny remainder brings no extra step.
void SlotWinShow::TweenChange() {
  if (!winNum) return;
  Object& label = winNum->object();
  const float scale = label.localScale().x;
  Tween::Scale(*this, label, scale + addscl, SlotUtil::Ins().base_t);
  total_t -= SlotUtil::Ins().base_t;
  if (total_t > 0.2f) CallLater("TweenChange", SlotUtil::Ins().base_t, [this] { TweenChange(); });
}

void SlotWinShow::HideWinNum() {
  if (!winNum) return;
  Object& label = winNum->object();
  auto* face = label.GetComponent<Drawable>();
  // A number that is already faded out is left alone, so this can be called again without starting
  // another fade.
  if (face && face->alpha() < 0.1f) return;
  Tween::Fade(*this, label, 0, kFadeSeconds).OnComplete([this] {
    if (winNum) winNum->object().SetUniformScale(0.5f);
  });
}

int64_t SlotWinShow::ShownWin() const { return SlotUtil::Ins().Win(); }

// Settles the labels after a spin outside a free series. The chips label gets the player's balance
// from AccountUtil, not its old figure plus the win.
void SlotWinShow::UpdateWinInfo() {
  const SlotUtil& util = SlotUtil::Ins();
  const int64_t win = ShownWin();
  if (slotWindow && slotWindow->currentWinLabel) {
    win <= 0 ? slotWindow->currentWinLabel->Change() : slotWindow->currentWinLabel->ChangeTo(win, kLabelRoll);
  }
  Log::Error("更新筹码数字显示...");
  if (slotWindow && slotWindow->totalMoney) {
    slotWindow->totalMoney->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0,
                                     SlotMachineWindow::kMostChipsShown, AccountUtil::PlayerChips());
  }
  if (!slotWindow || !util.SpinResult) return;
  slotWindow->UpdateOtherPlayersSpinInfo(*util.SpinResult);
  if (slotWindow->nameTitle)
    slotWindow->nameTitle->SetSpriteName(
        RichTextUtil::GetChipTitle(util.SpinResult->stplayermoney().ilongvalue()));
  slotWindow->setLevelAndExp(util.SpinResult->iusergrade(), util.SpinResult->iuserexp());
}

// Shows the win without the bonus part while the bonus game is played: a win of 900, a bet of 10,
// 9 lanes and a lucky sum of 4 leave 540.
void SlotWinShow::UpdateBaseWinNum() {
  const SlotUtil& util = SlotUtil::Ins();
  const int64_t base = util.Win() - util.CurrentBet * util.maxLanes() * LuckySum();
  if (!slotWindow || !slotWindow->currentWinLabel) return;
  base <= 0 ? slotWindow->currentWinLabel->Change() : slotWindow->currentWinLabel->ChangeTo(base, kLabelRoll);
}

// Settles the spin in one of three ways: outside a free series it updates the labels and asks for
// the next spin after a short wait; within one it adds to the tally and asks at once; after the
// last free spin it closes the series.
void SlotWinShow::UpdateFreenSpinInfo() {
  SlotUtil& util = SlotUtil::Ins();
  if (util.CurrentFreeSpinState != FreeSpinState::Freeing) {
    UpdateWinInfo();
    // ifContiniuNext is asked when the call fires, so it reflects the state at that moment.
    CallLater("ReadyforNext", kNextAfter,
              [] { facade().SendNotification(slotsReadyforNext, Value(SlotUtil::Ins().ifContiniuNext())); });
    return;
  }
  util.TallyFreeWin(util.SpinResult ? util.SpinResult->ispinid() : 0, ShownWin());
  if (slotWindow && slotWindow->currentWinLabel) {
    if (util.CurrentFreeWin != 0) {
      slotWindow->currentWinLabel->ChangeTo(util.CurrentFreeWin, kLabelRoll);
      if (util.SpinResult) slotWindow->UpdateOtherPlayersSpinInfo(*util.SpinResult);
    } else {
      slotWindow->currentWinLabel->Change();
    }
  }
  if (slotWindow && slotWindow->totalMoney) slotWindow->totalMoney->Change(AccountUtil::PlayerChips());
  if (util.TotalFreeSpin < 1) {
    StopReelMusic();
    // Set before the popup opens. When CLOSE_FREEOVERSPIN later leads through CloseBigMegaWin back
    // to this method, it takes the ordinary branch above instead of tallying the spin again.
    util.CurrentFreeSpinState = FreeSpinState::None;
    if (util.CurrentFreeWin > 0) {
      AudioManager::Ins().play(Is("OLSLOTO_WSZB") ? "Fg_Total" : "free_spins_end");
      UIManager::Ins().Show("overFreeSpin");
      // No next spin is requested here, because the popup with the total comes first.
      return;
    }
    util.EndFreeSeries();
    facade().SendNotification(slotsReadyforNext, Value(util.ifContiniuNext()));
    return;
  }
  facade().SendNotification(slotsReadyforNext, Value(true));
}

void SlotWinShow::CloseBigMegaWin() {
  const SlotUtil& util = SlotUtil::Ins();
  // On this machine the wheel is still to come after the big win, so the spin is not settled yet;
  // RollPlateOver does that when the wheel ends.
  if (IsBonusSpin() && Is("SLOTO_YSR")) {
    CallLater("GetBouns", 1, [this] { GetBouns(); });
    return;
  }
  if (util.ifGetFreeSpin()) {
    UpdateFreenSpinInfo();
    facade().SendNotification(slotsReadyforNext, Value(SlotUtil::Ins().ifContiniuNext()));
    return;
  }
  if (OffersGuess() && util.CurrentSpinModel != SpinModel::FreeSpin && !util.ifGetFreeSpin())
    facade().SendNotification(SLOTS_CAISHEN_BTNACTIVE, Value(true));
  ShowLineOneByOne();
  Log::Error("最后一轮免费模式...");
  UpdateFreenSpinInfo();
  HideWinNum();
}

// Reached by OVER_ROLLPLATE when a bonus game ends, and directly from OpenBonus when there is none
// to open.
void SlotWinShow::RollPlateOver() {
  // Read first, because UpdateFreenSpinInfo can change the series' state and send for the next
  // spin.
  const bool granted = SlotUtil::Ins().ifGetFreeSpin();
  UpdateFreenSpinInfo();
  if (!granted) return HideWinNum();
  facade().SendNotification(slotsReadyforNext, Value(SlotUtil::Ins().ifContiniuNext()));
}

void SlotWinShow::OpenBonus(bool charm) {
  const SlotUtil& util = SlotUtil::Ins();
  const auto paylines = util.setup().paylines;
  // bounsBingo is an index into the paylines, so it is checked against their number before the run
  // is looked up.
  if (bounsCount > 0 && bounsBingo < static_cast<int>(paylines.size())) {
    const slots::LineWin run{bounsBingo, util.JackPotIndex, bounsCount};
    for (const int position : slots::LinePositions(run, paylines))
      Flash(TileAt(position), util.WinGridEffectTime);
  }
  CallLater("OpenBonus", 1, [this, charm] {
    UpdateBaseWinNum();
    // A second has passed since the booking, so the result is read again and may be gone; the game
    // then opens with an empty list.
    const SlotUtil& state = SlotUtil::Ins();
    std::vector<int> lucky;
    if (state.SpinResult)
      lucky.assign(state.SpinResult->islotluckynum().begin(), state.SpinResult->islotluckynum().end());
    SlotBonus* bonus = charm ? SlotBonus::Charm() : SlotBonus::Wheel();
    if (bonus) return bonus->Open(lucky);
    // Without its bonus game the spin still ends.
    RollPlateOver();
  });
}

void SlotWinShow::GetBouns() { OpenBonus(false); }
void SlotWinShow::JSGetBouns() { OpenBonus(true); }

void SlotWinShow::closeEffectLineHandle() {
  const SlotUtil& util = SlotUtil::Ins();
  // While the next spin waits for its result there is nothing to skip.
  if (!util.SpinResult) return;
  // Only a plain line win can be skipped. The other wins go on through a popup, a bonus game or a
  // picture, and cancelling their booked calls would leave the spin without its next step.
  if (util.ifGetJackPot() || util.ifGetFreeSpin() || util.ifGetMegaWin() || util.ifGetBigWin()) return;
  if (IsBonusSpin()) return;
  if (Is("SLOTO_JPM") && !GetBigSexGirlPath().empty()) return;
  if (closeEffectLine) closeEffectLine->SetActive(false);
  // Must come before the steps below. It drops the booked UpdateFreenSpinInfo, whose place
  // UpdateWinInfo and TapNext take, and it would drop TapNext as well if it came later.
  CancelCalls();
  ShowWinNum(false, util.Win());
  // The StopRolling call that would have ended this sound has just been cancelled.
  AudioManager::Ins().stop("num_rolling");
  AudioManager::Ins().play("num_stop");
  UpdateWinInfo();
  CallLater("TapNext", kTapNextAfter, [this] {
    if (SlotGame* game = SlotGame::Ins()) game->Dispose();
    ClearAllState();
    facade().SendNotification(slotsReadyforNext, Value(true));
  });
}

void SlotWinShow::ClearAllState() {
  SlotUtil& util = SlotUtil::Ins();
  // A free game that is due opens first, and nothing is cleared in that case: the lists and the
  // lit tiles stay. Without a scene the clearing goes ahead.
  if (util.isEnterFree && !util.hasShowFreePlane) {
    if (SlotScene* scene = SlotScene::Ins()) return scene->EnterFreePlane();
  }
  util.isEnterFree = util.hasShowFreePlane = false;
  for (HighlightLine* line : lightLines) {
    if (line) line->DisableLine();
  }
  StopAllRoutines();
  CancelCalls();
  for (SlotBonus* bonus : {SlotBonus::Wheel(), SlotBonus::Charm()}) {
    if (bonus) bonus->Close();
  }
  HideWinNum();
  if (closeEffectLine) closeEffectLine->SetActive(false);
  if (effectBg) effectBg->SetActive(false);
  if (bigSexyGirl) bigSexyGirl->object().SetActive(false);
  if (Is("OLSLOTO_WSZB")) {
    if (winCoinList.size() >= 2) {
      for (const int position : winCoinList) {
        if (SlotsTile* tile = TileAt(position)) tile->UnSetChoice();
      }
      if (SlotEffects* effects = SlotEffects::Ins()) effects->HideAllSymbol();
    }
    if (SlotScene* scene = SlotScene::Ins()) scene->PlayDlAnim(0);
  } else {
    for (size_t k = 0; k < bingoList.size(); ++k) {
      for (SlotsTile* tile : LineTiles(k)) {
        if (tile) tile->UnSetChoice();
      }
    }
  }
  // Emptied last, because the loops above find the lit tiles through these lists.
  typeList.clear();
  bingoList.clear();
  winCoinList.clear();
  countList.clear();
  bounsCount = bounsBingo = 0;
}

// Stops everything without the presentation's farewell: unlike ClearAllState it opens no free
// scene, leaves tiles and number as they are, and simply drops a free game that is due.
void SlotWinShow::Dispose() {
  CancelCalls();
  StopAllRoutines();
  bingoList.clear();
  typeList.clear();
  countList.clear();
  winCoinList.clear();
  bounsCount = bounsBingo = 0;
  for (HighlightLine* line : lightLines) {
    if (line) line->DisableLine();
  }
  SlotUtil::Ins().isEnterFree = SlotUtil::Ins().hasShowFreePlane = false;
}

// Goes over the reels instead of the win lists, so it also reaches tiles whose lists have already
// been emptied.
void SlotWinShow::ClearChoice() {
  SlotGame* game = SlotGame::Ins();
  if (!game) return;
  for (SlotsReel* reel : game->Reels) {
    if (!reel) continue;
    for (SlotsTile* tile : reel->Symbols) {
      if (tile) tile->UnSetChoice();
    }
  }
}

// Makes the scene's fields and the two methods known to the type registry by name.
void SlotWinShow::Describe(Type<SlotWinShow>& type) {
  using Self = SlotWinShow;
  type.FIELD(Self, lightLines).FIELD(Self, closeEffectLine).FIELD(Self, effectBg).FIELD(Self, bigSexyGirl);
  type.FIELD(Self, winNum).FIELD(Self, slotWindow);
  type.Method("closeEffectLineHandle", &Self::closeEffectLineHandle)
      .Method("GetBigSexGirlPath", &Self::GetBigSexGirlPath);
}

}  // namespace hall
