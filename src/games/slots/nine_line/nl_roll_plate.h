// The lamp ring of the nine-line machine's free spins. It opens with the spins the server awarded; the
// player starts the light, or it starts by itself after 20 s; it speeds up, runs, slows down ten lamps
// before the lamp of that number and stops there, and a second later posts "OVER_ROLLPLATE".
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

class NLSlotoRollPlate : public Component {
 public:
  static constexpr float kCountdown = 20;
  static constexpr float kFirstStep = 0.4f;
  static constexpr float kFastest = 0.1f;
  static constexpr float kOverAfter = 1;

  Ref<Object> panel;  // what shows while the ring is open
  Ref<Sprite> bg, numBox;
  Ref<Label> txt_Tick;
  Ref<Object> startBtnMask, startRollBtn;
  std::vector<Ref<Object>> chooseObjArray;  // the lamps' lit pictures, in ring order
  int curIndex = 0, tarIndex = 0, startAddTimeIndex = 0;
  float time = kFirstStep;
  bool isAddSpeed = true;
  float tickStart = 0;

  void showRollPlate(int multi);
  void OnClickStart();
  void StartRoll();
  void HideRollPlate();
  bool IsOpen() const;

  static void Describe(Type<NLSlotoRollPlate>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void chooseNext();
  void ShowLamps();
  bool running_ = false;
};

}  // namespace hall
