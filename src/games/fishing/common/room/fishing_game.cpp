/*
 * Runs the client's side of a stay in a fishing room, between the server's messages and what the
 * scene shows. The seats' states, the managers and the roles are made before the join is sent; its
 * answer shows the room, and one snapshot then sets the sea. From there each frame steps the fish
 * and the bullets, while shots, spawns, catches and strikes are tested for impossible values and
 * repeats before they reach a seat, the sea or a game's own hook. The window may be null, before
 * the room is shown and after leaving, so the paths that use it test it first.
 */
#include "games/fishing/common/room/fishing_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "games/common/back_in_lobby.h"
#include "games/common/join_request.h"
#include "games/fishing/common/room/roles.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"
#include "games/fishing/common/seat/super_bullet.h"
#include "games/fishing/common/view/bullet_manager.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/fishing_window.h"
#include "games/fishing/common/window/flying_chips.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

// The key of the delayed countdown call: CallLater and CancelCalls must use the same one, or a
// countdown under way could not be stopped.
constexpr char kShowQuitAlert[] = "ShowQuitAlert";
constexpr double kIdleSeconds = 60;
constexpr int kQuitCountdownSeconds = 30;
constexpr int kQuitCountdownText = 70010;
constexpr int64_t kLongestAbsenceMilliseconds = 1000;
constexpr int kSkillGranted = 1;
// How many of the latest catches' fish are remembered, and strikes; a copy comes long before so many more.
constexpr size_t kRememberedCatches = 4096, kRememberedStrikes = 256, kRememberedShots = 1024;
// A copy of a shot comes well within this; a server that gives a bullet's id again later fires again.
constexpr double kShotSeconds = 30;

}  // namespace

FishingGame::FishingGame()
    : caught_(kRememberedCatches),
      strikes_(kRememberedStrikes, kStrikeSeconds),
      shots_(kRememberedShots, kShotSeconds) {}
FishingGame::~FishingGame() = default;

void FishingGame::OnCreate() {
  The<Ref<FishingGame>>() = this;
  setup_ = MakeSetup();
  // Needs the setup from the line above, since there is one state for each of its seat points.
  ResetSeatStates();
  FitSeaToScreen();
  The<Screen>().resized.Add(*this, FitSeaToScreen);
}

void FishingGame::OnStart() {
  fishMgr_ = AddFishManager(Object::Create("FishMgr", fishRoot_));
  fishMgr_->Init(setup_);
  bulletMgr_ = std::make_unique<CFBulletMgr>(*this, *bulletRoot_);
  chipPool_ = std::make_unique<ChipPool>(setup_.bundle);
  CatchFishUtils::Ins().PLAYER_GID = AccountUtil::UserID();
  // The proxy and the mediator come before the join, which leaves as a notification through the
  // facade, and after the managers, which the answers make use of.
  roles_.AddProxy<FishingProxy>(setup_);
  roles_.AddMediator<FishingMediator>(*this);
  JoinRoomReq();
}

void FishingGame::OnUpdate() {
  fishMgr_->DoUpdate(Time::Delta());
  bulletMgr_->Update(Time::Delta());
  // The watch is cleared before the countdown starts, or each later frame would start another.
  // With 60 idle seconds and a countdown of 30, the return is pressed about 90 seconds after the
  // last shot.
  if (idleSince_ && Time::PreciseNow() - *idleSince_ > kIdleSeconds) {
    idleSince_.reset();
    ShowQuitAlert(kQuitCountdownSeconds);
  }
}

Sea& FishingGame::sea() const { return fishMgr_->sea(); }

FishingWindow* FishingGame::window() const { return window_; }

void FishingGame::OnUIShow(FishingWindow* window) { window_ = window; }

// Also null while there is no window, so a push that comes before the room is shown or after
// leaving finds no seat and is dropped by its handler.
FishingSeat* FishingGame::GetPlayer(int id) const { return window_ ? window_->GetPlayerById(id) : nullptr; }

// Puts each seat back to its defaults and lets go of the lock that the player's shots carry. It
// serves both the start and the leaving.
void FishingGame::ResetSeatStates() {
  seatStates_.assign(setup_.seatPoints.size(), {});
  currentLockFishGID = kNoFish;
}

// Joining and leaving

void FishingGame::JoinRoomReq() { join_.Request(); }

void FishingGame::SendJoinRoomReq() {
  // A join may be asked several times before it is answered. Each request replaces the wait for a
  // snapshot instead of adding one, so a single snapshot is taken.
  sea_.SentInstead();
  // Nothing asked before a join is answered after it.
  locks_.Forget();
  const auto request = JoinRequest<pb::CatchFish_JoinRoomReq>();
  Log::Info("捕鱼加入房间：{}", request.iroomtypeid());
  facade().SendNotification(FishingNoti::JOINROOM_REQ, request);
}

void FishingGame::JoinRoomRes(const pb::CatchFish_JoinRoomRes& reply) {
  // The room is shown once for each join: a repeat of its answer changes nothing.
  if (join_.answered()) return Log::Warn("a join reply that no join waits for is left alone");
  // One that seats the player nowhere answers nothing: the join is asked again.
  if (!SeatsThePlayer(reply)) return Log::Warn("a join reply that seats the player nowhere is left alone");
  // Marked as answered only after both tests, so that a refused reply leaves the join waiting and
  // a later good one is still taken.
  join_.Answered();
  Log::Info("加入捕鱼房间");
  // A negative clock counts as 0, and the upper bound of half the range leaves room to add to the
  // value without overflow.
  CatchFishUtils::SetServerTicks(std::clamp<int64_t>(reply.serverticks(), 0, INT64_MAX / 2));
  // A window that is there already means a rejoin. This has to be asked before ShowRoom, which
  // sets the window on a first join too.
  if (window_) OnReturn();
  ShowRoom(reply);
  RestartIdleWatch();
}

// The seat must also be an index into the seats' states, because seatState throws on one outside
// them: with four seat points, seats 0 to 3 pass, and 4 or -1 does not.
bool FishingGame::SeatsThePlayer(const pb::CatchFish_JoinRoomRes& reply) const {
  const auto seats = std::ssize(seatStates_);
  return std::ranges::any_of(reply.astplayers(), [seats](const pb::CatchFish_PlayerData& player) {
    return player.iplayerid() == AccountUtil::UserID() && player.iseat() >= 0 && player.iseat() < seats;
  });
}

void FishingGame::OnReturn() {
  if (window_) window_->EndBanners();
}

void FishingGame::QuitRoomReq() {
  pb::CatchFish_QuitRoomReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(FishingNoti::QUITROOM_REQ, request);
}

void FishingGame::QuitRoomRes(const pb::CatchFish_QuitRoomRes& reply) {
  Log::Info("退出捕鱼房间");
  // The reply may name another player, whose leaving does not end this one's stay.
  if (reply.iplayerid() == AccountUtil::UserID()) Leave();
}

void FishingGame::Leave() {
  StopIdleWatch();
  ResetSeatStates();
  join_.Stop();
  canFire = false;
  // The member is null before Close runs, so whatever closing sets off finds no window here and
  // cannot close it a second time.
  if (FishingWindow* window = std::exchange(window_, nullptr)) window->Close();
  RemoveRoles();
  facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

// The idle player

void FishingGame::RestartIdleWatch() {
  // Stops a countdown that is already showing as well as setting the time anew, so a shot fired
  // with 5 seconds left keeps the player in the room.
  CancelCalls(kShowQuitAlert);
  idleSince_ = Time::PreciseNow();
}

void FishingGame::StopIdleWatch() {
  CancelCalls(kShowQuitAlert);
  idleSince_.reset();
}

// Calls itself once a second with one less: 30 shows a toast and books 29, and so on down to 1,
// whose call with 0 presses the return button instead of showing a toast.
void FishingGame::ShowQuitAlert(int secondsLeft) {
  if (secondsLeft < 1) return PressReturn();
  ShowToast(LanUtil::getValue(kQuitCountdownText, secondsLeft));
  CallLater(kShowQuitAlert, 1, [this, secondsLeft] { ShowQuitAlert(secondsLeft - 1); });
}

void FishingGame::PressReturn() {
  if (window_) window_->OnclickReturn();
}

void FishingGame::OnApplicationPause(bool paused) {
  paused_ = paused;
  CheckFocusAndPause();
}

void FishingGame::OnApplicationFocus(bool focused) {
  focused_ = focused;
  CheckFocusAndPause();
}

// An absence begins once the application is both paused and out of focus, and ends once it is
// neither. The states between, when only one of the two signals has come, change nothing, so the
// order in which they arrive does not matter.
void FishingGame::CheckFocusAndPause() {
  const int64_t now = CatchFishUtils::GetLocalTicks();
  if (paused_ && !focused_ && !awaySince_) awaySince_ = now;
  if (paused_ || !focused_ || !awaySince_) return;
  // The exchange clears the start, so one absence is judged once. The difference is taken without
  // its sign because the wall clock can be set back meanwhile. An absence of 1000 ms is let pass,
  // one of 1001 ms ends the stay.
  if (std::abs(now - *std::exchange(awaySince_, std::nullopt)) <= kLongestAbsenceMilliseconds) return;
  CancelCalls(kShowQuitAlert);
  SayInLobby(SentBack::BackgroundFromFishing);
  PressReturn();
}

// Shots, locks and skills

void FishingGame::PlayerFireReq(const pb::CatchFish_PlayerFireReq& request) {
  facade().SendNotification(FishingNoti::PLAYER_FIRE_REQ, request);
  RestartIdleWatch();
}

void FishingGame::PlayerFireRes(const pb::CatchFish_PlayerFireRes& shot) {
  FishingSeat* seat = GetPlayer(shot.playerid());
  // FirstTelling comes last because it records the shot: one that has no seat yet or holds
  // impossible values must not use up its bullet's id.
  if (!seat || !PossibleShot(shot) ||
      !FirstTelling(MsgID::MSGID_CATCHFISH_PLAYER_FIRE_RES, shot.playerid(), shot.bulletgid()))
    return;
  if (setup_.reportsAutoFire) ShowAutoState(shot.playerid(), shot.autofire() == 1);
  // The field is read as the player's balance after the shot, not as a price. It is handled before
  // the return below, so the player's own seat takes it too.
  if (shot.has_bulletcost() && !seat->OnShotBalance(shot.bulletgid(), shot.bulletcost()))
    Log::Warn("the balance after shot {} of player {}, told after a later shot's, is left alone",
              shot.bulletgid(), shot.playerid());
  // The player's own bullet has been flying since it was fired.
  if (seat->mainPlayer()) return;
  seat->weapon().SetGunRotate(TurnedHeading(shot.angle()));
  // In the fire storm a shot is told as the level from before it.
  const int weapon = seat->weapon().inFireStorm() ? seat->weapon().getWeaponID() : shot.weaponid();
  // Null both for a shot without a lock and for one whose fish is not in the sea. The second kind
  // still flies as a bullet and carries the fish's id with it.
  const SeaFish* locked = shot.lockfishid() == kNoFish ? nullptr : sea().GetFish(shot.lockfishid());
  if (locked && seat->StrikesLockedFish()) {
    seat->OnLockedShot(*locked);
  } else {
    bulletMgr_->SpawnBullet(weapon, shot.playerid(), shot.angle(), shot.lockfishid());
  }
  seat->weapon().PlayFireFx();
  seat->SetWeapon(weapon);
  // A shot that names no fish shows that the other player's lock has ended, so the seat lets go
  // even if no lock reply said so.
  if (shot.lockfishid() == kNoFish && seat->state().LockedFish() > 0) seat->DropLock();
}

void FishingGame::PlayerHitRes(const pb::CatchFish_PlayerHitRes& push) {
  Volley& volley = bulletMgr_->volley();
  if (SeaBullet* bullet = volley.GetBullet(push.ibulletid())) {
    volley.FishCatchTest(*bullet);
    volley.Explode(*bullet);
  }
}

void FishingGame::PlayerLockFishReq(int64_t fish_gid) {
  // A lock is dropped by asking for no fish.
  const SeaFish* fish = sea().GetFish(fish_gid);
  // No fish passes at once, since letting go must work whatever the sea holds; a fish must be
  // present and on the screen.
  if (fish_gid != kNoFish && (!fish || !fish->isInScreen())) return;
  pb::CatchFish_PlayerLockFishReq request;
  request.set_fishgid(fish_gid);
  // Noted before the request goes out, so that its answer finds it waiting.
  locks_.Sent({}, fish_gid);
  facade().SendNotification(FishingNoti::PLAYER_LOCKFISH_REQ, request);
}

void FishingGame::OnPlayerLockFishRes(const pb::CatchFish_PlayerLockFishRes& reply) {
  std::optional<int64_t> asked;
  // Only the player's own reply takes a waiting request. For others the first test fails, nothing
  // is taken and asked stays empty, which is how the code below tells the two apart. The request
  // is used up even if the seat is not there.
  if (reply.playerid() == AccountUtil::UserID() && !(asked = locks_.Take()))
    return Log::Warn("a lock reply that no request waits for is left alone");
  FishingSeat* seat = GetPlayer(reply.playerid());
  if (!seat) return;
  if (reply.fishgid() == kNoFish) {
    // The server has no such fish to lock: the player's lock looks for another.
    SkillButton* lock = window_ ? window_->lockSkill() : nullptr;
    // A refusal only if a fish was asked for. If 512 was asked and the reply names none, the
    // button hears that 512 was refused; if the request was to let go, the same reply merely
    // confirms it.
    if (lock && asked && *asked != kNoFish) lock->Refused(*asked);
    seat->DropLock();
  } else if (const SeaFish* fish = sea().GetFish(reply.fishgid())) {
    seat->LockFish(*fish);
  }
}

void FishingGame::OnAutoAttack(const pb::CatchFish_PlayerUseSkillRes& reply) {
  // Only a result of 1 shows auto-fire as on; any other value shows it as off.
  ShowAutoState(reply.playerid(), reply.ret() == kSkillGranted);
}

void FishingGame::ShowAutoState(int playerID, bool on) const {
  if (!window_) return;
  for (FishingSeat* seat : window_->seats()) {
    if (seat && seat->playerId() == playerID) seat->ShowAutoState(on);
  }
}

void FishingGame::OnFishTouched(SeaFish& fish) {
  SkillButton* lock = window_ ? window_->lockSkill() : nullptr;
  // A touched fish matters only while the lock skill is on. Otherwise the note of what was touched
  // last stays as it was.
  if (!lock || !lock->isLockState()) return;
  pointObjects = "fish";
  lock->ChangeLock(fish);
}

void FishingGame::PlayerUseSkillReq(int skillID) {
  pb::CatchFish_PlayerUseSkillReq request;
  request.set_playerid(AccountUtil::UserID());
  request.set_skillid(skillID);
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) proxy->PlayerUseSkillReq(request);
}

void FishingGame::OnCancelSkill() {
  if (!window_) return;
  for (SkillButton* skill : {window_->autoFireSkill(), window_->lockSkill()}) {
    if (skill) skill->CancelAuto();
  }
}

// The super bullet

void FishingGame::RequestShootSuperBullet(const pb::CatchFish_PlayerSuperFireReq& request) {
  // Refused before the idle watch restarts, so a request that is not sent does not count as
  // activity.
  if (!setup_.specialWeapons) return Log::Warn("this game sends no super bullet");
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) proxy->OnPlayerSuperFireReq(request);
  RestartIdleWatch();
}

void FishingGame::OnShootSuperBegin(const pb::CatchFish_SuperBeginRes& push) {
  FishingSeat* seat = GetPlayer(push.iplayerid());
  if (seat && seat->superGun()) seat->superGun()->InitSuperBullet(*seat);
}

bool FishingGame::TakesLentAnswer(FishingSeat& seat, SpecialGun& gun, int ret, float angle) {
  if (ret == kResultSuccess && IsPlausible(angle)) return true;
  Log::Warn("the answer {} with heading {} to player {}'s lent gun is refused", ret, angle, seat.playerId());
  // Only the player's own gun waits for this answer and has to be told. For another player's gun
  // the refused answer is just ignored.
  if (seat.mainPlayer()) gun.AnswerRefused();
  return false;
}

void FishingGame::OnShootSuperBullet(const pb::CatchFish_PlayerSuperFireRes& push) {
  FishingSeat* seat = GetPlayer(push.playerid());
  if (!seat || !seat->superGun() || !TakesLentAnswer(*seat, *seat->superGun(), push.ret(), push.angle()))
    return;
  // Asked after the answer has been accepted, so that a refused one does not mark the bullet's id
  // as told and the real one can still fire.
  if (!FirstTelling(MsgID::MSGID_CATCHFISH_SUPER_FIRE_RES, push.playerid(), push.bulletgid())) return;
  seat->superGun()->ShootSuperBullet(*seat, SuperGun::kDrillSpeed, push.angle());
}

void FishingGame::OnShootSuperBomb(const pb::CatchFish_SuperBombRes& push) {
  FishingSeat* seat = GetPlayer(push.iplayerid());
  if (seat && seat->superGun()) seat->superGun()->SuperBulletBomb();
}

void FishingGame::OnUseSkillSuccess() {
  if (SkillButton* speed = window_ ? window_->speedSkill() : nullptr) speed->ClickSuccess();
}

// The sea and the players

void FishingGame::TakeSpawn(const pb::CatchFish_SpawnFishRes& push) {
  if (!PossibleSpawn(push)) return;
  const auto caught = [this](const pb::CatchFish_SpawnFish& record) {
    // Only looks the fish up, where TakeCatch uses First to record it: a spawn must not mark its
    // fish as caught.
    return caught_.Told(record.ifishgid(), Time::PreciseNow());
  };
  if (std::ranges::none_of(push.listfishes(), caught)) return SpawnFishRes(push);
  Log::Warn("the spawn of a fish caught already is left alone");
  // The copy keeps the push's other fields and only its list is built anew. With fish 5, 6 and 7
  // told and 6 caught already, 5 and 7 are spawned; a list left empty is not passed on.
  pb::CatchFish_SpawnFishRes fresh = push;
  fresh.clear_listfishes();
  for (const pb::CatchFish_SpawnFish& record : push.listfishes()) {
    if (!caught(record)) *fresh.add_listfishes() = record;
  }
  if (fresh.listfishes_size() > 0) SpawnFishRes(fresh);
}

void FishingGame::SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) {
  for (const auto& record : push.listfishes()) fishMgr_->SpawnFish(record);
}

// A second copy would spawn its bullets again and, in some games, turn to another sea. The bullets that it
// lists are all that fly: after a cut those fired before it are among them, and those fired since never
// reached the server, so none that the table held stays beside them.
void FishingGame::TakeSnapshot(const pb::CatchFish_AsyncFishesRes& snapshot) {
  if (!sea_.Answered()) return Log::Warn("a sea that no join waits for is left alone");
  bulletMgr_->RetireAllBullets();
  // So are the fish: one that the server does not name was caught or has gone while the connection was down.
  std::unordered_set<int64_t> named;
  for (const auto& record : snapshot.listfishes()) named.insert(record.ifishgid());
  sea().KeepOnly(named);
  OnAsyncFishes(snapshot);
  // Comes last, when the sea holds what the snapshot named. If the sea had fish 3 and 4 and the
  // snapshot names 4 and 6, fish 3 goes, 6 comes, and a seat locked on 3 lets go.
  DropLostLocks();
}

void FishingGame::DropLostLocks() {
  if (!window_) return;
  for (FishingSeat* seat : window_->seats()) {
    if (seat && seat->playerData() && seat->state().LockedFish() > 0 &&
        !sea().GetFish(seat->state().LockedFish()))
      seat->DropLock();
  }
}

void FishingGame::TakeCatch(const pb::CatchFish_RemoveFishRes& push) {
  if (!PossibleCatch(push)) return;
  pb::CatchFish_RemoveFishRes fresh = push;
  fresh.clear_listcatch();
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    // First both asks and records, so a fish listed twice in one message is also kept only once.
    if (caught_.First(info.fishgid(), Time::PreciseNow())) *fresh.add_listcatch() = info;
  }
  // Only a list that the filter emptied is a repeat. A push that came without fish goes on, as a
  // game may use its other fields.
  if (push.listcatch_size() > 0 && fresh.listcatch_size() == 0)
    return Log::Warn("a catch of fish caught already is left alone");
  // Gets the filtered catch, as DeleteFish does; with the whole push a copy would be counted
  // again.
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) proxy->CountInStorm(fresh);
  DeleteFish(fresh);
}

// What cannot be

bool FishingGame::PossibleShot(const pb::CatchFish_PlayerFireRes& shot) const {
  if (setup_.WeaponRow(shot.weaponid()) && IsPlausible(shot.angle()) && shot.bulletcost() >= 0) return true;
  Log::Warn("a shot of player {} with cannon {}, heading {} and balance {}; the message is refused",
            shot.playerid(), shot.weaponid(), shot.angle(), shot.bulletcost());
  return false;
}

// One negative payment refuses the whole message, while 0 is allowed: 100, 0 and -5 are refused
// with -5 in the log, and 100 with 0 passes. An empty list passes too.
bool FishingGame::PossibleCatch(const pb::CatchFish_RemoveFishRes& push) {
  const auto below =
      std::ranges::find_if(push.listcatch(), [](const auto& info) { return info.getchip() < 0; });
  if (below == push.listcatch().end()) return true;
  Log::Warn("a catch of fish {} pays {}; the message is refused", below->fishgid(), below->getchip());
  return false;
}

bool FishingGame::PossibleSpawn(const pb::CatchFish_SpawnFishRes& push) const {
  const auto unknown = std::ranges::find_if(push.listfishes(), [this](const pb::CatchFish_SpawnFish& record) {
    // The kind, ifishid, is what the tables are searched for; ifishgid names the single fish and
    // serves only the log line.
    return !setup_.FishRow(record.ifishid());
  });
  if (unknown == push.listfishes().end()) return true;
  Log::Warn("fish {} is of a kind {} that no table holds; the message is refused", unknown->ifishgid(),
            unknown->ifishid());
  return false;
}

bool FishingGame::FirstTelling(MsgID reply, int playerID, int64_t bulletGID) {
  // An id of 0 passes without being recorded, or the second shot without an id would look like a
  // copy. The reply's command is part of the key, so a plain shot and a super bullet of one player
  // may both have id 12, while a second plain shot 12 is dropped.
  if (bulletGID == 0 || shots_.First({reply, playerID, bulletGID}, Time::PreciseNow())) return true;
  Log::Warn("a shot {} of player {} told already is left alone", bulletGID, playerID);
  return false;
}

void FishingGame::TakeAttack(const pb::SASeaKingFishAttack& push) {
  // A negative kind in the setup means that no fish of this game strikes back.
  if (setup_.attacker < 0) return;
  if (push.buffchips() < 0) return Log::Warn("a strike pays {}; the message is refused", push.buffchips());
  const std::vector<SeaFish*> attackers = sea().Where(
      [this](const SeaFish& fish) { return fish.IsMoving() && fish.data().iid() == setup_.attacker; });
  std::vector<SeaFish*> striking;
  for (SeaFish* fish : attackers) {
    // The test is made for each fish. If fish 3 and 8 are there and 3 has struck for this player
    // and this sum already, only 8 strikes. Another sum makes another key and so counts as a new
    // strike.
    if (strikes_.First({fish->gid(), push.playerid(), push.buffchips()}, Time::PreciseNow()))
      striking.push_back(fish);
  }
  // With no attacker in the sea the list is empty as well, but that is no repeat, so the push
  // still goes on to the game with no striking fish.
  if (!attackers.empty() && striking.empty()) return Log::Warn("a strike told already is left alone");
  OnBegiFishAttack(push, striking);
}

void FishingGame::OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) {
  for (const auto& record : snapshot.listfishes()) fishMgr_->SpawnFish(record);
  // The bullets come after the fish, because a bullet may be locked on a fish from the same
  // snapshot.
  for (const auto& bullet : snapshot.bullets()) {
    bulletMgr_->SpawnBullet(bullet.iid(), bullet.playerid(), bullet.angle(), bullet.lockfishid());
  }
}

void FishingGame::ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) {
  // A push without a speed is left alone, so that the field's default is not applied to the sea.
  if (push.has_playspeed()) sea().ChangeAllFishPlaySpeed(push.playspeed());
}

void FishingGame::UpdatePlayer(const pb::CatchFish_UpdatePlayer& push) {
  if (window_) window_->UpdatePlayers(push);
}

void FishingGame::UpdateUserData(const pb::CGameShortDataRes& data) {
  FishingSeat* seat = GetPlayer(data.iuserid());
  if (!seat) return;
  // Works on a copy of what the seat holds, so that the fields this push does not carry, such as
  // the seat number, stay as they are. The chips too are replaced only if the push has them.
  pb::CatchFish_PlayerData player = *seat->playerData();
  player.set_ivip(data.iuserviplevel());
  player.set_sznickname(data.szusername());
  player.set_szuserhead(data.szuserhead());
  if (data.has_stuserchips()) *player.mutable_stchips() = data.stuserchips();
  seat->refreshPlayerInfo(player);
}

// The qualifier is needed: without it the name would find this method itself instead of the free
// function.
void FishingGame::RefreshLanguage() { hall::RefreshLanguage(object()); }

void FishingGame::Describe(Type<FishingGame>& type) {
  using Self = FishingGame;
  type.Field("fishRoot", &Self::fishRoot_)
      .Field("bulletRoot", &Self::bulletRoot_)
      .Field("canFire", &Self::canFire);
  // These entries take a const object and return a copy, so a reader gets the value at the time of
  // asking and cannot change the game through it.
  type.Computed("mSeat", [](const Self& self) { return self.mSeat; });
  type.Computed("currentLockFishGID", [](const Self& self) { return self.currentLockFishGID; });
  type.Computed("currentAutoState", [](const Self& self) { return self.currentAutoState; });
  type.Computed("fishMgr", [](const Self& self) { return self.fishMgr_; });
  type.Method("GetPlayer", &Self::GetPlayer).Method("JoinRoomReq", &Self::JoinRoomReq);
  type.Method("QuitRoomReq", &Self::QuitRoomReq).Method("PlayerLockFishReq", &Self::PlayerLockFishReq);
}

}  // namespace hall
