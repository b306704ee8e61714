/*
 * Builds asset bundles from rows written as text, loads them through the table manager and checks
 * lookups, load order, script access and unlock rules. Mount encodes the rows and mounts the
 * bundle; Load fills in the tables a test leaves out, mounts the result as "configs" and runs
 * Init. Mounting "configs" again replaces the earlier bundle, which is how tests reload.
 */
#include "resources/tables/table_manager.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_writer.h"
#include "engine/base/type.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/unlock_rows.pb.h"
#include "resources/tables/unlock_rules.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

using Files = std::map<std::string, std::vector<std::string>>;  // each table's rows, as text
using Texts = std::vector<std::string>;

void Mount(std::string_view bundle, const Files& files, const std::string& folder = "") {
  BundleWriter writer;
  for (const auto& [file, texts] : files) {
    const TableInfo& table = *FindTable(file);
    RowList rows;
    for (const std::string& text : texts) ParseText(text, *rows.emplace_back(NewRow(table)));
    writer.AddText(folder + file, WriteTableFile(table, rows));
  }
  The<Assets>().Mount(bundle, Bundle::FromBytes(writer.Finish()));
}

Files WithTheRestEmpty(Files files) {
  // Indexing the map adds an empty table where the name is absent and leaves given rows alone.
  // Init throws on a missing file, so each table needs an entry.
  for (const TableInfo& table : AllTables()) files[std::string(table.file)];
  return files;
}

void Load(const Files& files) {
  Mount("configs", WithTheRestEmpty(files));
  tables().Init();
}

TEST(TableManager, PrefersTheLanguageBundle) {
  Mount("lanPackage", {{"APopMsgStrCfg", {"keyId: 1 szContent: 'local' iErrFlag: 3"}}});
  Load({{"APopMsgStrCfg", {"keyId: 1 szContent: 'common'"}}, {"NewJinChanPlayerBulletTable", {"keyId: 5"}}});
  EXPECT_EQ(tables().GetPopMsgStr(1), "local");
  EXPECT_EQ(tables().GetPopMsgErrFlag(1), 3);
  // An unknown message id comes back as its own digits, with flag 0.
  EXPECT_EQ(tables().GetPopMsgStr(404), "404");
  EXPECT_EQ(tables().GetPopMsgErrFlag(404), 0);
  EXPECT_TRUE(tables().NewJinChanPlayerBulletList.ContainsKey(5));
}

TEST(TableManager, ReadsTheBuiltInFilesInDebugMode) {
  globals().debugMode = true;
  Mount(kBuiltInBundle, WithTheRestEmpty({{"Task", {"keyId: 1"}}}), "ABin/");
  Load({{"Task", {"keyId: 2"}}});
  EXPECT_TRUE(tables().task.ContainsKey(1));
}

TEST(TableManager, StopsAtAMissingFileAndRunsEachHookAtItsPlace) {
  Load({{"Task", {"keyId: 1"}}, {"ChipsInfo", {"keyId: 1"}}});
  Texts seen;
  tables().AfterLoading("AllSound", [&] {
    seen.push_back(fmt::format("sounds {}, tasks {}", tables().a_AllSound.Count(), tables().task.Count()));
  });
  tables().AfterLoading("ChipsInfo", [&] { seen.push_back("chips"); });

  Files files = WithTheRestEmpty({{"AllSound", {"", "", ""}}});
  files.erase("PlayerHead");
  Mount("configs", files);
  EXPECT_THROW(tables().Init(), TableError);
  // The load order shows here: AllSound, Task, PlayerHead, ChipsInfo. The AllSound hook runs while
  // Task still holds its old row. Task is then emptied, the missing PlayerHead stops Init, and
  // ChipsInfo keeps its old row without its hook running.
  EXPECT_EQ(seen, Texts{"sounds 3, tasks 1"});
  EXPECT_EQ(tables().task.Count(), 0);
  EXPECT_EQ(tables().p_chipsInfo.Count(), 1);
}

TEST(TableManager, ScriptsShareTheRowsAndCannotMixTheirTypes) {
  RegisterTables(The<Types>());
  Load({{"Task", {"keyId: 7 iAwardCount: 1"}}, {"BncfFishTable", {"keyId: 9"}}});
  const Value manager(&tables());
  const Value row = CallMethod(GetField(manager, "task"), "FindRecord", Value::List{7});
  SetField(row, "iAwardCount", 5);
  EXPECT_EQ(tables().task.FindRecord(7)->iawardcount(), 5);
  EXPECT_TRUE(CallMethod(GetField(manager, "task"), "FindRecord", Value::List{8}).IsNil());

  const Value fishes = GetField(manager, "BncfCatchFishList");
  SetField(manager, "jinChanCatchFishList", fishes);
  // Both fish lists accept the same row type, so the assignment works and key 9 is found through
  // the other list. The task list has another row type and must refuse it.
  EXPECT_TRUE(tables().jinChanCatchFishList.ContainsKey(9));
  EXPECT_THROW(SetField(manager, "task", fishes), TableError);
}

TEST(UnlockRules, EvaluatesFromLeftToRightAndSaysWhy) {
  // A condition para_N is matched by iID, not keyId, and the first row with that iID wins, so
  // para_1 is 'close' although a later row says 'open'.
  Load({{"OpenModuleconditions",
         {"keyId: 90 iID: 1 iconditionType: 5 szconditionPara: 'close' szconditionMsg: 'shut'",
          "iID: 1 iconditionType: 5 szconditionPara: 'open'", "iID: 2 iconditionType: 5",
          "iID: 3 iconditionType: 1 szconditionPara: 'close'", "iID: 4 iconditionType: 2",
          "iID: 5 iconditionType: 4 szconditionPara: 'close'"}}});
  Texts toasts;
  ConditionalUtil::SetToast([&](const std::string& text) { toasts.push_back(text); });
  const std::string missing = "条件id为：9在模块解锁表中的条件表内不存在";
  // Evaluation stops once the result is settled: para_1&para_9 never reaches 9, while
  // para_1|para_2|para_9 reports 1 and opens at 2. A missing id ends it at once, so para_9|para_2
  // stays shut. Mixed operators, an empty operand and a number too large for an int give false
  // without a toast.
  const std::tuple<const char*, bool, Texts> cases[] = {
      {"para_1", false, {"shut"}},
      {"para_ 2", true, {}},
      {"para_2&para_3&para_4&para_5", true, {}},
      {"para_1&para_9", false, {"shut"}},
      {"para_2&para_9", false, {missing}},
      {"para_1|para_2|para_9", true, {"shut"}},
      {"para_9|para_2", false, {missing}},
      {"", false, {}},
      {"&para_2", false, {}},
      {"para_2&para_3|para_4", false, {}},
      {"para_99999999999", false, {}},
  };
  for (const auto& [condition, opens, expected] : cases) {
    rows::OpenModule module;
    module.set_szcondition(condition);
    toasts.clear();
    EXPECT_EQ(JudgeAnalysis::Ins().isCanOpen(module), opens) << condition;
    EXPECT_EQ(toasts, expected) << condition;
  }
}

TEST(UnlockRules, AModuleKeepsItsFirstRowAcrossLoads) {
  Load({{"OpenModule", {"iID: 1 szmoduleKey: 'Bank'", "iID: 2 szmoduleKey: 'Bank'"}}});
  Load({{"OpenModule", {"iID: 3 szmoduleKey: 'Bank'", "iID: 4 szmoduleKey: 'Mail'"}}});
  // No lookup happens between the two loads, so the first must already have recorded Bank. Row 1
  // has to outlive the reload, while the new key Mail is still added.
  EXPECT_EQ(ConditionalUtil::getModuleUnlockByKey("Bank")->iid(), 1);
  EXPECT_EQ(ConditionalUtil::getModuleUnlockByKey("Mail")->iid(), 4);
  EXPECT_EQ(ConditionalUtil::getModuleUnlockByKey("Shop"), nullptr);
}

}  // namespace
}  // namespace hall
