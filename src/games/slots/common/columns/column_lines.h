// The line display of the machines whose reels are `SlotLinePanel` columns: it finds the winning runs of a
// result with the machine's lines and policy, then shows them one after another in a loop until a spin
// stops it. A line on screen lights its badge and its picture, relights its run's cells and frames them;
// the other cells are greyed when the machine wants it. The machine hears when the first pass has had as
// many seconds as there are runs, and at the end of every pass.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/rules/edge_runs.h"

namespace hall {

class ShzMaryBox;
class SlotLinePanel;

class ColumnLines : public Component {
 public:
  static constexpr float kLineSeconds = 0.8f;

  std::vector<Ref<SlotLinePanel>> slotPanel;  // the columns, left to right
  std::vector<Ref<ShzMaryBox>> numBox;        // the line badges, by line
  std::vector<Ref<Sprite>> lines;             // the line pictures, by line
  Ref<Object> normalPanel;                    // the loop runs only while it is on screen
  std::vector<slots::EdgeRun> lineResult;     // the runs of the last judge, in the order found
  bool iCloseLineAnim = false;
  std::string frameBundle = "shzslotsres", framePath = "prefab/ziKuang";
  bool greysOthers = true;

  // The lines and the policy that the machine judges with.
  void Setup(std::span<const slots::Payline> paylines, const slots::EdgePolicy& policy);
  std::span<const slots::Payline> paylines() const { return paylines_; }

  void LineJudge(std::span<const int> result);
  // Starts the loop. With `iFirst`, `onFirstPass` runs once as many seconds later as there are runs (at once
  // when there are none), whether the loop still runs then or not. `onPassEnd` runs after each whole pass,
  // and at once when there is nothing to show; true ends the loop.
  void ShowLine(bool iFirst, std::function<void()> onFirstPass = {}, std::function<bool()> onPassEnd = {});
  // Ends the loop; the first-pass call still comes.
  void Stop();
  // Ends the loop and forgets the first-pass call.
  void Reset();
  bool Looping() const;

  void HideAllLine();
  void HideAllSlotEffect();
  void GrayLineTex();
  // One run on screen: its badge, its picture, its cells.
  void ShowRecord(const slots::EdgeRun& run);

  static void Describe(Type<ColumnLines>& type);

 private:
  Routine LoopPlayLineAnim(std::function<bool()> onPassEnd);
  bool OnScreen() const;

  std::span<const slots::Payline> paylines_;
  slots::EdgePolicy policy_;
};

}  // namespace hall
