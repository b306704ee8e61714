/*
 * Runs the panel in which a player edits a nickname and an avatar. Data enters through setData,
 * which fills the widgets and the list of avatar ids; the scroll wrapper then has its cells filled
 * by UpdateHeadInfoByIndex. A rename passes the checks of onNickNameChange and either goes out
 * through SendName at once or asks for a price, whose reply opens ShowChangenameBox and, once
 * confirmed, ends in the same SendName. Requests and the wish to close leave as notifications, so
 * the panel needs the window and its proxy to act on them.
 */
#include "lobby/profile/info/info_setting.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/illegal_words.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/image_picker.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/profile/heads/buyhead_prefab.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/profile/info/player_util.h"
#include "lobby/profile/pictures.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/lists/scroll_wrapper.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kEmptyNameText = 21020;
constexpr int kSameNameText = 21054;
constexpr int kLineFeedText = 10008;
constexpr int kNameTooLongText = 21037;
constexpr int kChipPriceText = 2221;
constexpr int kDiamondPriceText = 2227;
// Counted in UTF-16 units, not in characters: seven letters pass, while three emoji above U+FFFF
// and two letters make 8 and are refused.
constexpr size_t kLongestName = 7;
constexpr Vec3 kAside{1300, 0, 0};
constexpr int kPickedSide = 1024;

void Alert(int textId) { UIManager::Ins().ShowAlert(LanUtil::getValue(textId)); }

}  // namespace

size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  // A character above U+FFFF needs a surrogate pair, hence two units: "ab" and one such emoji give
  // 1 + 1 + 2 = 4.
  for (const char32_t character : DecodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
  return units;
}

void InfoSetting::Describe(Type<InfoSetting>& type) {
  using S = InfoSetting;
  type.FIELD(S, editbg).FIELD(S, headImage).FIELD(S, VipImage).FIELD(S, userName).FIELD(S, returnBtn);
  type.FIELD(S, btnChangeNickName).FIELD(S, btnEditHead).FIELD(S, twnPos).FIELD(S, scrollwrapper);
  type.FIELD(S, OwnedheadList).FIELD(S, showlist);
  type.METHOD(S, setData).METHOD(S, PlayTweenPos).METHOD(S, RestPosition).METHOD(S, ShowChangenameBox);
  type.METHOD(S, UpdateHeadInfoByIndex);
}

void InfoSetting::OnCreate() {
  ShowPicture(*editbg, kPublicBundle, "hall_playeinfoBg");
  OnTap(*this, returnBtn, [this] { returnHandle(); });
  OnTap(*this, btnChangeNickName, [this] { onNickNameChange(); });
  OnTap(*this, btnEditHead, [this] { OnEditHead(); });
}

void InfoSetting::setData(const pb::CGameUserLobbyData& data) {
  userName->SetText(data.szusername());
  ShowPortrait(*headImage, *VipImage, data.szuserhead(), data.iuserviplevel());
  // Replaced as a whole, and before the binding below, because the cell callback looks its ids up
  // in this list.
  OwnedheadList.assign(data.userheadlist().begin(), data.userheadlist().end());
  // setData runs again whenever the record changes, so an id is appended only if it is not listed
  // yet; a second call with the same table adds nothing and keeps the order.
  for (const rows::PlayerHead& row : tables().p_playerHeadInfo.getLstItems()) {
    if (std::ranges::find(showlist, row.iid()) == showlist.end()) showlist.push_back(row.iid());
  }
  scrollwrapper->BindDataSource({}, static_cast<int>(showlist.size()),
                                {*this, &InfoSetting::UpdateHeadInfoByIndex});
}

void InfoSetting::UpdateHeadInfoByIndex(Object& item, int index) {
  if (index < 0 || index >= std::ssize(showlist)) return;
  const int id = showlist[index];
  item.SetName("Head" + std::to_string(index));
  const rows::PlayerHead* row = tables().p_playerHeadInfo.FindRecord(id);
  auto* cell = item.GetComponent<BuyheadPrefab>();
  // An id without a table row, or an item without the cell component, keeps its new name but is
  // otherwise left alone.
  if (!row || !cell) return;
  const bool owned = std::ranges::find(OwnedheadList, id) != OwnedheadList.end();
  // The worn avatar is stored as text, so the id is converted before comparing. It comes from
  // HallData and not from the record given to setData.
  cell->SetItemInfo(row, owned, std::to_string(id) == HallData::Player().szuserhead());
}

void InfoSetting::PlayTweenPos() {
  object().SetActive(true);
  // Starting from the present position lets a panel caught halfway through sliding out turn back
  // without a jump.
  twnPos->from = object().localPosition();
  twnPos->to = Vec3(0);
  // Drops the handler that RestPosition sets; otherwise the panel would switch itself off at the
  // end of sliding in.
  twnPos->ClearOnFinished();
  twnPos->Restart();
}

void InfoSetting::RestPosition() {
  twnPos->from = Vec3(0);
  twnPos->to = kAside;
  // Switched off only at the end of the tween, so that the slide out stays visible.
  twnPos->SetOnFinished(*this, [this] { object().SetActive(false); });
  twnPos->Restart();
}

// The window's mediator hears this and calls RestPosition on the panel.
void InfoSetting::returnHandle() { Publish("FRIEND_CLOSE_EDITPANEL"); }

void InfoSetting::onNickNameChange() {
  if (RefusesGuest()) return;
  const std::string& name = userName->text();
  // The stripped text serves only to refuse a name that has nothing but rejected symbols; the
  // checks below use the name as typed.
  if (StringUtil::isNullOrEmpty(StringUtil::getStringRejectSymbol(name))) return Alert(kEmptyNameText);
  if (name == HallData::Player().szusername()) return Alert(kSameNameText);
  if (name.find('\n') != std::string::npos) return Alert(kLineFeedText);
  if (Utf16Length(name) > kLongestName) return Alert(kNameTooLongText);
  // With no rename so far the name goes out at once; from a count of 1 on, the price is asked for
  // and nothing is sent until the player confirms it.
  if (HallData::Player().ichangenamenum() < 1) return SendName();
  facade().SendNotification(PlayerInfoNoti::MSGID_CHANGENAMEPRICE_REQ, pb::SQChangeNamePrice());
}

void InfoSetting::SendName() const {
  pb::ModifyUserDataReq request;
  request.set_iuserid(AccountUtil::UserID());
  // Word filtering happens here, so the free and the paid rename both pass through it.
  request.set_sznickname(IllegalWordDetection::Filter(userName->text()));
  facade().SendNotification(PlayerInfoNoti::modifyUserData_req, request);
}

void InfoSetting::ShowChangenameBox(const pb::SAChangeNamePrice& reply) {
  if (RefusesGuest()) return;
  std::string message;
  // A chip price goes before a diamond price when the reply has both.
  if (reply.has_chipnum()) {
    message = LanUtil::getValue(kChipPriceText, BaccaratUtil::FormatNumsWithComma(reply.chipnum()));
  } else if (reply.has_diamondnum()) {
    message = LanUtil::getValue(kDiamondPriceText, reply.diamondnum());
  }
  UIManager::Ins().ShowPopUp(LanUtil::getValue(CommonText::kTitle), message,
                             LanUtil::getValue(CommonText::kConfirm), LanUtil::getValue(CommonText::kCancel),
                             {*this, [this] { SendName(); }});
}

void InfoSetting::OnEditHead() {
  const PickRequest request{.title = "avatar", .outputName = "avatar", .maxSize = kPickedSide};
  The<ImagePicker>().Pick(request, *this, [](const PickResult& picked) {
    // An empty path means that no picture was chosen, and the editor stays closed.
    if (!picked.path.empty()) UIManager::Ins().Show("AvatarEditor", picked.path);
  });
}

}  // namespace hall
