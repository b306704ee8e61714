// The Shz machine's marquee bonus: a runner light goes round a ring of 24 boxes around four one-symbol
// reels. Each round asks the server where the runner stops and what the centre reels show; the centre
// reels that show the stop box's symbol light and pay. The bonus ends when the server says so.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "net/awaited.h"

namespace hall {

namespace pb {
class MarqueeSpinRes;
}

class ShzMaryBox;
class SlotLinePanel;

class ShzMarySlotPanel : public Component {
 public:
  static constexpr float kStep = 0.1f, kFirstRequest = 1, kNextRound = 3, kExit = 2.5f;
  static constexpr float kCentreStops = 1.5f, kCentreStagger = 0.1f;

  std::vector<Ref<ShzMaryBox>> maryBoxs;  // box n is element n − 1
  int showMax = 6;
  int runTime = 1;
  std::vector<Ref<SlotLinePanel>> slotPanels;
  Ref<Label> timeTxt, myScoreTxt, winScoreTxt, perScoreTxt;
  std::vector<Ref<Object>> resultListOneAnim, resultListTwoAnim, resultListThreeAnim, resultListFourAnim;
  std::vector<Ref<Object>> resultTipListAnim;  // symbol s is element s − 2
  int curIndex = 0;
  int selectedIndex = 0;
  int jumpTime = 0;
  std::shared_ptr<const pb::MarqueeSpinRes> res;
  int64_t curWinScor = 0;

  void OnEnter(int64_t curWin);
  void Spin(const pb::MarqueeSpinRes* reply);
  // A round asked for and not yet answered.
  bool Waiting() const { return waiting_.Waits(); }
  // The boxes lit now, oldest first.
  int TailLength() const { return static_cast<int>(queue_.size()); }
  void Reset();

  static void Describe(Type<ShzMarySlotPanel>& type);

 private:
  void RequestMartResult();
  void RunMarquee();
  void Shrink();
  void Settle();
  void AllOff();
  std::vector<Ref<Object>>* ResultList(int reel);
  void ShowScores(int64_t chips);

  std::deque<Ref<ShzMaryBox>> queue_;
  int64_t enteredWith_ = 0;  // the win that the bonus already had when it was entered
  Awaited<> waiting_;
};

}  // namespace hall
