/*
 * Turns the rows of the SendChipInfo table into preset amounts and draws one in each cell.
 * `SendChipDataMgr` holds the shared list, a cell picks its entry by index, and a click sends the
 * amount out as a notification for whichever window listens.
 */
#include "lobby/wallet/transfer/send_chip_item.h"

#include "core/base/offer.h"
#include "engine/base/registry.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/wallet_rows.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kAmountText = 908107;
constexpr int kMoreThanOnHandText = 908108;
constexpr int kMyriad = 10'000;

}  // namespace

void SendChipItemData::Describe(Type<SendChipItemData>& type) { type.FIELD(SendChipItemData, data); }

SendChipDataMgr& SendChipDataMgr::getInstance() { return The<SendChipDataMgr>(); }

void SendChipDataMgr::Describe(Type<SendChipDataMgr>& type) {
  type.Single().Static("getInstance", [] { return &getInstance(); }).METHOD(SendChipDataMgr, InfoList);
}

const std::vector<std::shared_ptr<SendChipItemData>>& SendChipDataMgr::InfoList() {
  // The flag keeps an empty table from being read again on later calls.
  if (!filled_) {
    for (const rows::SendChipInfo& row : tables().sendChipInfo.getLstItems())
      infoList_.push_back(std::make_shared<SendChipItemData>(std::make_shared<rows::SendChipInfo>(row)));
    filled_ = true;
  }
  return infoList_;
}

void SendChipItem::Describe(Type<SendChipItem>& type) {
  using I = SendChipItem;
  type.Field("itemImg", &I::itemImg_).Field("txt_Num", &I::txt_Num_).Field("itemData", &I::itemData_);
  type.METHOD(I, SetData).METHOD(I, OnClick);
}

void SendChipItem::SetData(int index) {
  const auto& list = SendChipDataMgr::getInstance().InfoList();
  // An index outside the list leaves the cell with its earlier entry and picture.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  itemData_ = list[index];
  const rows::SendChipInfo& row = *itemData_->data;
  // A row without a path leaves the sprite as it is.
  if (itemImg_ && !row.szpath().empty()) ShowPicture(*itemImg_, "gamelobbyres", row.szpath());
  // The label counts in ten thousands, with the rest dropped: 2,100,000 reads as 210, and 25,000
  // as 2.
  txt_Num_->SetText(LanUtil::getValue(kAmountText, row.ichipnum() / kMyriad));
}

// A preset above the balance is said so, and offered all the same: the transfer window caps it.
void SendChipItem::OnClick() {
  // A cell that was never given a valid index has nothing to offer.
  if (!itemData_) return;
  const int amount = itemData_->data->ichipnum();
  if (amount > HallData::Player().stuserchips().ilongvalue()) ShowToast(kMoreThanOnHandText);
  SendChipProxy::SendChangeSendChipNum(amount);
}

}  // namespace hall
