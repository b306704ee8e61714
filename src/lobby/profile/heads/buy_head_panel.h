// The offer of one built-in avatar, over the profile: its picture and a button with its price. The window
// checks the chips and sends the purchase.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Label;
class ScaleTween;
class Sprite;

class BuyHeadPanel : public Component {
 public:
  static void Describe(Type<BuyHeadPanel>& type);

  void SetBuyHeadInfo(const std::string& id);
  void PlayTwnScale();
  void OnClose();
  void buyHeadHandle();

 private:
  void OnCreate() override;

  Ref<Sprite> headimage;
  Ref<Object> btnBuy, btnClose;
  Ref<Label> btnbuycontent;
  Ref<ScaleTween> twnScale;
  std::string headId;
};

}  // namespace hall
