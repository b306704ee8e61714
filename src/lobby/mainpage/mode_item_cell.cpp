#include "lobby/mainpage/mode_item_cell.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/number_text.h"
#include "core/base/offer.h"
#include "core/services/game_modes.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/game_choice.h"
#include "protocol/lobby/player.pb.h"
#include "resources/bundles/ab_download_manager.h"
#include "resources/bundles/download_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr Vec2 kPictureSize{230, 230};
constexpr Vec3 kTitlePlace{0, -70, 0};
constexpr float kProgressInterval = 0.02f;
constexpr float kFillPerSecond = 1.25f;
constexpr int64_t kLargestJackpot = 999'999'999'999;
constexpr int kStillDownloadingText = 903014;

// What a cell's object is called: a text, or else a literal.
struct GameName {
  GameServer server;
  int textId = 0;
  std::string_view literal{};
};

constexpr GameName kGameNames[] = {
    {GameServer::Baccarat, 30002},
    {GameServer::BlackJack, 30003},
    {GameServer::Slots, 30004},
    {GameServer::VideoPoker, 30005},
    {GameServer::CatchFish, 30033},
    {GameServer::NiuNiu, 30043},
    {GameServer::Hhdz, 30044},
    {GameServer::CowBoy, 30045},
    {GameServer::OneLineSlots, 30046},
    {GameServer::SeaKing, 30047},
    {GameServer::Arcade, 0, "极速时刻"},
    {GameServer::Fksg, 0, "疯狂水果"},
    {GameServer::Mfbs, 0, "魔法宝石"},
    {GameServer::SeaKingTwo, 0, "海王2"},
    {GameServer::Wxhh, 0, "五星宏辉"},
    {GameServer::Fqzs, 0, "飞禽走兽"},
    {GameServer::Landlord, 0, "斗地主"},
    {GameServer::GoldFlower, 0, "炸金花"},
    {GameServer::DragonTiger, 0, "龙虎"},
    {GameServer::CatchBird, 0, "捕鸟"},
    {GameServer::Bncf, 0, "百鸟朝凤"},
    {GameServer::NewJinChan, 0, "金蟾捕鱼"},
    {GameServer::Lhdb, 0, "连环夺宝"},
    {GameServer::Sgju, 0, "经典水果机"},
    {GameServer::HorseRacing, 0, "赛马"},
    {GameServer::Zwbs, 0, "战无不胜"},
    {GameServer::JinChan, 0, "金蟾"},
};
static_assert(std::size(kGameNames) == kGameServerCount);

std::string NameOf(GameServer server) {
  const GameName& name = *std::ranges::find(kGameNames, server, &GameName::server);
  return name.textId != 0 ? LanUtil::getValue(name.textId) : std::string(name.literal);
}

template <class T>
T* ChildWith(const Object& parent, std::string_view path) {
  const Object* child = parent.Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void ModeItemCell::OnCreate() {
  if (!bg_) bg_ = ChildWith<Sprite>(object(), "Icon");
  if (!progressLabel_) progressLabel_ = ChildWith<Label>(object(), "Label");
  OnTap(*this, object(), [this] { OnClickItem(); });
}

// Disabling forgets how a game's tile enters its game; without this a game of one room would then offer a
// choice of one. A room's own tile stays its room's: the rooms of its game need not list it.
// A game downloaded in this visit keeps its call to play until its tile is tapped, as the grid is laid out
// again for a new shape of the window or scrolled.
void ModeItemCell::OnEnable() {
  if (astGameItems_) AdoptRooms();
  if (readyFace_) readyFace_->SetActive(ready_);
}

void ModeItemCell::OnDisable() {
  if (progressLabel_) progressLabel_->SetText("");
  SetProgressShown(false);
  if (!roomInfo_) entergame_ = false;
}

void ModeItemCell::SetModeData(GameRow row) {
  if (!row) return Log::Error("这个不能为空");
  modeInfo_ = std::move(row);
  isVaisible_ = modeInfo_->imodeshow() > 0;
  if (modeInfo_->szmodebg().empty()) return;
  bgTexName_ = modeInfo_->szmodebg();
  if (LoadPicture()) Dress(modeInfo_->imodefxname());
}

void ModeItemCell::SetRoomData(RoomRow row) {
  if (!row) return Log::Error("空数据");
  roomInfo_ = std::move(row);
  modeInfo_ =
      std::static_pointer_cast<rows::GameModeInfo>(tables().p_gameModeInfo.FindRow(roomInfo_->igameid()));
  isVaisible_ = roomInfo_->iroomshow() > 0;
  bgTexName_ = roomInfo_->szroombg();
  if (!LoadPicture()) bg_->SetPicture(nullptr);
  Dress(roomInfo_->iroomfxname());
  entergame_ = true;
}

bool ModeItemCell::LoadPicture() {
  SyncLoadManager& loader = SyncLoadManager::Ins();
  const std::string stem = kLobbyArtFolder + bgTexName_;
  const auto picture =
      loader.FindImage(kLobbyArtBundle, fmt::format("{}_{}", stem, LanUtil::CurrentLanguage()));
  if (!picture) return false;
  bg_->SetPicture(picture);
  if (const auto card = loader.FindImage(kLobbyArtBundle, stem + "_card"); card && card_)
    card_->SetPicture(card);
  return true;
}

void ModeItemCell::Dress(int effectId) {
  bg_->SetSize(kPictureSize);
  bg_->SetAlpha(1);
  bg_->SetGrey(!isVaisible_);
  if (card_) card_->SetGrey(!isVaisible_);
  AUIFxManager::CancelUIFx(huoqiutexiao_);
  huoqiutexiao_ = PlayChoiceEffect(effectId, object(), kLobbyArtBundle, isVaisible_);
}

void ModeItemCell::SetCardSize(Vec2 size) {
  if (card_) card_->SetSize(size);
}

void ModeItemCell::SetModeOrRoomName() {
  astGameItems_ = nullptr;
  if (!modeInfo_ || !HallData::Ins().UserBaseData) return;
  const auto& games = HallData::Player().astgames();
  const auto game = std::ranges::find(games, modeInfo_->iid(), &pb::GameItem::igameid);
  if (game == games.end()) return Log::Info("服务器没给信息:{}", modeInfo_->iid());
  astGameItems_ = std::make_shared<pb::GameItem>(*game);
  AdoptRooms();

  const std::optional<GameServer> server = GameServerOfMode(modeInfo_->szmodeid());
  object().SetName(server ? NameOf(*server) : "unkown");
  if (server) globals().GameAddress(*server) = {game->szip(), game->iport()};
}

void ModeItemCell::AdoptRooms() {
  const auto& rooms = astGameItems_->astgameitems();
  if (roomInfo_) {
    const auto room = std::ranges::find(rooms, roomInfo_->iid(), &pb::GameSubItem::igamesubid);
    if (room != rooms.end()) subItem_ = {astGameItems_, &*room};
    return;
  }
  entergame_ = rooms.size() < 2;
  if (rooms.size() == 1) subItem_ = {astGameItems_, &rooms[0]};
}

void ModeItemCell::OnClickItem() {
  Log::Info("点击了自己:{}", isVaisible_);
  // A tile tapped at the grid's edge comes wholly into view, so that its download and its call to play show
  // whole rather than under the buttons beside the grid.
  if (auto* grid = object().GetComponentInParent<ScrollView>()) grid->ShowWhole(object());
  const pb::CGameUserLobbyData& player = HallData::Player();
  if (player.astgames().empty() || !isVaisible_ || !modeInfo_) return AlertClosed();
  if (player.iuserviplevel() >= globals().yinshangVip) return;

  ShowReady(false);
  globals().current_gamemode = modeInfo_->iid();
  const ABDownLoadManager* downloads = ABDownLoadManager::instance();
  if (!HasAllBundles()) {
    facade().SendNotification(EntryNoti::ENTER_VIDEOPOKER_GAME, false);
    LuaMgr::SendNotification(EntryNoti::ENTER_VIDEOPOKER_GAME);
  } else if (downloads && !downloads->IsAllTaskFinish()) {
    UIManager::Ins().ShowAlert(LanUtil::getValue(kStillDownloadingText));
  } else {
    Enter();
  }
}

bool ModeItemCell::HasAllBundles() const {
  return std::ranges::all_of(GetCurModeRes(), [](const std::string& bundle) {
    return DownloadManager::Instance().IsUseLocalAssetBundle(bundle);
  });
}

void ModeItemCell::Enter() {
  if (entergame_) Log::Info("进入游戏");
  if (entergame_ ? !subItem_ : !astGameItems_) return Log::Error("没收到服务器数据");
  if (!entergame_) return LuaMgr::SendNotification(EntryNoti::ENTER_BJL_ROOM_SELECT, astGameItems_);
  if (ChooseRoom(*subItem_)) LuaMgr::SendNotification(EntryNoti::ENTER_GAME_MORE_ROOM);
}

void ModeItemCell::CheckModeItemDownloadProgress(int iRoomId) {
  if (!modeInfo_) return;
  const int task = modeInfo_->iid();
  if (iRoomId != kAnyTask && iRoomId != task) return;
  if (DownloadManager::Instance().ModelDownloadProgress(task) < 0) return;
  if (!iOpen_) {
    // A task found finished has nothing to show.
    const ABDownLoadManager* downloads = ABDownLoadManager::instance();
    if (downloads && downloads->GetDownLoadProgress(task) >= 1) return SetProgressShown(false);
    shown_ = 0;
  }
  iOpen_ = true;
  mDownloadId_ = task;
  ShowProgress();
}

void ModeItemCell::OnUpdate() {
  if (!iOpen_) return;
  shown_ = std::min(1.0f, shown_ + Time::Delta() * kFillPerSecond);
  timer_ += Time::Delta();
  if (timer_ < kProgressInterval) return;
  timer_ = 0;
  CheckModeItemDownloadProgress(kAnyTask);
}

void ModeItemCell::ShowProgress() {
  const ABDownLoadManager* downloads = ABDownLoadManager::instance();
  const float progress =
      downloads ? downloads->GetDownLoadProgress(mDownloadId_) : ABDownLoadManager::kNoTask;
  shown_ = std::clamp(progress, 0.0f, shown_);
  const std::string percent = FixedText(shown_ * 100, 0) + "%";
  if (progressLabel_) progressLabel_->SetText(percent);
  if (progressRing_) progressRing_->SetFillAmount(shown_);
  if (Label* other = panel_ ? ChildWith<Label>(*panel_, "progress/loadingLabel") : nullptr)
    other->SetText(percent);

  // A task that has failed is unknown again.
  const bool wasOpen = iOpen_;
  iOpen_ = progress != ABDownLoadManager::kNoTask && shown_ < 1;
  SetProgressShown(iOpen_);
  if (iOpen_) return;
  if (panel_) panel_->SetActive(false);
  if (wasOpen && progress >= 1) ShowReady(true);
}

void ModeItemCell::ShowReady(bool shown) {
  ready_ = shown;
  if (readyFace_) readyFace_->SetActive(shown);
}

void ModeItemCell::SetProgressShown(bool shown) {
  if (progressLabel_) progressLabel_->object().SetActive(shown);
  if (progressFace_) progressFace_->SetActive(shown);
}

void ModeItemCell::StopProgress() {
  iOpen_ = false;
  SetProgressShown(false);
  ShowReady(false);
}

void ModeItemCell::SetXiaZaiPanle(Object* P) {
  panel_ = P;
  if (P) P->SetActive(true);
}

void ModeItemCell::SetModeIconTitle(const std::string& path) {
  IconTitleTrim_ = path;
  const bool shown = isVaisible_ && !path.empty();
  if (title_) title_->object().SetActive(shown);
  RefreshLanguage();
  if (!title_ || !shown) return;
  title_->object().SetLocalPosition(kTitlePlace);
  title_->SetNativeSize();
}

void ModeItemCell::RefreshLanguage() {
  if (!modeInfo_) return;
  LoadPicture();
  if (isVaisible_ && title_ && !IconTitleTrim_.empty()) {
    title_->SetSpriteName(IconTitleTrim_ + std::to_string(LanUtil::CurrentLanguage()));
  }
}

void ModeItemCell::Clear() {
  if (jackpot_) jackpot_->SetActive(false);
  if (jackpotNumber_) jackpotNumber_->SetValue(NumberType::VALUE, "f0", 0, kLargestJackpot, 0);
  StopProgress();
}

void ModeItemCell::Describe(Type<ModeItemCell>& type) {
  using Self = ModeItemCell;
  type.Field("bg", &Self::bg_).Field("card", &Self::card_).Field("title", &Self::title_);
  type.Field("jackpot", &Self::jackpot_).Field("jackpotNumber", &Self::jackpotNumber_);
  type.Field("progressLabel", &Self::progressLabel_).Field("progressFace", &Self::progressFace_);
  type.Field("progressRing", &Self::progressRing_).Field("readyFace", &Self::readyFace_);
  type.Computed("EnterGame", &Self::EnterGame).Computed("ModeInfo", &Self::ModeInfo);
  type.Computed("RoomInfo", &Self::RoomInfo);
  type.Computed("astGameItems", [](const Self& cell) { return cell.astGameItems_; });
  type.METHOD(Self, SetModeData).METHOD(Self, SetRoomData).METHOD(Self, SetModeOrRoomName);
  type.METHOD(Self, OnClickItem).METHOD(Self, CheckModeItemDownloadProgress).METHOD(Self, StopProgress);
  type.METHOD(Self, SetXiaZaiPanle).METHOD(Self, SetModeIconTitle).METHOD(Self, RefreshLanguage);
  type.METHOD(Self, Clear);
}

}  // namespace hall
