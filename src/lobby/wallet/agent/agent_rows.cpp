/*
 * Fills the rows of the agent lists from protocol records and gives the order in which those
 * records are shown. The window sorts with the two Compare functions, and SetData then overwrites
 * whatever a reused row showed before. A player row also remembers the player's id; its two
 * handlers send that id as a notification, which the window's mediator answers by opening the
 * share panel.
 */
#include "lobby/wallet/agent/agent_rows.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/agent/own_unlimit_proxy.h"
#include "protocol/lobby/agent.pb.h"
#include "protocol/lobby/cash_out.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kReadyText = 2408, kProcessingText = 2409, kCardText = 2346, kInGameText = 2406;
// The words on the award kinds' badges: player, none, agent.
constexpr int kFirstAwardTypeText = 915306, kAwardTypes = 3;

// Commissions, flows and cash-outs travel in thousandths; the player reads chips, as in the cash-out dialog.
std::string Chips(int64_t amount) { return BaccaratUtil::FormatNumsWithComma(amount); }

// For labels that a row layout may lack: an unset reference is skipped, while the labels that
// SetData uses directly must exist in each layout.
void SetOptional(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Three-way order in which a negative result puts x first. Keys 500 and 300 give -1, so the larger
// key leads, and equal keys give 0. Two null records are equal and a single null one comes first,
// so the key is not read through a null pointer.
template <class Record, class Key>
int ByKey(const Record* x, const Record* y, Key key) {
  if (!x || !y) return x == y ? 0 : (x ? 1 : -1);
  if (key(*x) == key(*y)) return 0;
  return key(*x) > key(*y) ? -1 : 1;
}

}  // namespace

void UnlimitPlayerItem::Describe(Type<UnlimitPlayerItem>& type) {
  using I = UnlimitPlayerItem;
  type.Field("txt_id", &I::txt_id_)
      .Field("txt_name", &I::txt_name_)
      .Field("txt_weakteamflow", &I::txt_weakteamflow_);
  type.Field("txt_weakplayerflow", &I::txt_weakplayerflow_).Field("txt_teamnum", &I::txt_teamnum_);
  type.Field("txt_childnum", &I::txt_childnum_).Field("typeNumTxt", &I::typeNumTxt_);
  type.Field("tex_awardtype", &I::tex_awardtype_)
      .Field("txt_awardtype", &I::txt_awardtype_)
      .FIELD(I, usrid)
      .METHOD(I, SetData)
      .METHOD(I, OnSetAward);
  type.METHOD(I, OnAwardType);
}

void UnlimitPlayerItem::SetData(const pb::UnlimitePlayerData& child) {
  // Kept for the notifications below and for the window, which finds the row to redraw by this id.
  usrid = child.usrid();
  txt_id_->SetText(std::to_string(child.usrid()));
  txt_name_->SetLiteral(child.nickname());
  txt_weakteamflow_->SetText(Chips(child.teamflow()));
  txt_weakplayerflow_->SetText(Chips(child.playerflow()));
  txt_teamnum_->SetText(std::to_string(child.teamnum()));
  txt_childnum_->SetText(std::to_string(child.childnum()));
  typeNumTxt_->SetText(std::to_string(child.awardpercent()));
  // Pictures are numbered from 1 and award types from 0, so type 2 shows image_rewardtype3.
  if (tex_awardtype_)
    ShowPicture(*tex_awardtype_, "gamelobbyres",
                fmt::format("unlimit/image_rewardtype{}", child.awardtype() + 1));
  // Types 0 to 2 map to texts 915306 to 915308. With any other type the label is emptied, so that
  // a reused row does not keep the former player's word.
  const bool known = child.awardtype() >= 0 && child.awardtype() < kAwardTypes;
  SetOptional(txt_awardtype_, known ? LanUtil::getValue(kFirstAwardTypeText + child.awardtype()) : "");
}

// The window opens the share panel for the child whose id is sent. This handler then hides its own
// row object, whereas OnAwardType sends the same request and leaves the row showing.
void UnlimitPlayerItem::OnSetAward() {
  Log::Info("OnSetPlayerAwardHandler");
  facade().SendNotification(AgentNoti::UNLIMITE_SETPLAYERAWARD_REQ, usrid);
  object().SetActive(false);
}

void UnlimitPlayerItem::OnAwardType() {
  facade().SendNotification(AgentNoti::UNLIMITE_SETPLAYERAWARD_REQ, usrid);
}

void UnlimitDayRecordItem::Describe(Type<UnlimitDayRecordItem>& type) {
  using I = UnlimitDayRecordItem;
  type.Field("txt_time", &I::txt_time_).Field("txt_totalflow", &I::txt_totalflow_);
  type.Field("txt_teamflow", &I::txt_teamflow_).Field("txt_ownflow", &I::txt_ownflow_);
  type.Field("txt_money", &I::txt_money_).Field("txt_awardstate", &I::txt_awardstate_).METHOD(I, SetData);
}

void UnlimitDayRecordItem::SetData(const pb::UnlimiteDayData& day) {
  txt_time_->SetLiteral(day.sztimestamp());
  SetOptional(txt_awardstate_,
              LanUtil::getValue(day.rewardstate() == pb::REWARD_PROCESSING ? kProcessingText : kReadyText));
  // The team figure includes the player flow, and the total adds the own flow: 5000, 2000 and 1000
  // give 7000 and 8000 before formatting.
  txt_teamflow_->SetText(Chips(day.teamflow() + day.playerflow()));
  txt_ownflow_->SetText(Chips(day.ownflow()));
  SetOptional(txt_totalflow_, Chips(day.teamflow() + day.playerflow() + day.ownflow()));
  SetOptional(txt_money_, Chips(day.rewardmoney()));
}

void UnlimitExchangeRecordItem::Describe(Type<UnlimitExchangeRecordItem>& type) {
  using I = UnlimitExchangeRecordItem;
  type.Field("txt_time", &I::txt_time_).Field("txt_type", &I::txt_type_).Field("txt_money", &I::txt_money_);
  type.Field("txt_oderno", &I::txt_oderno_).Field("txt_account", &I::txt_account_).METHOD(I, SetData);
  type.Static("AccountOf", &I::AccountOf);
}

// In "12/345/6" the slashes are at 2 and 6, so 6 - 2 - 1 = 3 characters from index 3 give "345".
// Without a second slash the rest of the text is taken, and without a first the text comes back
// unchanged.
std::string UnlimitExchangeRecordItem::AccountOf(const std::string& account) {
  const size_t first = account.find('/');
  if (first == std::string::npos) return account;
  const size_t second = account.find('/', first + 1);
  return account.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void UnlimitExchangeRecordItem::SetData(const pb::SAExchangeData& record) {
  txt_time_->SetLiteral(record.sztimestamp());
  txt_type_->SetText(LanUtil::getValue(record.exchangetype() == pb::CARD ? kCardText : kInGameText));
  txt_money_->SetText(Chips(record.moneynum()));
  txt_account_->SetLiteral(AccountOf(record.exchangeaccoumt()));
  txt_oderno_->SetLiteral(record.orderno());
}

void ComparUnlimitePlayerData::Describe(Type<ComparUnlimitePlayerData>& type) {
  type.Static("Compare", &ComparUnlimitePlayerData::Compare);
}

int ComparUnlimitePlayerData::Compare(const pb::UnlimitePlayerData* x, const pb::UnlimitePlayerData* y) {
  return ByKey(x, y, [](const pb::UnlimitePlayerData& player) { return player.teamflow(); });
}

void CompareUnlimitAwardRecord::Describe(Type<CompareUnlimitAwardRecord>& type) {
  type.Static("Compare", &CompareUnlimitAwardRecord::Compare);
}

int CompareUnlimitAwardRecord::Compare(const pb::UnlimiteDayData* x, const pb::UnlimiteDayData* y) {
  return ByKey(x, y, [](const pb::UnlimiteDayData& day) { return day.id(); });
}

}  // namespace hall
