/*
 * Checks the binary table format from both sides, with hand-written bytes for the reader and text
 * rows for the writer. A file is a 16-bit little-endian row count, then for each row a 16-bit size
 * and a protobuf message. Loaded turns bytes into a typed table, and Written turns text into file
 * bytes. The last test covers helpers that work out values from columns packed into one field.
 */
#include "resources/tables/record_table.h"

#include <gtest/gtest.h>

#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "tests/support/bytes.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

template <typename Row = rows::RobotNameTable>
AGame_RecordTable<Row> Loaded(const std::string& bytes, std::string_view file = "RobotNameTable") {
  AGame_RecordTable<Row> table(*FindTable(file));
  table.LoadBin(bytes);
  return table;
}

std::string Written(std::string_view file, const std::string& text) {
  const std::shared_ptr<pb::Message> row = NewRow(*FindTable(file));
  ParseText(text, *row);
  return WriteTableFile(*FindTable(file), {row});
}

TEST(RecordTable, IndexesTheFirstRowOfEachKeyAndListsThemAll) {
  // Five rows are declared, so the closing FF FF lies past the last one and is ignored. A row
  // without a key is indexed under 0. The row with key -1 is counted but cannot be looked up.
  const auto table =
      Loaded(Bytes("05 00"
                   " 05 00  08 07 1A 01 61"                    // key 7, "a"
                   " 07 00  08 07 1A 01 62 48 01"              // key 7 again, and an unknown tag
                   " 00 00"                                    // no key
                   " 0B 00  08 FF FF FF FF FF FF FF FF FF 01"  // key -1
                   " 0B 00  08 FB FF FF FF FF FF FF FF FF 01"  // key -5
                   " FF FF"));
  EXPECT_EQ(table.Name(), "ABin/RobotNameTable");
  EXPECT_EQ(table.Count(), 5);
  EXPECT_EQ(table.FindRecord(7)->sznickname(), "a");
  EXPECT_EQ(table.getLstItems()[1].sznickname(), "b");
  EXPECT_EQ(table.FindRecord(0), &table.GetRecord(2));
  EXPECT_FALSE(table.ContainsKey(-1));
  EXPECT_EQ(table.FindRecord(-5), &table.GetRecord(4));
  // Keys are compared as 64-bit values: -5 is the same key as 2^64 - 5, but not as 2^32 - 5.
  EXPECT_TRUE(table.ContainsKey(UINT64_MAX - 4));
  EXPECT_FALSE(table.ContainsKey(UINT32_MAX - 4));
  EXPECT_EQ(table.FindRecord(8), nullptr);
  EXPECT_THROW(table.GetRecord(5), std::out_of_range);
  EXPECT_THROW(table.GetRecord(-1), std::out_of_range);
}

TEST(RecordTable, ReadsSizesAsUnsigned) {
  EXPECT_EQ(Loaded(Bytes("00 00")).Count(), 0);
  EXPECT_EQ(Loaded(Bytes("FF FF") + std::string(2 * 65535, '\0')).Count(), 65535);
  const std::string name(65531, 'n');
  // The row size FF FF is 65535: one tag byte, three length bytes (FB FF 03 is 65531) and the
  // name. One more letter makes 65536, which 16 bits cannot hold, so the writer must refuse it.
  EXPECT_EQ(Loaded(Bytes("01 00 FF FF 1A FB FF 03") + name).GetRecord(0).sznickname(), name);
  EXPECT_THROW(Written("RobotNameTable", "sznickName: 'n" + name + "'"), TableError);
}

TEST(RecordTable, ADamagedFileLeavesTheRowsAsTheyWere) {
  auto table = Loaded(Bytes("01 00 02 00 08 07"));
  // In turn: no count, half a count, half a size, a row cut short, a missing second row, a tag
  // without its value, and a number where field 3 holds text. The fifth has a good first row, so
  // rows may replace the old ones only once the whole file has been read.
  for (const char* hex :
       {"", "01", "01 00 02", "01 00 02 00 08", "02 00 02 00 08 01", "01 00 01 00 08", "01 00 02 00 18 01"}) {
    EXPECT_THROW(table.LoadBin(Bytes(hex)), TableError) << hex;
    EXPECT_EQ(table.Count(), 1);
    EXPECT_TRUE(table.ContainsKey(7));
  }
}

TEST(FishingRows, EachGameKeepsItsOwnTypeUnderTheSharedTag) {
  const struct {
    // In the first two cases the tags 55 and 52 both mean field 10, once as a 32-bit float and
    // once as text. Reading one game's bytes through the other's table must therefore fail rather
    // than drop the value.
    const char *file, *text, *hex, *other_game;
  } cases[] = {
      {"CatchFishFishTable", "fBoundRadius: 1.5", "01 00 05 00 55 00 00 C0 3F", "BncfFishTable"},
      {"BncfFishTable", "szBoundRadius: \"3\"", "01 00 03 00 52 01 33", "CatchFishFishTable"},
      {"CatchFishWeaponTable", "iDescription: 4", "01 00 02 00 68 04", "JinChanWeaponTable"},
      {"NewJinChanSkillTable", "szSkillInfo: \"a\"", "01 00 03 00 42 01 61", "BncfSkillTable"},
      {"ZodoZaVedBuffTable", "iName: 4", "01 00 02 00 30 04", "JinChanBuffTable"},
      {"JinChanBuffTable", "szName: \"a\" szInfo: \"b\"", "01 00 06 00 32 01 61 3A 01 62",
       "CatchFishBuffTable"},
  };
  for (const auto& [file, text, hex, other_game] : cases) {
    SCOPED_TRACE(file);
    EXPECT_EQ(ReadTableFile(*FindTable(file), Bytes(hex)).at(0)->ShortDebugString(), text);
    EXPECT_EQ(Written(file, text), Bytes(hex));
    EXPECT_THROW(ReadTableFile(*FindTable(other_game), Bytes(hex)), TableError);
    EXPECT_THROW(Written(other_game, text), TableError);
  }
}

TEST(FishingRows, WorksOutCompoundColumns) {
  const auto fish = [](const char* text) { return ParseText<rows::FishRow>(text); };
  EXPECT_EQ(MultipleText(fish("szMultiple: '20|80|5'")), "20-80");
  EXPECT_EQ(MultipleText(fish("szMultiple: '50|50'")), "50");
  EXPECT_EQ(MultipleText(fish("")), "");
  EXPECT_EQ(HitTint(fish("szHitColor: '1|0|0|1'")), (std::array{1, 0, 0, 1}));
  EXPECT_EQ(HitTint(fish("szHitColor: '1|0|0'")), std::nullopt);
  EXPECT_EQ(HitTint(fish("szHitColor: '1|0|x|1'")), std::nullopt);
  EXPECT_EQ(BoundRadius(fish("szBoundRadius: '30|99'")), 30);
  EXPECT_EQ(BoundRadius(fish("fBoundRadius: 12.5")), 12.5f);

  const float rates[] = {1, 1, 1, 2.5f};
  // A cost of 3 picks rates[3], and 3 * 2.5 = 7.5 comes out as 8. A cost of 4 is past the last
  // rate, so there is no price.
  EXPECT_EQ(ShotPrice(ParseText<rows::WeaponRow>("iBulletCost: 3"), rates), 8);
  EXPECT_EQ(ShotPrice(ParseText<rows::WeaponRow>("iBulletCost: 4"), rates), std::nullopt);
}

}  // namespace
}  // namespace hall
