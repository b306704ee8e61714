/*
 * Keeps a seat's widgets in step with the one optional record behind them. Seating a player stores
 * the record first, and the setters then write name, face, level and chips both to it and to the
 * widgets. Clearing the seat or showing the table's own banker drops the record, after which the
 * getters answer with their defaults and changes relative to a player do nothing. Widget
 * references may be unset, so they are tested before use.
 */
#include "games/cards/common/banker/table_seat.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/data/hall_data.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/chips/fly_text.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr char kLobbyBundle[] = "gamelobbyres";
constexpr int kHeadEffect = 1002, kStarEffect = 1086;
constexpr Color kOwnName = Color::Bytes(87, 185, 209);
// The table's own banker.
constexpr char kBankerName[] = "牛大人";
constexpr char kBankerFrame[] = "vip/ico_zhuangframe_face";
constexpr char kBankerHead[] = "vip/ico_zhuanghead_face";

PicturePtr LobbyPicture(const std::string& path) {
  return SyncLoadManager::Ins().FindImage(kLobbyBundle, path);
}

}  // namespace

void TableSeat::OnCreate() {
  // The glows ring the avatar, which stands above the seat's middle.
  Object* avatar = headImage && headImage->object().parent() ? headImage->object().parent() : &object();
  // The loop runs over the members' addresses, so comparing the pointer tells which effect id to
  // play. An effect that is already set is kept, and both start hidden until a method of the seat
  // turns them on.
  for (Ref<Object>* effect : {&headFX, &starFx}) {
    if (!*effect) *effect = AUIFxManager::PlayUIFx(effect == &headFX ? kHeadEffect : kStarEffect, *avatar);
    if (*effect) {
      (*effect)->SetUniformScale(1);
      (*effect)->SetActive(false);
    }
  }
  // The chip point is an offset from the seat's middle: a seat at (100, 200) gets its chips at
  // (73, 125), with z set to 0.
  const Vec3 here = object().localPosition();
  seatPos_ = Vec3(here.x + kChipPoint.x, here.y + kChipPoint.y, 0);
}

void TableSeat::setPlayerInfo(const banker::SeatRecord& record) {
  // The record has to be stored before the calls below: UpdateBaseInfo returns at once without
  // one, and SetChipsCount would change the figure alone.
  record_ = record;
  const bool own = record.player == AccountUtil::UserID();
  UpdateBaseInfo(record.face, record.name, record.achievement, record.vip);
  if (userName) userName->SetColor(own ? kOwnName : Color{});
  // The glow marks the player's own seat only, whoever sat there before.
  if (headFX) headFX->SetActive(own);
  if (UserChip) UserChip->SetActive(true);
  SetChipsCount(record.chips);
  // Worked out again at each seating, so that the chip point follows a seat moved since OnCreate.
  const Vec3 here = object().localPosition();
  seatPos_ = Vec3(here.x + kChipPoint.x, here.y + kChipPoint.y, 0);
}

void TableSeat::UpdateBaseInfo(const std::string& face, const std::string& name, int achievementId, int vip) {
  if (!record_) return;
  record_->name = name;
  record_->achievement = achievementId;
  record_->face = face;
  // The player's own frame is the lobby's word on the level, whatever the table's server says.
  if (record_->player == AccountUtil::UserID()) vip = HallData::Player().iuserviplevel();
  // The level stored is the one after the replacement above, so that playerData() agrees with the
  // frame shown.
  record_->vip = vip;
  if (userName) userName->SetLiteral(name);
  ShowFace(face, vip);
  if (achievementId >= 1 && achievement) {
    const std::string path = FriendDataMgr::GetAchievementTexturePath(achievementId);
    if (PicturePtr badge = path.empty() ? nullptr : LobbyPicture(path)) achievement->SetPicture(badge);
  }
}

void TableSeat::ShowFace(const std::string& face, int vip) {
  if (headFrame) {
    // The level is part of the picture's name, so level 3 looks for "vip/ico_vip3_face". When no
    // picture is found, the frame keeps the one it has.
    if (PicturePtr frame = LobbyPicture(fmt::format("vip/ico_vip{}_face", vip))) headFrame->SetPicture(frame);
  }
  if (headImage) AvatarView::Of(*headImage).Show(face);
}

void TableSeat::SetChipsCount(int64_t total) {
  // Without a record only the figure changes. ClearZhuangInfo relies on this to show the own
  // banker's chips while chipsNum() stays 0.
  if (record_) record_->chips = total;
  ChipFigure::ShowCompact(userChips, total);
}

void TableSeat::ChangeChipsCount(int64_t change) {
  if (!record_) return;
  // The change is signed and applied to the record's total, not to the text shown: 5000 with -1200
  // gives 3800.
  SetChipsCount(record_->chips + change);
}

void TableSeat::SetBalanceCount(const std::string& text) {
  // Writes the label only. The record keeps its chips, so a later ChangeChipsCount starts from
  // that total and overwrites this text.
  if (userChips) userChips->SetText(text);
}

void TableSeat::ClearUserInfo() {
  // From here userID() is 0 and SeatID() is -1, and UpdateBaseInfo and ChangeChipsCount return
  // early until a new record arrives.
  record_.reset();
  if (userName) userName->SetLiteral("");
  if (UserChip) UserChip->SetActive(false);
  if (headFrame) headFrame->SetPicture(SyncLoadManager::Ins().FindImage("publicres", "frame_head_add"));
  if (headImage) AvatarView::Of(*headImage).Clear();
  if (achievement) achievement->SetPicture(nullptr);
  if (headFX) headFX->SetActive(false);
  if (chatItem) chatItem->Hide();
}

void TableSeat::ClearZhuangInfo() {
  // The reset must come before SetChipsCount below, or the own banker's 100,000,000 would be
  // written into the last player's record.
  record_.reset();
  if (userName) {
    userName->SetLiteral(kBankerName);
    // Takes back the colour that setPlayerInfo gives to the player's own name.
    userName->SetColor(Color{});
  }
  if (UserChip) UserChip->SetActive(true);
  SetChipsCount(kSystemBankerChips);
  if (headFrame) {
    if (PicturePtr frame = LobbyPicture(kBankerFrame)) headFrame->SetPicture(frame);
  }
  if (headImage) {
    if (PicturePtr head = LobbyPicture(kBankerHead)) AvatarView::Of(*headImage).SetPicture(head);
  }
  if (achievement) achievement->SetPicture(nullptr);
  if (headFX) headFX->SetActive(true);
  ShowRounds(false);
  if (chatItem) chatItem->Hide();
}

void TableSeat::UpdateListBaseInfo(const std::optional<banker::SeatRecord>& record) {
  // An empty record replaces the old one too, but the method then stops and leaves the widgets as
  // they were.
  record_ = record;
  if (!record_) return;
  if (record_->player == AccountUtil::UserID()) record_->vip = HallData::Player().iuserviplevel();
  if (userName) userName->SetLiteral(record_->name);
  ShowFace(record_->face, record_->vip);
  if (record_->achievement >= 1 && achievement) {
    const std::string path = FriendDataMgr::GetAchievementTexturePath(record_->achievement);
    if (PicturePtr badge = path.empty() ? nullptr : LobbyPicture(path)) achievement->SetPicture(badge);
  }
  if (UserChip) UserChip->SetActive(true);
  SetChipsCount(record_->chips);
}

void TableSeat::SetZhuangProgress(int rounds, int most) {
  if (!zhuanground) return;
  ShowRounds(true);
  zhuanground->SetText(fmt::format("{}/{}", rounds, most));
}

// The counter shows on a plate, its parent, which shows and hides with it.
void TableSeat::ShowRounds(bool shown) {
  if (!zhuanground) return;
  // The seat itself may be the label's parent. Then only the label is switched, as switching the
  // parent would hide the whole seat.
  Object* plate = zhuanground->object().parent();
  (plate && plate != &object() ? plate : &zhuanground->object())->SetActive(shown);
}

void TableSeat::ShowFlyText(int64_t amount) {
  // The text is cloned from the prototype when first needed and kept in flyText_, so later amounts
  // reuse the same object, which is why it is reset before each showing.
  if (!flyText_ && flyTextPrototype) {
    Object& made = flyTextPrototype->Clone(&object());
    made.SetActive(true);
    made.SetLocalPosition(Vec3(0));
    made.SetUniformScale(1);
    flyText_ = made.GetComponent<FlyText>();
  }
  if (flyText_) {
    flyText_->ResetFlyText();
    flyText_->ShowFlyText(amount);
  }
  if (!starFx) return;
  // Shown at 0 and again at 0.5 seconds, the star goes out at 1 second, and the second call at 1.5
  // finds it already hidden.
  starFx->SetActive(true);
  // Each showing puts the star out a second later, the first of two close ones included.
  CallLater(fmt::format("star{}", starShows_++), 1, [this] {
    if (starFx) starFx->SetActive(false);
  });
}

void TableSeat::SaySomeThing(const std::string& text) {
  if (!chatItem) return;
  chatItem->object().SetActive(true);
  chatItem->Show(text);
}

void TableSeat::Describe(Type<TableSeat>& type) {
  using Self = TableSeat;
  // The prototype is bound as "flyText", not under its member's name. The three computed entries
  // go through the getters, so they follow the record and give its defaults when there is none.
  type.FIELD(Self, headImage)
      .FIELD(Self, headFrame)
      .FIELD(Self, achievement)
      .FIELD(Self, userName)
      .FIELD(Self, userChips)
      .FIELD(Self, zhuanground)
      .FIELD(Self, UserChip)
      .FIELD(Self, starFx)
      .FIELD(Self, headFX)
      .FIELD(Self, chatItem)
      .FIELD(Self, seatIndex)
      .Field("flyText", &Self::flyTextPrototype)
      .Computed("userID", &Self::userID)
      .Computed("SeatID", &Self::SeatID)
      .Computed("chipsNum", &Self::chipsNum);
}

}  // namespace hall
