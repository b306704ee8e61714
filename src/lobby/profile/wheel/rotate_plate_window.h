// The daily lucky wheel, "RotatePlateWindow": three prize wheels (silver with free spins, gold and diamond
// for chips), each with eight slots, a pointer, a ring of lamps, and record panels. The server names the
// slot; the pointer turns onto it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class TurnTableSTC;  // protocol/lobby/lucky_wheel.pb.h
class TurnTableGetFreeSTC;
class TurnTableConifgMap;
class UserRecord;
class AllUserRecord;
}  // namespace pb
class RotateHistoryItem;
class RotatePlateCountDown;
class UINumberChange;
class UITextureTab;

namespace WheelNoti {
inline constexpr char RotatePlate_Start_Rotate[] = "RotatePlate_Start_Rotate";
inline constexpr char RotatePlate_Free_Rotate[] = "RotatePlate_Free_Rotate";
inline constexpr char Update_RotatePlate_Show[] = "Update_RotatePlate_Show";
inline constexpr char Lobby_RotatePlate_CountDown[] = "Lobby_RotatePlate_CountDown";
}  // namespace WheelNoti

enum class WheelType { Silver = 0, Gold = 1, Diamond = 2 };

// One wheel's parts, laid out in the window.
struct RotateWheel {
  Ref<UITextureTab> tab;
  Ref<Object> plate, startBtn, pointer;
  std::vector<Ref<Object>> rewards;     // the eight slots, each named by its id
  std::vector<Ref<Object>> lights;      // in the order of the lamp sweep, each named by a slot id
  std::vector<Ref<Object>> lightAnims;  // each named by a slot id
  Tween pointerTween;
  std::map<std::string, std::string> slotPictures;  // of the configured slots, by name

  static void Describe(Type<RotateWheel>& type);
};

class RotatePlateWindow : public ListeningWindow {
 public:
  static constexpr int kSlots = 8;

  static void Describe(Type<RotatePlateWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void GetFree(const pb::TurnTableGetFreeSTC& reply);
  void StartRotateHandler(const pb::TurnTableSTC& result);
  void UpdateRotatePlateShow();
  void SelectWheel(int type);
  void StartMove(int type);
  void getRewardOnClick();
  void closeOnClick();
  void ownRecoedOnClick();
  void BigRecoedOnClick();

  // The lamp position that a pointer at that angle lights, or -1 between two.
  static int LampAt(float degrees);
  // The picture of each slot, by its id: "newRotatePlate/" with the chip amount's rank, the hammer, or none.
  static std::vector<std::string> SlotPictures(const pb::TurnTableConifgMap& config);

 private:
  void OnCreate() override;
  void OnDisable() override;
  RotateWheel& Wheel(int type) { return wheels[type]; }
  Object& Overlay(int type) const;
  void InitializeRotatePlate(const pb::TurnTableConifgMap& config, RotateWheel& wheel);
  void LightTex(RotateWheel& wheel);
  void LightAnim(RotateWheel& wheel, int rewardId);
  void EndRotate(const pb::TurnTableSTC& result, int type, const std::string& picture);
  // `picture` is that of the slot won.
  void ShowReward(const std::string& picture);
  void TurnRays();
  void ShowCountDown(int freeCount, int seconds);
  void FillOwnAndBig(std::vector<Ref<RotateHistoryItem>>& rows, std::vector<pb::UserRecord> records);
  void FillEverybody(std::vector<pb::AllUserRecord> records);
  void StyleRecordTabs(bool ownChosen);
  void ShowChips(int64_t chips);

  std::array<RotateWheel, 3> wheels;
  Ref<UINumberChange> userChips;
  Ref<RotatePlateCountDown> countDown;
  Ref<Object> RewardsShow, getReward, starBtn, closeBtn;
  Ref<Object> ownRecoedPanel, BigRecoedPanel, ownRecoedBtn, BigRecoedBtn;
  std::vector<Ref<RotateHistoryItem>> ownRewardList, bigRewardList, noticeRewardList;

  bool canNextRotate = true;
  bool turnUnderWay = false;  // From the request until the end of the turn is shown.
  int rotateType = 0;
  float freeCount = 0;
  float turnFreeCount = 0;
  int rewardsType = 0;
  std::string rewardsNum = "0";
  Ref<Object> lastLinghtObj;
  Tween tweenAwardShow, delayDo;
};

}  // namespace hall
