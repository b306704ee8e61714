// The pay-table pager: a panel that slides up over the machine, shows the machine's pay-table and rules
// pages in the player's language as a strip of pictures, pages left and right, and slides down again.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"

namespace hall {

class SlotsTableInfo : public Component {
 public:
  static constexpr float kPage = 1120;
  static constexpr float delTime = 1.0f / 60;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kRefreshAfter = 0.32f;
  static constexpr float kSnap = 100;

  Ref<Button> closeBtn, leftBtn, rightBtn;
  Ref<Sprite> closebutton, leftbutton, rightbutton;
  Ref<Object> PicScrollView;
  std::array<Ref<Sprite>, 5> pages;
  int imgNum = 5;
  float m_moveSpeed = 4400;
  bool isShowMove = false, isHideMove = false;
  float targetY = 0;

  void Show();
  void Hide();
  void Left();
  void Right();
  void Dispose();
  int page() const;

  static void Describe(Type<SlotsTableInfo>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void LoadPages();
  void RefreshButtons();
  void Turn(float to);
  float ScreenHeight() const;
};

}  // namespace hall
