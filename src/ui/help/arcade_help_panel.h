// Help in pages, which starts from the first whenever its object is activated. The arrows change only at the
// two ends, so the player pages through to the last and then back. `kit.PagedHelp` makes one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class UITextureTab;

class ArcadeHelpPanel : public Component {
 public:
  // Does nothing for an index without a page.
  void ShowSingleTex(int index);

  static void Describe(Type<ArcadeHelpPanel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { TurnTo(0); }

 private:
  void TurnTo(int index);

  std::vector<Ref<Object>> tabTexList_;
  Ref<UITextureTab> leftArrow_, rightArrow_;
  Ref<Object> closeBtn_;
  int curIndex_ = 0;
};

}  // namespace hall
