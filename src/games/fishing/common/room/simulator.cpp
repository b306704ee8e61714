/*
 * Plays the server's part for a fishing game that runs offline. The proxy hands it joins and
 * shots, and it builds the replies a server would send and passes them to the proxy's own
 * handlers, so that the rest of the game takes the usual path. A join opens the balance and starts
 * the timed batches of fish; each shot then draws on that balance. Replies are delivered within
 * the request's call, before it returns.
 */
#include "games/fishing/common/room/simulator.h"

#include "core/base/app_facade.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/room/roles.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr char kSpawning[] = "SpawnFish";
constexpr int kTooPoor = 10018;
constexpr int kPathType = 4;
constexpr int kRoomId = 100012;
constexpr int64_t kChips = 8'990'291'100;  // In thousandths.
// Every fish swims from beyond the top right to beyond the bottom left.
constexpr Vec2 kPath[] = {{1534, -161}, {824, 1123}, {353, -393}, {200, 858}};
constexpr int kFishKinds = 25;  // Each batch draws its fish from ids 0 to this, exclusive.
constexpr int kMostInBatch = 4;
constexpr float kBatchSeconds = 5;
constexpr float kMoveSpeed = 80;

FishingProxy* ProxyOfGame() { return facade().RetrieveProxy<FishingProxy>(); }

}  // namespace

void FishingSimulator::JoinRoomRequest(const pb::CatchFish_JoinRoomReq&) {
  // Only the first join fills the balance; joining again keeps what the shots have left.
  if (!joined_) chips_ = kChips;
  joined_ = true;
  pb::CatchFish_JoinRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iroomid(kRoomId);
  reply.set_iroomsm(1);
  reply.set_serverticks(CatchFishUtils::GetLocalTicks());
  pb::CatchFish_PlayerData& player = *reply.add_astplayers();
  player.set_iplayerid(AccountUtil::UserID());
  player.set_szuserhead("1001");
  player.set_iseat(0);
  player.set_sznickname(AccountUtil::NickName());
  player.set_ilevel(6);
  player.set_iexp(1575);
  player.mutable_stchips()->set_ilongvalue(chips_);
  if (FishingProxy* proxy = ProxyOfGame()) proxy->OnJoinRoomRes(reply);
  // One batch now, and one every few seconds while the scene lasts.
  CancelCalls(kSpawning);
  // The join reply has already been handed over, so the room is answered before its first fish.
  // The earlier schedule is cancelled above, or a second join would bring two batches every 5
  // seconds.
  CallEvery(kSpawning, 0, kBatchSeconds, [this] { SpawnFish(); });
}

void FishingSimulator::SpawnFish() {
  Random& chance = The<Random>();
  pb::CatchFish_SpawnFishRes push;
  // The upper bound is exclusive, hence the + 1: a batch has 1 to 4 fish.
  for (int n = chance.Range(1, kMostInBatch + 1); n > 0; --n) {
    pb::CatchFish_SpawnFish& fish = *push.add_listfishes();
    fish.set_ifishid(chance.Range(0, kFishKinds));
    // Each fish its own id: two of one kind are two fish.
    fish.set_ifishgid(++lastFish_);
    for (const Vec2 point : kPath) {
      pb::CatchFish_FishMovePoint& at = *fish.add_movepoints();
      at.set_x(point.x);
      at.set_y(point.y);
    }
    fish.set_pointcount(static_cast<int>(std::size(kPath)));
    fish.set_fishtype(1);
    fish.set_spawntime(CatchFishUtils::GetLocalTicks());
    fish.set_tag(0);
    fish.set_pathtype(kPathType);
    fish.set_delaytime(0);
    fish.set_movespeed(kMoveSpeed);
    fish.set_elapsed(0);
    fish.set_playspeed(1);
  }
  push.set_type(0);
  push.set_info("1");
  if (FishingProxy* proxy = ProxyOfGame()) proxy->OnSpawnFishRes(push);
}

// Each shot is paid from the balance, which the reply reports, with an id of its own.
void FishingSimulator::PlayerFireRequest(const pb::CatchFish_PlayerFireReq& request) {
  const FishingGame* game = FishingGame::Current();
  const rows::WeaponRow* weapon = game ? game->setup().WeaponRow(request.weaponid()) : nullptr;
  // -1 marks a shot without a price, for want of a current game, a weapon row or a computed price,
  // and the next line refuses it. A price of 0 counts as paid.
  const int64_t price = weapon ? ShotPrice(*weapon, CatchFishUtils::GetRoomRate()).value_or(-1) : -1;
  const bool paid = price >= 0 && price <= chips_;
  if (paid) chips_ -= price;
  pb::CatchFish_PlayerFireRes reply;
  reply.set_ret(paid ? kResultSuccess : kTooPoor);
  reply.set_weaponid(request.weaponid());
  // A refused shot takes a number too, so the ids given may skip among the shots that were paid.
  reply.set_bulletgid(++lastBullet_);
  reply.set_lockfishid(kNoFish);
  reply.set_angle(request.angle());
  reply.set_playerid(AccountUtil::UserID());
  reply.set_spawnticks(request.spawnticks());
  // This carries the balance left, not the price. A first shot at 100,000 thousandths leaves
  // 8,990,191,100 here; a refused one reports the balance unchanged.
  reply.set_bulletcost(chips_);
  if (FishingProxy* proxy = ProxyOfGame()) proxy->OnPlayerFireRes(reply);
}

void FishingSimulator::Describe(Type<FishingSimulator>& type) {
  using Self = FishingSimulator;
  // Each function reads its field when it is called, so there is no second copy to keep in step.
  type.Computed("chips", [](const Self& self) { return self.chips_; });
  type.Computed("lastBullet", [](const Self& self) { return self.lastBullet_; });
}

}  // namespace hall
