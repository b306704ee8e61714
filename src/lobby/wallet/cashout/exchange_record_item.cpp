#include "lobby/wallet/cashout/exchange_record_item.h"

#include <charconv>

#include "core/base/offer.h"
#include "core/base/time_util.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "protocol/lobby/cash_out.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kAccountTypeText = 2345;
constexpr int kStateText = 2361;
constexpr float kStateX = 175.5f;
constexpr int64_t kLastSecond = 253402300799;  // the end of year 9999

}  // namespace

void ExchangeRecordItem::Describe(Type<ExchangeRecordItem>& type) {
  using I = ExchangeRecordItem;
  type.Field("txt_time", &I::txt_time_).Field("txt_accountType", &I::txt_accountType_);
  type.Field("txt_state", &I::txt_state_)
      .Field("txt_money", &I::txt_money_)
      .Field("txt_account", &I::txt_account_);
  type.METHOD(I, SetData).Static("GetDateTime", &I::GetDateTime);
}

void ExchangeRecordItem::OnStart() {
  Object& state = txt_state_->object();
  Vec3 at = state.localPosition();
  at.x = kStateX;
  state.SetLocalPosition(at);
}

void ExchangeRecordItem::SetData(const pb::SAExchangeData& record) {
  txt_time_->SetLiteral(record.sztimestamp());
  txt_accountType_->SetText(LanUtil::getValue(kAccountTypeText + record.exchangetype()));
  txt_money_->SetText(BaccaratUtil::FormatRealNums(record.moneynum()));  // thousandths, shown in chips
  txt_state_->SetText(LanUtil::getValue(kStateText + record.exchangestate()));
  txt_account_->SetLiteral(record.exchangeaccoumt());
}

std::string ExchangeRecordItem::GetDateTime(const std::string& timeStamp) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), seconds);
  if (error != std::errc() || end != timeStamp.data() + timeStamp.size()) return "";
  if (seconds < 0 || seconds > kLastSecond) return "";
  return LocalTime::At(seconds * 1000).Format("yyyy-MM-dd HH:mm:ss");
}

void CompareExchangeRecord::Describe(Type<CompareExchangeRecord>& type) {
  type.Static("Compare", &CompareExchangeRecord::Compare);
}

int CompareExchangeRecord::Compare(const pb::SAExchangeData* x, const pb::SAExchangeData* y) {
  if (!x || !y) return x == y ? 0 : (x ? 1 : -1);
  if (x->id() == y->id()) return 0;
  return x->id() > y->id() ? -1 : 1;
}

}  // namespace hall
