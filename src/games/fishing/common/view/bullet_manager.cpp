/*
 * Shows the bullets of all seats: it fires them into a volley, which moves them and decides hits,
 * and keeps a mesh on each one's place. A shot gets an entry in shown_, sorted by gid, then a mesh
 * from the pool of its weapon and seat, or a newly loaded one if that pool is empty. The volley's
 * signals bring up the hit effects and send meshes back to their pools. Each update moves the
 * volley first, then drops retired entries, then places the meshes that are left.
 */
#include "games/fishing/common/view/bullet_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/prefetch.h"

#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/common/view/plane.h"
#include "lobby/data/account_util.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

// Both the limit on the user's own bullets in flight and the number of meshes loaded beforehand
// for each weapon and seat.
constexpr int kMostOwnBullets = 10;
constexpr Vec2 kBelowLockedFish{0, -10};
// Models are drawn pointing up.
constexpr float kModelHeading = 90;
// For the first of two hops, a sweep asks this far ahead.
constexpr size_t kFarAhead = 2 * kPrefetchDistance;

}  // namespace

CFBulletMgr::CFBulletMgr(FishingGame& controller, Object& root)
    : controller_(controller),
      root_(root),
      store_(Object::Create("Spare", &root)),
      volley_(controller.sea(), controller.setup().lockedHit, controller.setup().lockedReach),
      effects_(controller.setup().hitEffectSeconds) {
  // Spare meshes are parked under this inactive object; GiveMesh moves them to root_ when a bullet
  // needs them.
  store_->SetActive(false);
  volley_.hit.Add(*this, [this](SeaBullet&, SeaFish& fish) { controller_.fishMgr().ShowHit(fish); });
  volley_.exploded.Add(*this, &CFBulletMgr::showHitFx);
  volley_.retired.Add(*this, &CFBulletMgr::OnRetired);

  const FishingSetup& setup = controller.setup();
  for (const rows::WeaponRow& row : setup.weapons->getLstItems()) {
    for (int seat = 0; seat < std::ssize(setup.seatPoints); ++seat) {
      const Look look{row.iid(), seat};
      // Five weapons and four seats would ask for 200 meshes. The callback copies `look`, since it
      // may run after this loop has moved on.
      for (int i = 0; i < kMostOwnBullets; ++i)
        LoadNewMesh(look, [=, this](Object& mesh) { PutInPool(look, mesh); });
    }
  }
}

// Counts the local user's bullets only. SpawnBullet does not ask this itself, so the caller has
// to.
bool CFBulletMgr::canFire() const { return volley_.CountOf(AccountUtil::UserID()) < kMostOwnBullets; }

void CFBulletMgr::SpawnBullet(int weaponID, int playerID, float angle, int64_t lockFishGID) {
  const rows::WeaponRow* weapon = controller_.setup().WeaponRow(weaponID);
  const FishingSeat* seat = controller_.GetPlayer(playerID);
  // These checks come before anything is created, so a refused shot leaves no entry behind. The
  // later uses of the weapon's row, in LoadNewMesh and showHitFx, rely on it having been found
  // here.
  if (!weapon) return Log::Error("cant find weapon data! ID = {}", weaponID);
  if (!seat) return Log::Error("玩家不在房间内, ID:{}", playerID);
  if (!IsPlausible(angle)) return Log::Warn("a shot of player {} has no usable angle", playerID);

  const Shot shot{.gid = CatchFishUtils::GetLocalGID(),
                  .weaponID = weaponID,
                  .ownerID = playerID,
                  .start = controller_.setup().shotsFromSeatPoints
                               ? controller_.setup().seatPoints[static_cast<size_t>(seat->number())]
                               : Turned(seat->weapon().BulletPointPos()),
                  .angle = angle,
                  .speed = weapon->fbulletspeed(),
                  .boundRadius = weapon->fbulletbound(),
                  .lockFishGID = lockFishGID};
  const Look look{weaponID, seat->number()};
  SeaBullet& fired = volley_.Fire(shot, NetworkLateness());
  // Keeps shown_ sorted by gid, which the binary search in Shown needs. The entry goes in before a
  // mesh is sought, because GiveMesh finds the bullet through it.
  const auto place = std::ranges::upper_bound(shown_, shot.gid, {}, &CatchFishBullet::gid);
  shown_.insert(place, {.gid = shot.gid, .bullet = &fired, .look = look});
  if (auto& pool = pools_[look]; pool.empty()) {
    // Captures the gid and not the entry, since shown_ may change while the load is under way and
    // the bullet may be gone by its end.
    LoadNewMesh(look, [this, look, gid = shot.gid](Object& mesh) { GiveMesh(gid, look, mesh); });
  } else {
    Object& mesh = *pool.back();
    pool.pop_back();
    GiveMesh(shot.gid, look, mesh);
  }
}

// The weapon must have a row, which both callers make sure of. When the name is refused or the
// load fails, onLoaded is not called, and a bullet waiting for that mesh flies on unseen.
void CFBulletMgr::LoadNewMesh(Look look, std::function<void(Object&)> onLoaded) {
  const FishingSetup& setup = controller_.setup();
  const std::string& name = setup.WeaponRow(look.weaponID)->szbulletresname();
  if (!IsBundleName(name)) return Log::Warn("no bullet may be named \"{}\"", name);
  // The seat number ends the name, so each seat has a model of its own: a bullet named "a" at seat
  // 2 loads "a2".
  const std::string path = fmt::format("{}Bullets/{}{}", CatchFishUtils::FISH_RES_ROOT, name, look.seat);
  KResourceManager::Instanse().LoadFromBundle(*this, path, setup.bundle, [this, onLoaded](Object* prototype) {
    if (!prototype) return Log::Error("LoadMesh() error.");
    onLoaded(prototype->Clone(store_));
  });
}

// Null for an unknown gid and also for a retired bullet, whose entry stays until the next update.
// Use the pointer at once: adding or erasing entries can make it stale.
CFBulletMgr::CatchFishBullet* CFBulletMgr::Shown(int64_t gid) {
  const auto found = std::ranges::lower_bound(shown_, gid, {}, &CatchFishBullet::gid);
  return found != shown_.end() && found->gid == gid && found->bullet ? &*found : nullptr;
}

void CFBulletMgr::GiveMesh(int64_t gid, Look look, Object& mesh) {
  CatchFishBullet* const shown = Shown(gid);
  // The bullet ended while its mesh was loading, so the mesh becomes a spare for a later shot.
  if (!shown) return PutInPool(look, mesh);
  shown->mesh = mesh;
  shown->meshPlace = &mesh.localPosition();
  mesh.SetName(fmt::format("Bullets_{}_{}_{}", look.weaponID, gid, look.seat));
  // Placed while still in the store, so that it does not come into view where its last bullet left
  // it.
  Place(*shown);
  mesh.SetParent(root_);
}

void CFBulletMgr::PutInPool(Look look, Object& mesh) {
  // A newly cloned mesh is in the store already; only one coming back from a bullet has to move.
  if (mesh.parent() != store_) mesh.SetParent(store_);
  pools_[look].push_back(mesh);
}

void CFBulletMgr::Update(float dt) {
  volley_.Update(dt);
  // Entries are erased here, after the volley's step, and not in OnRetired, which runs while other
  // handlers may still need them. One pass removes all that retired, and a frame without any skips
  // it.
  if (std::exchange(retiredSome_, false))
    std::erase_if(shown_, [](const auto& shown) { return !shown.bullet; });
  // Placing one reads its bullet's first line, its mesh's reference's cell and then the mesh's place, which
  // all lie apart: the bullet and the cell are asked for twice as far ahead as the mesh, which is asked for
  // where it lay when it was given rather than through the cell. A bullet turns only where it bounces, so its
  // mesh's angles are read only then (`WindowAngle::Turn`) and not asked for.
  for (size_t i = 0, count = shown_.size(); i < count; ++i) {
    if (i + kFarAhead < count) {
      const CatchFishBullet& later = shown_[i + kFarAhead];
      Prefetch(later.bullet);
      Prefetch(later.mesh.LifeAddress());
    }
    if (i + kPrefetchDistance < count) {
      Prefetch(shown_[i + kPrefetchDistance].meshPlace);
    }
    Place(shown_[i]);
  }
}

void CFBulletMgr::Place(CatchFishBullet& shown) {
  // A bullet whose mesh is still loading has nothing to place yet.
  if (!shown.bullet || !shown.mesh) return;
  ShowOnSea(*shown.mesh, shown.bullet->position(), shown.bullet->heading(), shown.angle, -kModelHeading);
}

void CFBulletMgr::showHitFx(SeaBullet& bullet) {
  const FishingSetup& setup = controller_.setup();
  // Without a lock, or when the locked fish is gone, the effect appears at the bullet instead of
  // under the fish.
  const SeaFish* locked = bullet.lockFishGID() == kNoFish ? nullptr : bullet.fireFish();
  const CatchFishBullet* const shown = Shown(bullet.shot().gid);
  // A seat's own effect wins if it is above 0; otherwise, or once the bullet has no entry, the
  // weapon's is used.
  const int bySeat = setup.seatHitEffect && shown ? setup.seatHitEffect(shown->look.seat) : 0;
  const int id = bySeat > 0 ? bySeat : setup.WeaponRow(bullet.shot().weaponID)->ibullethitfx();
  const Vec2 place = ToWindow(locked ? locked->position() + kBelowLockedFish : bullet.position());
  if (const Object* prototype = AUIFxManager::Prototype(id, setup.bundle)) {
    // The result is kept even when it is null, so each prototype is examined just once.
    auto [known, fresh] = netKinds_.try_emplace(prototype);
    if (fresh) known->second = NetKind::For(*prototype, setup.hitEffectSeconds);
    if (const NetKind* kind = known->second.get()) {
      // Nets share the first show that takes their kind, and a new show is made only when none
      // does.
      auto show = std::ranges::find_if(nets_, [kind](const auto& show) { return show->Takes(*kind); });
      if (show == nets_.end()) show = nets_.insert(nets_.end(), std::make_unique<NetShow>(*root_));
      return (*show)->Add(*kind, place);
    }
  }
  // Reached when there is no prototype or no kind for it: the effect is shown as an object of its
  // own, and effects_ hands it back in time.
  if (Object* net = ShowEffect(controller_, id, *root_, place)) effects_.Add(*net);
}

void CFBulletMgr::OnRetired(SeaBullet& bullet) {
  CatchFishBullet* const shown = Shown(bullet.shot().gid);
  if (!shown) return;
  // The entry is emptied but left in place, so Shown and Place pass over it until Update erases
  // it.
  shown->bullet = nullptr;
  shown->meshPlace = nullptr;
  retiredSome_ = true;
  if (Object* const mesh = std::exchange(shown->mesh, nullptr)) PutInPool(shown->look, *mesh);
}

void CFBulletMgr::RetireAllBullets() {
  // The volley is emptied while shown_ still has its entries, as OnRetired needs them to return a
  // mesh to its pool.
  volley_.DeleteAllBullets();
  shown_.clear();
  retiredSome_ = false;
}

// Also throws away the spares. Bullets are retired first, so that meshes they return are discarded
// too, and the pools are emptied before the objects they refer to go. The next shot then has to
// load its mesh again.
void CFBulletMgr::DeleteAllBullets() {
  RetireAllBullets();
  pools_.clear();
  store_->DiscardChildren();
}

}  // namespace hall
