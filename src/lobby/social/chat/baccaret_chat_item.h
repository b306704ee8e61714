// The speech bubble over a seat at a card table. The seat activates the bubble's object and calls `Show`; the
// bubble fades in, stays for three seconds and deactivates itself.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class AlphaTween;
class Label;

class BaccaretChatItem : public Component {
 public:
  static void Describe(Type<BaccaretChatItem>& type);

  // The text is a player's, and shows exactly as written.
  void Show(const std::string& str);
  void Hide();
  void afterHide();

  Ref<Object> chatGo;  // Without one, the bubble's own object.
  Ref<Label> lab;
  Ref<AlphaTween> tweenAlpha;

 private:
  void Fade(float from, float to, float seconds);

  float wrapWidth_ = 0;  // the label's own width, which its words may draw in from
};

}  // namespace hall
