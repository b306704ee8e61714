/*
 * Registers timers and advances them one pass at a time. The factories register a timer unarmed,
 * and add then gives it a fresh item. Each frameHandle drops the timers that are over, then lets
 * the others test their item, call back and count the firing.
 */
#include "core/services/time_manager.h"

#include <algorithm>
#include <limits>

#include "engine/base/registry.h"
#include "engine/time/time.h"

namespace hall {
namespace {

constexpr float kStep = TimeManager::clockTimerRepeatInterval;

}  // namespace

bool FrameTimeItem::exec(int nowFrame) {
  // Zero means not started, as the passes count from 1. With a delay of 3, pass 1 is noted as the
  // start, and the firings come at passes 4, 7 and 10.
  if (lastFrame == 0) lastFrame = nowFrame;
  if (nowFrame - lastFrame < delay) return false;
  lastFrame = nowFrame;
  callback();
  return true;
}

bool ClockTimerItem::exec(float nowTime) {
  if (lastTime == 0) lastTime = nowTime - kStep;
  if (!(delay <= nowTime - lastTime)) return false;
  // The next wait runs from this firing, so a delay that falls between steps is rounded up: 0.25
  // comes round at every third step.
  lastTime = nowTime;
  callback();
  return true;
}

// The owned_ flag tells a timer whose callbacks went with their owner from one armed without
// callbacks, which runs on.
bool Timer::isOver() const { return !item_ || over_ || (owned_ && !item_->callback && !item_->onOver); }

void Timer::Arm(std::shared_ptr<TimerItem> item, int repeat, TimerCallback callback, TimerCallback onOver) {
  // Read before the moves below take the callbacks away.
  owned_ = callback || onOver;
  item->repeat = repeat;
  item->callback = std::move(callback);
  item->onOver = std::move(onOver);
  item_ = std::move(item);
}

void Timer::CountFiring(const std::shared_ptr<TimerItem>& item) {
  // The callback may have removed the timer or armed it anew.
  if (item != item_ || over_ || item->repeat < 1 || --item->repeat > 0) return;
  item->onOver();
  // If onOver armed the timer anew, item_ is another item, and that one must not be ended.
  if (item == item_) SetOver(true);
}

void FrameTimer::add(int delay, int repeat, TimerCallback callback, TimerCallback onOver) {
  auto item = std::make_shared<FrameTimeItem>();
  item->delay = delay;
  Arm(std::move(item), repeat, std::move(callback), std::move(onOver));
}

void FrameTimer::SetOver(bool over) {
  item_.reset();
  Timer::SetOver(over);
}

void FrameTimer::enterHandler() {
  if (isOver()) return;
  // A copy, because the callback may remove or re-arm the timer, which lets go of item_ while exec
  // is still running on it.
  const auto item = std::static_pointer_cast<FrameTimeItem>(item_);
  if (item->exec(++elapsedTime_)) CountFiring(item);
}

void ClockTimer::add(float delay, int repeat, TimerCallback callback, TimerCallback onOver) {
  auto item = std::make_shared<ClockTimerItem>();
  item->delay = delay;
  Arm(std::move(item), repeat, std::move(callback), std::move(onOver));
}

void ClockTimer::enterHandler() {
  const float now = Time::Now();
  if (now - lastTime_ <= kStep) return;
  lastTime_ = now;
  if (!isOver()) timerHandler();
}

void ClockTimer::timerHandler() {
  elapsedTime_ += kStep;
  const auto item = std::static_pointer_cast<ClockTimerItem>(item_);
  if (item && item->exec(elapsedTime_)) CountFiring(item);
}

int TimeManager::getTimeID() {
  int& id = The<TimeManager>().timeIdDefault_;
  if (++id == std::numeric_limits<int>::max()) id = 0;
  return id;
}

std::shared_ptr<FrameTimer> TimeManager::frameTimer() {
  auto timer = std::make_shared<FrameTimer>(getTimeID());
  The<TimeManager>().timers_.push_back(timer);
  return timer;
}

std::shared_ptr<ClockTimer> TimeManager::clockTimer() {
  auto timer = std::make_shared<ClockTimer>(getTimeID());
  The<TimeManager>().timers_.push_back(timer);
  return timer;
}

void TimeManager::RemoveTimer(int key) {
  auto& timers = The<TimeManager>().timers_;
  const auto found = std::ranges::find(timers, key, &Timer::Key);
  if (found == timers.end()) return;
  const auto timer = *found;
  timers.erase(found);
  timer->SetOver(true);
}

void TimeManager::RemoveTimer() {
  for (const auto& timer : std::exchange(The<TimeManager>().timers_, {})) timer->SetOver(true);
}

void TimeManager::frameHandle() {
  auto& timers = The<TimeManager>().timers_;
  std::erase_if(timers, [](const auto& timer) { return timer->isOver(); });
  const std::vector newestFirst(timers.rbegin(), timers.rend());  // Callbacks add and remove timers.
  // A timer removed during the pass is still in the copy, but is over by then and does nothing.
  // One added now waits for the next pass.
  for (const auto& timer : newestFirst) timer->enterHandler();
}

}  // namespace hall
