// Decides whether a window may open. Each has an OpenModule row whose condition names rows of
// OpenModuleconditions: "para_1", "para_1&para_2" (all must hold) or "para_1|para_2" (one is enough).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fwd.h"
#include "resources/tables/rows.h"

namespace hall {

// The index over the two tables. Lives in the registry; a key keeps the row that it was first seen with, even
// when the tables are loaded again.
class ConditionalUtil {
 public:
  static void setData();
  static void setMoudleDic();
  static void setConditionDic();

  // Null when there is no such row.
  static rows::OpenModule* getModuleUnlockByKey(std::string_view key);
  static rows::OpenModuleconditions* getUnLockConditionalByID(int id);

  // The toast queue lies above this layer, and registers here to tell the player why a window stays shut.
  static void SetToast(std::function<void(const std::string&)> toast);
  static void Toast(const std::string& text);

 private:
  std::map<std::string, std::shared_ptr<rows::OpenModule>, std::less<>> unlockList_;
  std::map<int, std::shared_ptr<rows::OpenModuleconditions>> conditionalList_;
  std::function<void(const std::string&)> toast_;
};

// Evaluates conditions from left to right, and no further than needed. A term that is malformed or names no
// row keeps the window shut, and so does an empty condition.
struct JudgeAnalysis {
  static JudgeAnalysis& Ins();
  bool isCanOpen(const rows::OpenModule& unlock) const;
  bool andCalculate(const std::vector<std::string>& conditions) const;
  bool orCalculate(const std::vector<std::string>& conditions) const;
  bool checkCondition(const rows::OpenModuleconditions& condition) const;
};

// A switch, which "close" turns off.
struct StringJudge {
  static StringJudge& Ins();
  bool isMatchCondition(const rows::OpenModuleconditions& condition) const;
};

// Neither level locks a window: operators' tables name such conditions, and they always hold.
struct LevelJudge {
  static LevelJudge& Ins();
  bool isMatchCondition(const rows::OpenModuleconditions&) const { return true; }
};

struct VipLevelJudge {
  static VipLevelJudge& Ins();
  bool isMatchCondition(const rows::OpenModuleconditions&) const { return true; }
};

void RegisterUnlockRules(Types& types);

}  // namespace hall
