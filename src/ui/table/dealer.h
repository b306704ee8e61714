// The dealer's portrait, with a bubble that says a text for five seconds. `kit.Dealer` makes one.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

class Dealer : public Component {
 public:
  Ref<Sprite> dealericon;
  Ref<Sprite> talkframe;
  Ref<Label> talkcontent;
  int fontsize = 30;
  // The widest the bubble grows, where the table's buttons stand to its right; 0 for no bound. A longer
  // text takes more lines.
  int widest = 0;
  int contentId = 0;
  bool isShowing = false;  // Whether it has ever spoken.

  // The number fills the text's "{0}".
  void DealerTalk(int textId, int64_t number = 0);
  void ShowTalkContent(int64_t number);
  void HideTalkContent();
  // The bubble's width for a text of so many characters.
  int SetTalkFrameSize(int length) const;

  static void Describe(Type<Dealer>& type);

 protected:
  void OnStart() override;
};

}  // namespace hall
