// The seconds countdown of an arcade game. `SetStarTime(total)` shows it and counts down on every frame while
// it is shown; at zero it hides and calls `TimeUp()`. Hidden early by its owner, it freezes and calls
// nothing. It shows on its own object, or on its parent's (`showsParent`), in whole seconds (the count rounds
// up), as "5", or with two digits as "05" (`twoDigits`).
//
//   countDown->SetStarTime(5, [this] { CoinAnim(); });      a callback when the time is up
//   class LongCountDown : public ArcadeCountDown { void TimeUp() override { proxy->Ask(); } };  a request
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hall {

class Label;

class ArcadeCountDown : public Component {
 public:
  Ref<Label> countDown;
  bool showsParent = false;
  bool twoDigits = false;

  int m_totalTime = 0;
  float m_remainderTime = 0;
  int m_currentRemainderSec = 0;

  void SetStarTime(int totalTime);
  int TotalTime() const { return m_totalTime; }
  float RemainderTime() const { return m_remainderTime; }
  int CurrentRemainderSec() const { return m_currentRemainderSec; }
  // The text of `seconds` as it shows.
  std::string Shown(int seconds) const;

  static void Describe(Type<ArcadeCountDown>& type);

 protected:
  virtual void TimeUp() = 0;
  // Whether the count stops at once, before any time passes.
  virtual bool GivenUp() const { return false; }
  Object& shownObject() const;
  void OnUpdate() override;

 private:
  void ShowSeconds();
};

// The countdown with a callback.
class CallbackCountDown : public ArcadeCountDown {
 public:
  Action back_Call;

  void SetStarTime(int totalTime, Action backCall);

  static void Describe(Type<CallbackCountDown>& type);

 protected:
  void TimeUp() override;
};

}  // namespace hall
