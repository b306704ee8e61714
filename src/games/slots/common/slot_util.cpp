/*
 * Answers questions about the last spin result and keeps the bookkeeping of free spins around it.
 * The queries read SpinResult and fall back to a neutral answer while there is none. ClearAll
 * resets the spin state and takes the special symbols from the current setup, whereas Carry and
 * Resume take a spin and its free series across such a reset. StartFreeSeries, TallyFreeWin and
 * EndFreeSeries follow one series from its empty tally to its close.
 */
#include "games/slots/common/slot_util.h"

#include <numeric>

#include "core/base/global_variable.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/preferences.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"

namespace hall {

// A view into the message's own storage: `res` must outlive it and stay unchanged while it is
// used.
std::span<const int> ResultNumbers(const pb::SlotoSpinRes& res) {
  return {res.result().data(), static_cast<size_t>(res.result_size())};
}

bool PossibleFigures(const pb::SlotoSpinRes& res) {
  return res.itotalfreespin() >= 0 && res.icurrentfreespin() >= 0 && res.stcurrentwin().ilongvalue() >= 0 &&
         res.stcurrentjackpot().ilongvalue() >= 0 && res.stplayermoney().ilongvalue() >= 0;
}

bool PossibleRefusal(const pb::SlotoSpinRes& res, int asked) {
  return (res.ispinid() == 0 || res.ispinid() == asked) && res.result_size() == 0 && PossibleFigures(res);
}

SlotUtil& SlotUtil::Ins() { return The<SlotUtil>(); }

int SlotUtil::maxLanes() const {
  const MachineSetup& row = setup();
  return iAddFiveZhou ? row.lanesWithOption : row.lanes;
}

bool SlotUtil::iJoinFiveElementModel() const {
  // Three or more in all, whichever elements they are; an empty list sums to 0 and gives false.
  return std::accumulate(FiveElementsCount.begin(), FiveElementsCount.end(), 0) > 2;
}

bool SlotUtil::ifGetMegaWin() const { return SpinResult && SpinResult->icurrentmegawin() == 1; }
bool SlotUtil::ifGetBigWin() const { return SpinResult && SpinResult->icurrentbigwin() == 1; }
bool SlotUtil::ifGetFreeSpin() const { return SpinResult && SpinResult->icurrentfreespin() > 0; }
bool SlotUtil::ifGetJackPot() const { return SpinResult && SpinResult->stcurrentjackpot().ilongvalue() > 0; }
bool SlotUtil::ifWinMoney() const { return Win() > 0; }
int64_t SlotUtil::Win() const { return SpinResult ? SpinResult->stcurrentwin().ilongvalue() : 0; }

int SlotUtil::GetBounsCount() const {
  if (!ifWinMoney()) return 0;
  // Looked up with find, since a missing key means no tiles and a const method cannot insert one.
  const auto found = JackPotDic.find(JackPotIndex);
  return found == JackPotDic.end() ? 0 : static_cast<int>(found->second.size());
}

float SlotUtil::GetOdds() const {
  if (!SpinResult) return 1;
  // CurrentBet is taken as the bet per line, so it must still be the bet that SpinResult was
  // played with.
  return static_cast<float>(slots::OddsClass(Win(), CurrentBet));
}

int SlotUtil::SpinID() {
  SealedPreferences& store = The<SealedPreferences>();
  if (spinid_ < kFirstSpinID && store.HasKey(kSpinIDKey)) spinid_ = store.GetInt(kSpinIDKey);
  return spinid_;
}

void SlotUtil::SetSpinID(int id) {
  // The member and the stored id change together here; ClearAll and Resume set the member alone.
  spinid_ = id;
  The<SealedPreferences>().SetInt(kSpinIDKey, id);
}

void SlotUtil::ClearAll() {
  Log::Error("清空数据");
  // Drops only this reference; a Carried that shares the result keeps it alive.
  SpinResult.reset();
  JackPotDic.clear();
  freeSpinDic.clear();
  CurrentSpinModel = SpinModel::NormalSpin;
  CurrentSpinRollingState = SpinRollingState::Normal;
  CurrentFreeSpinState = FreeSpinState::None;
  AutoCounts = TotalFreeSpin = CurrentFreeSpinCount = 0;
  CurrentFreeWin = 0;
  freeWinSpin = 0;
  freeSeriesInPart = false;
  spinid_ = kFirstSpinID;
  // The setup must already be that of the room being entered, or the indices below belong to
  // another machine. Fields not named in this method, such as CurrentBet and owedChoiceRoom,
  // survive it.
  const slots::Specials specials = setup().specials;
  wildIndex = specials.wild;
  scatterIndex = specials.scatter;
  JackPotIndex = specials.jackpot;
}

// Call it before ClearAll, which wipes most of these fields. A new field has to be added to
// Carried, here and in Resume.
SlotUtil::Carried SlotUtil::Carry() const {
  return {.state = CurrentSpinRollingState,
          .model = CurrentSpinModel,
          .result = SpinResult,
          .spinId = spinid_,
          .freeState = CurrentFreeSpinState,
          .freeCount = CurrentFreeSpinCount,
          .freeWin = CurrentFreeWin,
          .freeWinSpin = freeWinSpin,
          .freeLeft = TotalFreeSpin,
          .freeInPart = freeSeriesInPart,
          .shzFreeCount = iShzTotalFreeCount};
}

// Call it after ClearAll, which would otherwise undo it. AutoCounts is not carried and stays as it
// is.
void SlotUtil::Resume(const Carried& kept) {
  CurrentSpinRollingState = kept.state;
  CurrentSpinModel = kept.model;
  SpinResult = kept.result;
  spinid_ = kept.spinId;
  CurrentFreeSpinState = kept.freeState;
  CurrentFreeSpinCount = kept.freeCount;
  CurrentFreeWin = kept.freeWin;
  freeWinSpin = kept.freeWinSpin;
  TotalFreeSpin = kept.freeLeft;
  freeSeriesInPart = kept.freeInPart;
  iShzTotalFreeCount = kept.shzFreeCount;
}

void SlotUtil::TallyFreeWin(int spinId, int64_t win) {
  // Only the latest spin is remembered, so spins must be tallied in order. Spin 10005 with a win
  // of 300, shown twice, adds 300 once; an id of 0 is added at every call.
  if (spinId != 0 && spinId == freeWinSpin) return;
  freeWinSpin = spinId;
  CurrentFreeWin += win;
}

void SlotUtil::StartFreeSeries() {
  CurrentFreeWin = 0;
  // With 0 here, no earlier spin id can make the first spin of the series look counted already.
  freeWinSpin = 0;
  freeSeriesInPart = false;
}

void SlotUtil::EndFreeSeries() {
  // freeWinSpin is left alone, so showing the last spin again does not add its win to the emptied
  // tally.
  CurrentFreeWin = 0;
  freeSeriesInPart = false;
  TotalFreeSpin = 0;
  CurrentFreeSpinCount = 0;
  if (!SpinResult) return;
  // The result is const and may be shared, so a copy is changed and put in its place. Win() then
  // returns 0 while other holders keep the figure they had.
  auto cleared = std::make_shared<pb::SlotoSpinRes>(*SpinResult);
  cleared->mutable_stcurrentwin()->set_ilongvalue(0);
  SpinResult = cleared;
}

void SlotUtil::setJSCharmMultiple() {
  JSCharmMultiple.clear();
  const int language = LanUtil::CurrentLanguage();
  const std::string path =
      "lanPackage/" + std::to_string(language) + "/" + std::to_string(language) + "_" + "JSCharmMultiple.txt";
  // A file that cannot be loaded reads as empty text, which leaves the list empty and not at its
  // initial values. Language 2 reads "lanPackage/2/2_JSCharmMultiple.txt".
  const std::string text = SyncLoadManager::Ins().LoadStringFile(path, true).value_or("");
  // The parser takes a plain function pointer, so this lambda cannot capture anything.
  JSCharmMultiple = slots::ParseCharmMultiples(text, [](std::string_view line) {
    Log::Warn("a charm multiple that is no number is skipped: {}", line);
  });
}

std::string SlotUtil::GetSlotsSpinMusicName() const { return "ReelSpin_" + globals().current_roomType; }
std::string SlotUtil::GetSlotsFreeMusicName() const { return "FreeSpins_" + globals().current_roomType; }

std::string SlotUtil::GetBigSexGirlPath() const {
  if (!SpinResult) return {};
  // Read as five reels. A short list or a number beyond the setup's symbols gives no grid, and so
  // an empty path, as does a grid without a full-reel picture.
  const auto grid = slots::GridOfResult(ResultNumbers(*SpinResult), slots::kMostReels, setup().symbols);
  return grid ? slots::RewardPicturePath(slots::FullReelPicture(*grid)) : std::string();
}

}  // namespace hall
