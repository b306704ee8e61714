// What a frame costs while a recycling list scrolls through 100,000 records, against one of 100.
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "measures.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {
namespace {

// Builds two lists that differ only in record count and scrolls them alternately over the same
// distance, timing a world step plus render preparation per frame. Each list is active only during
// its own round, so the other's rows stay out of the measurement. The printed ratio of the two CPU
// costs stays near 1 as long as a frame's cost does not grow with the number of records.
constexpr int kFew = 100, kMany = 100'000;
constexpr int kRounds = 15, kFramesEachWay = 200;
constexpr float kFrameSeconds = 1.0f / 60, kUnitsPerFrame = 20;
constexpr Vec2 kView{600, 600}, kCell{580, 56};

using Record = LoopItem<int>;

void Fill(LoopItemObject& item, LoopItemData& record) {
  // Child 0 is the "Name" label that MakeList puts in the cell. Padding to six digits, as in
  // "Player 000042", keeps texts equally long in both lists.
  item.widget->object().Child(0).Get<Label>().SetText(fmt::format("Player {:06}", record.As<Record>().data));
}

LoopScrollView& MakeList(Object& root, int records) {
  Object& frame = Object::Create("List", &root);
  // Stays inactive after building too; ScrollRound switches the list on and off.
  frame.SetActive(false);
  Object& cell = Object::Create("Cell", &frame);
  cell.SetActive(false);
  cell.AddComponent<Sprite>().SetPlain(true);
  cell.Get<Sprite>().SetSize(kCell);
  Object::Create("Name", &cell).AddComponent<Label>().SetSize(kCell);

  auto& list = frame.AddComponent<LoopScrollView>();
  list.itemPrefab = cell;
  list.itemParent = Object::Create("View", &frame);
  list.scrollView = list.itemParent->AddComponent<ScrollView>();
  list.scrollView->panel().SetClipRegion(0, 0, kView.x, kView.y);
  // (600 - 56) / 2 = 272; adding half a cell, 28, gives 300, half the view's height.
  list.itemStartPos = {0, (kView.y - kCell.y) / 2, 0};
  list.Init(LoopItemsOf<Record>(std::views::iota(0, records)), {list, Fill});
  return list;
}

// Times each frame as one of `frames`' round, unless none is given.
void Scroll(LoopScrollView& list, float unitsPerFrame, bench::LeastFrames* frames = nullptr) {
  for (int frame = 0; frame < kFramesEachWay; ++frame) {
    list.scrollView->SetOffset(list.scrollView->offset() + Vec2(0, unitsPerFrame));
    const auto step = [] {
      The<World>().Step(kFrameSeconds);
      The<Renderer>().Prepare();
    };
    // The cast makes both arms void, as the conditional needs.
    frames ? static_cast<void>(frames->Time(step)) : step();
  }
}

// Down the list and up again, as a round of `frames`.
void ScrollRound(LoopScrollView& list, bench::LeastFrames& frames) {
  list.object().SetActive(true);
  // An untimed pass without movement, so that the work of activation stays out of the round.
  Scroll(list, 0);
  int reached = 0;
  {
    const auto core = frames.Round();
    Scroll(list, kUnitsPerFrame, &frames);
    // Read at the far end, before the way back: 200 frames of 20 units make 4000, about 71 cell
    // heights, so an index under 50 means the rows lagged.
    reached = list.itemsList().front().dataIndex;
    Scroll(list, -kUnitsPerFrame, &frames);
  }
  list.object().SetActive(false);
  if (reached < kFew / 2) throw std::runtime_error("The list did not follow the scrolling");
}

}  // namespace
}  // namespace hall

int main() {
  using namespace hall;
  const Registry registry;
  RegisterEngine();
  Object& root = Object::Create("Root");
  root.AddComponent<UiRoot>();
  LoopScrollView &few = MakeList(root, kFew), &many = MakeList(root, kMany);
  // The two take turns, so that both meet the machine alike.
  bench::LeastFrames fewFrames(2 * kFramesEachWay), manyFrames(2 * kFramesEachWay);
  while (fewFrames.WantsSpread(kRounds) || manyFrames.WantsSpread(kRounds)) {
    ScrollRound(few, fewFrames);
    ScrollRound(many, manyFrames);
  }
  const bench::Clocked fewCost = fewFrames.Mean() * 1000, manyCost = manyFrames.Mean() * 1000;
  fmt::print("ui.list_frame_us {:.1f}\nui.list_frame_wall_us {:.1f}\n", manyCost.cpu, manyCost.wall);
  fmt::print("ui.list_100k_vs_100 {:.2f}\n", manyCost.cpu / fewCost.cpu);
}
