/*
 * `SetStarTime` fills the count and shows it, and `OnUpdate` takes the frame time off until
 * nothing is left, rewriting the label only when the whole second changes. The derived class
 * decides in `TimeUp` what follows.
 */
#include "games/arcade/common/arcade_countdown.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "fmt/format.h"

namespace hall {

Object& ArcadeCountDown::shownObject() const {
  Object* parent = object().parent();
  return showsParent && parent ? *parent : object();
}

void ArcadeCountDown::SetStarTime(int totalTime) {
  shownObject().SetActive(true);
  m_totalTime = totalTime;
  m_remainderTime = static_cast<float>(totalTime);
  // Adding 0.99 before the cut rounds up: 4.2 gives 5.19 and shows 5, while exactly 4 gives 4.99
  // and shows 4.
  m_currentRemainderSec = static_cast<int>(static_cast<float>(totalTime) + 0.99f);
  ShowSeconds();
}

std::string ArcadeCountDown::Shown(int seconds) const {
  // Only the seconds within the minute are kept: 75 shows as 15, and 60 as 0.
  const int shown = seconds % 3600 % 60;
  return twoDigits ? fmt::format("{:02}", shown) : fmt::format("{}", shown);
}

void ArcadeCountDown::ShowSeconds() {
  if (countDown) countDown->SetText(Shown(m_currentRemainderSec));
}

void ArcadeCountDown::OnUpdate() {
  if (!shownObject().activeInHierarchy()) return;
  // Giving up hides the count without calling `TimeUp`.
  if (GivenUp()) {
    shownObject().SetActive(false);
    return;
  }
  m_remainderTime -= Time::Delta();
  if (m_remainderTime > 0) {
    const int seconds = static_cast<int>(m_remainderTime + 0.99f);
    if (seconds != m_currentRemainderSec) {
      m_currentRemainderSec = seconds;
      ShowSeconds();
    }
    return;
  }
  // Hidden before `TimeUp`, so that a `TimeUp` which starts the count again leaves it shown.
  shownObject().SetActive(false);
  TimeUp();
}

void ArcadeCountDown::Describe(Type<ArcadeCountDown>& type) {
  using Self = ArcadeCountDown;
  type.Field("countDown", &Self::countDown).Field("showsParent", &Self::showsParent);
  type.Field("twoDigits", &Self::twoDigits);
  type.Computed("TotalTime", &Self::TotalTime).Computed("RemainderTime", &Self::RemainderTime);
  type.Computed("CurrentRemainderSec", &Self::CurrentRemainderSec);
}

void CallbackCountDown::SetStarTime(int totalTime, Action backCall) {
  back_Call = std::move(backCall);
  ArcadeCountDown::SetStarTime(totalTime);
}

void CallbackCountDown::TimeUp() {
  if (!back_Call) return Log::Error("回调为null");
  // The callback is kept after the call, until the next `SetStarTime` replaces it.
  back_Call();
}

void CallbackCountDown::Describe(Type<CallbackCountDown>& type) { type.Base<ArcadeCountDown>(); }

}  // namespace hall
