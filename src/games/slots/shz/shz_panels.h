// The Shz machine's small panels: an award animation of a free-roll series, the tip at the end of a round
// of free rolls, and the all-same panel with its figure for each kind of screen.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/labels/number_change.h"

namespace hall {

class ClipPlayer;
class ParticleSystem;

class ShzFreeRollAnimCtrl : public Component {
 public:
  static constexpr float kFirstCall = 12, kSecondCall = 14;

  Ref<ParticleSystem> particle;  // may be absent
  Ref<ClipPlayer> dbAnim;
  std::string dbAnimName = "animation";
  Ref<Label> countTxt;  // the default award's number of rolls; the others show theirs in their art

  // Plays the award; `callback` comes 12 s later, `callbackTwo` 14 s later.
  void Show(std::function<void()> callback, std::function<void()> callbackTwo, int rolls = 0);
  // Hides it and forgets its calls.
  void Reset();

  static void Describe(Type<ShzFreeRollAnimCtrl>& type);
};

class ShzSingleFreeEnd : public Component {
 public:
  static constexpr float kShown = 2;

  Ref<Label> roundsTxt, numberTxt;

  // The tip must already be on screen: shows the round and its win, plays the coin drop of `betCount`,
  // and hides itself 2 s later before calling `callback`.
  void Show(int round, int64_t number, int betCount, std::function<void()> callback);
  void Reset();

  static void Describe(Type<ShzSingleFreeEnd>& type);
};

class ShzQuanTongPanel : public Component {
 public:
  // The figure of a code without one of its own (fifteen of symbol 1, say).
  static constexpr char kDefaultAnimation[] = "quanpan";

  Ref<UINumberChange> winMoneyTxt;
  Ref<ClipPlayer> dbAnim;
  std::map<int, std::string> IndexForName;

  void Show(int type, int64_t win);
  // The animation played last.
  const std::string& Playing() const { return playing_; }

  static void Describe(Type<ShzQuanTongPanel>& type);

 protected:
  void OnCreate() override;

 private:
  std::string playing_;
};

}  // namespace hall
