// The guns that the server lends a seat for a single shot, and the drill that one of them fires.
//
// A special gun takes the place of the seat's cannon when the server loads it. The seat's own player aims it
// with the pointer and fires it with its button; left alone it fires by itself 10 s after it came. The shot
// is a request: what it does is the server's word, on every client alike.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "games/fishing/common/sea/volley.h"

namespace hall {

namespace pb {
class CatchFish_PlayerSuperFireReq;
}

class FishingSeat;

// What a special shot tells the server: the heading in the server's orientation, the level of the seat's
// cannon, and the muzzle of the server's seat as both of its points.
struct SpecialShot {
  float angle = 0;
  int weaponID = 0;
  Vec2 muzzle{0};
  int64_t spawnTicks = 0;

  template <class Request>
  Request As() const {
    Request request;
    request.set_angle(angle);
    request.set_weaponid(weaponID);
    request.set_gunposx(muzzle.x);
    request.set_gunposy(muzzle.y);
    request.set_bulletpointx(muzzle.x);
    request.set_bulletpointy(muzzle.y);
    request.set_spawnticks(spawnTicks);
    return request;
  }
};

class SpecialGun : public Component {
 public:
  static constexpr float kSecondsToFire = 10;

  // The server lends it to the seat: the cannon goes, the gun comes pointing where the cannon did.
  void Load(FishingSeat& seat);
  // The cannon comes back, and nothing more is asked.
  void Unload();
  bool held() const { return held_; }
  // While it follows the pointer of the seat's player.
  bool aiming() const { return held_ && aiming_; }
  // At a design point of the window.
  void Aim(Vec2 target);
  // To a heading as the window shows it.
  void SetGunRotate(float angle);
  float angle() const { return angle_; }
  // The button, or the call 10 s after loading. While the table holds fire the shot waits another 10 s.
  // A shot that no answer takes within `kSecondsToAnswer` is the server's to tell: the seat joins again, as
  // after a cut, and has what the server lends it then, or its cannon.
  void RequestShot();
  static constexpr float kSecondsToAnswer = 3;
  // The server's answer to the seat's shot could not be taken: the seat asks the server at once.
  void AnswerRefused();

  static void Describe(Type<SpecialGun>& type);

 protected:
  virtual std::string_view CallName() const = 0;
  virtual void Send(const SpecialShot& shot) = 0;
  // The turning part, around whose place the gun aims.
  Object& barrel() const { return barrel_ ? *barrel_ : object(); }
  FishingSeat* seat() const { return seat_; }
  void StopAiming() { aiming_ = false; }
  void HideButton() const;

  void OnCreate() override;
  void OnDisable() override { CancelCalls(); }

 private:
  void ArmCall();
  void AskTheServer(std::string_view why);

  Ref<Object> gun_, barrel_, button_;
  Ref<FishingSeat> seat_;
  bool held_ = false;
  bool aiming_ = false;
  float angle_ = 0;
};

// The drill: a shell that flies straight, bouncing off the sea's edges, touches nothing, and bursts when the
// server says so. `pace` is how many times its flight's time passes in a frame's.
class SuperBullet : public Component {
 public:
  void Init(float speed);
  // From a point of the sea at a heading of the sea.
  void Fire(Vec2 start, float angle);
  void UpdateManual(float dt);
  void Explode();

  CFBulletStatus status() const { return status_; }
  Vec2 position() const;

  static void Describe(Type<SuperBullet>& type);

 protected:
  virtual float Pace() const { return 1; }
  void OnUpdate() override { UpdateManual(Pace() * Time::Delta()); }

 private:
  float speed_ = 1;
  std::shared_ptr<CFActionInterval> action_;
  CFBulletStatus status_ = CFBulletStatus::Ready;
  Ref<Object> bulletEffet_;
};

// The gun of the super bullet. Its drill waits in the gun; each shot flies as a copy of it, under the sea's
// fish.
class SuperGun : public SpecialGun {
 public:
  static constexpr float kDrillSpeed = 1000;

  void InitSuperBullet(FishingSeat& seat);
  // The server's word: the drill flies from the gun of the server's seat, also when this client never saw
  // it loaded.
  void ShootSuperBullet(FishingSeat& seat, float speed, float angle);
  void SuperBulletBomb();
  bool flying() const { return current_; }

  static void Describe(Type<SuperGun>& type);

 protected:
  std::string_view CallName() const override { return "RequestShootSuperBullet"; }
  void Send(const SpecialShot& shot) override;

 private:
  Ref<SuperBullet> superBullet_;
  Ref<SuperBullet> current_;
};

}  // namespace hall
