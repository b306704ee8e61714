/*
 * Plays the five elements bonus step by step, then the all-same boards it earned. InitialStatu
 * copies the playable entries into steps_, and each step passes through StartStep, Spin, Stop and
 * LoadResultSprite, linked by named delayed calls and routines. Symbols that earn an all-same
 * board gather in SpeciallElements and are handed to SpeciallSlotPanel after the last step, which
 * plays them one after another. Whichever panel finishes last calls EndFiveElementsBonus, so the
 * machine goes on once the whole show is over.
 */
#include "games/slots/five_elements/five_elements_panel.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "slotsres";
constexpr char kSymbolPath[] = "FSZRes/Ele";
constexpr char kBoardSpinPath[] = "FSZRes/EleSpin_";
constexpr char kGoldPath[] = "FSZRes/smallgame/Bonus/EleGold";
constexpr char kFramePath[] = "FSZRes/smallgame/FEFrame_";
constexpr char kTipPath[] = "FSZRes/smallgame/FEBG_";
constexpr char kStepStart[] = "Spin", kSpinStep[] = "SpinStep", kStepShow[] = "Show";
constexpr char kKnock[] = "fsz_bonus_knock", kGong[] = "fsz_gold_gong";
constexpr char kResult[] = "LoadResultSprite", kPass[] = "Pass", kNext[] = "Next";

// A missing sprite or picture is passed over, leaving the old picture on the cell.
void Show(Sprite* sprite, const std::string& name) {
  if (!sprite) return;
  if (auto picture = SyncLoadManager::Ins().FindImage(kBundle, name)) sprite->SetPicture(picture);
}

}  // namespace

// The value sent along is true while automatic spins remain.
void EndFiveElementsBonus() {
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(SlotUtil::Ins().AutoCounts > 0));
}

// The all-same board

void SpeciallSlotPanel::SetPicture(size_t cell, const std::string& name) {
  if (cell < symbols.size()) Show(symbols[cell].get(), name);
}

// The symbols are appended and play starts from the front of the list, so Close must have emptied
// it before a new bonus; InitialStatu sees to that.
void SpeciallSlotPanel::InitialData(const std::vector<int>& data) {
  SpeciallElements.insert(SpeciallElements.end(), data.begin(), data.end());
  played_ = 0;
  if (!SpeciallElements.empty()) PlaySpeciallById(SpeciallElements.front());
}

// Starts a board for one symbol with all cells unlit. The board then repeats passes until every
// cell is gold.
void SpeciallSlotPanel::PlaySpeciallById(int id) {
  SymbolsStatu.fill({});
  curElementID = id;
  passes_ = 0;
  complete_ = false;
  StopRoutine(kPass);
  StartRoutine(Spin(), kPass);
}

// A pass: the cells that light are drawn first; the unlit ones turn through the spin frames for two seconds
// before the pass shows.
Routine SpeciallSlotPanel::Spin() {
  Random& random = The<Random>();
  std::vector<int> light = slots::AllSamePass(SymbolsStatu, random);
  ++passes_;
  std::array<int, slots::kAllSameCells> frames{};
  // Each cell starts at its own random frame, so the cells do not turn in step.
  for (int& frame : frames) frame = random.Range(0, kSpinFrames);
  co_await Seconds(kPassStart);
  for (int step = 0; step < kFrameSteps; ++step) {
    if (step > 0) co_await Seconds(kFrameStep);
    for (size_t cell = 0; cell < frames.size(); ++cell) {
      // Cells lit in an earlier pass stay gold while the rest spin.
      if (SymbolsStatu[cell].lit) continue;
      SetPicture(cell, kBoardSpinPath + std::to_string(frames[cell]));
      frames[cell] = (frames[cell] + 1) % kSpinFrames;
    }
  }
  StartRoutine(LoadResultSprite(std::move(light)), kResult);
}

// Reveals the cells one by one. The list must also hold the cells lit before, because a cell not
// in it is painted with an ordinary symbol and the board counts as complete only when the list
// covers all cells.
Routine SpeciallSlotPanel::LoadResultSprite(std::vector<int> lightIndex) {
  Random& random = The<Random>();
  for (int cell = 0; cell < slots::kAllSameCells; ++cell) {
    if (cell > 0) co_await Seconds(kCellStep);
    const auto at = static_cast<size_t>(cell);
    if (std::ranges::find(lightIndex, cell) != lightIndex.end()) {
      SetPicture(at, kGoldPath + std::to_string(curElementID));
      SymbolsStatu[at].lit = true;
    } else {
      SetPicture(at, kSymbolPath + std::to_string(slots::ExclusiveRandom(random, curElementID)));
    }
  }
  // What follows may end this routine's object, so it comes as a call of its own; a board all in gold stays a
  // moment first.
  if (std::ssize(lightIndex) < slots::kAllSameCells) {
    CallLater(kNext, 0, [this] { AfterPass(false); });
    co_return;
  }
  complete_ = true;
  AudioManager::Ins().play(kGong);
  CallLater(kNext, kGoldRests, [this] { AfterPass(true); });
}

void SpeciallSlotPanel::AfterPass(bool allLit) {
  if (!allLit) {
    StartRoutine(Spin(), kPass);
    return;
  }
  complete_ = false;
  // Only one occurrence is erased, so a symbol earned twice, as in {3, 3}, gets two boards.
  if (const auto done = std::ranges::find(SpeciallElements, curElementID); done != SpeciallElements.end())
    SpeciallElements.erase(done);
  ++played_;
  if (!SpeciallElements.empty()) {
    Log::Info("进行下一个全同：{}", SpeciallElements.front());
    return PlaySpeciallById(SpeciallElements.front());
  }
  Log::Info("所有全同播放完毕！");
  object().SetActive(false);
  // The bonus panel is the parent and was left active under this board, so it is hidden here
  // before the machine goes on.
  if (Object* bonus = object().parent()) bonus->SetActive(false);
  EndFiveElementsBonus();
}

// Stops the board wherever it is, without telling the machine to go on.
void SpeciallSlotPanel::Close() {
  StopAllRoutines();
  CancelCalls();
  complete_ = false;
  SpeciallElements.clear();
  curElementID = -1;
  object().SetActive(false);
}

void SpeciallSlotPanel::Describe(Type<SpeciallSlotPanel>& type) {
  using Self = SpeciallSlotPanel;
  type.FIELD(Self, symbols).FIELD(Self, SpeciallElements).FIELD(Self, curElementID);
  type.Method("Passes", &Self::Passes).Method("Played", &Self::Played).Method("Complete", &Self::Complete);
}

// The bonus

void FiveElementsPanel::SetPicture(Sprite* sprite, const std::string& name) { Show(sprite, name); }

// Hides the columns' frame and roll while the all-same board is shown, and brings them back for
// the next bonus.
void FiveElementsPanel::ShowParts(bool on) {
  for (const char* part : {"Frame", "Roll"}) {
    if (Object* child = object().Find(part)) child->SetActive(on);
  }
}

// The steps are those of the entries the columns can show; the others are skipped.
void FiveElementsPanel::InitialStatu() {
  Step = 0;
  curStepChip = 0;
  curElement = -1;
  SpeciallElements.clear();
  steps_.clear();
  if (const auto& bonus = SlotUtil::Ins().FsSpeciallAllResutl) {
    for (const pb::FsSpecilSpinS2C& entry : bonus->iallresult()) {
      if (!slots::PlayableEntry(entry)) {
        Log::Warn("a bonus step of element {} that the columns cannot show is skipped", entry.type());
        continue;
      }
      // The copy takes exactly kBonusColumns symbols without looking at the length, so it relies
      // on the PlayableEntry check above.
      steps_.push_back({entry.type(),
                        entry.iwinmoney(),
                        {entry.iresult().begin(), entry.iresult().begin() + slots::kBonusColumns}});
    }
  }
  // Closing the board here drops symbols left over from an earlier bonus that was cut short.
  if (speciallPanel) speciallPanel->Close();
  ShowParts(true);
  // The columns' spin frames go on from bonus to bonus.
  Random& random = The<Random>();
  while (IndexArr.size() < static_cast<size_t>(slots::kBonusColumns))
    IndexArr.push_back(random.Range(0, kSpinFrames));
  const std::vector<int>& counts = SlotUtil::Ins().FiveElementsCount;
  // Titles without a count are switched off; StartStep lights the title of each element as its
  // turn comes.
  for (size_t k = 0; k < lightTitle.size(); ++k) {
    if (lightTitle[k]) lightTitle[k]->SetActive(k < counts.size() && counts[k] != 0);
  }
  SetSymbolRandom();
  StartStep();
}

void FiveElementsPanel::SetSymbolRandom() {
  Random& random = The<Random>();
  for (Sprite* column : symbols) {
    // The upper end of Range is left out of the draw, hence the + 1 to include the last symbol.
    SetPicture(column, kSymbolPath + std::to_string(random.Range(slots::kFirstBonusSymbol,
                                                                 slots::kLastBonusSymbol + 1)));
  }
}

// Begins the step that Step points to, or goes on to the all-same boards when none is left, which
// also covers a bonus with no playable entries.
void FiveElementsPanel::StartStep() {
  if (Step >= std::ssize(steps_)) {
    Log::Info("所有结果显示完毕！");
    return SpeciallElementsAction();
  }
  const Entry& entry = steps_[static_cast<size_t>(Step)];
  curElement = slots::ElementOf(entry.type);
  if (curElement < std::ssize(lightTitle) && lightTitle[static_cast<size_t>(curElement)])
    lightTitle[static_cast<size_t>(curElement)]->SetActive(true);
  SetPicture(frameTex.get(), kFramePath + std::to_string(curElement));
  SetPicture(tipTex.get(), kTipPath + std::to_string(curElement));
  // The chips add up over the steps: wins of 100 and 250 leave 350 after the second.
  curStepChip += entry.win;
  result = entry.symbols;
  // Both delays are counted from this moment, so kStepStops has to be the longer one for the
  // columns to spin at all.
  CallLater(kStepStart, kSpinStarts, [this] { Spin(); });
  CallLater(kStepShow, kStepStops, [this] { ShowSpinResult(0); });
}

// Draws one frame on each column and schedules itself again, until Stop cancels the pending call.
void FiveElementsPanel::Spin() {
  iSpin = true;
  for (size_t i = 0; i < symbols.size() && i < IndexArr.size(); ++i) {
    SetPicture(symbols[i].get(), kSpinPath + std::to_string(IndexArr[i]));
    IndexArr[i] = (IndexArr[i] + 1) % kSpinFrames;
  }
  if (iSpin) CallLater(kSpinStep, kFrameStep, [this] { Spin(); });
}

void FiveElementsPanel::ShowSpinResult(float delay) {
  if (delay <= 0) return Stop();
  CallLater(kStepShow, delay, [this] { Stop(); });
}

void FiveElementsPanel::Stop() {
  iSpin = false;
  // Without this cancel, a spin frame still pending would be drawn over the result and keep the
  // columns turning.
  CancelCalls(kSpinStep);
  StopRoutine(kResult);
  StartRoutine(LoadResultSprite(), kResult);
}

// Shows the result column by column with a knock for each, then records an all-same symbol and
// moves on after a rest.
Routine FiveElementsPanel::LoadResultSprite() {
  if (result.empty()) co_return;
  for (size_t i = 0; i < symbols.size() && i < result.size(); ++i) {
    SetPicture(symbols[i].get(), kSymbolPath + std::to_string(result[i]));
    AudioManager::Ins().play(kKnock);
    co_await Seconds(kColumnStep);
  }
  // The type is read before Step advances, as the index would otherwise point at the next entry or
  // past the end.
  const int type = steps_[static_cast<size_t>(Step)].type;
  ++Step;
  if (const int same = slots::AllTheSame(result); slots::EarnsAllSame(type, same))
    SpeciallElements.push_back(same);
  co_await Seconds(kStepRests);
  // The next step may end the bonus, and this routine's object with it.
  CallLater(kNext, 0, [this] { StartStep(); });
}

// Hands over to the all-same board if there is anything to play and a panel to play it. This panel
// stays active in that case, because the board is its child; otherwise the bonus ends here.
void FiveElementsPanel::SpeciallElementsAction() {
  if (!SpeciallElements.empty() && speciallPanel) {
    Log::Info("有全同哦");
    ShowParts(false);
    speciallPanel->object().SetActive(true);
    speciallPanel->InitialData(SpeciallElements);
    return;
  }
  object().SetActive(false);
  EndFiveElementsBonus();
}

// Cuts the bonus short, cancelling every pending step, and sends no notice to the machine.
void FiveElementsPanel::Close() {
  CancelCalls();
  StopAllRoutines();
  iSpin = false;
  steps_.clear();
  if (speciallPanel) speciallPanel->Close();
  object().SetActive(false);
}

void FiveElementsPanel::Describe(Type<FiveElementsPanel>& type) {
  using Self = FiveElementsPanel;
  type.FIELD(Self, lightTitle).FIELD(Self, frameTex).FIELD(Self, tipTex).FIELD(Self, Step);
  type.FIELD(Self, curStepChip).FIELD(Self, SpeciallElements).FIELD(Self, symbols).FIELD(Self, IndexArr);
  type.FIELD(Self, iSpin).FIELD(Self, result).FIELD(Self, curElement).FIELD(Self, speciallPanel);
  type.Method("Steps", &Self::Steps);
}

}  // namespace hall
