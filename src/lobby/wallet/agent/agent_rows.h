// The rows of the agent window's lists, and the orders of those lists.
#pragma once

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class UnlimitePlayerData;
class UnlimiteDayData;
class SAExchangeData;
}  // namespace pb

class Label;
class Sprite;

// A player below the agent.
class UnlimitPlayerItem : public Component {
 public:
  static void Describe(Type<UnlimitPlayerItem>& type);
  void SetData(const pb::UnlimitePlayerData& child);
  void OnSetAward();
  void OnAwardType();

  int usrid = 0;

 private:
  Ref<Label> txt_id_, txt_name_, txt_weakteamflow_, txt_weakplayerflow_, txt_teamnum_, txt_childnum_,
      typeNumTxt_;
  Ref<Sprite> tex_awardtype_;
  Ref<Label> txt_awardtype_;
};

// A day of the agent's performance or commission; some rows leave out the totals.
class UnlimitDayRecordItem : public Component {
 public:
  static void Describe(Type<UnlimitDayRecordItem>& type);
  void SetData(const pb::UnlimiteDayData& day);

 private:
  Ref<Label> txt_time_, txt_totalflow_, txt_teamflow_, txt_ownflow_, txt_money_, txt_awardstate_;
};

// A cash-out of commission.
class UnlimitExchangeRecordItem : public Component {
 public:
  static void Describe(Type<UnlimitExchangeRecordItem>& type);
  // The middle of "a/b/c", what follows "a/", or the whole.
  static std::string AccountOf(const std::string& account);
  void SetData(const pb::SAExchangeData& record);

 private:
  Ref<Label> txt_time_, txt_type_, txt_money_, txt_oderno_, txt_account_;
};

// The larger team flow first; a missing record before any other.
struct ComparUnlimitePlayerData {
  static void Describe(Type<ComparUnlimitePlayerData>& type);
  static int Compare(const pb::UnlimitePlayerData* x, const pb::UnlimitePlayerData* y);
};

// The larger id first; a missing record before any other.
struct CompareUnlimitAwardRecord {
  static void Describe(Type<CompareUnlimitAwardRecord>& type);
  static int Compare(const pb::UnlimiteDayData* x, const pb::UnlimiteDayData* y);
};

}  // namespace hall
