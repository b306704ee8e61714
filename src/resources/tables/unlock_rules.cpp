/*
 * Turns a window's condition string into a yes or no. ConditionalUtil first copies the two loaded
 * tables into maps, so setData has to run after the tables' Init; before that the maps stay empty
 * and lookups give null. JudgeAnalysis then splits the string, ConditionOf finds the row behind a
 * term, and checkCondition hands that row to the judge for its type. A refusal by a closed switch
 * or a missing row goes to the player through the registered toast.
 */
#include "resources/tables/unlock_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/unlock_rows.pb.h"

namespace hall {
namespace {

// The values of `iconditiontype` that have a judge of their own; checkCondition lets other values
// pass.
enum ConditionKind { kLevel = 1, kVipLevel = 2, kSwitch = 5 };

constexpr std::string_view kTermPrefix = "para_";

// The pointer is borrowed: the map's shared_ptr goes on owning the row, so callers must not delete
// it.
template <typename Map, typename Key>
auto* RowOrNull(const Map& rows, const Key& key) {
  const auto found = rows.find(key);
  return found != rows.end() ? found->second.get() : nullptr;
}

// The row that a term names; null, and reported, when there is none.
const rows::OpenModuleconditions* ConditionOf(const std::string& term) {
  // The prefix is cut out wherever it occurs, so "para_12" becomes "12" and a bare "12" works too.
  // After an erase the search goes on from the same position, because the rest of the text has
  // moved up to it.
  std::string digits = term;
  for (size_t at = 0; (at = digits.find(kTermPrefix, at)) != digits.npos;)
    digits.erase(at, kTermPrefix.size());
  const auto number = ParseInt(digits);
  if (!number) {
    Log::Error("The unlock condition \"{}\" is malformed", term);
    return nullptr;
  }
  // A number without a row is told to the player as a toast with the id, while a malformed term
  // goes to the log alone.
  const auto* condition = ConditionalUtil::getUnLockConditionalByID(*number);
  if (!condition) ConditionalUtil::Toast(fmt::format("条件id为：{}在模块解锁表中的条件表内不存在", *number));
  return condition;
}

template <typename Judge>
void DeclareJudge(Types& types) {
  types.Declare<Judge>().Single().Method("isMatchCondition", &Judge::isMatchCondition);
}

}  // namespace

void ConditionalUtil::setData() {
  setMoudleDic();
  setConditionDic();
}

void ConditionalUtil::setMoudleDic() {
  // try_emplace leaves an existing key alone, so the first row of a duplicate key wins and a
  // second call only adds new keys. The shared_ptr keeps a row alive for as long as the index
  // holds it. The cast is unchecked: this table must hold OpenModule rows.
  for (const auto& any : tables().a_openModule.rows()) {
    const auto row = std::static_pointer_cast<rows::OpenModule>(any);
    The<ConditionalUtil>().unlockList_.try_emplace(row->szmodulekey(), row);
  }
}

void ConditionalUtil::setConditionDic() {
  for (const auto& any : tables().a_openModuleconditions.rows()) {
    const auto row = std::static_pointer_cast<rows::OpenModuleconditions>(any);
    The<ConditionalUtil>().conditionalList_.try_emplace(row->iid(), row);
  }
}

rows::OpenModule* ConditionalUtil::getModuleUnlockByKey(std::string_view key) {
  return RowOrNull(The<ConditionalUtil>().unlockList_, key);
}

rows::OpenModuleconditions* ConditionalUtil::getUnLockConditionalByID(int id) {
  return RowOrNull(The<ConditionalUtil>().conditionalList_, id);
}

void ConditionalUtil::SetToast(std::function<void(const std::string&)> toast) {
  The<ConditionalUtil>().toast_ = std::move(toast);
}

void ConditionalUtil::Toast(const std::string& text) {
  // Until SetToast has registered a function, messages are dropped silently.
  if (const auto& toast = The<ConditionalUtil>().toast_) toast(text);
}

JudgeAnalysis& JudgeAnalysis::Ins() { return The<JudgeAnalysis>(); }
StringJudge& StringJudge::Ins() { return The<StringJudge>(); }
LevelJudge& LevelJudge::Ins() { return The<LevelJudge>(); }
VipLevelJudge& VipLevelJudge::Ins() { return The<VipLevelJudge>(); }

bool JudgeAnalysis::isCanOpen(const rows::OpenModule& unlock) const {
  const std::string& condition = unlock.szcondition();
  // One '&' past the start makes the whole condition an "all" list; the two signs do not mix.
  // "para_1|para_2&para_3" splits into "para_1|para_2" and "para_3", and the first part then names
  // no single row. An empty condition has no '&' and takes the "one is enough" path, which refuses
  // it.
  const bool needsAll = condition.find('&') != condition.npos && !condition.starts_with('&');
  return needsAll ? andCalculate(SplitText(condition, '&')) : orCalculate(SplitText(condition, '|'));
}

bool JudgeAnalysis::andCalculate(const std::vector<std::string>& conditions) const {
  // Stops at the first term that fails, so the player gets one message at most. An empty list
  // counts as fulfilled here, unlike in orCalculate.
  return std::ranges::all_of(conditions, [this](const std::string& term) {
    const auto* condition = ConditionOf(term);
    return condition && checkCondition(*condition);
  });
}

bool JudgeAnalysis::orCalculate(const std::vector<std::string>& conditions) const {
  for (const std::string& term : conditions) {
    const auto* condition = ConditionOf(term);
    // A term without a row ends the search at once, so order matters. If row 9 is missing and row
    // 1 holds, "para_9|para_1" stays shut, but "para_1|para_9" opens before row 9 is looked up.
    if (!condition) return false;
    if (checkCondition(*condition)) return true;
  }
  return false;
}

bool JudgeAnalysis::checkCondition(const rows::OpenModuleconditions& condition) const {
  switch (condition.iconditiontype()) {
    case kLevel: return LevelJudge::Ins().isMatchCondition(condition);
    case kVipLevel: return VipLevelJudge::Ins().isMatchCondition(condition);
    case kSwitch: return StringJudge::Ins().isMatchCondition(condition);
    default: return true;
  }
}

bool StringJudge::isMatchCondition(const rows::OpenModuleconditions& condition) const {
  // The comparison is exact: an empty parameter, or "Close" with a capital, leaves the switch on.
  if (condition.szconditionpara() != "close") return true;
  ConditionalUtil::Toast(condition.szconditionmsg());
  return false;
}

void RegisterUnlockRules(Types& types) {
  types.Declare<ConditionalUtil>()
      .Static("setData", &ConditionalUtil::setData)
      .Static("setMoudleDic", &ConditionalUtil::setMoudleDic)
      .Static("setConditionDic", &ConditionalUtil::setConditionDic)
      .Static("getModuleUnlockByKey", &ConditionalUtil::getModuleUnlockByKey)
      .Static("getUnLockConditionalByID", &ConditionalUtil::getUnLockConditionalByID);
  types.Declare<JudgeAnalysis>()
      .Single()
      .Method("isCanOpen", &JudgeAnalysis::isCanOpen)
      .Method("andCalculate", &JudgeAnalysis::andCalculate)
      .Method("orCalculate", &JudgeAnalysis::orCalculate)
      .Method("checkCondition", &JudgeAnalysis::checkCondition);
  DeclareJudge<StringJudge>(types);
  DeclareJudge<LevelJudge>(types);
  DeclareJudge<VipLevelJudge>(types);
}

}  // namespace hall
