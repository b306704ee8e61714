// The lottery wheel: sixteen prize slots and a light that runs around them. The server draws the prize; the
// wheel speeds up, keeps running until the draw is back, then slows down onto that prize's slot.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "protocol/lobby/prize_lottery.pb.h"

namespace hall {

class Label;
class MyRecordPanel;
class RecordItem;
class RedeemItem;
class Sprite;

class LuckyExchange : public Component {
 public:
  enum class RollState { none, pause, steady, speedup, speeddown, speeddowning };
  static constexpr int kPositions = 16;

  static void Describe(Type<LuckyExchange>& type);

  void SetItemInfo(const std::vector<pb::lotteryItem>& prizes);
  void StartRoll();
  void stopRoll();
  void StopRoll();
  void lotteryNotEnough();
  void closeZhongjiangPanel();
  void ShowRecord();
  void ShowMyRecord();
  void UpdateRecordInfo();

  int GetIndexByAngel(float angle) const;
  float GetMinAngel(int index) const;
  float GetCenterAngel(int index) const;
  float GetMaxAngel(int index) const;

  RollState curRollState = RollState::none;
  float minSpeed = 20, maxSpeed = 360, addSpeed = 0.9f, jiansudu = 1.5f, yunjiansu = 1;
  int curIndex = 0, endindex = 0, Nowindex = -2, need = -1;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float Angle() const;
  void SetAngle(float angle);
  // Turns the light; true when it passed, or reached, that position on the way.
  bool Turn(float degrees, int watched);
  void DrawLights();
  void EnableStart(bool enabled);
  void Land();
  void Announce();
  void AddToRecords(const std::string& prize);
  RedeemItem* SlotAt(int position) const;
  void Reset();

  float start_Angel_ = 0, end_Angel_ = 0, startTime_ = 0;
  std::vector<Ref<RedeemItem>> itemList_;
  std::vector<Ref<RecordItem>> recordItem_;
  Ref<Object> needle_, btnStart_, zhongjiangPanel_, allRecordPanel_, myRecordPanel_, noRecord_;
  Ref<Sprite> m_mengban_, btnStartSprite_;
  Ref<Label> zhongjiangle_, myLotteryNum_;
  Ref<MyRecordPanel> myrecord_;
};

}  // namespace hall
