/*
 * Shows one room as a card and leads a tap on it into the game. SetRoomData keeps a copy of the
 * room's data, settles the game mode, writes the limits and lets Dress choose picture and effect
 * from the room table. OnClickItem later relies on that same data and mode: it checks the room,
 * stores the mode and server address for slot games, and then publishes the entry event.
 */
#include "lobby/mainpage/select_room_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/mainpage/game_choice.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr Vec2 kPictureSize{512, 512};
constexpr Vec2 kFishingPictureSize{294, 440};

constexpr int kSlotsRooms[] = {30004, 30006, 30007, 30008, 30009, 32004, 32005};
constexpr int kOneLineSlotsRooms[] = {32001, 32002};

constexpr int kOpenToAllText = 903001;
constexpr int kChipsLimitText = 903002;
constexpr int kLevelLimitText = 903003;

}  // namespace

void SelectRoomItem::OnCreate() {
  OnTap(*this, object(), [this] { OnClickItem(); });
}

void SelectRoomItem::SetRoomData(const pb::GameSubItem& subItem, int iGameModeId) {
  roomData_ = std::make_shared<pb::GameSubItem>(subItem);
  iGameModeId_ = iGameModeId;
  // An item can be filled again, so the former picture and effect go first. The exchange empties
  // the reference before the old effect is destroyed.
  mTexture_->SetPicture(nullptr);
  AUIFxManager::DestroyUIFX(std::exchange(huoqiutexiao_, nullptr));
  // Reads roomData_ and may replace iGameModeId_, so it has to follow both assignments.
  if (IsSlotGame(iGameModeId)) SetSlotsGameModelId();
  // Comes before the table lookup, so the limits are shown even for a room without a row.
  ShowLimits();

  const rows::RoomModeInfo* row = tables().p_gameRoomInfo.FindRecord(subItem.igamesubid());
  if (!row) return Log::Error("Room {} has no RoomModeInfo row", subItem.igamesubid());
  Dress(*row);
}

// An ordinary room gets either a picture, when its effect id is 0, or the effect alone. A slot
// game gets both. A closed room's picture turns grey, and the effect is told of the closed state
// too.
void SelectRoomItem::Dress(const rows::RoomModeInfo& row) {
  const bool slots = IsSlotGame(iGameModeId_), open = roomData_->ivisible() != 0;
  const int effectId = row.iroomfxname();
  if (slots || effectId == 0) {
    SyncLoadManager& loader = SyncLoadManager::Ins();
    const std::string stem = kLobbyArtFolder + row.szroombg();
    // A machine's card with its name, in the player's language, where there is one.
    PicturePtr named = slots ? loader.FindImage(kLobbyArtBundle,
                                                fmt::format("{}_named_{}", stem, LanUtil::CurrentLanguage()))
                             : nullptr;
    // Without a card for the current language, the plain one under the stem is loaded.
    mTexture_->SetPicture(named ? std::move(named) : loader.LoadImage(kLobbyArtBundle, stem));
    mTexture_->SetGrey(!open);
  }
  if (slots || effectId != 0) {
    Log::Info("特效ID：{}", effectId);
    huoqiutexiao_ = PlayChoiceEffect(effectId, object(), "", open);
  } else {
    // Only the ordinary picture is sized here; a background name containing "buyu" selects 294 by
    // 440 instead of 512 by 512.
    mTexture_->SetSize(row.szroombg().find("buyu") != std::string::npos ? kFishingPictureSize : kPictureSize);
  }
}

void SelectRoomItem::ShowLimits() {
  if (!limitLabel_) return;
  const int chips = roomData_->ilimitchips(), level = roomData_->ilimitlevel();
  std::string limits =
      chips > 0 ? LanUtil::getValue(kChipsLimitText, BaccaratUtil::FormatNumsWithComma(chips)) : "";
  // Level 1 or less counts as no limit. Chips 5000 with level 1 gives one line, with level 10 two
  // lines, and chips 0 with level 1 leaves the text empty, so the open-to-all text is shown.
  if (level > 1) limits += (limits.empty() ? "" : "\n") + LanUtil::getValue(kLevelLimitText, level);
  limitLabel_->SetText(limits.empty() ? LanUtil::getValue(kOpenToAllText) : limits);
}

// Narrows the mode down by room id: 30006 gives kSlotsGame and 32001 gives kOneLineSlotsGame. A
// room in neither list keeps the mode passed in.
void SelectRoomItem::SetSlotsGameModelId() {
  if (std::ranges::count(kSlotsRooms, roomData_->igamesubid()) > 0) iGameModeId_ = kSlotsGame;
  if (std::ranges::count(kOneLineSlotsRooms, roomData_->igamesubid()) > 0) iGameModeId_ = kOneLineSlotsGame;
}

// Leaves picture and effect as they are until the next SetRoomData; a tap meanwhile ends in
// AlertClosed.
void SelectRoomItem::ClearRoomData() {
  roomData_ = nullptr;
  iGameModeId_ = 0;
}

void SelectRoomItem::OnClickItem() {
  if (!roomData_ || roomData_->ivisible() == 0) return AlertClosed();
  if (!ChooseRoom(*roomData_)) return;
  if (IsSlotGame(iGameModeId_)) {
    // Mode and address are stored before the event is published, so that its listeners find them
    // in place.
    globals().current_gamemode = iGameModeId_;
    SetGameServer();
  }
  Publish(EntryNoti::ENTER_GAME_MORE_ROOM);
}

void SelectRoomItem::SetGameServer() {
  if (!IsSlotGame(iGameModeId_)) return;
  const GameServer server = iGameModeId_ == kSlotsGame ? GameServer::Slots : GameServer::OneLineSlots;
  for (const pb::GameItem& game : HallData::Player().astgames()) {
    // If the player's games hold no entry for this mode, the address stays as it was.
    if (game.igameid() == iGameModeId_) globals().GameAddress(server) = {game.szip(), game.iport()};
  }
}

std::shared_ptr<const rows::GameModeInfo> SelectRoomItem::GetModeInfoByGameID(int id) {
  return std::static_pointer_cast<rows::GameModeInfo>(tables().p_gameModeInfo.FindRow(id));
}

void SelectRoomItem::Describe(Type<SelectRoomItem>& type) {
  using Self = SelectRoomItem;
  type.Field("mTexture", &Self::mTexture_).Field("limitLabel", &Self::limitLabel_);
  type.Computed("roomData", [](const Self& item) { return item.roomData_; });
  type.Computed("iGameModeId", [](const Self& item) { return item.iGameModeId_; });
  type.METHOD(Self, SetRoomData).METHOD(Self, ClearRoomData).METHOD(Self, OnClickItem);
  type.METHOD(Self, SetGameServer).OFFER(Self, GetModeInfoByGameID);
}

}  // namespace hall
