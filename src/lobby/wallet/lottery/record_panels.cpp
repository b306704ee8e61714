/*
 * Fills the rows that show lottery wins and exchanges, all read from the lists in RedeemUtil.
 * MyRecordPanel binds the player's own wins or exchanges to a scroll wrapper, which calls back for
 * each row, and a RecordItems row shows time, picture, name and number. RecordItem is a single
 * line of text that climbs and wraps round to show the next records of everybody's list.
 * ExchangePanel opens the exchange history and can also fill RecordItem lines with it.
 */
#include "lobby/wallet/lottery/record_panels.h"

#include "core/base/offer.h"
#include "engine/text/markup.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/wallet/lottery/redeem_util.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"
#include "ui/lists/scroll_wrapper.h"

namespace hall {
namespace {

constexpr int kLotteryTitle = 2314, kExchangeTitle = 2094;
constexpr int kWinText = 2308, kMineText = 2309, kGotText = 2310;
// The number on every lottery row; only exchange rows take theirs from the matched prize.
constexpr int kLotteryRowNumber = 1000;
constexpr size_t kStillLines = 12;
constexpr int kLines = 11;
// A row climbs 30 units a second from -630 to 30, so one round of 660 takes 22 seconds.
constexpr float kRise = 30, kTop = 30, kWrap = 660;

// The picture and price of the prize of that name, as the last match left them.
void Match(const std::vector<pb::lotteryItem>& prizes, const std::string& name, std::string& path, int* num) {
  for (const pb::lotteryItem& prize : prizes) {
    // The first prize of that name decides, even if others share it.
    if (prize.szitemname() != name) continue;
    path = prize.szitemurl();
    if (num) *num = prize.ineedscorenum();
    return;
  }
}

}  // namespace

void RecordItems::Describe(Type<RecordItems>& type) {
  using I = RecordItems;
  type.Field("timeLabel", &I::timeLabel_)
      .Field("itemTex", &I::itemTex_)
      .Field("itemNameLabe", &I::itemNameLabe_);
  type.Field("numberLabe", &I::numberLabe_).METHOD(I, setData);
}

void RecordItems::setData(const std::string& time, const std::string& path, const std::string& name,
                          int num) {
  // Clears the picture first: with an empty path nothing else would replace the one left by the
  // row's previous record.
  itemTex_->SetPicture(nullptr);
  timeLabel_->SetLiteral(time);
  if (!path.empty()) AvatarView::Of(itemTex_->object()).Show(path);
  itemNameLabe_->SetLiteral(name);
  numberLabe_->SetText(std::to_string(num));
}

void MyRecordPanel::Describe(Type<MyRecordPanel>& type) {
  using P = MyRecordPanel;
  type.Field("m_recordLabel", &P::m_recordLabel_).Field("myrecordWrapper", &P::myrecordWrapper_);
  type.Field("path", &P::path_).Field("num", &P::num_);
  type.METHOD(P, ShowLotteryRecord).METHOD(P, ShowExchangeRecord).METHOD(P, Close);
}

void MyRecordPanel::ShowLotteryRecord() {
  m_recordLabel_->SetText(LanUtil::getValue(kLotteryTitle));
  // Only the count is handed over; each row fetches its record by index through the callback,
  // which reads RedeemUtil's list afresh.
  myrecordWrapper_->BindDataSource({}, static_cast<int>(RedeemUtil::Ins().myrocrdList.size()),
                                   {*this, &MyRecordPanel::UpdateMyLotteryRecord});
}

void MyRecordPanel::ShowExchangeRecord() {
  m_recordLabel_->SetText(LanUtil::getValue(kExchangeTitle));
  myrecordWrapper_->BindDataSource({}, static_cast<int>(RedeemUtil::Ins().myExchangeRecord.size()),
                                   {*this, &MyRecordPanel::UpdateMyExchangeRecord});
}

void MyRecordPanel::UpdateMyLotteryRecord(Object& row, int index) {
  row.SetName("LotteryRecord" + std::to_string(index));
  auto* items = row.GetComponent<RecordItems>();
  const auto& records = RedeemUtil::Ins().myrocrdList;
  // The list can change between binding and callback, so the index is checked against its present
  // size.
  if (!items || index < 0 || index >= static_cast<int>(records.size())) return;
  const pb::recordinfo& record = records[index];
  Match(RedeemUtil::Ins().Lottery, record.szitemname(), path_, nullptr);
  items->setData(record.sztime(), path_, record.szitemname(), kLotteryRowNumber);
}

void MyRecordPanel::UpdateMyExchangeRecord(Object& row, int index) {
  row.SetName("ExchangeRecord" + std::to_string(index));
  auto* items = row.GetComponent<RecordItems>();
  const auto& records = RedeemUtil::Ins().myExchangeRecord;
  if (!items || index < 0 || index >= static_cast<int>(records.size())) return;
  const pb::recordinfo& record = records[index];
  // Takes the price along with the picture, unlike the lottery rows, which pass null for it.
  Match(RedeemUtil::Ins().Exchange, record.szitemname(), path_, &num_);
  items->setData(record.sztime(), path_, record.szitemname(), num_);
}

void RecordItem::Describe(Type<RecordItem>& type) {
  using I = RecordItem;
  type.Field("RecordContent", &I::RecordContent_).FIELD(I, recordListIndex).FIELD(I, type).FIELD(I, Index);
  type.FIELD(I, content).METHOD(I, SetData).METHOD(I, SetContent);
}

// Players' names are their own words, so only the colours here are markup.
void RecordItem::SetData() {
  // Set before the index check, so a row without a record still counts as scrolling.
  type = kScrolling;
  const auto& records = RedeemUtil::Ins().recordList;
  // With no record at this index the row keeps the text it had.
  if (recordListIndex < 0 || recordListIndex >= static_cast<int>(records.size())) return;
  const pb::recordinfo& record = records[recordListIndex];
  // The player's own wins are one colour throughout. For others the name and the prize each have
  // their own, and [-] ends the first colour so that the words between them stay plain.
  const std::string text = record.playerid() == AccountUtil::UserID()
                               ? "[cd6ff3]" + LanUtil::getValue(kMineText) + LanUtil::getValue(kGotText) +
                                     EscapeMarkup(record.szitemname())
                               : LanUtil::getValue(kWinText) + "[53D4FFFF]" +
                                     EscapeMarkup(record.playername()) + "[-]" + LanUtil::getValue(kGotText) +
                                     "[FFB350FF]" + EscapeMarkup(record.szitemname());
  SetContent(text, recordListIndex);
}

// Leaves type alone; SetData is what marks a line as scrolling, so a line filled only through here
// is not set moving by it.
void RecordItem::SetContent(const std::string& cont, int index) {
  Index = index;
  content = cont;
  RecordContent_->SetText(cont);
}

void RecordItem::OnUpdate() {
  const auto& records = RedeemUtil::Ins().recordList;
  // Up to twelve records stand still; the thirteenth starts the scrolling.
  if (type != kScrolling || records.size() <= kStillLines) return;
  Vec3 at = object().localPosition();
  at.y += kRise * Time::Delta();
  if (at.y >= kTop) {
    // Subtracting the wrap instead of setting a fixed position keeps the overshoot, and with it
    // the distance between rows: 30.5 becomes -629.5.
    at.y -= kWrap;
    // Eleven lines share the list, so each moves on by eleven records: in a list of 13, a line at
    // record 3 goes to 14 and wraps to 1. One subtraction is enough, as the list is longer than
    // the step.
    recordListIndex += kLines;
    if (recordListIndex >= static_cast<int>(records.size()))
      recordListIndex -= static_cast<int>(records.size());
    object().SetLocalPosition(at);
    // The text is built again only on a wrap, not on every frame.
    return SetData();
  }
  object().SetLocalPosition(at);
}

void ExchangePanel::Describe(Type<ExchangePanel>& type) {
  using P = ExchangePanel;
  type.Field("myExchangePane", &P::myExchangePane_)
      .Field("noRecord", &P::noRecord_)
      .Field("myrecord", &P::myrecord_);
  type.METHOD(P, ShowRecords).METHOD(P, CloseExchange).METHOD(P, UpdateMyRecordInfo);
}

void ExchangePanel::ShowRecords() {
  // The notice for an empty history is set on each opening, so it goes away once there is a
  // record.
  noRecord_->SetActive(RedeemUtil::Ins().myExchangeRecord.empty());
  myrecord_->ShowExchangeRecord();
  myrecord_->object().SetActive(true);
}

void ExchangePanel::CloseExchange() { myExchangePane_->SetActive(false); }

void ExchangePanel::UpdateMyRecordInfo(Object& row, int index) {
  row.SetName("myExchangeRecord" + std::to_string(index));
  const auto& records = RedeemUtil::Ins().myExchangeRecord;
  auto* line = row.GetComponent<RecordItem>();
  // Expects rows that carry a RecordItem, where MyRecordPanel's callbacks expect RecordItems; a
  // row without one only gets its new name.
  if (!line || index < 0 || index >= static_cast<int>(records.size())) return;
  // Only the prize is coloured here, and its name is escaped so that brackets in it are not read
  // as markup.
  line->SetContent(LanUtil::getValue(kMineText) + LanUtil::getValue(kGotText) + "[FFB350FF]" +
                       EscapeMarkup(records[index].szitemname()),
                   index);
}

}  // namespace hall
