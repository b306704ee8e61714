/*
 * Checks the store behind the small marquees of each game. Server pushes go in through the top and
 * bottom setters, which keep records by different rules, and a bottom push can announce its game
 * through the facade. The drawing functions then turn a top record's type into coloured text and a
 * background path.
 */
#include "lobby/mainpage/small_marquee_data_mgr.h"

#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "protocol/lobby/marquee.pb.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// kUnknown has no row in the game table that the fixture loads.
constexpr int kBaccarat = 1001, kRedBlack = 1007, kUnknown = 7;

class SmallMarquees : public testing::Test {
 protected:
  SmallMarquees() {
    RowList games;
    for (const auto& [id, mode] : {std::pair(kBaccarat, "Baccarat"), std::pair(kRedBlack, "BaiRenHHDZ")}) {
      auto row = std::make_shared<rows::GameModeInfo>();
      row->set_keyid(id);
      row->set_szmodeid(mode);
      games.push_back(row);
    }
    // LoadBin reads a file, so the rows are first written out to one.
    tables().p_gameModeInfo.LoadBin(WriteTableFile(*FindTable("GameModeInfo"), games));
    Mediator& listener = facade().RegisterMediator<Mediator>("listener");
    listener.Listen("START_BOTTOM_SMALL_MARQUEE",
                    [this](const Value& id) { started.push_back(id.As<int>()); });
  }

  // Of records given as type and figure.
  template <class Push>
  static Push PushOf(int modeId, const std::vector<std::pair<int, int>>& records) {
    Push push;
    push.set_imodeid(modeId);
    for (const auto& [type, figure] : records) {
      pb::SmallMarquee& record = *push.add_astmarqueelist();
      record.set_imarqueetype(type);
      record.set_iparam1(figure);
    }
    return push;
  }

  // The list must not be null; a game that keeps none has to be checked for nullptr instead.
  static std::vector<int> Figures(const SmallMarqueeDataMgr::Records* list) {
    std::vector<int> figures;
    for (const auto& record : *list) figures.push_back(record->iparam1());
    return figures;
  }

  SmallMarqueeDataMgr& store = SmallMarqueeDataMgr::getInstance();
  std::vector<int> started;
};

TEST_F(SmallMarquees, TheTopKeepsTheLatestOfEachTypeInItsPlace) {
  // Within one push 21 already replaces 20. The next push replaces 10 by 11 without moving it
  // behind 21.
  store.SetTopMarqueeData(PushOf<pb::TopSmallMarqueeRes>(kBaccarat, {{1, 10}, {2, 20}, {2, 21}}));
  store.SetTopMarqueeData(PushOf<pb::TopSmallMarqueeRes>(kBaccarat, {{1, 11}}));
  EXPECT_EQ(Figures(store.GetTopSmallMarqueeList(kBaccarat)), (std::vector{11, 21}));
  store.ClearAll();
  EXPECT_FALSE(store.IsHasTopMarqueeRecord(kBaccarat));
}

TEST_F(SmallMarquees, TheBottomKeepsTheLastTenOfGamesThatHaveOne) {
  std::vector<std::pair<int, int>> twelve;
  // All twelve share one type, which the top would reduce to a single record; the bottom drops
  // only the oldest two.
  for (int i = 1; i <= 12; ++i) twelve.emplace_back(1, i);
  for (const int game : {kBaccarat, kRedBlack, kUnknown}) {
    store.SetBottomMarqueeData(PushOf<pb::BottomSmallMarqueeRes>(game, twelve));
  }
  auto restart = PushOf<pb::BottomSmallMarqueeRes>(kBaccarat, {{1, 99}});
  // A push with this operation announces the game again, but its record 99 is not added to the
  // list.
  restart.set_ioperate(1);
  store.SetBottomMarqueeData(restart);

  EXPECT_EQ(Figures(store.GetBottomSmallMarqueeList(kBaccarat)),
            (std::vector{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // This game is in the table and still keeps no bottom list, so being known is not enough.
  EXPECT_EQ(store.GetBottomSmallMarqueeList(kRedBlack), nullptr);
  // One announcement comes from the twelve records and one from the restart; the other two games
  // cause none.
  EXPECT_EQ(started, (std::vector{kBaccarat, kBaccarat}));
}

TEST_F(SmallMarquees, ATopRecordIsDrawnByItsType) {
  pb::SmallMarquee record;
  // The tab and the line break must vanish from the drawn name, which reads Ada below.
  record.set_szname("A\td\na");
  record.set_iparam1(5'000'000);
  // Each call changes the type of the same record, so name and figure stay equal between the
  // checks.
  const auto figure = [&](int type, bool state) {
    record.set_imarqueetype(type);
    return store.GetTopSmallMarqueeParam(record, state);
  };
  // Type 1 divides by a thousand and groups the digits, 5,000,000 becoming 5,000, while type 30
  // below draws the raw figure. The state picks the colour.
  EXPECT_EQ(figure(1, true), "[fffb59]5,000[-]");
  EXPECT_EQ(figure(1, false), "[240c23]5,000[-]");
  EXPECT_EQ(figure(29, true), "[ffffff]Ada[-]");
  EXPECT_EQ(figure(30, true), "[fffb59]5000000[-]");
  // A type with no text of its own draws nothing.
  EXPECT_EQ(figure(31, true), "");
  EXPECT_EQ(store.getTopMarqueeBgPath(13, false), "gamehall/frame_cf_bosscaught_a");
  // A type without a picture still yields the bare folder, not an empty path.
  EXPECT_EQ(store.getTopMarqueeBgPath(0, true), "gamehall/");
}

}  // namespace
}  // namespace hall
