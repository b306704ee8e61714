// The baccarat shoe's roads, drawn: the road window that opens over the table with the five roads, each in a
// view that scrolls sideways through blocks of columns (23 columns of the big road a block, 17 of the
// others, 102 rounds of the bead road), and the five counters; and the desk road on the table, the bead
// marks of the last rounds (at most 60, whole columns of six dropped from the front) with three counters.
// Both are drawn from the server's whole list of codes (1 banker, 2 player, 3 tie, 4 and 5 the pairs,
// each round's pairs before its result) every time, by the card tables' road rules.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "games/cards/common/banker/rules/roads.h"

namespace hall {

class Label;
class ScrollView;
class Sprite;
class Layout;

// One mark of the road window: the data of its entry, its picture, its tie mark and count, its pair marks.
class BigRoadPoint : public Component {
 public:
  static constexpr float xapart = 25, yapart = 25, small_xapart = 17, small_yapart = 17;

  Ref<Sprite> poinIcon;
  Ref<Object> tieSign, bankpairSign, playerpairSign;
  Ref<Label> tieNums;

  int type = 0;
  int ties = 0;
  int xindex = 1;
  int yindex = 1;
  int Index = 0;

  // Where the cell lies in its block: columns to the right, rows down, the block's first cell at its origin.
  void SetBigPointPos();
  void SetSmallPointPos();
  void SetBigRoadIcon();
  void SetBigEyeIcon();
  void SetSmallIcon();
  void SetCockRoachIcon();
  void SetBeadroadIcon(const std::vector<int>& group);

  static void Describe(Type<BigRoadPoint>& type);

 private:
  void SetDerivedIcon(const char* banker, const char* player);
};

// One block of a road: the node its marks lie under, and its printed grid.
class RoadPointGrid : public Component {
 public:
  Ref<Object> pointparent;
  Ref<Sprite> gridicon;

  void SetGridIcon(bool big);

  static void Describe(Type<RoadPointGrid>& type);
};

class CardRoadWindow : public Component {
 public:
  static constexpr int bigcolumnpartnum = 23, smallcolumpartnum = 17;

  Ref<Sprite> bg, titlebg;
  Ref<Object> btnColse;
  Ref<ScrollView> bigRoad, bigEyeRoad, smallRoad, cockRoachRoad, beadRoad;
  Ref<Layout> bigcontainer, bigEyecontainer, smallcontainer, cockcontainer, beadcontainer;
  Ref<Label> PlayerWins, BankerWins, Ties, PlayerPairs, BankerPairs;
  std::string resBundleName;
  // As the window shows (true) or hides.
  Event<bool> onShown;

  // Everything again from the whole list, which is left as it is.
  void UpdateCardRoadInfo(const std::vector<int>& data);
  void CloseCardRoadWindow();
  std::vector<std::vector<int>> DealWithroadList(const std::vector<int>& olist);
  // The position in the big road of the entry at (x, y), or -1.
  int GetIndexBypos(int x, int y) const;

  const std::vector<BigRoadPoint*>& bigpoints() const { return bigpointlist; }
  const std::vector<BigRoadPoint*>& bigeyes() const { return bigeyelist; }
  const std::vector<BigRoadPoint*>& smalls() const { return smalllist; }
  const std::vector<BigRoadPoint*>& cocks() const { return cocklist; }
  const std::vector<BigRoadPoint*>& beads() const { return beadlist; }
  const std::vector<RoadPointGrid*>& bigBlocks() const { return bigroadgridobjlist; }
  const std::vector<RoadPointGrid*>& beadBlocks() const { return beadgridobjlist; }
  const std::vector<RoadPointGrid*>& eyeBlocks() const { return bigeyegridobjlist; }

  static void Describe(Type<CardRoadWindow>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { onShown.Emit(true); }
  void OnDisable() override { onShown.Emit(false); }

 private:
  struct Road {
    std::vector<BigRoadPoint*>* marks;
    std::vector<RoadPointGrid*>* blocks;
    Layout* container;
    ScrollView* view;
    bool big;
  };

  Object* Template(const char* path) const;
  void PreCreateGridBlock();
  RoadPointGrid* AddBlock(const Road& road);
  // The marks of a road, made, reused or hidden to match `count`.
  void Fit(const Road& road, size_t count);
  // Puts each shown mark into its block, creating blocks as the road reaches them, then arranges the blocks.
  void Place(const Road& road, size_t count);
  void CaculateResult(const std::vector<int>& data);
  void DrawColumnRoad(const Road& road, const banker::roads::Road& entries, void (BigRoadPoint::*look)());
  void ResortToBeadroadList();

  Road BigRoad() { return {&bigpointlist, &bigroadgridobjlist, bigcontainer.get(), bigRoad.get(), true}; }
  Road EyeRoad() { return {&bigeyelist, &bigeyegridobjlist, bigEyecontainer.get(), bigEyeRoad.get(), false}; }
  Road SmallRoad() {
    return {&smalllist, &smallroadgridobjlist, smallcontainer.get(), smallRoad.get(), false};
  }
  Road CockRoad() { return {&cocklist, &cockgridobjlist, cockcontainer.get(), cockRoachRoad.get(), false}; }
  Road BeadRoad() { return {&beadlist, &beadgridobjlist, beadcontainer.get(), beadRoad.get(), false}; }

  std::vector<RoadPointGrid*> bigroadgridobjlist, bigeyegridobjlist, smallroadgridobjlist, cockgridobjlist,
      beadgridobjlist;
  std::vector<BigRoadPoint*> bigpointlist, bigeyelist, smalllist, cocklist, beadlist;
  banker::roads::Road totalList;
  std::vector<std::vector<int>> resortedlist;
};

// One mark of the desk road.
class BeadRoadPoint : public Component {
 public:
  Ref<Sprite> poinIcon;
  Ref<Object> bankpairSign, playerpairSign;

  void SetPointInfo(const std::vector<int>& group);
  static int GetTieNums(const std::vector<int>& data);

  static void Describe(Type<BeadRoadPoint>& type);
};

class CardRoad : public Component {
 public:
  static constexpr size_t kShown = 60;

  Ref<Sprite> bg;
  Ref<Label> PlayerWinNums, BankerWinNums, TieNums;
  Ref<Layout> pointGrid;
  Ref<Object> pointParent;

  int bankwins = 0, playerwins = 0, ties = 0;

  void UpdateRoadInfo(const std::vector<int>* roadlist);
  void ClearRoadInfo();
  const std::vector<std::vector<int>>& rounds() const { return rslist; }
  const std::vector<BeadRoadPoint*>& points() const { return pointlist; }

  static void Describe(Type<CardRoad>& type);

 protected:
  void OnCreate() override;

 private:
  std::vector<BeadRoadPoint*> pointlist;
  std::vector<std::vector<int>> rslist;
};

}  // namespace hall
