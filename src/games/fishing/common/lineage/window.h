// The window over a sea of the lineage: seats and skills, the notices of bosses, tides, special fish and
// buffs, and the show of every catch: coins, amounts, big tips at the seat, and the mega-win.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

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
// How far from the root of its stack the middle of the k-th of `count` big tips goes, where the middle of
// none may go further than `limit`: at its own place while the stack has room, the stack drawn closer where
// it has not, and the last that find no room even then on the highest.
float BigTipDistance(int k, int count, float lift, float limit);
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
  // Every such show ends at once, its effects and lines with it, without its end: no tip, no release of its
  // catch.
  void EndHeldShows();

  // Catches.
  virtual void ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data);
  void LoadBigTip(int seatindex, const std::string& tipname, int64_t chips);
  void DrawShanDianLine(Vec2 from, Vec2 to);
  void DrawYiWangDaJinLine(Vec2 from, Vec2 to);
  // How far from the seat, along `away` (+1 up, -1 down), a column of that width over it reaches in the
  // window before it meets another seat, a button along the sides or the screen's edge.
  float RoomOverSeat(const FishingSeat& seat, float away, float width) const;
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
  // The figure of a catch's amount by that seat, rising from over a design point, where it lies on no seat,
  // tip or other amount, nor where the seat's stack of big tips may grow.
  void showFlyText(int64_t chip, Vec2 point, const LineageSeat& seat);
  // The coins of a catch by that seat jump out of the fish at a design point of the window, or beside it
  // where they would lie on another seat; where they jump, as a design point of the window.
  Vec2 CoinsPlace(Vec2 point, const FishingSeat& seat) const;
  // A big catch's own banner takes the middle: the treasure's, which only told of a fish, gives way to it.
  void MakeWayForCatchBanner();
  void showGetFishFx(int fxid, Vec2 point);

  void OnCreate() override;
  // A frame after the screen takes another shape, when the seats stand in their new places, each seat's
  // stack is laid out again for the room that it has now.
  void OnUpdate() override;

 private:
  // What a big tip's figure is, and a mega-win's, for an amount: the amount times this.
  int64_t BigTipScale() const;
  void DrawLine(int effect, Vec2 from, Vec2 to);
  // An effect of a buff's show, in the layer of the catches: it ends with the show at a return.
  Object* PlayShowEffect(int effect, float seconds, Vec2 place);
  void ShowMegaWin(int64_t chips);
  void LayOutTips(Object& root, int seat);
  // What the show of a catch keeps clear of, in the layer of the catches: the seats' own parts (`except`
  // left out) and the buttons along the sides.
  std::vector<Rect> SeatsAndButtons(const FishingSeat* except) const;
  // How far from the root of a seat's stack of big tips the middle of one may go.
  float StackLimit(const LineageSeat& seat) const;
  // The column over a seat's cannon that its tips, its prompts and its stack take as they come, up to the
  // other seats, in the layer of the catches.
  Rect ColumnOver(const LineageSeat& seat) const;
  Rect Bounds() const;

  Ref<Object> btnSetting_, btnHelp_, flyTxt_;
  // Under the window's controls, over the sea.
  Ref<Widget> catchLayer_;
  Ref<Object> specialAppearTip_;
  std::vector<Ref<Object>> fishAppearTip_;
  // An amount that rises: from over which design point of the window, for whom, since when and where its way
  // lies now.
  struct RisingAmount {
    Ref<Object> text;
    Vec2 from{0};
    Ref<const LineageSeat> catcher;
    double born = 0;
    Rect way{};
  };
  void PlaceAmount(RisingAmount& amount);
  void KeepBannerClear(Object& banner) override;
  std::optional<Rect> BannerPlate(const Object& space) const;
  std::optional<Rect> SignPlace(const Ref<Object>& sign) const;

  std::vector<RisingAmount> amounts_;
  // What the buffs' shows under way have: the owner of their timers, and their effects and lines.
  Tracked heldShows_;
  std::vector<Ref<Object>> heldShowEffects_;
  // The signs of the buffs whose shows run, which the amounts keep clear of.
  std::vector<Ref<Object>> buffSigns_;
  Vec2 shapeSeen_{0};
  bool reshaped_ = false;
};

}  // namespace hall
