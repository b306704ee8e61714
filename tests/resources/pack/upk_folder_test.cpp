/*
 * Packs folders and unpacks hand-built packs inside a scratch folder, then compares the files,
 * bytes and errors that result. PackOf appends the entries' data in table order, so a test can
 * choose paths and damage freely. Tests of the asynchronous calls run Settle before reading what
 * the callbacks recorded.
 */
#include "resources/pack/upk_folder.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "resources/pack/upk_format.h"
#include "tests/support/settle.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

std::string PackOf(std::vector<OneFileInfor> entries) {
  std::string pack = LayOutPackTable(entries);
  for (const OneFileInfor& entry : entries) pack += entry.data;
  return pack;
}

struct UpkFolder : testing::Test {
  TemporaryFolder scratch;
  const fs::path source = scratch.path() / "Lua", pack = scratch.path() / "Lua.upk",
                 out = scratch.path() / "out";
};

TEST_F(UpkFolder, WritesTheKnownBytes) {
  ReplaceFile(source / "a.lua", "hi");
  ReplaceFile(source / "x.meta", "skipped");
  UPKFolder::PackFolder(source, pack);
  // Little-endian 32-bit fields, in octal escapes: count 1, id 0, data start 29, data size 2, path
  // length 9. The start is 4 + 16 + 9 = 29. The explicit length is needed because the bytes
  // contain zeros.
  EXPECT_EQ(ReadFile(pack), std::string("\1\0\0\0\0\0\0\0\35\0\0\0\2\0\0\0\11\0\0\0Lua/a.luahi", 31));
}

TEST_F(UpkFolder, RoundTripsInChunksAndReplacesOldFiles) {
  ReplaceFile(source / "界面/big.lua", std::string(2500, 'x'));
  // In upper case the extension escapes the filter that dropped x.meta. An empty file adds no
  // progress step but must still overwrite the old copy.
  ReplaceFile(source / "empty.META", "");
  ReplaceFile(out / "Lua/empty.META", "old");
  UPKFolder::PackFolder(source, pack);

  std::vector<int64_t> steps;
  UPKFolder::UnPackFolder(pack, out, [&](int64_t total, int64_t done) {
    EXPECT_EQ(total, 2500);
    steps.push_back(done);
  });
  EXPECT_EQ(steps, (std::vector<int64_t>{1024, 2048, 2500}));
  EXPECT_EQ(ReadFile(out / "Lua/界面/big.lua"), std::string(2500, 'x'));
  EXPECT_EQ(ReadFile(out / "Lua/empty.META"), "");
}

TEST_F(UpkFolder, SkipsPathsThatLeaveTheFolder) {
  // Joined to out, the first path climbs to up.lua in the scratch folder, and an absolute path
  // would replace out altogether. The good entry comes last, so skipping must not end the job.
  ReplaceFile(pack, PackOf({{.path = "Lua/../../up.lua", .data = "1"},
                            {.path = scratch.path() / "absolute.lua", .data = "2"},
                            {.path = "Lua/ok.lua", .data = "3"}}));
  UPKFolder::UnPackFolder(pack, out);
  EXPECT_FALSE(fs::exists(scratch.path() / "up.lua"));
  EXPECT_FALSE(fs::exists(scratch.path() / "absolute.lua"));
  EXPECT_EQ(ReadFile(out / "Lua/ok.lua"), "3");
}

TEST_F(UpkFolder, ADamagedPackReportsItsErrorAndWritesNothing) {
  const std::string good = PackOf({{.path = "L/a", .data = "aa"}, {.path = "L/b", .data = "bb"}});
  std::string repeatedId = good;
  // Offset 23 is the second entry's id, after the count and the first entry's 16 bytes of numbers
  // and 3 of path; zero repeats the first id.
  repeatedId[4 + 16 + 3] = 0;
  Tracked owner;
  for (const std::string& bytes : {good.substr(0, good.size() - 1), good.substr(0, 30), std::string(),
                                   repeatedId, PackOf({{.path = "nofolder"}})}) {
    ReplaceFile(pack, bytes);
    std::string reported;
    UPKFolder::UnPackFolderAsync(pack, out, {}, owner, [&](const std::string& error) { reported = error; });
    Settle();
    EXPECT_NE(reported, "");
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(UpkFolder, EachJobHasItsOwnCompletion) {
  // Expecting exactly "ab" means that this count is accepted without error text, unlike the empty
  // pack above.
  ReplaceFile(pack, std::string(4, '\xff'));
  Tracked owner;
  std::string heard;
  UPKFolder::UnPackFolderAsync(pack, out, {}, owner, [&](const std::string& error) { heard += "a" + error; });
  UPKFolder::UnPackFolderAsync(pack, out, {}, owner, [&](const std::string& error) { heard += "b" + error; });
  Settle();
  EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace hall
