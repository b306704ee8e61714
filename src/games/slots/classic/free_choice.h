// The choice of the free game on the lion and the dragon machines. The lion's window offers five choices by
// the number in each one's name; the dragon's offers five dragons, each a kind of free game. A choice sends
// the kind (4009); the server answers with the free spins, and the scene controller hides the window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

class FreeSlotWindow : public Component {
 public:
  static constexpr float kSendAfter = 1.5f;

  std::vector<Ref<Object>> touchObjs;
  Ref<Object> clickImg;
  bool canTouch = true;

  // The lion of the coming free game: 12 outside free games, 14 to 18 once chosen.
  static int LionType();
  static void SetLionType(int type);
  // The kind sent and the lion set for a choice's number; 0 for a number that is no choice.
  static std::pair<int, int> ChoiceOf(int number);

  void TouchFreeEvent(Object* obj);
  // After an answer that granted nothing: the player chooses again.
  void Unlock();

  static void Describe(Type<FreeSlotWindow>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

class FDFreeSlotoWindow : public Component {
 public:
  static constexpr std::array<const char*, 5> ballPath = {
      "WLZBRes/art/FreeArt/White03", "WLZBRes/art/FreeArt/Red03", "WLZBRes/art/FreeArt/Black03",
      "WLZBRes/art/FreeArt/Blue03", "WLZBRes/art/FreeArt/Yellow03"};
  static constexpr float kHideAfter = 2;

  Ref<Sprite> titleImg, ballImg;
  Ref<Object> blackEffect, blueEffect, redEffect, whiteEffect, yellowEffect;
  std::vector<Ref<Object>> choiceBtn;
  std::vector<Ref<Sprite>> dragonImg;
  bool canTouch = true;

  void ChoiceOnValueChange(int index);
  void InitialStatu();
  void DragonAnim(int type);

  static void Describe(Type<FDFreeSlotoWindow>& type);

 protected:
  void OnCreate() override;

 private:
  Object* EffectOf(int type) const;
};

}  // namespace hall
