// Dates, stamps and durations as text, by the wall clock and the device's time zone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hall {

// A moment as the device's calendar and clock show it.
struct LocalTime {
  static LocalTime Now();
  static LocalTime At(int64_t unixMilliseconds);

  // Writes runs of y, M, d, H, h (12-hour), m, s, f and t (AM or PM) as the parts they stand for, padded to
  // the run's length: "yyyy-MM-dd HH:mm:ss". Other characters stay.
  std::string Format(std::string_view format) const;

  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Stamps are texts of Unix seconds. One that is no number gives the empty text.
class TimeUtil {
 public:
  // Since 14 June 2016.
  static int TotalMinutes();
  static double TotalMilliseconds();

  // Whole minutes, hours or days with the localised unit; never less than a minute.
  static std::string GetTimesBySecond(int second);

  // Unix seconds, to the nearest.
  static std::string GetTimeStamp();
  static int64_t GetTimeStampLong();
  // Unix milliseconds.
  static double GetTimeStampDouble();

  // "2024/3/5  9:7" and "3.5.2024".
  static std::string StampToDate(std::string_view timeStamp);
  static std::string StampToDate2(std::string_view timeStamp);

  static void initRecommendTimestamp(int lefttime);
  // "00:05:00", or "2.03:00:00" with days; empty once the countdown has run out.
  static std::string getRecommendLeftTime();

 private:
  int64_t recommendStart_ = 0;
  int lefttime_ = 0;
};

struct DateTimeHelper {
  // Today plus `days`, as "yyyy-MM-dd".
  static std::string OtherDays(int days);
  // Now, as "yyyy-MM-dd hh:mm:ss".
  static std::string NewTime();
  // Unix milliseconds.
  static int64_t DateTimeToLong(const LocalTime& dt);
  // A stamp of ten characters is in seconds, any other in milliseconds.
  static std::string DateTimeFormat(std::string_view timestamp, std::string_view format);
  // Unix seconds when `bflag` is set, else milliseconds.
  static std::string GetTimeStamp(bool bflag);
  // "01:01:01". Whole days are dropped, and a negative time reads as zero.
  static std::string SecondToHMS(int time);
};

}  // namespace hall
