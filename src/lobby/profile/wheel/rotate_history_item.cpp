/*
 * Fills the wheel's record rows and runs the countdown badge. A row shows either one dated record
 * or one line about a player's win, and takes the wheel's name and colour from a small table
 * indexed by wheel type. SetStarTime starts the badge; OnUpdate then takes off the frame time and
 * redraws only when the whole second on show changes, until a closing text replaces the clock.
 */
#include "lobby/profile/wheel/rotate_history_item.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "core/base/time_util.h"
#include "engine/text/markup.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "protocol/lobby/lucky_wheel.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr std::array<WheelLook, 3> kWheels = {{
    {915001, Color::Bytes(29, 199, 199), "1DC7C7FF"},
    {915002, Color::Bytes(196, 199, 29), "C4C71DFF"},
    {915003, Color::Bytes(175, 29, 199), "AF1DC7FF"},
}};
constexpr int kUsedUpText = 915004;
constexpr int kReadyText = 915005;
constexpr int kSomebodyWonText = 915006;

// Rounds up, so the clock does not reach zero while time is left: 4.2 gives 5, and an exact 4
// stays 4.
int WholeSeconds(float seconds) { return static_cast<int>(seconds + 0.99f); }

}  // namespace

const WheelLook* LookOfWheel(int type) {
  return type >= 0 && type < std::ssize(kWheels) ? &kWheels[type] : nullptr;
}

void RotateHistoryItem::Describe(Type<RotateHistoryItem>& type) {
  using R = RotateHistoryItem;
  type.FIELD(R, mDateTxt)
      .FIELD(R, turnDecTxt)
      .FIELD(R, numberTxt)
      .FIELD(R, noticRewardDecTxt)
      .FIELD(R, rewardType);
  type.METHOD(R, SetBigAndOwnRecard).METHOD(R, SetAllUSerRewardRecord).METHOD(R, SetNoticeRecard);
}

void RotateHistoryItem::SetBigAndOwnRecard(const pb::UserRecord& record) {
  mDateTxt->SetText(DateTimeHelper::DateTimeFormat(std::to_string(record.itime()), "MM-dd"));
  if (const WheelLook* look = LookOfWheel(record.iturntype())) {
    turnDecTxt->SetText(LanUtil::getValue(look->nameText));
    turnDecTxt->SetColor(look->color);
  }
  rewardType->SetPicture(nullptr);
  numberTxt->SetText(fmt::format("{}K", record.ireward()));
}

// The player's name is theirs: it is never read as markup.
void RotateHistoryItem::SetAllUSerRewardRecord(const pb::AllUserRecord& record) {
  // For an unknown wheel type the colour and the wheel's name stay empty, but the line is still
  // written.
  const WheelLook* look = LookOfWheel(record.iturntype());
  noticRewardDecTxt->SetText(
      LanUtil::getValue(kSomebodyWonText, EscapeMarkup(record.iusername()), look ? look->hex : "",
                        look ? LanUtil::getValue(look->nameText) : "", record.ireward()));
}

void RotateHistoryItem::SetNoticeRecard() { noticRewardDecTxt->SetText(""); }

void RotatePlateCountDown::Describe(Type<RotatePlateCountDown>& type) {
  using C = RotatePlateCountDown;
  type.FIELD(C, countDown).METHOD(C, SetStarTime);
  type.Property("TotalTime", &C::TotalTime, &C::SetTotalTime);
  type.Property("RemainderTime", &C::RemainderTime, &C::SetRemainderTime);
  type.Property("CurrentRemainderSec", &C::CurrentRemainderSec, &C::SetCurrentRemainderSec);
}

std::string RotatePlateCountDown::Clock(int seconds) {
  const int hours = seconds / 3600;
  const int minutes = seconds % 3600 / 60;
  // Only hours below ten need the extra zero, and 36000 seconds are ten hours: 3725 gives
  // 01:02:05, 36000 gives 10:00:00.
  return fmt::format("{}{}:{:02}:{:02}", seconds < 36000 ? "0" : "", hours, minutes, seconds % 60);
}

void RotatePlateCountDown::SetStarTime(int totalTime, bool isGive) {
  object().SetActive(true);
  m_totalTime = totalTime;
  m_remainderTime = static_cast<float>(totalTime);
  m_currentRemainderSec = WholeSeconds(static_cast<float>(totalTime));
  isgive = isGive;
  Redraw();
}

void RotatePlateCountDown::OnUpdate() {
  m_remainderTime -= Time::Delta();
  // The remainder goes on falling below zero, and the window takes anything not above zero as the
  // end of the wait. The flag from SetStarTime picks the closing text.
  if (m_remainderTime <= 0) {
    countDown->SetText(LanUtil::getValue(isgive ? kUsedUpText : kReadyText));
    return;
  }
  const int shown = WholeSeconds(m_remainderTime);
  if (shown == m_currentRemainderSec) return;
  m_currentRemainderSec = shown;
  Redraw();
}

void RotatePlateCountDown::Redraw() { countDown->SetText(Clock(m_currentRemainderSec)); }

}  // namespace hall
