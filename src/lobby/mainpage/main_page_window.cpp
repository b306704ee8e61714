/*
 * Runs the life of the main page. OnCreate does what is needed once: buttons, pictures, effects,
 * and the requests for lobby data. Show adds the mediator and the proxy, starts the music and
 * redraws what may have changed while the page was hidden; Hide removes the listeners, the music
 * and the effects. Requests return nothing here: their answers come as notifications, which the
 * mediator turns into calls of the page's handlers. OnCreate comes before the first Show, so code
 * called from it cannot count on the proxy.
 */
#include "lobby/mainpage/main_page_window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/game_grid.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/mainpage/invented_wins.h"
#include "lobby/mainpage/main_page_mediator.h"
#include "lobby/mainpage/main_page_proxy.h"
#include "lobby/mainpage/notice_carousel.h"
#include "lobby/mainpage/ranking_button.h"
#include "lobby/mainpage/select_room_item.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/board.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "resources/bundles/ab_download_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/save_image_to_local.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// Keeps the page that was created last, for ins(); each new page takes the place of the former.
struct LatestPage {
  Ref<MainPageWindow> window;
};

constexpr int kPigText = 34004;
constexpr int kDownloadFailedText = 903004;

constexpr int kBackgroundEffect = 1042;
constexpr int kShineEffect = 1007;
constexpr int kCoreMoneyEffect = 1085;
constexpr int kAddChipsEffect = 1046;

constexpr int kTunes = 3;
// The tune starts when the entry sound, one of two, has ended.
constexpr float kEntrySoundSeconds[] = {2, 3};

// Buttons that do no more than open a window.
struct Opener {
  // Says whether the window is opened by UIManager or by the Lua side. The window names belong to
  // the chosen side, so changing one alone may leave the name unknown there.
  enum class Through { Manager, Lua };

  const char* button;
  const char* window;
  Through through = Through::Manager;
  // Cancels the page's timed calls before the window opens. The free-chips countdown is among
  // them; the next UpdateFreeChipsInfo starts it again.
  bool stopsCountdown = false;
};

// Each button must be among the page's buttons, since ButtonNamed throws for an unknown name. A
// row that gives only two names opens through UIManager and leaves the timed calls running.
constexpr Opener kOpeners[] = {
    {"Recommended", "RemmRecharge"},
    {"Settings", "SystemSetting"},
    {"Mail", "Emails"},
    {"Friends", "Friend"},
    {"WorldChat", "chatWorld"},
    {"SafeBox", "BankWindow"},
    {"Notices", "Notice"},
    {"GoldPig", "GoldPigWindow"},
    {"PiggyBank", "PigglyBank"},
    {"Tasks", "Task", Opener::Through::Lua},
    {"Wheel", "RotatePlateWindow", Opener::Through::Lua},
    {"More", "MoreMenu", Opener::Through::Lua},
    {"AddChips", "Recharge", Opener::Through::Lua, true},
    {"Shop", "Recharge", Opener::Through::Lua, true},
    {"Events", "EventsWindow", Opener::Through::Lua, true},
};

// Numbers run from 1 to kTunes: 2 gives music_zhujiemian2.
std::string TuneName(int number) { return "music_zhujiemian" + std::to_string(number); }

void LogServiceAddress() {
  const int id = AccountUtil::UserID();
  Log::Info("点击客服:{}",
            StringUtil::StringFormat(globals().chatWebUrl, id, id, HallData::Player().bindphone()));
}

}  // namespace

MainPageWindow* MainPageWindow::ins() { return The<LatestPage>().window; }

void MainPageWindow::OnCreate() {
  // Set first, so anything called during creation already finds this page through ins().
  The<LatestPage>().window = this;
  SceneChange::ReleaseCachedResources();

  BindButtons();
  for (const auto& point : {mailPoint_, settingPoint_, friendPoint_}) point->SetActive(false);
  // Saved before any game is opened, because PlaceRooms moves the tiles for three or four rooms
  // and needs the original places for other numbers.
  for (const Ref<SelectRoomItem>& item : selectRooms_) roomHomes_.push_back(item->object().localPosition());
  LoadPictures();
  PlayEffects();
  if (ABDownLoadManager* downloads = ABDownLoadManager::instance()) {
    // The subscription is made once per page, here and not in Show, so a failed download does not
    // raise several toasts after the page has been shown repeatedly.
    downloads->taskFailed.Add(*this, [] { ShowToast(kDownloadFailedText); });
  }

  // The menu is built before UpdateShowInfo, which goes on to update it with the server's list.
  SetMainMenu();
  // Data that is already there is shown at once; the request below then brings it up to date.
  if (const auto player = HallData::Ins().UserBaseData) UpdateShowInfo(*player);
  AskForLobbyData();
  notices_->InitNotice();
  // The cycle is shared by the whole client. StartCycle replaces the waiting tween, so a page
  // created again does not double the rate.
  The<InventedWins>().StartCycle();
}

// Throws for a name that the page lacks, so a missing button shows up during creation and not at
// the first tap.
Object& MainPageWindow::ButtonNamed(const std::string& name) const { return *buttons_.at(name); }

void MainPageWindow::BindButtons() {
  const auto bind = [this](const char* button, Action action) {
    OnTap(*this, ButtonNamed(button), std::move(action));
  };
  for (const Opener& opener : kOpeners) {
    // The row is copied into the action, as the loop variable does not last until the tap.
    bind(opener.button, [this, opener] {
      // Comes before the window opens, so no timed call of the page fires while it is being built.
      if (opener.stopsCountdown) CancelCalls();
      opener.through == Opener::Through::Lua ? LuaMgr::LuaShowUI(opener.window)
                                             : UIManager::Ins().Show(opener.window);
    });
  }
  ButtonNamed("Recommended").SetActive(false);

  bind("PlayerInfo", [this] { OpenPlayerInfo(); });
  bind("Return", [] { Log::Info("返回主界面"); });
  bind("RoomsBack", [this] { ShowView(View::Grid); });
  bind("SlotsBack", [this] { ShowView(View::Grid); });
  bind("Ranking", [] { LuaMgr::SendNotification("SHOW_RANKING_PANEL"); });
  bind("SendChips", [] { LuaMgr::LuaShowUI("QRCodeWindow", true); });
  bind("Service", LogServiceAddress);
  bind("SevenDay", [] {
    Log::Info("打开M_SevenDay");
    LuaMgr::LuaShowUI("SevenDayWindow");
  });
  bind("Agent", [] {
    AudioManager::Ins().play("agency");
    UIManager::Ins().Show("UnlimitWindow");
  });
  bind("ReliefClose", [this] { reliefPanel_->SetActive(false); });
  bind("BindRewardClose", [this] { bindRewardPanel_->SetActive(false); });
  bind("BindRewardGo", [this] {
    OpenPlayerInfo();
    bindRewardPanel_->SetActive(false);
  });
}

void MainPageWindow::OpenPlayerInfo() {
  // Set before the window opens and the request leaves, so whatever reads the chosen player from
  // there finds this one and not the player looked at last.
  globals().current_playersID = AccountUtil::UserID();
  UIManager::Ins().Show("PlayerInfo");
  PublicProxy::Ins().PlayerInfoReq(pb::PlayerInfoC2S());
}

// Needs at least the lobby art bundle at hand, since the pictures are loaded synchronously while
// the page is created.
void MainPageWindow::LoadPictures() {
  const auto load = [](const char* path) { return SyncLoadManager::Ins().LoadImage(kLobbyArtBundle, path); };
  for (const Ref<Sprite>& background : backgrounds_) background->SetPicture(load("gamehall/beijing"));
  for (const Ref<Sprite>& mask : selectionMasks_) mask->SetPicture(load("gamehall/beijingMask"));
  reliefBackground_->SetPicture(load("gamehall/reliefChipBg"));
  bindRewardBackground_->SetPicture(load("redeem/frame_bindawrd_02"));
}

void MainPageWindow::PlayEffects() {
  const auto play = [](int effect, Object& on) { return AUIFxManager::PlayUIFx(effect, &on, false, ""); };
  Object* events = play(kShineEffect, ButtonNamed("Events"));
  // The Events and Shop buttons share one effect; only the copy on Events has its "above" part
  // switched off. The effect may be missing, so it is checked first.
  if (Object* above = events ? events->Find("above") : nullptr) above->SetActive(false);
  // Kept so that Hide can cancel them.
  effects_ = {play(kBackgroundEffect, backgrounds_.at(0)->object()), play(kShineEffect, ButtonNamed("Shop")),
              events, play(kAddChipsEffect, ButtonNamed("AddChips"))};
  play(kCoreMoneyEffect, ButtonNamed("Agent"));
}

// Only sends; no answer is awaited. The base data comes back into UpdateShowInfo, and by then Show
// has registered the proxy, so the relief check and the seven-day request that the first call
// skipped are made.
void MainPageWindow::AskForLobbyData() {
  PublicProxy& hub = PublicProxy::Ins();
  const int id = AccountUtil::UserID();
  hub.sendGetBaseData(id);

  pb::MinRankInfoReq ranks;
  ranks.set_iuserid(id);
  hub.sendMiniRankReq(ranks);

  pb::UserPayInfoReq pay;
  pay.set_iuserid(id);
  pay.set_szversionid(globals().VersionId);
  hub.sendPayInfoReq(pay);

  pb::ActivityAndNoticeConfigC2S board;
  board.set_userid(id);
  hub.GetActivetyAndNoticeC2S(board);
  hub.SendRechargeCustomerServiceData();
  // The house players wear built-in avatars: cached now, a table's seats show them from its first frame.
  SaveImageToLocal::Ins().PrefetchBuiltIn();
}

void MainPageWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The listeners are in place before the requests below leave, so no answer finds the page deaf.
  // The mediator belongs to the page's roles and goes with Hide, while the proxy is registered
  // with the facade and stays.
  roles().AddMediator<MainPageMediator>(*this);
  MainPageProxy& proxy = facade().RegisterProxy<MainPageProxy>();
  // The connection may have broken while the page was hidden and its listeners were gone, so the
  // break is announced here once more.
  if (!MainPageProxy::gate().IsConnected()) facade().SendNotification(NotiConst::gate_connect_break);
  PlayMusic();

  PublicProxy::Ins().RequestFreeInfo();
  // The applications are asked for only until a list has arrived; later shows use the stored one.
  if (!FriendUtil::Ins().applyList) proxy.QuestApplyList();
  downloadPanel_->SetActive(false);
  PublicProxy::Ins().GetFreeMsg();
  // What has changed while nobody listened, as during a game.
  setTaskPoint();
  RefreshChatWorld();
}

void MainPageWindow::PlayMusic() {
  // Must come before the new draw, since the name of the playing tune is built from the old index.
  AudioManager::Ins().stop(TuneName(currentBGIndex_));
  // The upper bound is exclusive, so this draws 1, 2 or 3; the same tune may come twice in a row.
  currentBGIndex_ = The<Random>().Range(1, kTunes + 1);
  // Despite its name, this field receives the number of the tune: 2 is stored as 2.0.
  globals().currentTime = static_cast<float>(currentBGIndex_);
  // Draws 1 or 2. Sounds count from 1 and the array from 0, hence the - 1 below: sound 2 delays
  // the tune by 3 seconds.
  const int currntMusicIndex = The<Random>().Range(1, static_cast<int>(std::size(kEntrySoundSeconds)) + 1);
  AudioManager::Ins().play("zb_client_in_" + std::to_string(currntMusicIndex));
  // A page shown again during the entry sound would otherwise start a tune twice.
  musicStart_.Kill();
  musicStart_ = Tween::After(*this, kEntrySoundSeconds[currntMusicIndex - 1],
                             [this] { AudioManager::Ins().play(TuneName(currentBGIndex_)); });
}

void MainPageWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // From here on notifications no longer reach the page; Show makes up for it by reading the red
  // points and the chat afresh.
  roles().Clear();
  // Stopping the tune is not enough: during the entry sound it has not begun yet, and the waiting
  // tween would start it on a hidden page.
  musicStart_.Kill();
  AudioManager::Ins().stop(TuneName(currentBGIndex_));
  // The exchange empties the list, so a second Hide does not cancel the same effects again.
  for (const Ref<Object>& effect : std::exchange(effects_, {})) AUIFxManager::CancelUIFx(effect);
}

void MainPageWindow::Dispose() {
  // Timed calls and the music's tween both act on this page, so they end before the base class
  // disposes of it.
  CancelCalls();
  musicStart_.Kill();
  BaseWindow::Dispose();
}

void MainPageWindow::OnLanguageChanged() {
  grid_->RefreshLanguage();
  if (notices_) notices_->RefreshLanguage();
  // An emote's line in the chat preview is the client's own words.
  RefreshChatWorld();
}

// Besides making a win at once, this starts the three-second wait anew.
void MainPageWindow::CreateOneLuckDrawRecord() { The<InventedWins>().CreateOneLuckDrawRecord(); }

void MainPageWindow::pigHandle() { ShowToast(kPigText); }

// Opens the shop, whatever the name suggests.
void MainPageWindow::GotoLottory() { ShowShop(); }

void MainPageWindow::RedeemCodeHandle() { UIManager::Ins().Show("RedeemCode"); }

void MainPageWindow::Describe(Type<MainPageWindow>& type) {
  using Self = MainPageWindow;
  // The strings are the names by which these members are found from outside. A member can be
  // renamed freely, but changing its string also changes that outside name.
  type.Base<BaseWindow>().OFFER(Self, ins).Field("buttons", &Self::buttons_);
  type.Field("nameLabel", &Self::nameLabel_).Field("idLabel", &Self::idLabel_).Field("head", &Self::head_);
  type.Field("vipBadge", &Self::vipBadge_).Field("chipTitle", &Self::chipTitle_);
  type.Field("chipsCounter", &Self::chipsCounter_).Field("ranking", &Self::ranking_);
  type.Field("mailPoint", &Self::mailPoint_).Field("settingPoint", &Self::settingPoint_);
  type.Field("friendPoint", &Self::friendPoint_).Field("taskPoint", &Self::taskPoint_);
  type.Field("eventsPoint", &Self::eventsPoint_)
      .Field("notices", &Self::notices_)
      .Field("pigBank", &Self::pigBank_);
  type.Field("chatWorldSprite", &Self::chatWorldSprite_).Field("chatWorldTxts", &Self::chatWorldTxts_);
  type.Field("grid", &Self::grid_).Field("gridView", &Self::gridView_).Field("modePanel", &Self::modePanel_);
  type.Field("secondPanel", &Self::secondPanel_).Field("roomsCaption", &Self::roomsCaption_);
  type.Field("selectRooms", &Self::selectRooms_).Field("slotsPanel", &Self::slotsPanel_);
  type.Field("slotsRooms", &Self::slotsRooms_).Field("downloadPanel", &Self::downloadPanel_);
  type.Field("reliefPanel", &Self::reliefPanel_).Field("reliefLabel", &Self::reliefLabel_);
  type.Field("bindRewardPanel", &Self::bindRewardPanel_).Field("backgrounds", &Self::backgrounds_);
  type.Field("selectionMasks", &Self::selectionMasks_).Field("reliefBackground", &Self::reliefBackground_);
  type.Field("bindRewardBackground", &Self::bindRewardBackground_);

  // Handlers listed here can be called by name as well as by the mediator, so a change of their
  // parameters concerns both ways.
  type.METHOD(Self, UpdateShowInfo)
      .METHOD(Self, UpdateUserShortData)
      .METHOD(Self, ReliefChip)
      .METHOD(Self, UpdateRankList);
  type.METHOD(Self, UpdateFreeChipsInfo).METHOD(Self, setTaskPoint).METHOD(Self, RefreshChatWorld);
  type.METHOD(Self, CloseChatWorldTip).METHOD(Self, SetMainMenu).METHOD(Self, UpdateMainMenuServer);
  type.METHOD(Self, NoticeModeItemProgress).METHOD(Self, SetRoomItemInfo).METHOD(Self, JoinSlotsPanel);
  type.METHOD(Self, SetReturnBtn).METHOD(Self, ShowMainMenu).METHOD(Self, EnterGame);
  type.METHOD(Self, EnterGameMoreRoom).METHOD(Self, GameResDownloaded).METHOD(Self, SetCurrentGameIP);
  type.METHOD(Self, EnterGameByMode).METHOD(Self, CreateOneLuckDrawRecord).METHOD(Self, pigHandle);
  type.METHOD(Self, GotoLottory).METHOD(Self, RedeemCodeHandle);
}

}  // namespace hall
