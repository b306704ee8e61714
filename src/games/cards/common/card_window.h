// What the windows of the card tables share: the join request that repeats every three seconds until the
// server answers, the settings badge, and the chain of achievement pop-ups that follows a round.
#pragma once

#include <vector>

#include "ui/windows/base_window.h"

namespace hall {

class CardWindow : public BaseWindow {
 public:
  static constexpr float kJoinRetrySeconds = 3;
  static constexpr char kJoinCheck[] = "checkEnterGame";

  Ref<Object> settingRedPoint;

  // Sends the join request, and again every three seconds until `JoinAnswered`.
  void RequestJoinGame();
  void checkEnterGame();
  void setTaskPoint();
  bool enterGameRes() const { return enterGameRes_; }

  static void Describe(Type<CardWindow>& type);

 protected:
  virtual void SendJoinRequest() {}
  // Stops the retries.
  void JoinAnswered();
  void StopJoining() { CancelCalls(kJoinCheck); }
  // Opens each queued achievement pop-up after the one before; then `done`.
  void ShowQueuedAchievements(Action done);
  // Takes the screen's picture without the share buttons on it, shows them again once the sharing is done,
  // then runs `afterwards`.
  void ShareWithout(std::vector<Ref<Object>> buttons, Action afterwards = nullptr);

 private:
  bool enterGameRes_ = false;
};

}  // namespace hall
