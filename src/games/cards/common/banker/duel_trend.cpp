/*
 * Draws the trend window of a two-hand table and the road cells in it, from the server's record.
 * Opening the window and each TRAND_REFRESH notification run the same full redraw, which reads the
 * results once and hands them to the counts, the result grids, the hand-type list, the roads and
 * the forecast. Roads go through one drawing method that clones a hidden template and lets each
 * cell place and picture itself from its mark. Those clones are kept between redraws and reused.
 * The table's setup gives the picture paths, the texts and whether ties count.
 */
#include "games/cards/common/banker/duel_trend.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/duel_proxy.h"
#include "games/cards/common/banker/duel_table.h"
#include "games/cards/common/banker/duel_wire.h"
#include "games/cards/common/banker/rules/trend.h"
#include "protocol/games/red_black.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

namespace trend = banker::trend;

// Fills the cells from the front and hides the rest: with 20 cells and 3 results, cells 0 to 2
// show and 3 to 19 are hidden. Results beyond the last cell are dropped, and these would be the
// newest, so callers first cut the list to its newest entries.
void ShowCells(const std::vector<Ref<Sprite>>& cells, std::span<const int> results,
               const std::function<std::string(int)>& picture) {
  for (size_t k = 0; k < cells.size(); ++k) {
    Sprite* cell = cells[k].get();
    if (!cell) continue;
    cell->object().SetActive(k < results.size());
    if (k < results.size()) cell->SetSpriteName(picture(results[k]));
  }
}

}  // namespace

// Cells

void RoadCell::SetBig(const banker::roads::Mark& mark, const std::string& prefix, bool ties) {
  const Vec2 at = trend::BigCell(mark);
  object().SetLocalPosition(Vec3(at.x, at.y, 0));
  // A record of ties alone has a mark of code 0 at a table with ties; elsewhere no code below 1 is drawn.
  const bool drawn = mark.code >= (ties ? 0 : 1);
  if (poinIcon) {
    // A cell is reused for other marks on later redraws, so its visibility is set both ways each
    // time, not only switched on.
    poinIcon->object().SetActive(drawn);
    if (drawn) poinIcon->SetSpriteName(fmt::format("{}xiaoquan{}.png", prefix, mark.code));
    // The size is taken after the sprite is set, so that it follows the new picture.
    poinIcon->SetNativeSize();
  }
  if (tieSign) tieSign->object().SetActive(mark.ties > 0);
  if (tieNums) {
    tieNums->object().SetActive(mark.ties > 0);
    tieNums->SetText(std::to_string(mark.ties));
  }
}

// Here the prefix already ends in the road's own shape, so only the code is added: a prefix ending
// in "hjk_bar_miniquan" with code 2 gives "hjk_bar_miniquan2.png".
void RoadCell::SetDerived(const banker::roads::Mark& mark, const std::string& prefix) {
  const Vec2 at = trend::DerivedCell(mark);
  object().SetLocalPosition(Vec3(at.x, at.y, 0));
  if (poinIcon) {
    poinIcon->object().SetActive(mark.code >= 1);
    poinIcon->SetSpriteName(fmt::format("{}{}.png", prefix, mark.code));
    poinIcon->SetNativeSize();
  }
  // Derived roads are cloned from the same template as the big road but show no ties, so its tie
  // parts are switched off.
  if (tieSign) tieSign->object().SetActive(false);
  if (tieNums) tieNums->object().SetActive(false);
}

void RoadCell::Describe(Type<RoadCell>& type) {
  type.FIELD(RoadCell, poinIcon).FIELD(RoadCell, tieSign).FIELD(RoadCell, tieNums);
}

// The window

void DuelTrendWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  OnTap(*this, btn_close, [this] { OnCloseHandle(); });
  // The template itself is never a mark. Draw sets the active state of each clone, so hiding the
  // template does not hide the roads.
  if (pointprefab) pointprefab->SetActive(false);
  roles().Listen(DuelNoti::TRAND_REFRESH, *this, [this] { UpdateCardRoadInfo(); });
  UpdateCardRoadInfo();
}

void DuelTrendWindow::OnCloseHandle() { UIManager::Ins().Hide(setup_.key, true); }

void DuelTrendWindow::UpdateCardRoadInfo() {
  const pb::SAGetHHDZCompleteTrend& record = Record();
  // Results and types come from one reading of the record, so that all parts of the window show
  // the same rounds.
  const auto [results, types] = banker::ReadableOf(record, setup_.ties);
  CaculateResult(results);
  refreshAll(results);
  refresh20(results);
  refreshCardType(results, types);
  const trend::Roads roads = trend::RoadsOf(results, setup_.ties);
  Draw(bigpointlist, parent_point.get(), roads.big, true, "bigroad");
  Draw(bigeyelist, parent_bigeye.get(), roads.eye, false, "bigeye");
  Draw(smalllist, parent_smallRoad.get(), roads.small, false, "small");
  Draw(cocklist, parent_cock.get(), roads.cockroach, false, "cock");
  simulateNext(results);
}

void DuelTrendWindow::CaculateResult(const std::vector<int>& results) {
  const trend::Counts counts = trend::CountOf(results);
  if (txt_BlackWinNum)
    txt_BlackWinNum->SetText(LanUtil::getValue(setup_.firstCount, std::to_string(counts.first)));
  if (txt_RedWinNum)
    txt_RedWinNum->SetText(LanUtil::getValue(setup_.secondCount, std::to_string(counts.second)));
}

void DuelTrendWindow::refreshAll(const std::vector<int>& results) {
  ShowCells(colorTrandItemListAll, trend::Last<int>(results, kBeads),
            [this](int code) { return BeadPicture(code); });
}

void DuelTrendWindow::refresh20(const std::vector<int>& results) {
  const auto newest = trend::Last<int>(results, kNewest);
  ShowCells(colorTrandItemList20, newest, [this](int code) { return StripPicture(code); });
  // The share is worked out over the same newest results as the strip above, not over the whole
  // record. Without a share the bar stands in the middle and both percentages are blank.
  const auto share = trend::ShareOf(newest);
  if (hongWinPercent) hongWinPercent->SetValueSilently(share ? share->second : 0.5f);
  if (txt_heiPercent) txt_heiPercent->SetText(share ? fmt::format("{}%", share->firstPercent) : "");
  if (txt_hongPercent) txt_hongPercent->SetText(share ? fmt::format("{}%", share->secondPercent) : "");
}

// The hand types of the newest rounds with the hand that won each; a table with ties lists its results.
void DuelTrendWindow::refreshCardType(const std::vector<int>& results, const std::vector<int>& types) {
  const size_t items = TrandCardTypeList.size();
  std::vector<trend::TypedRound> rounds;
  if (setup_.ties) {
    // No type is set here, since an item of a table with ties shows only its result's picture and
    // an empty name.
    for (const int result : trend::Last<int>(results, items)) rounds.push_back({.result = result});
  } else {
    rounds = trend::TypedRounds(results, types, items);
  }
  for (size_t k = 0; k < items; ++k) {
    TrendRecordItem* item = TrandCardTypeList[k].get();
    if (!item) continue;
    // The active state is set before the skip, so that items left over from a longer list
    // disappear.
    item->object().SetActive(k < rounds.size());
    if (k >= rounds.size()) continue;
    const trend::TypedRound& round = rounds[k];
    if (setup_.ties) {
      item->setRecordItem(StripPicture(round.result));
    } else {
      item->setRecordItem(round.result == trend::kFirst ? setup_.firstGround : setup_.secondGround,
                          round.type);
    }
  }
}

// What the derived roads would show next: for the first hand as worked out, for the second the other codes.
void DuelTrendWindow::simulateNext(const std::vector<int>& results) {
  // Without a forecast the images stay as they are.
  const auto next = trend::AskFirst(results, setup_.ties);
  if (!next) return;
  // Index k stands for the same derived road in this list, in the forecast and in both image
  // arrays, so their orders must agree.
  constexpr std::array<const char*, 3> kPictures = {"xiaoquan", "", "xian"};
  for (size_t k = 0; k < 3; ++k) {
    const auto picture = [&](int code) {
      return fmt::format("{}hjk_bar_{}{}.png", setup_.images, kPictures[k], code);
    };
    for (const auto& [image, code] : {std::pair{nextHeiImg[k].get(), (*next)[k]},
                                      std::pair{nextHongImg[k].get(), trend::Other((*next)[k])}}) {
      if (!image) continue;
      image->object().SetActive(true);
      image->SetSpriteName(picture(code));
    }
  }
}

// Cells are made from the template as a road grows, and hidden, never destroyed, when it shrinks.
void DuelTrendWindow::Draw(std::vector<RoadCell*>& cells, Object* parent, const banker::roads::Road& road,
                           bool big, const char* name) {
  if (!parent || !pointprefab) return;
  // Only the shortfall is cloned: with 5 cells, a road of 8 marks adds three, and a later road of
  // 6 hides cells 6 and 7 for reuse.
  while (cells.size() < road.size()) {
    Object& made = pointprefab->Clone(parent);
    RoadCell* cell = made.GetComponent<RoadCell>();
    // Stopping here keeps null out of the list, whose entries are dereferenced below without a
    // check.
    if (!cell) return;
    made.SetLocalScale(Vec3(1));
    cells.push_back(cell);
  }
  static constexpr std::array<const char*, 3> kDerived = {"miniquan", "xiaodian", "xian"};
  const std::string prefix = fmt::format("{}hjk_bar_", setup_.images);
  for (size_t k = 0; k < cells.size(); ++k) {
    RoadCell& cell = *cells[k];
    cell.object().SetActive(k < road.size());
    if (k >= road.size()) continue;
    cell.object().SetName(fmt::format("{}{}", name, k));
    if (big) {
      cell.SetBig(road[k], prefix, setup_.ties);
      continue;
    }
    // The parent tells which derived road this is, as an index into kDerived; any parent other
    // than the first two takes the third shape.
    const size_t which = parent == parent_bigeye.get() ? 0 : parent == parent_smallRoad.get() ? 1 : 2;
    cell.SetDerived(road[k], prefix + kDerived[which]);
  }
}

void DuelTrendWindow::Describe(Type<DuelTrendWindow>& type) {
  using Self = DuelTrendWindow;
  type.Base<BaseWindow>()
      .FIELD(Self, btn_close)
      .FIELD(Self, colorTrandItemList20)
      .FIELD(Self, colorTrandItemListAll)
      .FIELD(Self, TrandCardTypeList)
      .FIELD(Self, hongWinPercent)
      .FIELD(Self, txt_heiPercent)
      .FIELD(Self, txt_hongPercent)
      .FIELD(Self, txt_BlackWinNum)
      .FIELD(Self, txt_RedWinNum)
      .FIELD(Self, parent_point)
      .FIELD(Self, parent_bigeye)
      .FIELD(Self, parent_smallRoad)
      .FIELD(Self, parent_cock)
      .FIELD(Self, pointprefab)
      .FIELD(Self, nextHeiImg)
      .FIELD(Self, nextHongImg)
      .Method("OnCloseHandle", &Self::OnCloseHandle)
      .Method("UpdateCardRoadInfo", &Self::UpdateCardRoadInfo);
}

}  // namespace hall
