/*
 * Turns a result into winning runs and shows them one at a time from a timed routine. LineJudge
 * fills lineResult, ShowLine starts the loop, and each step clears the last run before ShowRecord
 * puts up the next. iCloseLineAnim is the shared off switch: Stop and the loop itself set it and
 * no method here clears it, so it must be false again before ShowLine can loop.
 */
#include "games/slots/common/columns/column_lines.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "games/slots/common/columns/shz_mary_box.h"
#include "games/slots/common/columns/slot_line_panel.h"

namespace hall {
namespace {

constexpr char kLoop[] = "LoopPlayLineAnim";
constexpr char kFirstPass[] = "FirstPass";

}  // namespace

// The lines are kept as a span, not copied, so the array behind them must outlive each later
// LineJudge and ShowRecord.
void ColumnLines::Setup(std::span<const slots::Payline> paylines, const slots::EdgePolicy& policy) {
  paylines_ = paylines;
  policy_ = policy;
}

void ColumnLines::LineJudge(std::span<const int> result) {
  lineResult = slots::EdgeRuns(result, paylines_, static_cast<int>(paylines_.size()), policy_);
}

bool ColumnLines::OnScreen() const { return !normalPanel || normalPanel->activeInHierarchy(); }

void ColumnLines::ShowLine(bool iFirst, std::function<void()> onFirstPass, std::function<bool()> onPassEnd) {
  StopRoutine(kLoop);
  // Booked before the early return, so it comes even when no loop starts. Three runs give a delay
  // of 3 s, while their pass takes about 3 * 0.8 = 2.4 s.
  if (iFirst && onFirstPass)
    CallLater(kFirstPass, static_cast<float>(lineResult.size()), std::move(onFirstPass));
  if (iCloseLineAnim || lineResult.empty()) {
    if (onPassEnd) onPassEnd();
    return;
  }
  StartRoutine(LoopPlayLineAnim(std::move(onPassEnd)), kLoop);
}

Routine ColumnLines::LoopPlayLineAnim(std::function<bool()> onPassEnd) {
  while (true) {
    for (size_t at = 0; at < lineResult.size(); ++at) {
      // Checked before each run, so a hidden panel ends the loop at the next step, and setting the
      // flag makes Looping false too.
      if (!OnScreen() || iCloseLineAnim) {
        iCloseLineAnim = true;
        co_return;
      }
      HideAllLine();
      HideAllSlotEffect();
      // Greying must come before ShowRecord, which relights the run's cells; the other way round
      // would grey the winners.
      if (greysOthers) GrayLineTex();
      ShowRecord(lineResult[at]);
      co_await Seconds(kLineSeconds);
    }
    if (onPassEnd && onPassEnd()) co_return;
    // onPassEnd may have changed either one. With no runs left the inner loop would never reach
    // its co_await, and this routine would spin without yielding.
    if (iCloseLineAnim || lineResult.empty()) co_return;
  }
}

void ColumnLines::Stop() {
  iCloseLineAnim = true;
  StopRoutine(kLoop);
}

void ColumnLines::Reset() {
  Stop();
  CancelCalls(kFirstPass);
}

bool ColumnLines::Looping() const { return !iCloseLineAnim && !lineResult.empty(); }

void ColumnLines::ShowRecord(const slots::EdgeRun& run) {
  // A negative line turns into a huge index here and fails each bounds check below.
  const size_t line = static_cast<size_t>(run.line);
  if (line < numBox.size() && numBox[line]) numBox[line]->SetOn(true);
  if (line < lines.size() && lines[line]) lines[line]->object().SetActive(true);
  if (line >= paylines_.size()) return;
  for (int column = run.start; column < run.start + run.count && column < std::ssize(slotPanel); ++column) {
    SlotLinePanel* panel = slotPanel[static_cast<size_t>(column)].get();
    if (!panel) continue;
    const int row = paylines_[line][static_cast<size_t>(column)];
    panel->LightUpImg(row, false);
    panel->ShowBoxEffect(frameBundle, framePath, row, false);
  }
}

void ColumnLines::HideAllLine() {
  // The two lists may differ in length, so the loop runs to the end of the longer one.
  for (size_t line = 0; line < numBox.size() || line < lines.size(); ++line) {
    if (line < numBox.size() && numBox[line]) numBox[line]->SetOn(false);
    if (line < lines.size() && lines[line]) lines[line]->object().SetActive(false);
  }
}

void ColumnLines::HideAllSlotEffect() {
  for (SlotLinePanel* panel : slotPanel) {
    if (panel) panel->CloseBoxEffect(false);
  }
}

void ColumnLines::GrayLineTex() {
  for (SlotLinePanel* panel : slotPanel) {
    if (panel) panel->GrayAllTex();
  }
}

void ColumnLines::Describe(Type<ColumnLines>& type) {
  using Self = ColumnLines;
  type.FIELD(Self, slotPanel).FIELD(Self, numBox).FIELD(Self, lines).FIELD(Self, normalPanel);
  type.FIELD(Self, iCloseLineAnim).FIELD(Self, frameBundle).FIELD(Self, framePath).FIELD(Self, greysOthers);
  type.Method("Looping", &Self::Looping);
}

}  // namespace hall
