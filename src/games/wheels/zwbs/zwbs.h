// Zwbs, the legends' lottery: fifteen areas inside a ring of 26 slots, two of them wide (a hole and a door),
// covered by masks through which the lit slot shines. The round is the family's with fewer controls: a bet
// a tap, no double, undo, confirm, repeat or clear, no result screen; what is Zwbs's own is the ring, the
// battle picture of the specials and the seventeen prize patterns, and its history strip.
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_lamps.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_wait_next.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/zwbs/zwbs_prizes.h"
#include "games/wheels/zwbs/zwbs_wire.h"
#include "ui/table/lamp_ring.h"

namespace hall {

const WheelSetup& ZwbsSetup();

class ZwbsProxy : public WheelProxyOf<ZwbsWire> {
 public:
  static constexpr char NAME[] = "ZwbsProxy";
  ZwbsProxy() : WheelProxyOf(ZwbsSetup()) {}
  // The registered one, or null.
  static ZwbsProxy* instance();
};

class ZwbsWindow : public WheelWindow {
 public:
  ZwbsWindow() : WheelWindow(ZwbsSetup()) {}

  // The last ten rounds, newest first: the specials above, the area or the prize pattern below.
  std::vector<Ref<Sprite>> historyUp, historyDown;
  // Hidden while the light runs and after the result.
  Ref<Object> autoBetBtn, btnSetting;

  void OwnBetHandler(const WheelOwnBetReply& reply) override;
  void AllBetHandler(const AreaAmounts& totals) override;
  void LotteryResultHandler() override;
  void ResultPanelOnShow() override;

  static void Describe(Type<ZwbsWindow>& type);

 protected:
  WheelProxy& AddProxy() override { return roles().AddProxy<ZwbsProxy>(); }
  void ShowResultPanel() override;
  void OnRoundStart() override;
  void ShowStakeResult() override;
};

// Opens the window when the scene starts.
class ZwbsGame : public Component {
 public:
  static void Describe(Type<ZwbsGame>& type) {}

 protected:
  void OnCreate() override;
  void OnStart() override;
};

// The scene's background, which the template draws.
class ZwbsBG : public Component {
 public:
  static void Describe(Type<ZwbsBG>& type) {}
};

class ZwbsWaitNextPanel : public WheelWaitNextPanel {
 public:
  ZwbsWaitNextPanel() : WheelWaitNextPanel("TimePanel/Time") {}
  static void Describe(Type<ZwbsWaitNextPanel>& type);
};

// The ring: 26 slots (the `LampRing` on the panel's object) named from `kZwbsRing` when the panel is made,
// each covered by a mask; the head's mask is clear. While the server draws, the head runs and the centre
// icon flickers; the result sends it to the second slot of the first drawn area, a battle picture shows for
// the specials, and the prize pattern raises its slots above the masks one after another, shows the result
// pictures and posts the result-show notification. The next draw stops what still runs and lowers what rose.
class ZwbsIsTheLotteryPanel : public WheelShow {
 public:
  static constexpr int kLowered = 2, kRaised = 10;

  // "Anim/Anim01" with its battle pictures from child 2 on, and "Anim/Anim02" with the centre icon.
  Ref<Object> anim01, anim02;
  Ref<Sprite> centreIcon;
  Ref<Object> masks;
  // The common result pictures: the area's badge turning in its frame with the multiples, and the pattern.
  Ref<Object> showResult0, showResult1;
  Ref<Object> resultFrame;
  Ref<Sprite> resultFrameBg, resultIcon, rewardPicture;
  std::vector<Ref<Label>> resultMultiples;
  int targetIndex = 0;

  void PlayAnim(bool iSpecial) override;
  void StopAnim() override;
  // Between rounds: the masks and the animations go, the ring stays.
  void ClearPanel() override;
  // The centre icon and the battle, which the lit table takes the place of.
  void HideMidIconAnim() override;
  // The battle of the specials: the battle pictures and the battle's centre icon, for 10 s.
  void PlayResultImage();

  static void Describe(Type<ZwbsIsTheLotteryPanel>& type);

 protected:
  void OnCreate() override;

 private:
  LampRing* ring() const;
  void ShowHead(bool clear);
  void Raise(int slot, bool up);
  void LowerAll();
  void RunEnd(std::vector<int> results, int type);
  Routine PlayPrize(wheel::ZwbsPrize prize, std::vector<int> results, int type);
  Routine Battle();
  Routine ShowCommonAnim(int type, std::vector<int> results);

  MaskPictures pictures_;
  std::vector<PicturePtr> centreIcons_;
  PicturePtr battle_;
  std::vector<int> raised_;
  bool flicker_ = false;
  bool posted_ = true;
};

// Zwbs without a server, while its switch is on.
class ZwbsTestCode : public WheelSimulator {
 public:
  int SpecialLottery = 14;

  static void Describe(Type<ZwbsTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return ZwbsSetup(); }
  SimulatorTimes times() const override { return {1, 5, 10, 20}; }
  std::vector<std::vector<int>> PastDraws() const override;
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override;
  WheelResult Result() const override;
};

}  // namespace hall
