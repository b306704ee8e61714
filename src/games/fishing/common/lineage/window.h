// The window over a sea of the lineage: seats and skills, the notices of bosses, tides, special fish and
// buffs, and the show of every catch: coins, amounts, big tips at the seat, and the mega-win.
#pragma once

#include <map>

#include "games/fishing/common/window/fishing_window.h"

namespace hall {

namespace pb {
class CatchFish_RemoveFishRes;
}

class Label;
class LineageGame;
class LineageSeat;
struct Lineage;
class SeaFish;
class Widget;

// Where a catch's figure starts, above the fish, and how far it rises.
struct FigureCourse {
  float start, rise;
};
FigureCourse CatchFigureCourse(const Lineage& rules, bool turned);

// Where the k-th of a seat's big tips lies: away from its edge, towards the middle of the table; `lift`
// further while the seat's "You are here" would be under it.
Vec2 BigTipPlace(int seat, int k, float lift = 0);
// How much further from the seat the first of its big tips goes while "You are here" shows, for a first tip
// that lies this far from the seat.
float LiftClearOfIsme(float first);
// How far the big tips of that seat go up now: while its "You are here" shows, so far as to clear it.
float BigTipLift(const LineageSeat& seat, bool stacks);
// How far from the seat the highest of its big tips reaches, where they lie now; 0 while it has none.
float BigTipsReach(const LineageSeat& seat);

class LineageWindow : public FishingWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  // Notices.
  void ShowBossFx(int fishid);
  virtual void ShowStateChangeFX();
  virtual void ShowYuZhenFx() { ShowStateChangeFX(); }
  virtual void ShowBossOutFx() = 0;
  void ShowFishAppearTip(int tag);
  // The show of a buff's winnings; the catch is released when it ends. Gives whether a show began.
  bool ShowTipBuff(int tag, int playerid, int64_t chip, Vec2 position, int ticket);

  // Catches.
  virtual void ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data);
  void LoadBigTip(int seatindex, const std::string& tipname, int64_t chips);
  void DrawShanDianLine(Vec2 from, Vec2 to);
  void DrawYiWangDaJinLine(Vec2 from, Vec2 to);
  // A buff's effect where its lines begin, for as long as they last.
  void PlayAtOrigin(int effect, Vec2 origin);

  static void Describe(Type<LineageWindow>& type);

 protected:
  // The key of the game's help window, and the name of its window mediator.
  virtual std::string_view HelpKey() const = 0;
  virtual std::string_view MediatorName() const = 0;
  LineageGame& game() const;
  const Lineage& lineage() const;
  LineageSeat* SeatOf(int playerID) const;
  Widget& catchLayer() const;
  void showFlyText(int64_t chip, Vec2 point);
  // A big catch's own banner takes the middle: the treasure's, which only told of a fish, gives way to it.
  void MakeWayForCatchBanner();
  void showGetFishFx(int fxid, Vec2 point);

  void OnCreate() override;

 private:
  void DrawLine(int effect, Vec2 from, Vec2 to);
  void ShowMegaWin(int64_t chips);
  void LayOutTips(Object& root, int seat) const;

  Ref<Object> btnSetting_, btnHelp_, flyTxt_;
  // Under the window's controls, over the sea.
  Ref<Widget> catchLayer_;
  Ref<Object> specialAppearTip_;
  std::vector<Ref<Object>> fishAppearTip_;
};

}  // namespace hall
