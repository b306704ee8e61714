// The lucky wheel's record rows and the badge that counts down to the next free silver spin.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class AllUserRecord;  // protocol/lobby/lucky_wheel.pb.h
class UserRecord;
}  // namespace pb
class Label;
class Sprite;

// A wheel's name and colour, by its type: silver 0, gold 1, diamond 2.
struct WheelLook {
  int nameText;
  Color color;
  const char* hex;
};
// Null for a type that names no wheel.
const WheelLook* LookOfWheel(int type);

class RotateHistoryItem : public Component {
 public:
  static void Describe(Type<RotateHistoryItem>& type);

  // An own or a big-win record.
  void SetBigAndOwnRecard(const pb::UserRecord& record);
  // Everybody's record, on one line.
  void SetAllUSerRewardRecord(const pb::AllUserRecord& record);
  void SetNoticeRecard();

 private:
  Ref<Label> mDateTxt, turnDecTxt, numberTxt, noticRewardDecTxt;
  Ref<Sprite> rewardType;
};

class RotatePlateCountDown : public Component {
 public:
  static void Describe(Type<RotatePlateCountDown>& type);

  void SetStarTime(int totalTime, bool isGive);
  int TotalTime() const { return m_totalTime; }
  float RemainderTime() const { return m_remainderTime; }
  int CurrentRemainderSec() const { return m_currentRemainderSec; }
  void SetTotalTime(int seconds) { m_totalTime = seconds; }
  void SetRemainderTime(float seconds) { m_remainderTime = seconds; }
  void SetCurrentRemainderSec(int seconds) { m_currentRemainderSec = seconds; }

  // "01:02:05".
  static std::string Clock(int seconds);

 private:
  void OnUpdate() override;
  void Redraw();

  Ref<Label> countDown;
  int m_totalTime = 0;
  float m_remainderTime = 0;
  int m_currentRemainderSec = 0;
  bool isgive = false;
};

}  // namespace hall
