// Double or nothing: after a video poker win the player picks one of two face-down cards, and doubles the
// win when the server says it was the higher; at most seven times, or until they collect or lose. The card
// values shown are drawn here and laid out to agree with the server's answer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/awaited.h"
#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class VP_CompareRes;
class VP_CollectRes;
}  // namespace pb

class Explanation;
class Label;
class Sprite;
class VP_Poker;

class DoubOrNoFight : public Component {
 public:
  Ref<VP_Poker> pokerLeft, pokerRight;

  static void Describe(Type<DoubOrNoFight>& type);
};

class DoubOrNoWindow : public BaseWindow {
 public:
  static constexpr int kMostTries = 7;

  Ref<Object> shareTimeline, shareSession;
  Ref<Explanation> explanation;
  Ref<Sprite> bg;
  Ref<Object> btnCollect, btnLeft, btnRight;
  Ref<Object> stageRoot;
  std::vector<Ref<Sprite>> winStar;
  Ref<Label> winNums, Tips1, Tips2, Tips3;
  int index = 1;
  bool isLeft = false;
  int a_pokervalue = 0, a_pokerhua = 0, b_pokervalue = 0, b_pokerhua = 0;

  int64_t CurRewards() const { return currewards_; }
  void SetCurRewards(int64_t rewards);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RecieveCompareResult(const pb::VP_CompareRes* res);
  void RecieveCollectResult(const pb::VP_CollectRes* res);
  void EnableButtons();
  void RefreshLanguage();

  void OnSelectedLeft() { Pick(true); }
  void OnSelectedRight() { Pick(false); }
  void OnClickCollect();
  void SendTwoCards();
  void GenerateTwoPokers();
  void UpdateStars();
  void UpdatePokerInfo(bool won);

  static void Describe(Type<DoubOrNoWindow>& type);

 protected:
  void OnCreate() override;

 private:
  void Pick(bool left);
  void EnablePokerBox(bool enabled);
  void EnableCollectButton(bool enabled);
  void ContinueDouble();
  void AfterLose();
  void OnCloseThisWindow();
  void CloseCurWindow();
  DoubOrNoFight* fight() const;
  // The three tips by their texts (0 for none), kept so that they follow a change of language.
  void Tell(const std::array<int, 3>& tips);

  Ref<Object> stage_;
  int64_t currewards_ = 0;
  bool closing_ = false;
  // The picks and the collect gone to the server whose replies are awaited.
  Awaited<> picks_, collects_;
  std::array<int, 3> told_{};
};

}  // namespace hall
