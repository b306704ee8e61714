// A bet as a stack of chips with its amount, and the flights onto it and away from it. Scripts drive it.
// `kit.ChipStack` makes one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "ui/chips/stack_chip_item.h"

namespace hall {

class StackChips : public Component {
 public:
  using Callback = StackChipItem::Callback;

  // Where flying chips start. Any other kind is the dealer.
  static constexpr int kFromButtons = 0, kFromHead = 1, kFromDealer = 2;
  // However large an amount is, it splits into no more chips than this.
  static constexpr size_t kMostChips = 100;

  Ref<Grid> grid;
  Ref<Label> TotalNums;
  Ref<Object> flyitemPrefab;
  Ref<Object> flyParent;
  int64_t TotalChips = 0;
  Vec3 headPos{0};
  Vec3 bankerPos{0, 800, 0};
  Vec3 StartPos{0};
  Vec3 EndPos{0};

  void InitialInfo();
  void GetTableInfo() { denominations_ = ChipRows::All(); }
  void ResrotList() { denominations_ = ChipRows::ByPrice(); }
  // Largest first. The cheapest chip is never used, so a remainder may be left.
  ChipList CaculateStackChips(int64_t chips);
  // Showing 0 also forgets the amounts flown onto the stack.
  void UpdateStackChipShow(int64_t chips);
  // Hides the stack's chips, and makes sure that there are so many.
  void CreateStackChipsItem(size_t count);
  const std::vector<Ref<StackChipItem>>& ItemList() const { return items_; }

  void MyChipsFly(int64_t chips, int playerKind);
  void PlayFlyingChips(const rows::ChipsInfo& row, float delay, int playerKind, Callback completion);
  void PlayTweenScale();

  void ChipsFlyToDealer();
  void DearSendChipsTodesk(int64_t chips, bool toMe);
  // The completion runs for each chip.
  Routine WinChipsFlyBack(float delay, Callback completion);
  Routine MyWinChipsFlyBackToMe(float delay, Callback completion);
  Routine DelayUpdateDeskChip(int64_t extra, float delay);

  static void Describe(Type<StackChips>& type);

 protected:
  void OnStart() override;

 private:
  Vec3 ButtonOf(int price) const;
  Callback Emptying();
  void FlyAway(float interval, const std::function<Vec3(int price)>& destination, const Callback& completion);

  std::vector<Ref<StackChipItem>> items_;
  ChipList denominations_;
  size_t shownChips_ = 0;
  int64_t flownOn_ = 0;
  bool prepared_ = false;
};

}  // namespace hall
