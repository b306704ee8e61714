/*
 * Turns an amount into chips, lays them out in a grid and flies chips on and off.
 * UpdateStackChipShow is the centre: it splits the amount, reuses or adds grid chips and sets the
 * label. Flights onto the stack use separate pooled chips, and each landing calls it with the
 * running sum in flownOn_. Flights away move the grid chips themselves, and the completion from
 * Emptying then shows 0. shownChips_ links the two sides, as it sets how high arriving chips land.
 */
#include "ui/chips/stack_chips.h"

#include <algorithm>
#include <ranges>

#include "core/base/number_text.h"
#include "engine/base/type.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

constexpr char kChipTemplate[] = "Prefab/Chips/StackChipItem";
constexpr int kLowestChipDepth = 11;
constexpr float kPulsedScale = 0.9f;
constexpr float kBetInterval = 0.3f, kWinInterval = 0.2f;
constexpr float kPayoutPause = 1;

}  // namespace

void StackChips::OnStart() {
  // A caller may have filled the stack before this runs; preparing again would put its label back
  // to "0".
  if (!prepared_) InitialInfo();
}

void StackChips::InitialInfo() {
  ResrotList();
  TotalNums->SetText("0");
  prepared_ = true;
}

ChipList StackChips::CaculateStackChips(int64_t chips) {
  if (!prepared_) InitialInfo();
  ChipList split;
  // Greedy, from the dearest down. With rows of 1, 5, 10 and 50, the 1 is dropped and 68 becomes
  // 50, 10 and 5, with 3 left over. This needs denominations_ in order of price, as ResrotList
  // leaves it.
  for (const rows::ChipsInfo* row : denominations_ | std::views::drop(1) | std::views::reverse) {
    const int price = row->iprice();
    // A price of 0 would not lower the amount and would fill the split to its cap, and a negative
    // one would raise it, so such rows are passed over.
    for (; price > 0 && chips >= price && split.size() < kMostChips; chips -= price) split.push_back(row);
  }
  return split;
}

void StackChips::UpdateStackChipShow(int64_t chips) {
  // This stands before the early return so that showing 0 on a stack already at 0 still clears the
  // sum.
  if (chips == 0) flownOn_ = 0;
  if (chips == TotalChips) return;
  TotalChips = chips;
  const ChipList split = CaculateStackChips(chips);
  shownChips_ = split.size();
  CreateStackChipsItem(split.size());
  // There can be fewer items than chips in the split, since the template may have failed to load.
  for (size_t i = 0; i < std::min(split.size(), items_.size()); ++i) {
    items_[i]->SetChipInfo(*split[i]);
    items_[i]->ShowItem();
  }
  // Flights away move these same chips, so the grid has to put them back in their places.
  grid->Reposition();
  // The label shows the whole amount, including any remainder that the chips don't represent.
  TotalNums->SetText(GroupDigits(std::to_string(chips), 3));
  TotalNums->object().SetActive(chips > 0);
}

void StackChips::CreateStackChipsItem(size_t count) {
  grid->object().SetUniformScale(StackChipItem::kStackedScale);
  // The template is loaded just when chips are lacking. Chips made earlier are kept and reused, so
  // the list grows but doesn't shrink.
  const Object* const prototype =
      items_.size() < count ? ResourcesLoadManager::Ins().Load(kChipTemplate, true).Get<Object>() : nullptr;
  while (prototype && items_.size() < std::min(count, kMostChips)) {
    const int index = static_cast<int>(items_.size());
    Object& chip = prototype->Clone(&grid->object());
    chip.SetName("stackchips" + std::to_string(index));
    chip.SetUniformScale(StackChipItem::kStackedScale);
    chip.SetLocalPosition(Vec3(0));
    items_.emplace_back(chip.Get<StackChipItem>())->chipIcon->SetDepth(kLowestChipDepth + index);
  }
  // Everything is hidden here, and the caller then shows the ones it needs; this is how a smaller
  // amount loses its surplus chips.
  for (const Ref<StackChipItem>& item : items_) item->HideItem();
}

void StackChips::MyChipsFly(int64_t chips, int playerKind) {
  if (chips <= 0) return;
  const ChipList split = CaculateStackChips(chips);
  Log::Debug("{} chips fly onto the stack", split.size());
  for (size_t i = 0; i < split.size(); ++i) {
    // The sum grows at launch, while the callback reads it on landing. For 60 as 50 and 10, it is
    // 60 before the first chip lands, so that landing shows 60 and the second changes nothing.
    flownOn_ += split[i]->iprice();
    PlayFlyingChips(*split[i], kBetInterval * static_cast<float>(i), playerKind,
                    {*this, [this] { UpdateStackChipShow(flownOn_); }});
  }
  if (split.size() == 1) PlayTweenScale();
}

void StackChips::PlayFlyingChips(const rows::ChipsInfo& row, float delay, int playerKind,
                                 Callback completion) {
  Object* const chip = AGameFxMgr::Spawn(flyitemPrefab, flyParent);
  // Without a chip to fly, the completion runs at once, so the amount still reaches the stack.
  if (!chip) return completion();
  // A pooled chip may still have the small scale that its last flight shrank it to.
  chip->ResetTransform();
  StartPos = playerKind == kFromButtons ? ButtonOf(row.iprice())
             : playerKind == kFromHead  ? headPos
                                        : bankerPos;
  // The landing point is the top of the chips now shown: with 4 of them, y is 36.
  EndPos.y = StackChipItem::kThickness * static_cast<float>(shownChips_);
  chip->Get<StackChipItem>().PlayFlyToDesk2(StartPos, EndPos, row, delay, std::move(completion));
}

void StackChips::PlayTweenScale() {
  ScaleTween* const pulse = grid->object().GetComponent<ScaleTween>();
  if (!pulse) return;
  pulse->from = Vec3(StackChipItem::kStackedScale);
  pulse->to = Vec3(kPulsedScale);
  pulse->Restart();
}

void StackChips::ChipsFlyToDealer() {
  FlyAway(kBetInterval, [this](int) { return bankerPos; }, Emptying());
}

void StackChips::DearSendChipsTodesk(int64_t chips, bool toMe) {
  Log::Debug("The dealer pays {}", chips);
  MyChipsFly(chips, kFromDealer);
  // The pause is a fixed time and doesn't wait for the paid chips to land.
  StartRoutine(toMe ? MyWinChipsFlyBackToMe(kPayoutPause, Emptying())
                    : WinChipsFlyBack(kPayoutPause, Emptying()));
}

// The completion is taken by value because the coroutine outlives the call: a reference could
// dangle by the time the wait ends.
Routine StackChips::WinChipsFlyBack(float delay, Callback completion) {
  co_await Seconds(delay);
  FlyAway(kWinInterval, [this](int) { return headPos; }, completion);
}

Routine StackChips::MyWinChipsFlyBackToMe(float delay, Callback completion) {
  co_await Seconds(delay);
  FlyAway(kWinInterval, [this](int price) { return ButtonOf(price); }, completion);
}

Routine StackChips::DelayUpdateDeskChip(int64_t extra, float delay) {
  co_await Seconds(delay);
  Log::Debug("{} is added to the stack", extra);
  // The total is read after the wait, so changes made meanwhile count. A sum that overflows leaves
  // the stack as it was.
  if (int64_t total = 0; !__builtin_add_overflow(TotalChips, extra, &total)) UpdateStackChipShow(total);
}

Vec3 StackChips::ButtonOf(int price) const {
  const auto& lookup = ChipRows::Ins().buttonPosition;
  // The lookup is optional; without it, chips go to and from the head position.
  return lookup ? lookup(price) : headPos;
}

StackChips::Callback StackChips::Emptying() {
  // The first landing shows 0, which hides all the stack's chips and thereby ends the flights
  // still under way.
  return {*this, [this] { UpdateStackChipShow(0); }};
}

void StackChips::FlyAway(float interval, const std::function<Vec3(int price)>& destination,
                         const Callback& completion) {
  Log::Debug("{} chips leave the stack", shownChips_);
  for (size_t i = 0; i < items_.size(); ++i) {
    StackChipItem& item = *items_[i];
    // Hidden spares are skipped. If no chip is active, no flight starts and the completion isn't
    // run.
    if (!item.object().activeSelf()) continue;
    // Starts are staggered by place in the stack: at an interval of 0.2 the third chip leaves
    // after 0.4 seconds.
    item.PlayFlyToPos(interval * static_cast<float>(i), destination(item.price()), completion);
  }
}

void StackChips::Describe(Type<StackChips>& type) {
  using Self = StackChips;
  type.Field("grid", &Self::grid).Field("TotalNums", &Self::TotalNums).Field("TotalChips", &Self::TotalChips);
  type.Field("flyitemPrefab", &Self::flyitemPrefab).Field("flyParent", &Self::flyParent);
  type.Field("headPos", &Self::headPos).Field("bankerPos", &Self::bankerPos);
  type.Field("StartPos", &Self::StartPos)
      .Field("EndPos", &Self::EndPos)
      .Computed("ItemList", &Self::ItemList);
  type.Method("InitialInfo", &Self::InitialInfo).Method("GetTableInfo", &Self::GetTableInfo);
  type.Method("ResrotList", &Self::ResrotList).Method("CaculateStackChips", &Self::CaculateStackChips);
  type.Method("UpdateStackChipShow", &Self::UpdateStackChipShow);
  type.Method("CreateStackChipsItem", &Self::CreateStackChipsItem).Method("MyChipsFly", &Self::MyChipsFly);
  type.Method("PlayTweenScale", &Self::PlayTweenScale).Method("ChipsFlyToDealer", &Self::ChipsFlyToDealer);
  type.Method("DearSendChipsTodesk", &Self::DearSendChipsTodesk);
  type.Method("PlayFlyingChips",
              [](Self& self, const rows::ChipsInfo& row, float delay, int kind, Action landed) {
                self.PlayFlyingChips(row, delay, kind, {self, std::move(landed)});
              });
  type.Method("WinChipsFlyBack", [](Self& self, float delay, Action landed) {
    self.StartRoutine(self.WinChipsFlyBack(delay, {self, std::move(landed)}));
  });
  type.Method("MyWinChipsFlyBackToMe", [](Self& self, float delay, Action landed) {
    self.StartRoutine(self.MyWinChipsFlyBackToMe(delay, {self, std::move(landed)}));
  });
  type.Method("DelayUpdateDeskChip", [](Self& self, int64_t extra, float delay) {
    self.StartRoutine(self.DelayUpdateDeskChip(extra, delay));
  });
}

}  // namespace hall
