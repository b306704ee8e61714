#include <gtest/gtest.h>

#include "games/fishing/bncf/game.h"
#include "games/fishing/catchbird/game.h"
#include "games/fishing/catchfish/game.h"
#include "games/fishing/common/lineage/help.h"
#include "games/fishing/common/lineage/window.h"
#include "games/fishing/jinchan/game.h"
#include "games/fishing/newjinchan/game.h"
#include "games/fishing/seaking/game.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/record_table.h"
#include "resources/tables/table_file.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

// How near a locked bullet must come, and how long a caught fish stays for a death clip of 0.4 s, of 0.5 s
// and for none, game by game.
TEST(FishingGames, LockedBulletsAndDeathsGoByEachGamesRule) {
  struct Case {
    const char* game;
    FishingSetup setup;
    Volley::LockedReach reach;
    std::array<float, 3> deaths;
  };
  using enum Volley::LockedReach;
  const Case cases[] = {
      {"SeaKing", SeaKingGame::Constants(), BoundAlone, {2, 0.5f, 2}},
      {"JinChan", JinChanGame::Constants(), AsAnyBullet, {0.4f, 0.5f, 0}},
      {"CatchBird", CatchBirdGame::Constants(), BoundAlone, {0.4f, 0.5f, 0}},
      {"Bncf", BncfGame::Constants(), BoundAlone, {0.4f, 0.5f, 0}},
      {"NewJinChan", NewJinChanGame::Constants(), BoundAlone, {0.4f, 0.5f, 0}},
      {"CatchFish", CatchFishGame::Constants(), AsAnyBullet, {0.4f, 0.5f, 0}},
  };
  for (const Case& game : cases) {
    SCOPED_TRACE(game.game);
    EXPECT_EQ(game.setup.lockedReach, game.reach);
    EXPECT_EQ((std::array{game.setup.DeathSeconds(0.4f), game.setup.DeathSeconds(0.5f),
                          game.setup.DeathSeconds(0)}),
              game.deaths);
  }
}

// On a turned Sea King table a catch's figure starts 50 below the fish and rises 140, to where it ends
// otherwise; elsewhere it starts 50 above and rises 40.
TEST(CatchFigures, RisePastTheFishOnATurnedSeaKingTable) {
  const auto course = [](const Lineage& rules, bool turned) {
    const FigureCourse figure = CatchFigureCourse(rules, turned);
    return std::pair{figure.start, figure.rise};
  };
  EXPECT_EQ(course(SeaKingGame::Rules(), true), std::pair(-50.0f, 140.0f));
  EXPECT_EQ(course(SeaKingGame::Rules(), false), std::pair(50.0f, 40.0f));
  EXPECT_EQ(course(JinChanGame::Rules(), true), std::pair(50.0f, 40.0f));
  EXPECT_EQ(course(CatchBirdGame::Rules(), true), std::pair(50.0f, 40.0f));
}

// Hundred Birds speaks a buff's voice 1.5 s into its show and releases the catch of tag 2 at 8 s, whenever
// its show ends; Catch Bird speaks at once and releases every catch as its show ends.
TEST(BuffShows, SpeakAndReleaseWhenTheirGameSays) {
  const Lineage& bncf = BncfGame::Rules();
  EXPECT_EQ(bncf.buffVoiceAfter, 1.5f);
  EXPECT_EQ(bncf.earlyReleaseTag, 2);
  EXPECT_EQ(bncf.earlyReleaseAfter, 8);
  const Lineage& catchBird = CatchBirdGame::Rules();
  EXPECT_EQ(catchBird.buffVoiceAfter, 0);
  EXPECT_EQ(catchBird.earlyReleaseTag, 0);
}

class HelpPages : public testing::Test {
 protected:
  HelpPages() {
    RowList rows;
    for (const char* row : {"keyId: 0 szName: 'Minnow' iKind: 1", "keyId: 1 szName: 'Shark' iKind: 2",
                            "keyId: 2 szName: 'Minnow' iKind: 2", "keyId: 3 szName: 'Jelly' iKind: 3",
                            "keyId: 4 szName: 'Crab' iKind: 4", "keyId: 5 szName: 'Tang' iKind: 1",
                            "keyId: 6 szName: 'Crab' iKind: 4"}) {
      std::shared_ptr<pb::Message> parsed = NewRow(*FindTable("ZodoZaVedFishTable"));
      ParseText(row, *parsed);
      rows.push_back(parsed);
    }
    fishes.LoadBin(WriteTableFile(*FindTable("ZodoZaVedFishTable"), rows));
    setup.fishes = &fishes;
  }

  std::vector<int64_t> Keys(LineageHelpPage page, bool namesOnce) const {
    std::vector<int64_t> keys;
    for (const rows::FishRow& row : FishOfPage(setup, page, namesOnce)) keys.push_back(row.keyid());
    return keys;
  }

  AGame_RecordTable<rows::FishRow> fishes{*FindTable("ZodoZaVedFishTable")};
  FishingSetup setup;
};

// The ordinary page holds the small fish, then the big ones, and the bosses' page the bosses; special fish
// are on neither. Sea King lists a name once, by its first row, even where a later row of it is of another
// kind.
TEST_F(HelpPages, ListSmallThenBigFishAndBossesOncePerNameOrOncePerRow) {
  EXPECT_EQ(Keys(LineageHelpPage::Normal, false), (std::vector<int64_t>{0, 5, 1, 2}));
  EXPECT_EQ(Keys(LineageHelpPage::Normal, true), (std::vector<int64_t>{0, 5, 1}));
  EXPECT_EQ(Keys(LineageHelpPage::Boss, false), (std::vector<int64_t>{4, 6}));
  EXPECT_EQ(Keys(LineageHelpPage::Boss, true), (std::vector<int64_t>{4}));
  EXPECT_TRUE(Keys(LineageHelpPage::Special, false).empty());
}

// A fish's multiple shows as a range only where the column holds one; a single value leaves the cell's words
// as its template has them.
TEST(HelpCells, ShowARangeOnlyWhereTheColumnHoldsOne) {
  const auto range = [](const char* column) {
    rows::FishRow row;
    row.set_szmultiple(column);
    return MultipleRange(row);
  };
  EXPECT_EQ(range("20|60"), "20-60");
  EXPECT_EQ(range("5|5"), "5");
  EXPECT_EQ(range("15"), std::nullopt);
  EXPECT_EQ(range(""), std::nullopt);
}

}  // namespace
}  // namespace hall
