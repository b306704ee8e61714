// Fksg, the fruit lottery: fifteen areas, and a light that runs round a ring of 24 slots and stops on the
// draw. The round and the controls are the family's; what is Fksg's own is the lamp panel and its history
// strip.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_lamps.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_wait_next.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/fksg/fksg_wire.h"
#include "ui/table/lamp_ring.h"

namespace hall {

const WheelSetup& FksgSetup();

class FksgProxy : public WheelProxyOf<FksgWire> {
 public:
  static constexpr char NAME[] = "FksgProxy";
  FksgProxy() : WheelProxyOf(FksgSetup()) {}
  // The registered one, or null.
  static FksgProxy* instance();
};

class FksgWindow : public WheelWindow {
 public:
  FksgWindow() : WheelWindow(FksgSetup()) {}

  // The last ten rounds, newest first: above, the specials' mark over its blue ground (an entry's children
  // 0 and 1); below, the drawn shape, and for a single its area's icon on it.
  std::vector<Ref<Object>> historyUp;
  std::vector<Ref<Sprite>> historyDown, historyIcons;

  static void Describe(Type<FksgWindow>& type);

 protected:
  WheelProxy& AddProxy() override { return roles().AddProxy<FksgProxy>(); }
  void ShowResultPanel() override;
};

// Opens the window when the scene starts.
class FksgGame : public Component {
 public:
  static void Describe(Type<FksgGame>& type) {}

 protected:
  void OnCreate() override;
};

// The picture behind the table.
class FksgBG : public Component {
 public:
  Ref<Sprite> bg;

  static void Describe(Type<FksgBG>& type);

 protected:
  void OnCreate() override;
};

class FksgWaitNextPanel : public WheelWaitNextPanel {
 public:
  FksgWaitNextPanel() : WheelWaitNextPanel("TimePanel/Time") {}
  static void Describe(Type<FksgWaitNextPanel>& type);
};

// The draw: a ring of 24 slots under a running light (the `LampRing` on the panel's object, its slots named
// by the area they carry). While the server draws, the light runs freely; the result sends it on to the
// second slot of the sought area, slowing over its last four moves; then the special picture with its
// pulsing lights, the line light, and either the winning slots turning with their multiples or the house's
// overlays over every slot.
class FksgIsTheLotteryPanel : public WheelShow {
 public:
  Ref<Object> betPanel;
  // The opening clip ("animation"), hidden when it ends, and the clip that plays while the light runs.
  Ref<ClipPlayer> startAnim, runAnim;
  // 0: the idle light; 1 and 2: the lights of a single's row.
  std::vector<Ref<Object>> lineLight;
  // One overlay a slot for the house's results; its picture takes the tint.
  std::vector<Ref<Sprite>> showResults;
  Ref<Object> anim02, normalCaiDai, specialCaiDai, norFrameAnim, specialAnim;
  // The special picture, and the lights that pulse round it.
  Ref<Sprite> specialLottery;
  Ref<Object> lights;
  // The winning slots' markers; each has a label for the multiple.
  std::vector<Ref<Label>> showResult;

  void PlayAnim(bool iSpecial) override;
  void StopAnim() override;

  static void Describe(Type<FksgIsTheLotteryPanel>& type);

 protected:
  void OnCreate() override;

 private:
  LampRing* ring() const;
  void StartAnimOnComplete();
  void RunEnd(int slot, std::vector<int> ids);
  void LineLightShow(const std::vector<int>& ids);
  void BankResult(bool takesAll);
  Routine BankEnd();
  Routine PlayResultAnim(int slot, std::vector<int> ids);
  Routine PlayResultImage(int code);
  void Post();

  bool posted_ = true;
};

// Fksg without a server, while its switch is on. Its draws take its ten history patterns in turn, so that
// the lamp panel always has an area to stop on.
class FksgTestCode : public WheelSimulator {
 public:
  static void Describe(Type<FksgTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return FksgSetup(); }
  SimulatorTimes times() const override { return {1, 10, 10, 12}; }
  std::vector<std::vector<int>> PastDraws() const override;
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override;
  WheelResult Result() const override;

 private:
  mutable size_t draws_ = 0;
};

}  // namespace hall
