#include "games/fishing/common/view/bullet_manager.h"

#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/common/view/plane.h"
#include "lobby/data/account_util.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr int kMostOwnBullets = 10;
constexpr Vec2 kBelowLockedFish{0, -10};
// Models are drawn pointing up.
constexpr float kModelHeading = 90;

}  // namespace

CFBulletMgr::CFBulletMgr(FishingGame& controller, Object& root)
    : controller_(controller),
      root_(root),
      store_(Object::Create("Spare", &root)),
      volley_(controller.sea(), controller.setup().lockedHit, controller.setup().lockedReach),
      nets_(controller.setup().hitEffectSeconds) {
  store_->SetActive(false);
  volley_.hit.Add(*this, [this](SeaBullet&, SeaFish& fish) { controller_.fishMgr().ShowHit(fish); });
  volley_.exploded.Add(*this, &CFBulletMgr::showHitFx);
  volley_.retired.Add(*this, &CFBulletMgr::OnRetired);

  const FishingSetup& setup = controller.setup();
  for (const rows::WeaponRow& row : setup.weapons->getLstItems()) {
    for (int seat = 0; seat < std::ssize(setup.seatPoints); ++seat) {
      const Look look{row.iid(), seat};
      for (int i = 0; i < kMostOwnBullets; ++i)
        LoadNewMesh(look, [=, this](Object& mesh) { PutInPool(look, mesh); });
    }
  }
}

bool CFBulletMgr::canFire() const { return volley_.CountOf(AccountUtil::UserID()) < kMostOwnBullets; }

void CFBulletMgr::SpawnBullet(int weaponID, int playerID, float angle, int64_t lockFishGID) {
  const rows::WeaponRow* weapon = controller_.setup().WeaponRow(weaponID);
  const FishingSeat* seat = controller_.GetPlayer(playerID);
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
  shown_[shot.gid] = {.bullet = volley_.Fire(shot, NetworkLateness()), .look = look};
  if (auto& pool = pools_[look]; pool.empty()) {
    LoadNewMesh(look, [this, look, gid = shot.gid](Object& mesh) { GiveMesh(gid, look, mesh); });
  } else {
    Object& mesh = *pool.back();
    pool.pop_back();
    GiveMesh(shot.gid, look, mesh);
  }
}

void CFBulletMgr::LoadNewMesh(Look look, std::function<void(Object&)> onLoaded) {
  const FishingSetup& setup = controller_.setup();
  const std::string& name = setup.WeaponRow(look.weaponID)->szbulletresname();
  if (!IsBundleName(name)) return Log::Warn("no bullet may be named \"{}\"", name);
  const std::string path = fmt::format("{}Bullets/{}{}", CatchFishUtils::FISH_RES_ROOT, name, look.seat);
  KResourceManager::Instanse().LoadFromBundle(*this, path, setup.bundle, [this, onLoaded](Object* prototype) {
    if (!prototype) return Log::Error("LoadMesh() error.");
    onLoaded(prototype->Clone(store_));
  });
}

void CFBulletMgr::GiveMesh(int64_t gid, Look look, Object& mesh) {
  const auto found = shown_.find(gid);
  if (found == shown_.end()) return PutInPool(look, mesh);
  found->second.mesh = mesh;
  mesh.SetName(fmt::format("Bullets_{}_{}_{}", look.weaponID, gid, look.seat));
  Place(found->second);
  mesh.SetParent(root_);
}

void CFBulletMgr::PutInPool(Look look, Object& mesh) {
  if (mesh.parent() != store_) mesh.SetParent(store_);
  pools_[look].push_back(mesh);
}

void CFBulletMgr::Update(float dt) {
  volley_.Update(dt);
  for (auto& [gid, shown] : shown_) Place(shown);
}

void CFBulletMgr::Place(CatchFishBullet& shown) {
  if (!shown.mesh) return;
  ShowOnSea(*shown.mesh, shown.bullet->position(), shown.bullet->heading(), shown.angle, -kModelHeading);
}

void CFBulletMgr::showHitFx(SeaBullet& bullet) {
  const FishingSetup& setup = controller_.setup();
  const SeaFish* locked = bullet.lockFishGID() == kNoFish ? nullptr : bullet.fireFish();
  const auto shown = shown_.find(bullet.shot().gid);
  const int bySeat =
      setup.seatHitEffect && shown != shown_.end() ? setup.seatHitEffect(shown->second.look.seat) : 0;
  Object* net =
      ShowEffect(controller_, bySeat > 0 ? bySeat : setup.WeaponRow(bullet.shot().weaponID)->ibullethitfx(),
                 *root_, ToWindow(locked ? locked->position() + kBelowLockedFish : bullet.position()));
  if (net) nets_.Add(*net);
}

void CFBulletMgr::OnRetired(SeaBullet& bullet) {
  const auto entry = shown_.extract(bullet.shot().gid);
  if (entry && entry.mapped().mesh) PutInPool(entry.mapped().look, *entry.mapped().mesh);
}

void CFBulletMgr::DeleteAllBullets() {
  volley_.DeleteAllBullets();
  pools_.clear();
  store_->DiscardChildren();
}

}  // namespace hall
