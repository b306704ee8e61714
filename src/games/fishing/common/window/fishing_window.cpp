/*
 * Keeps a fishing table's seats in step with the server's records, passes taps on the skill and
 * return buttons to the game's controller, and queues banners. OnCreate must find the current
 * FishingGame first, since the button handlers wired there work through it. A full list and a
 * single push both end in PlayerJoinRoom, which settles who moves, who stays and who is replaced.
 * A banner is queued as a pair of functions, one to show and one to hide it, which hold references
 * because their objects may be gone when the turn comes.
 */
#include "games/fishing/common/window/fishing_window.h"

#include <algorithm>
#include <memory>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/bullet_manager.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kSitsDown = 1;
constexpr int kCannotLeaveText = 70013;
constexpr float kPointGrowth = 0.3f;
constexpr float kPointSeconds = 0.7f;
constexpr char kToastPlace[] = "ToastPlace";

}  // namespace

void FishingWindow::OnCreate() {
  controller_ = FishingGame::Current();
  if (!controller_) return;
  const auto& table = *controller_->setup().skills;
  for (int i = 0; i < static_cast<int>(skills_.size()); ++i) {
    SkillButton& button = *skills_[static_cast<size_t>(i)];
    // A button without a skill has nothing to offer.
    button.object().SetActive(i < table.Count());
    // With three buttons and two records, the third button is switched off and never set up.
    if (i < table.Count())
      button.Init(*controller_, table.GetRecord(i), {*this, &FishingWindow::ClickSkillItem});
  }
  OnTap(*this, btnBack_, [this] { OnclickReturn(); });
}

void FishingWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  if (Object* place = object().FindDescendant(kToastPlace)) OperaAlert::Ins().DockAt(place);
}

void FishingWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  if (controller_) controller_->RemoveRoles();
}

// DestroysOnDispose keeps the object alive after this, so the calls and routines that still run on
// it have to be stopped by hand.
void FishingWindow::Dispose() {
  BaseWindow::Dispose();
  Tween::KillAll();
  CancelCalls();
  StopAllRoutines();
  AudioManager::Ins().stopAll();
}

FishingGame& FishingWindow::controller() const { return *controller_; }

bool FishingWindow::Banner(std::string kind, Ref<Object> tip, float seconds, std::function<void()> then) {
  // A tip that is already switched on is refused even when its kind is new to the queue.
  if (!tip || tip->activeSelf()) return false;
  return banners_.Add({.kind = std::move(kind),
                       .show =
                           [tip, seconds, then = std::move(then)] {
                             if (!tip) return 0.0f;
                             tip->SetActive(true);
                             if (then) then();
                             return seconds;
                           },
                       .hide =
                           [tip] {
                             if (!tip) return;
                             // Tweens on the tip end before it is switched off, so that none goes
                             // on moving it while hidden.
                             Tween::KillTarget(tip);
                             tip->SetActive(false);
                           }});
}

bool FishingWindow::BannerEffect(std::string kind, EffectBanner banner) {
  // The effect is made only when the banner's turn comes, so the two functions share this slot:
  // showing fills it, and hiding reads it to know what to give back.
  const auto shown = std::make_shared<Ref<Object>>();
  Ref<Object> parent = banner.parent ? banner.parent : &object();
  NoticeQueue::Banner queued{.kind = std::move(kind),
                             .show =
                                 [this, shown, parent, effect = banner.effect, seconds = banner.seconds,
                                  then = std::move(banner.then), news = banner.renews] {
                                   *shown = parent ? ShowEffect(*controller_, effect, *parent) : nullptr;
                                   // `then` runs before KeepBannerClear, which thus measures the
                                   // effect as `then` has left it.
                                   if (*shown && then) then(**shown);
                                   if (news) bannerUp_ = *shown;
                                   if (*shown && news) KeepBannerClear(**shown);
                                   return *shown ? seconds : 0.0f;
                                 },
                             .hide =
                                 [this, shown, ends = std::move(banner.ends)] {
                                   // Cleared only while it still names this effect, so that hiding
                                   // one banner cannot wipe out the record of another.
                                   if (bannerUp_ == *shown) bannerUp_ = nullptr;
                                   if (*shown) AUIFxManager::CancelUIFx(*shown);
                                   *shown = nullptr;
                                   // Runs even if the effect could not be shown.
                                   if (ends) ends();
                                 }};
  if (!banner.renews) return banners_.Add(std::move(queued));
  banners_.Renew(std::move(queued));
  return true;
}

// Null when the window has fewer buttons than the index asks for.
SkillButton* FishingWindow::Skill(size_t index) const {
  return index < skills_.size() ? skills_[index].get() : nullptr;
}

// Any value of iaddplayer other than kSitsDown counts as leaving.
void FishingWindow::UpdatePlayers(const pb::CatchFish_UpdatePlayer& push) {
  if (!push.has_stplayer()) return Log::Warn("a player update names no player");
  push.iaddplayer() == kSitsDown ? PlayerJoinRoom(push.stplayer())
                                 : PlayerQuitRoom(push.stplayer().iplayerid());
}

// A value that is no list leaves the table as it is, while an empty list clears every taken seat.
// Those who left go before anyone is seated.
void FishingWindow::SeatPlayers(const Value& players) {
  if (players.kind() != Value::Kind::List) return;
  std::vector<pb::CatchFish_PlayerData> records;
  for (const Value& player : players.AsList()) {
    if (const auto* record = player.Get<pb::CatchFish_PlayerData>()) records.push_back(*record);
  }
  // The local player's seat turns the table, and with it where everyone else sits.
  if (SeaKingPlayerSeat* mirror = SeaKingPlayerSeat::Ins()) {
    for (const auto& record : records) mirror->CheckSeat(record.iplayerid(), record.iseat());
  }
  // The own seat first: its chips are what the player stakes.
  const auto own = std::ranges::find(records, AccountUtil::UserID(), &pb::CatchFish_PlayerData::iplayerid);
  // Records A, B, own, C become own, A, B, C: the others keep their order.
  if (own != records.end()) std::rotate(records.begin(), own, own + 1);
  // Whoever the server no longer lists left while the connection was down.
  for (FishingSeat* seat : seats_) {
    if (seat) seat->ForgetShots();
    if (seat && seat->playerData() &&
        std::ranges::none_of(records, [&](const pb::CatchFish_PlayerData& record) {
          return record.iplayerid() == seat->playerId();
        }))
      seat->QuitGame();
  }
  for (const auto& record : records) PlayerJoinRoom(record);
}

void FishingWindow::PlayerJoinRoom(pb::CatchFish_PlayerData data) {
  // Refused before the mirror or a seat is touched, so a bad record changes nothing.
  if (data.iseat() < 0 || data.iseat() >= std::ssize(seats_) || !seats_[static_cast<size_t>(data.iseat())])
    return Log::Warn("player {} sits at seat {}, which the table has not; the message is refused",
                     data.iplayerid(), data.iseat());
  if (!data.has_stchips()) return Log::Warn("player {} comes without chips", data.iplayerid());
  if (SeaKingPlayerSeat* mirror = SeaKingPlayerSeat::Ins()) mirror->UpdateSeat(data);
  // If player 7 sits at seat 1, a record for seat 1 only refreshes that seat. A record for seat 3
  // empties seat 1, then seat 3 if someone else is there, and seats player 7 anew.
  if (FishingSeat* seated = GetPlayerById(data.iplayerid())) {
    if (seated->number() == data.iseat()) return seated->Rejoined(data);
    seated->QuitGame();
  }
  FishingSeat& seat = *seats_[static_cast<size_t>(data.iseat())];
  // Whoever sat here left while the connection was down.
  if (seat.playerData()) seat.QuitGame();
  seat.Init(*controller_, data);
}

void FishingWindow::PlayerQuitRoom(int playerID) {
  if (FishingSeat* seat = GetPlayerById(playerID)) seat->QuitGame();
}

void FishingWindow::PlayerChangeWeapon(int playerID, int weaponID) {
  if (FishingSeat* seat = GetPlayerById(playerID)) seat->SetWeapon(weaponID);
}

FishingSeat* FishingWindow::GetPlayerById(int playerID) const {
  for (FishingSeat* seat : seats_) {
    if (seat && seat->playerData() && seat->playerId() == playerID) return seat;
  }
  return nullptr;
}

// Only the lock skill is dealt with here. An id of 0 or less means that no fish is locked: the
// icon goes, but the request is still sent, so that the controller hears of the release too.
void FishingWindow::ClickSkillItem(int type) {
  if (type != SkillType::kLock) return;
  const int64_t gid = controller_->ownSeatState().LockSpecialFishConfigId;
  if (FishingSeat* own = GetPlayerById(AccountUtil::UserID()); own && gid <= 0) own->HideLockFishIcon();
  controller_->currentLockFishGID = gid;
  controller_->PlayerLockFishReq(gid);
}

void FishingWindow::OnclickReturn() {
  const FishingSeat* own = GetPlayerById(AccountUtil::UserID());
  // Nothing of a player who was never seated is at stake.
  if (!own) return controller_->Leave();
  if (!controller_->setup().returnWaitsForShots) return controller_->QuitRoomReq();
  // A player whose auto-fire is on but who can no longer pay for a shot does not count as firing,
  // and may leave once no bullet of theirs is left.
  const bool firing = own && own->state().skillShootTime != 0 && own->HasEnoughMoney();
  if (firing || controller_->bulletMgr().hasPlayerBulletsInSceen(AccountUtil::UserID())) {
    ShowToast(kCannotLeaveText);
    // When only bullets in flight hold the player back, there is no switch to point at.
    if (firing) PointAtAutoFire();
  } else {
    controller_->QuitRoomReq();
  }
}

void FishingWindow::PointAtAutoFire() {
  SkillButton* button = autoFireSkill();
  if (!button) return;
  // The tween is kept so that a further refusal replays the same punch from its start; a new one
  // is made only when none is active.
  if (!pointAtAutoFire_ || !pointAtAutoFire_->IsActive()) {
    pointAtAutoFire_ = Tween::PunchScale(*this, button->object(), Vec3(kPointGrowth), kPointSeconds).Keep();
  }
  pointAtAutoFire_->Restart();
}

void FishingWindow::Describe(Type<FishingWindow>& type) {
  using Self = FishingWindow;
  type.Base<BaseWindow>().Field("btnBack", &Self::btnBack_).Field("WeaponPlayerList", &Self::seats_);
  type.Field("skillItem", &Self::skills_).Method("GetPlayerById", &Self::GetPlayerById);
  type.Method("PlayerChangeWeapon", &Self::PlayerChangeWeapon).Method("OnclickReturn", &Self::OnclickReturn);
  // Leaves at once, without the checks for shots that OnclickReturn makes.
  type.Method("RetrunHandle", [](Self& self) { self.controller().Leave(); });
  type.Computed("banners", [](const Self& self) { return static_cast<int>(self.banners_.size()); });
}

}  // namespace hall
