// The charm bonus of the night theme. A bonus spin opens it with the multiples the server drew: the charms,
// each printed with one of the theme's multiples, turn face down and shuffle; the player picks one charm for
// each multiple, and each pick reveals the next multiple of the server's list, whichever charm is touched,
// flies the charm at the boss and hits it. After the last hit the reward shows, and 5 s later the panel
// closes and the machine goes on. The reward is shown only: the chips come with the spin's reply.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/machine/slot_panels.h"
#include "ui/labels/number_change.h"

namespace hall {

class SlotCharm : public Component, public SlotBonus {
 public:
  static constexpr int kEndEffect = 1084, kOpenEffect = 1082, kPickEffect = 1051, kFlyEffect = 1083;
  static constexpr float kActivateAfter = 1.4f, kShuffleAfter = 0.6f;
  static constexpr float kFlyAfter = 1, kFlySeconds = 1, kBossRest = 0.6f, kCloseAfter = 5;
  static constexpr char kFaceDown[] = "charmBlack";

  Ref<Object> panel;  // what shows and hides; this component's own object stays active
  Ref<Sprite> bg, dikuang, img_boss;
  Ref<Label> txt_Times;
  std::vector<Ref<Sprite>> Img_charms;
  std::vector<Ref<Label>> txt_charmMultiples;
  Ref<Object> RewardChip;
  Ref<UINumberChange> txt_RewardChipNum;
  Ref<Object> tipCanChooseObj;
  int curTimes = 0;
  int curHitBossTimes = 0;
  bool canChooseCharm = false;
  std::vector<Vec2> charmPosList;
  std::vector<int> charmMulList;
  std::vector<Ref<Object>> charmFxList;
  Ref<Object> Overfx;
  std::string resBundleName;

  void RefreshUI(const std::vector<int>& luckNumList);
  void OnClickCharm(int index);
  void HitBoss();
  void HidCharm();
  void showAni();
  bool FaceDown(int index) const;

  void Open(const std::vector<int>& luckyNumbers) override { RefreshUI(luckyNumbers); }
  // Ends the bonus wherever it is, its picks, flights and reward with it.
  void Close() override;

  static void Describe(Type<SlotCharm>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Activate();
  void ShowFace(int index, const std::string& picture);
  void Fly(int index, int face);
  void Reward();

  Ref<Object> openFx_;
  std::vector<bool> faceDown_;
  int flights_ = 0;  // charms sent at the boss in this bonus
};

}  // namespace hall
