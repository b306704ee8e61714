/*
 * Draws the baccarat result history twice: as the road window with its five roads, and as the
 * small bead road on the desk. Both take the flat list of result codes and leave the grouping and
 * placing to banker::roads. In the window, UpdateCardRoadInfo computes the big road first, derives
 * three more from it and fills the bead road last. Each road keeps a pool of marks and a row of
 * grid blocks: Fit provides the marks, Place spreads them over the blocks, and both pools only
 * grow. The desk road keeps its own pool, which ClearRoadInfo empties.
 */
#include "games/cards/baccarat/card_road.h"

#include <algorithm>

#include "core/base/offer.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "games/common/game_table.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

namespace roads = banker::roads;

constexpr char kMarks[] = "publicres", kTableBundle[] = "baccaratres", kConfigImages[] = "configimgres";
constexpr char kPointPath[] = "Prefab/RoadPoints/bigroadPoint", kBigGridPath[] = "Prefab/RoadPoints/bigGrid",
               kSmallGridPath[] = "Prefab/RoadPoints/smallGrid",
               kDeskPointPath[] = "Prefab/RoadPoints/beadroadPoint";
constexpr int kBanker = 1, kPlayer = 2, kTie = 3, kBankerPair = 4, kPlayerPair = 5;

// A null name hides the sprite. A picture that cannot be loaded leaves the sprite visible with its
// former picture.
void ShowMark(Sprite* sprite, const char* name) {
  if (!sprite) return;
  sprite->object().SetActive(name != nullptr);
  if (!name) return;
  if (PicturePtr picture = SyncLoadManager::Ins().LoadSprite(kMarks, name)) {
    sprite->SetPicture(std::move(picture));
    // The marks differ in size, so the sprite takes over the size of its new picture.
    sprite->SetNativeSize();
  }
}

bool Holds(const std::vector<int>& group, int code) { return std::ranges::find(group, code) != group.end(); }

// The picture of a round: its winner, and without one a tie.
const char* RoundPicture(const std::vector<int>& group, const char* banker, const char* player,
                         const char* tie) {
  // The order matters, as a group may hold pair codes beside the winner: codes 2 and 4 give the
  // player's picture. A group with pairs alone gives null, which hides the mark.
  if (Holds(group, kBanker)) return banker;
  if (Holds(group, kPlayer)) return player;
  if (Holds(group, kTie)) return tie;
  return nullptr;
}

void Count(Label* label, int count) {
  if (label) label->SetText(std::to_string(count));
}

}  // namespace

// Marks

void BigRoadPoint::SetBigPointPos() {
  // `xindex` counts from 1 over the whole road, and the remainder gives the column inside one
  // block. With blocks 10 columns wide, column 11 lands in column 0 of the second block.
  const int column = (xindex - 1) % CardRoadWindow::bigcolumnpartnum;
  // Rows also count from 1 and run downwards: row 1 is at height 0 and row 3 at minus two steps.
  object().SetLocalPosition(Vec3(column * xapart, (1 - yindex) * yapart, 0));
}

void BigRoadPoint::SetSmallPointPos() {
  // Same reckoning as for the big grid, with the small grid's width and spacing.
  const int column = (xindex - 1) % CardRoadWindow::smallcolumpartnum;
  object().SetLocalPosition(Vec3(column * small_xapart, (1 - yindex) * small_yapart, 0));
}

void BigRoadPoint::SetBigRoadIcon() {
  // A type that is neither banker nor player hides the icon, while the ties below can still show.
  ShowMark(poinIcon.get(), type == kBanker ? "ico_waybill_6b" : type == kPlayer ? "ico_waybill_6p" : nullptr);
  ShowPart(tieSign.get(), ties > 0);
  if (tieNums) {
    tieNums->object().SetActive(ties > 0);
    tieNums->SetText(std::to_string(ties));
  }
}

// On the derived roads the type only picks one of two looks, with anything but kBanker taking the
// second. Ties are not shown there, so their sign and number are switched off.
void BigRoadPoint::SetDerivedIcon(const char* banker, const char* player) {
  ShowMark(poinIcon.get(), type == kBanker ? banker : player);
  ShowPart(tieSign.get(), false);
  if (tieNums) tieNums->object().SetActive(false);
}

void BigRoadPoint::SetBigEyeIcon() { SetDerivedIcon("ico_waybill_3b", "ico_waybill_3p"); }
void BigRoadPoint::SetSmallIcon() { SetDerivedIcon("ico_waybill_5b", "ico_waybill_5p"); }
void BigRoadPoint::SetCockRoachIcon() { SetDerivedIcon("ico_waybill_4b", "ico_waybill_4p"); }

void BigRoadPoint::SetBeadroadIcon(const std::vector<int>& group) {
  // An empty group leaves the mark as it was.
  if (group.empty()) return;
  ShowMark(poinIcon.get(), RoundPicture(group, "ico_waybill_b", "ico_waybill_p", "ico_waybill_t"));
  // Pairs are shown beside the winner, and both signs may be lit at once.
  ShowPart(bankpairSign.get(), Holds(group, kBankerPair));
  ShowPart(playerpairSign.get(), Holds(group, kPlayerPair));
  // A bead stands for a single round, so it has no tie count; a tie is its main picture instead.
  ShowPart(tieSign.get(), false);
  if (tieNums) tieNums->object().SetActive(false);
}

void BigRoadPoint::Describe(Type<BigRoadPoint>& type) {
  using Self = BigRoadPoint;
  type.FIELD(Self, poinIcon).FIELD(Self, tieSign).FIELD(Self, tieNums).FIELD(Self, bankpairSign);
  type.FIELD(Self, playerpairSign)
      .FIELD(Self, type)
      .FIELD(Self, ties)
      .FIELD(Self, xindex)
      .FIELD(Self, yindex);
  type.FIELD(Self, Index);
}

void RoadPointGrid::SetGridIcon(bool big) {
  if (!gridicon) return;
  if (PicturePtr picture = SyncLoadManager::Ins().LoadSprite(
          kTableBundle, big ? "image/baccarat/but_waybill_1.png" : "image/baccarat/but_waybill_2.png"))
    gridicon->SetPicture(std::move(picture));
}

void RoadPointGrid::Describe(Type<RoadPointGrid>& type) {
  type.FIELD(RoadPointGrid, pointparent).FIELD(RoadPointGrid, gridicon);
}

// The road window

void CardRoadWindow::OnCreate() {
  // Prefabs and the title come from the current room's bundle, with the baccarat bundle in its
  // place when the room names none.
  resBundleName = GameTable::RoomBundle();
  if (resBundleName.empty()) resBundleName = kTableBundle;
  SyncLoadManager& loader = SyncLoadManager::Ins();
  if (bg) {
    if (PicturePtr frame = loader.LoadSprite(kConfigImages, "publicres/image/frame_systembox"))
      bg->SetPicture(frame);
  }
  if (titlebg) {
    if (PicturePtr title = loader.LoadSprite(resBundleName, "image/baccarat/bg_road_a.png"))
      titlebg->SetPicture(title);
  }
  if (btnColse) OnTap(*this, btnColse, [this] { CloseCardRoadWindow(); });
  // The first blocks must exist before marks are drawn, since Fit creates marks under a road's
  // first block.
  PreCreateGridBlock();
}

Object* CardRoadWindow::Template(const char* path) const {
  return SyncLoadManager::Ins().LoadPrefab(resBundleName, path);
}

void CardRoadWindow::PreCreateGridBlock() {
  for (const Road& road : {BigRoad(), EyeRoad(), SmallRoad(), CockRoad(), BeadRoad()}) {
    // A road that already has blocks is skipped, so a second call adds nothing.
    if (!road.blocks->empty()) continue;
    for (int k = 0; k < 2; ++k) {
      // Two blocks per road, matching the two that Place keeps visible even for an empty road.
      if (!AddBlock(road)) break;
    }
    if (road.container) road.container->Reposition();
  }
}

// Appends one grid block to the road's row, or returns null and leaves the list unchanged when the
// prefab, the container or the block's component is missing.
RoadPointGrid* CardRoadWindow::AddBlock(const Road& road) {
  const Object* prototype = Template(road.big ? kBigGridPath : kSmallGridPath);
  if (!prototype || !road.container) return nullptr;
  Object& made = prototype->Clone(&road.container->object());
  made.SetLocalScale(Vec3(1));
  made.SetLocalPosition(Vec3(0));
  // Names count from 1: the block at index 0 is "Block1".
  made.SetName(fmt::format("Block{}", road.blocks->size() + 1));
  RoadPointGrid* block = made.GetComponent<RoadPointGrid>();
  if (!block) {
    // A clone without the component could not hold marks, so it is removed instead of staying
    // behind in the container.
    made.Destroy();
    return nullptr;
  }
  block->SetGridIcon(road.big);
  road.blocks->push_back(block);
  return block;
}

// Only hides the window; blocks and marks stay for the next time.
void CardRoadWindow::CloseCardRoadWindow() { object().SetActive(false); }

std::vector<std::vector<int>> CardRoadWindow::DealWithroadList(const std::vector<int>& olist) {
  // The groups are kept in the member for ResortToBeadroadList, and the caller gets a copy.
  resortedlist = roads::RoundGroups(olist);
  return resortedlist;
}

// Answers from the big road of the last update; derived roads are not kept for lookup.
int CardRoadWindow::GetIndexBypos(int x, int y) const { return roads::MarkAt(totalList, x, y); }

// Rebuilds everything from the full history on every call, so callers pass the whole list and not
// just the newest round.
void CardRoadWindow::UpdateCardRoadInfo(const std::vector<int>& data) {
  CaculateResult(data);
  totalList = roads::MarksCountingTies(data, kTie);
  // Gives the big road's marks their column and row; this happens before the derived roads are
  // computed from them.
  roads::Place(totalList);
  DrawColumnRoad(BigRoad(), totalList, &BigRoadPoint::SetBigRoadIcon);
  const std::pair<Road, void (BigRoadPoint::*)()> derived[] = {{EyeRoad(), &BigRoadPoint::SetBigEyeIcon},
                                                               {SmallRoad(), &BigRoadPoint::SetSmallIcon},
                                                               {CockRoad(), &BigRoadPoint::SetCockRoachIcon}};
  int offset = 1;
  for (const auto& [road, look] : derived) {
    // The offset runs 1, 2, 3 for the eye, small and cockroach roads, so the order of the entries
    // in `derived` decides which road is which.
    roads::Road marks = roads::Derived(totalList, offset++, roads::kBaccaratVerdicts);
    roads::Place(marks);
    DrawColumnRoad(road, marks, look);
  }
  // Has to come before ResortToBeadroadList, which draws from the groups stored here.
  DealWithroadList(data);
  ResortToBeadroadList();
}

void CardRoadWindow::CaculateResult(const std::vector<int>& data) {
  int counts[6] = {};
  for (const int code : data) {
    // Codes outside 1 to 5 are ignored, which also keeps the index inside `counts`; slot 0 stays
    // unused.
    if (code >= kBanker && code <= kPlayerPair) ++counts[code];
  }
  Count(BankerWins.get(), counts[kBanker]);
  Count(PlayerWins.get(), counts[kPlayer]);
  Count(Ties.get(), counts[kTie]);
  Count(BankerPairs.get(), counts[kBankerPair]);
  Count(PlayerPairs.get(), counts[kPlayerPair]);
}

// Brings the road's pool up to `count` marks, reusing those it has. If a prefab or the first block
// is missing it stops early, which is why the drawing loops also check the pool's size.
void CardRoadWindow::Fit(const Road& road, size_t count) {
  std::vector<BigRoadPoint*>& marks = *road.marks;
  while (marks.size() < count) {
    const Object* prototype = Template(kPointPath);
    // New marks all start under the first block; Place later moves each one to the block of its
    // column.
    Object* parent = road.blocks->empty() ? nullptr : road.blocks->front()->pointparent.get();
    if (!prototype || !parent) break;
    Object& made = prototype->Clone(parent);
    made.SetLocalScale(Vec3(1));
    BigRoadPoint* mark = made.GetComponent<BigRoadPoint>();
    if (!mark) {
      made.Destroy();
      break;
    }
    marks.push_back(mark);
  }
  // Surplus marks are hidden, not destroyed, so a shorter history after a longer one leaves
  // nothing old on show.
  for (size_t k = count; k < marks.size(); ++k) marks[k]->object().SetActive(false);
}

// Expects `xindex` and `yindex` to be set already. It moves each mark to its block, adds blocks as
// the road grows, and then scrolls to the newest end.
void CardRoadWindow::Place(const Road& road, size_t count) {
  const int width = road.big ? bigcolumnpartnum : smallcolumpartnum;
  // An index, not a count: starting at 1 keeps blocks 0 and 1 visible with no marks at all.
  int lastBlock = 1;
  for (size_t k = 0; k < count && k < road.marks->size(); ++k) {
    BigRoadPoint& mark = *(*road.marks)[k];
    // With a width of 10, columns 1 to 10 fall in block 0 and column 11 in block 1. Columns must
    // start at 1 here.
    const int block = (mark.xindex - 1) / width;
    while (static_cast<int>(road.blocks->size()) <= block) {
      if (!AddBlock(road)) return;
    }
    RoadPointGrid& holder = *(*road.blocks)[block];
    // The parent is set before the position, because the position is local to the block.
    if (holder.pointparent) mark.object().SetParent(holder.pointparent.get());
    mark.object().SetLocalScale(Vec3(1));
    road.big ? mark.SetBigPointPos() : mark.SetSmallPointPos();
    lastBlock = std::max(lastBlock, block);
  }
  // Every block that holds a mark shows, and the first two always; empty ones beyond are put away.
  for (size_t b = 0; b < road.blocks->size(); ++b) {
    (*road.blocks)[b]->object().SetActive(static_cast<int>(b) <= lastBlock);
  }
  // The container lays out again only after the blocks have been shown or hidden, and the view
  // scrolls after that, when the row has its new length.
  if (road.container) road.container->Reposition();
  if (road.view) road.view->ScrollToEnd();
}

void CardRoadWindow::DrawColumnRoad(const Road& road, const roads::Road& entries,
                                    void (BigRoadPoint::*look)()) {
  // Runs first, so that marks exist for the entries and leftovers from the last drawing are
  // hidden.
  Fit(road, entries.size());
  for (size_t k = 0; k < entries.size() && k < road.marks->size(); ++k) {
    BigRoadPoint& mark = *(*road.marks)[k];
    mark.type = entries[k].code;
    mark.ties = entries[k].ties;
    mark.xindex = entries[k].column;
    mark.yindex = entries[k].row;
    // Counts from 1, as the columns and rows do.
    mark.Index = static_cast<int>(k) + 1;
    // A reused mark may have been hidden by Fit. It is switched on here, and `look` then decides
    // which of its parts show.
    mark.object().SetActive(true);
    (mark.*look)();
  }
  Place(road, entries.size());
}

void CardRoadWindow::ResortToBeadroadList() {
  // Beads take their cells from the round's index alone, so unlike the other roads they are not
  // placed by who won.
  const Road road = BeadRoad();
  Fit(road, resortedlist.size());
  for (size_t k = 0; k < resortedlist.size() && k < beadlist.size(); ++k) {
    BigRoadPoint& mark = *beadlist[k];
    const roads::Mark cell = roads::BeadCell(static_cast<int>(k));
    mark.object().SetActive(true);
    mark.SetBeadroadIcon(resortedlist[k]);
    mark.Index = static_cast<int>(k) + 1;
    mark.xindex = cell.column;
    mark.yindex = cell.row;
  }
  // Comes last, as it reads the columns and rows set in the loop.
  Place(road, resortedlist.size());
}

void CardRoadWindow::Describe(Type<CardRoadWindow>& type) {
  using Self = CardRoadWindow;
  type.FIELD(Self, bg)
      .FIELD(Self, titlebg)
      .FIELD(Self, btnColse)
      .FIELD(Self, bigRoad)
      .FIELD(Self, bigEyeRoad);
  type.FIELD(Self, smallRoad).FIELD(Self, cockRoachRoad).FIELD(Self, beadRoad).FIELD(Self, bigcontainer);
  type.FIELD(Self, bigEyecontainer).FIELD(Self, smallcontainer).FIELD(Self, cockcontainer);
  type.FIELD(Self, beadcontainer).FIELD(Self, PlayerWins).FIELD(Self, BankerWins).FIELD(Self, Ties);
  type.FIELD(Self, PlayerPairs).FIELD(Self, BankerPairs).FIELD(Self, resBundleName);
  type.Method("UpdateCardRoadInfo", &Self::UpdateCardRoadInfo);
  type.Method("CloseCardRoadWindow", &Self::CloseCardRoadWindow);
  // These three methods are registered by name beside the fields.
  type.Method("GetIndexBypos", &Self::GetIndexBypos);
}

// The desk road

void BeadRoadPoint::SetPointInfo(const std::vector<int>& group) {
  if (group.empty()) return;
  // Uses the same winner, player, tie order as the window's beads, with the desk's own set of
  // pictures.
  ShowMark(poinIcon.get(), RoundPicture(group, "ico_waybill_2b", "ico_waybill_2p", "ico_waybill_2t"));
  ShowPart(bankpairSign.get(), Holds(group, kBankerPair));
  ShowPart(playerpairSign.get(), Holds(group, kPlayerPair));
}

int BeadRoadPoint::GetTieNums(const std::vector<int>& data) {
  // Counts tie codes in a flat list; it does not use the mark itself.
  return static_cast<int>(std::ranges::count(data, kTie));
}

void BeadRoadPoint::Describe(Type<BeadRoadPoint>& type) {
  type.FIELD(BeadRoadPoint, poinIcon).FIELD(BeadRoadPoint, bankpairSign).FIELD(BeadRoadPoint, playerpairSign);
}

void CardRoad::OnCreate() {
  // The layout is looked up on the marks' parent only when none was set for it.
  if (!pointGrid && pointParent) pointGrid = pointParent->GetComponent<Layout>();
  if (!bg) return;
  if (PicturePtr frame = SyncLoadManager::Ins().LoadSprite(kTableBundle, "image/baccarat/frame_deskroad.png"))
    bg->SetPicture(std::move(frame));
}

void CardRoad::UpdateRoadInfo(const std::vector<int>* roadlist) {
  // A null list means no history and clears the road. An empty list instead sets the counts to 0
  // and hides the marks, keeping them for reuse.
  if (!roadlist) return ClearRoadInfo();
  // The counts cover the whole list and are taken before old columns are dropped, so they can
  // exceed what the desk shows.
  bankwins = static_cast<int>(std::ranges::count(*roadlist, kBanker));
  playerwins = static_cast<int>(std::ranges::count(*roadlist, kPlayer));
  ties = static_cast<int>(std::ranges::count(*roadlist, kTie));
  Count(BankerWinNums.get(), bankwins);
  Count(PlayerWinNums.get(), playerwins);
  Count(TieNums.get(), ties);
  rslist = roads::RoundGroups(*roadlist);
  // Trims the groups towards the kShown that the desk has room for, by whole columns, so that the
  // remaining beads keep their rows.
  roads::DropWholeColumns(rslist, kShown);
  if (pointParent) {
    // The prefab is loaded only when the pool has too few marks; a null prototype skips the loop
    // below.
    const Object* prototype = rslist.size() > pointlist.size()
                                  ? SyncLoadManager::Ins().LoadPrefab(kTableBundle, kDeskPointPath)
                                  : nullptr;
    while (prototype && pointlist.size() < rslist.size()) {
      Object& made = prototype->Clone(pointParent.get());
      made.SetLocalScale(Vec3(1));
      BeadRoadPoint* point = made.GetComponent<BeadRoadPoint>();
      // Without the component the loop has to stop: the pool would not grow, and the same clone
      // would be made again without end.
      if (!point) {
        made.Destroy();
        break;
      }
      pointlist.push_back(point);
    }
  }
  // Walks the pool rather than the groups, so marks beyond the current rounds are hidden in the
  // same pass.
  for (size_t k = 0; k < pointlist.size(); ++k) {
    pointlist[k]->object().SetActive(k < rslist.size());
    if (k < rslist.size()) pointlist[k]->SetPointInfo(rslist[k]);
  }
  // Runs after marks are shown or hidden, so that the layout works on the current set.
  if (pointGrid) pointGrid->Reposition();
}

void CardRoad::ClearRoadInfo() {
  // The objects are destroyed before the list is emptied, since the list is how they are reached.
  // The next update then builds the marks anew.
  for (BeadRoadPoint* point : pointlist) point->object().Destroy();
  pointlist.clear();
  rslist.clear();
  bankwins = playerwins = ties = 0;
  // Labels are set directly to "0", in step with the counters cleared above.
  for (Label* label : {PlayerWinNums.get(), BankerWinNums.get(), TieNums.get()}) {
    if (label) label->SetText("0");
  }
}

void CardRoad::Describe(Type<CardRoad>& type) {
  using Self = CardRoad;
  type.FIELD(Self, bg).FIELD(Self, PlayerWinNums).FIELD(Self, BankerWinNums).FIELD(Self, TieNums);
  type.FIELD(Self, pointGrid).FIELD(Self, pointParent).FIELD(Self, bankwins).FIELD(Self, playerwins);
  type.FIELD(Self, ties);
  type.Method("ClearRoadInfo", &Self::ClearRoadInfo);
}

}  // namespace hall
