// The window "EmotionFly": one emote at a card table, still at its sender's seat or thrown at another player.
// The hub opens a new one for each, with the pb::BJL_MessageRes, and it closes itself.
#pragma once

#include <memory>
#include <string_view>

#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class BJL_MessageRes;
}

class LoopUISprite;
class PositionTween;

class EmotionFlyWindow : public ListeningWindow {
 public:
  static void Describe(Type<EmotionFlyWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  // Only its own timers close it.
  void Hide(bool, const Action&) override {}
  void Dispose() override;

  void showEmoji();

 private:
  // These two are false when the emote cannot be shown.
  bool Place();
  bool fly();
  void afterFly();
  // False when there are no such pictures.
  bool loadAtlas(std::string_view name);
  void CloseAfter(float seconds);

  Ref<LoopUISprite> loopSprite_;
  Ref<PositionTween> tweenpos_;
  std::shared_ptr<const pb::BJL_MessageRes> currentMsg_;
};

}  // namespace hall
