// A row of the server's cash-out records, which the cash-out and agent windows list, and their order.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class SAExchangeData;  // protocol/lobby/cash_out.pb.h
}

class Label;

class ExchangeRecordItem : public Component {
 public:
  static void Describe(Type<ExchangeRecordItem>& type);
  // The local time of a Unix time given in whole seconds; "" for a text that is no such time.
  static std::string GetDateTime(const std::string& timeStamp);

  void SetData(const pb::SAExchangeData& record);

 protected:
  void OnStart() override;

 private:
  Ref<Label> txt_time_, txt_accountType_, txt_state_, txt_money_, txt_account_;
};

// The larger id first; a missing record before any other.
struct CompareExchangeRecord {
  static void Describe(Type<CompareExchangeRecord>& type);
  static int Compare(const pb::SAExchangeData* x, const pb::SAExchangeData* y);
  bool operator()(const pb::SAExchangeData* x, const pb::SAExchangeData* y) const {
    return Compare(x, y) < 0;
  }
};

}  // namespace hall
