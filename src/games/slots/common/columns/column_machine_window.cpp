/*
 * Ties the reel columns to a spin: it tells them their role on creation, deals the result out to
 * them and ends the roll. The columns belong to lineShow, and without it they count as an empty
 * list. Two paths lead to RollingFinish: the last column calls it through the static OnReelsDone
 * slot, or StopRolling calls it directly.
 */
#include "games/slots/common/columns/column_machine_window.h"

#include "core/base/app_facade.h"
#include "games/slots/common/columns/column_lines.h"
#include "games/slots/common/columns/slot_line_panel.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/rules/edge_runs.h"
#include "games/slots/common/rules/slot_tables.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"

namespace hall {

const std::vector<Ref<SlotLinePanel>>& ColumnMachineWindow::Columns() const {
  // Static because a reference is returned, which must stay valid after the call.
  static const std::vector<Ref<SlotLinePanel>> none;
  return lineShow ? lineShow->slotPanel : none;
}

SlotLinePanel* ColumnMachineWindow::Column(int column) const {
  const auto& columns = Columns();
  if (column < 0 || column >= std::ssize(columns)) return nullptr;
  return columns[static_cast<size_t>(column)].get();
}

int ColumnMachineWindow::LinesWon() const {
  return lineShow ? static_cast<int>(lineShow->lineResult.size()) : 0;
}

void ColumnMachineWindow::OnCreate() {
  SlotMachineWindow::OnCreate();
  const auto& columns = Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c]) continue;
    columns[c]->normalStatus = true;
    columns[c]->isEndLine = c + 1 == columns.size();
  }
  SlotLinePanel::OnReelsDone([this] { RollingFinish(); });
}

void ColumnMachineWindow::OnDestroy() {
  // The callback holds this window's pointer in a static slot, so it is emptied before the window
  // goes.
  SlotLinePanel::OnReelsDone({});
  SlotMachineWindow::OnDestroy();
}

void ColumnMachineWindow::HideAllLine() {
  if (lineShow) lineShow->HideAllLine();
}

void ColumnMachineWindow::HideAllSlotEffect() {
  if (lineShow) lineShow->HideAllSlotEffect();
}

void ColumnMachineWindow::LayResult(float stagger) {
  const auto& res = SlotUtil::Ins().SpinResult;
  if (!res) return;
  const auto numbers = ResultNumbers(*res);
  const auto& columns = Columns();
  constexpr auto kColumns = static_cast<size_t>(slots::kEdgeColumns);
  for (size_t c = 0; c < columns.size() && c < kColumns; ++c) {
    SlotLinePanel* column = columns[c].get();
    if (!column) continue;
    std::vector<int> cells;
    for (size_t row = 0; row < static_cast<size_t>(slots::kRows); ++row) {
      // The result is laid out row by row: column 2 takes numbers 2, 2 + kColumns and so on.
      // Numbers missing at the end give a shorter column.
      const size_t at = c + kColumns * row;
      if (at < numbers.size()) cells.push_back(numbers[at]);
    }
    // The cells are stored first because the column reads them when its delay runs out. With a
    // stagger of 0.2, column 3 shows at 0.6 s.
    column->ApplyResult(std::move(cells));
    column->ShowSpinResult(static_cast<float>(c) * stagger);
  }
}

void ColumnMachineWindow::StopRolling() {
  SlotUtil& util = SlotUtil::Ins();
  // A repeated stop only sends the notification, so the result is not judged twice.
  if (util.CurrentSpinRollingState == SpinRollingState::RollingStop)
    return facade().SendNotification(SlotNoti::updateSpinRollingState);
  util.CurrentSpinRollingState = SpinRollingState::RollingStop;
  for (SlotLinePanel* column : Columns()) {
    if (column) column->StopRolling();
  }
  // Stopping a column cancels the routine that would have reported the end, so the finish is
  // called here.
  RollingFinish();
}

}  // namespace hall
