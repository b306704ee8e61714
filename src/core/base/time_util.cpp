#include "core/base/time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/base/language.h"
#include "core/base/number_text.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"

namespace hall {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMilliseconds = 1000;

constexpr int kDaysText = 2829;
constexpr int kHoursText = 2830;
constexpr int kMinutesText = 2831;

constexpr LocalTime kGameStartTime{.year = 2016, .month = 6, .day = 14};
// The last second of the year 9999.
constexpr int64_t kLastStamp = 253'402'300'799;
constexpr size_t kSecondsStampLength = 10;

std::string FormatStamp(std::string_view stamp, int unitsPerSecond, std::string_view format) {
  const auto number = ParseInt64(stamp);
  if (!number || *number < 0 || *number / unitsPerSecond > kLastStamp) return "";
  return LocalTime::At(*number * (kMilliseconds / unitsPerSecond)).Format(format);
}

std::string PartText(const LocalTime& time, char letter, size_t run) {
  const auto padded = [run](int number) { return fmt::format("{:0{}}", number, run); };
  switch (letter) {
    case 'y': return padded(run <= 2 ? time.year % 100 : time.year);
    case 'M': return padded(time.month);
    case 'd': return padded(time.day);
    case 'H': return padded(time.hour);
    case 'h': return padded((time.hour + 11) % 12 + 1);
    case 'm': return padded(time.minute);
    case 's': return padded(time.second);
    case 'f': return fmt::format("{:03}0000", time.millisecond).substr(0, run);
    case 't': return std::string(time.hour < 12 ? "AM" : "PM").substr(0, run);
    default: return std::string(run, letter);
  }
}

}  // namespace

LocalTime LocalTime::Now() { return At(The<WallClock>().UnixMilliseconds()); }

LocalTime LocalTime::At(int64_t unixMilliseconds) {
  const std::time_t seconds = unixMilliseconds / kMilliseconds;
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec,
          static_cast<int>(unixMilliseconds % kMilliseconds)};
}

std::string LocalTime::Format(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    const size_t run = std::min(format.find_first_not_of(format.front()), format.size());
    text += PartText(*this, format.front(), run);
    format.remove_prefix(run);
  }
  return text;
}

int TimeUtil::TotalMinutes() { return static_cast<int>(TotalMilliseconds() / (kMinute * kMilliseconds)); }

double TimeUtil::TotalMilliseconds() {
  return GetTimeStampDouble() - static_cast<double>(DateTimeHelper::DateTimeToLong(kGameStartTime));
}

std::string TimeUtil::GetTimesBySecond(int second) {
  if (second >= kDay) return std::to_string(second / kDay) + language().Text(kDaysText);
  if (second >= kHour) return std::to_string(second / kHour) + language().Text(kHoursText);
  return std::to_string(std::max(second / kMinute, 1)) + language().Text(kMinutesText);
}

std::string TimeUtil::GetTimeStamp() { return std::to_string(GetTimeStampLong()); }
int64_t TimeUtil::GetTimeStampLong() { return RoundHalfEven(GetTimeStampDouble() / kMilliseconds); }

double TimeUtil::GetTimeStampDouble() {
  const auto sinceEpoch =
      std::chrono::floor<std::chrono::microseconds>(The<WallClock>().Now().time_since_epoch());
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

std::string TimeUtil::StampToDate(std::string_view timeStamp) {
  return FormatStamp(timeStamp, 1, "yyyy/M/d  H:m");
}
std::string TimeUtil::StampToDate2(std::string_view timeStamp) {
  return FormatStamp(timeStamp, 1, "M.d.yyyy");
}

void TimeUtil::initRecommendTimestamp(int lefttime) {
  The<TimeUtil>().recommendStart_ = The<WallClock>().UnixMilliseconds();
  The<TimeUtil>().lefttime_ = lefttime;
}

std::string TimeUtil::getRecommendLeftTime() {
  const TimeUtil& self = The<TimeUtil>();
  const int64_t left =
      self.lefttime_ - (The<WallClock>().UnixMilliseconds() - self.recommendStart_) / kMilliseconds;
  if (left < 1) return "";
  const std::string days = left >= kDay ? fmt::format("{}.", left / kDay) : "";
  return days + DateTimeHelper::SecondToHMS(static_cast<int>(left % kDay));
}

std::string DateTimeHelper::OtherDays(int days) {
  LocalTime noon = LocalTime::Now();
  noon.hour = 12;  // Clear of any change to or from summer time.
  return LocalTime::At(DateTimeToLong(noon) + int64_t{days} * kDay * kMilliseconds).Format("yyyy-MM-dd");
}

std::string DateTimeHelper::NewTime() { return LocalTime::Now().Format("yyyy-MM-dd hh:mm:ss"); }

int64_t DateTimeHelper::DateTimeToLong(const LocalTime& dt) {
  std::tm parts{};
  parts.tm_year = dt.year - 1900;
  parts.tm_mon = dt.month - 1;
  parts.tm_mday = dt.day;
  parts.tm_hour = dt.hour;
  parts.tm_min = dt.minute;
  parts.tm_sec = dt.second;
  parts.tm_isdst = -1;
  return int64_t{std::mktime(&parts)} * kMilliseconds + dt.millisecond;
}

std::string DateTimeHelper::DateTimeFormat(std::string_view timestamp, std::string_view format) {
  return FormatStamp(timestamp, timestamp.size() == kSecondsStampLength ? 1 : kMilliseconds, format);
}

std::string DateTimeHelper::GetTimeStamp(bool bflag) {
  return bflag ? TimeUtil::GetTimeStamp() : std::to_string(RoundHalfEven(TimeUtil::GetTimeStampDouble()));
}

std::string DateTimeHelper::SecondToHMS(int time) {
  const int ofDay = std::max(time, 0) % kDay;
  return fmt::format("{:02}:{:02}:{:02}", ofDay / kHour, ofDay % kHour / kMinute, ofDay % kMinute);
}

}  // namespace hall
