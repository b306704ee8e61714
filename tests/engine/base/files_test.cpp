/*
 * Tests how the temporary files of a replacement are told by name and cleared from a folder tree.
 * The name only makes a file a candidate: to be removed it must also lie beside the file it was to
 * replace, and links stay as they are. The trees are real files in temporary folders.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace hall {
namespace {

namespace fs = std::filesystem;

TEST(ReplacementLeftovers, AreTheTemporaryNamesOnly) {
  // A leftover is a name, a dot and exactly six letters or digits.
  for (const char* name : {"Preferences.json.a1B2c3", "7.Zz09aa", "BankRecord#5.json.000000"})
    EXPECT_TRUE(IsReplacementLeftover(name)) << name;
  for (const char* name :
       {"Preferences.json", ".a1B2c3", "x.a1B2c", "x.a1B2c3d", "x.a1B-c3", "x_a1B2c3", "sounds.assetBundle"})
    EXPECT_FALSE(IsReplacementLeftover(name)) << name;
}

TEST(ReplacementLeftovers, GoFromBesideTheirFilesInEveryFolderBelow) {
  const TemporaryFolder data;
  const TemporaryFolder outside;
  const fs::path bundles = data.path() / "bundles";
  // "preferences.sealed" fits the pattern too, its ending having six letters. It stays because no
  // "preferences" lies beside it, as "alone.json.ab12CD" stays for want of "alone.json".
  for (const fs::path& file : {bundles / "sounds.assetBundle", bundles / "sounds.assetBundle.Q7x2Lm",
                               data.path() / "preferences.json", data.path() / "preferences.json.ab12CD",
                               data.path() / "preferences.sealed", data.path() / "alone.json.ab12CD",
                               data.path() / "kept.json", outside.path() / "kept.json.ab12CD"}) {
    ASSERT_TRUE(ReplaceFile(file, "bytes"));
  }
  fs::create_symlink(outside.path() / "kept.json.ab12CD", data.path() / "kept.json.ab12CD");
  fs::create_directory_symlink(outside.path(), data.path() / "elsewhere");

  EXPECT_EQ(RemoveReplacementLeftovers(data.path()), 2u);
  std::vector<std::string> left;
  // The iterator lists a linked folder without entering it, and in no set order, hence the sort.
  for (const auto& entry : fs::recursive_directory_iterator(data.path()))
    left.push_back(entry.path().lexically_relative(data.path()).string());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"alone.json.ab12CD", "bundles", "bundles/sounds.assetBundle",
                                            "elsewhere", "kept.json", "kept.json.ab12CD", "preferences.json",
                                            "preferences.sealed"}));
  EXPECT_TRUE(fs::exists(outside.path() / "kept.json.ab12CD"));
  EXPECT_EQ(RemoveReplacementLeftovers(data.path() / "missing"), 0u);
}

}  // namespace
}  // namespace hall
