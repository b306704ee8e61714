// The window over the SeaKing sea: seats and skills, the notices of bosses, tides, big and special fish and
// buffs, and the show of every catch: coins, amounts, big tips stacked at the seat, and the mega-win.
#pragma once

#include <map>

#include "games/fishing/common/window/fishing_window.h"

namespace hall {

namespace pb {
class CatchFish_RemoveFishRes;
}

class Label;
class SeaFish;
class SeaKingPlayer;
class Widget;

// Where the k-th of a seat's big tips lies: away from its edge, towards the middle of the table.
Vec2 BigTipPlace(int seat, int k);

class SeaKingWindow : public FishingWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  // Notices.
  void ShowBossFx(int fishid);
  void ShowStateChangeFX();
  void ShowYuZhenFx() { ShowStateChangeFX(); }
  void ShowBossOutFx();
  void ShowSmallBossAppearTip(int fishid);
  void ShowFishAppearTip(int tag);
  // The show of a buff's winnings; the catch is released when it ends. Gives whether a show began.
  bool ShowTipBuff(int tag, int playerid, int64_t chip, Vec2 position, int ticket);

  // Catches.
  void ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data);
  void LoadBigTip(int seatindex, const std::string& tipname, int64_t chips);
  void ShowChipsGet(int playerid, int64_t chips, const SeaFish& fish);
  void DrawShanDianLine(Vec2 from, Vec2 to);

  static void Describe(Type<SeaKingWindow>& type);

 protected:
  void OnCreate() override;

 private:
  SeaKingPlayer* SeatOf(int playerID) const;
  void showFlyText(int64_t chip, Vec2 point);
  void showGetFishFx(int fxid, Vec2 point);
  void ShowMegaWin(int64_t chips);
  void LayOutTips(Object& root, int seat) const;
  Object* Tip(Ref<Object> tip, float seconds);

  Ref<Object> btnSetting_, btnHelp_, flyTxt_;
  // Under the window's controls, over the sea.
  Ref<Widget> catchLayer_;
  Ref<Object> specialAppearTip_, bossOutTip_, smallBossAppearTip_;
  std::vector<Ref<Object>> fishAppearTip_;
};

}  // namespace hall
