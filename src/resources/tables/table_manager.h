// Holds the configuration tables, each under its member name in tables.inc. They are empty until start-up
// calls Init. Lives in the registry; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "resources/tables/record_table.h"
#include "resources/tables/rows.h"

namespace hall {

class ATableManager {
 public:
  ATableManager();
  static ATableManager& Instance();
  static void Describe(Type<ATableManager>& type);

  // Loads every table in order. Throws TableError at the first that is missing or damaged; that one and
  // those after it stay as they were.
  void Init();

  // Runs `hook` each time that Init has loaded this file, before it loads the next.
  void AfterLoading(std::string_view file, std::function<void()> hook);

  // The id's own digits when there is no such text.
  std::string GetPopMsgStr(int stringID) const;
  int GetPopMsgErrFlag(int stringID) const;

#define HALL_TABLE(file, row, member, twin_tag) AGame_RecordTable<rows::row> member{*FindTable(#file)};
#include "resources/tables/tables.inc"
#undef HALL_TABLE

 private:
  std::multimap<std::string, std::function<void()>, std::less<>> hooks_;
};

inline ATableManager& tables() { return ATableManager::Instance(); }

// Offers the tables and the unlock rules to scripts.
void RegisterTables(Types& types);

}  // namespace hall
