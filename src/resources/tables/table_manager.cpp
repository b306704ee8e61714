/*
 * Loads the tables in list order and offers each one to scripts as a property. The member list
 * ties a file name and a property name to the manager's own member. Init walks that list and,
 * after each table, runs the hooks left for its file through AfterLoading.
 */
#include "resources/tables/table_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/type.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/unlock_rules.h"

namespace hall {
namespace {

struct Member {
  std::string_view file;
  std::string_view name;
  RecordTable& (*of)(ATableManager&);
};

// Each lambda captures nothing, so it converts to a plain function pointer, and returns the typed
// table as its base.
constexpr Member kMembers[] = {
#define HALL_TABLE(file, row, member, twin_tag) \
  {#file, #member, [](ATableManager& manager) -> RecordTable& { return manager.member; }},
#include "resources/tables/tables.inc"
#undef HALL_TABLE
};

}  // namespace

ATableManager::ATableManager() { AfterLoading("OpenModuleconditions", &ConditionalUtil::setData); }

ATableManager& ATableManager::Instance() { return The<ATableManager>(); }

void ATableManager::Describe(Type<ATableManager>& type) {
  type.Single()
      .Method("Init", &ATableManager::Init)
      .Method("GetPopMsgStr", &ATableManager::GetPopMsgStr)
      .Method("GetPopMsgErrFlag", &ATableManager::GetPopMsgErrFlag);
  for (const Member& member : kMembers) {
    // Reading gives the manager's own table. Setting goes through Assign, which replaces the rows
    // while the table object stays, so pointers to it remain valid.
    type.Computed(
        member.name, [of = member.of](ATableManager& manager) { return &of(manager); },
        [of = member.of](ATableManager& manager, const RecordTable* table) {
          if (!table) throw ValueError("a table cannot be set to nil");
          of(manager).Assign(*table);
        });
  }
}

void ATableManager::Init() {
  for (const Member& member : kMembers) {
    // A table that fails to load ends Init with its exception, leaving later tables and hooks
    // untouched.
    member.of(*this).LoadTable();
    const auto [first, last] = hooks_.equal_range(member.file);
    // A hook can count on its own table and those before it in the list, not on later ones. It
    // runs again at each Init.
    for (auto hook = first; hook != last; ++hook) hook->second();
  }
  The<Assets>().UnloadUnused();
}

// The name must equal a file name in the list, or the hook is not called.
void ATableManager::AfterLoading(std::string_view file, std::function<void()> hook) {
  hooks_.emplace(file, std::move(hook));
}

std::string ATableManager::GetPopMsgStr(int stringID) const {
  const auto* row = a_popMsgStrCfg.FindRecord(stringID);
  // An unknown id is shown as its number, so 42 gives "42".
  return row ? row->szcontent() : std::to_string(stringID);
}

int ATableManager::GetPopMsgErrFlag(int stringID) const {
  const auto* row = a_popMsgStrCfg.FindRecord(stringID);
  return row ? row->ierrflag() : 0;
}

void RegisterTables(Types& types) {
  types.Add<RecordTable>("AGame_RecordTable");
  types.Add<ATableManager>();
  RegisterUnlockRules(types);
}

}  // namespace hall
