// The window over the CatchFish sea: besides seats and skills, the warnings, the buff signs and the way to
// the settings and the help. The parameter of `Show` is the list of the room's players.
#pragma once

#include <map>

#include "games/fishing/common/window/fishing_window.h"
#include "resources/tables/rows.h"

namespace hall {

namespace pb {
class CatchFish_RemoveFishRes;
}

class CatchShow;
class CFHBuffSign;
class SeaFish;

class CatchFishWindow : public FishingWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  void ShowBossFx(const std::string& multiple, float seconds);
  void ShowYuZhenFx(float seconds);
  void ShowBossOutFx();
  // The panel of a boss's catch, with its prize rolling up.
  void ShowBossCaught(int64_t prize);

  void ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& push);
  void ShowTipBuff(int tag, int playerID, int64_t chips, int time);

  void buffFishSign(SeaFish& fish);
  void cancleBuffFishSign(const SeaFish& fish);
  // What the fish's sign stands for; null without a sign or a row.
  const rows::BuffRow* SignedBuffOf(const SeaFish& fish) const;

  static void Describe(Type<CatchFishWindow>& type);

 protected:
  void OnCreate() override;

 private:
  Ref<Object> btnSetting_, btnHelp_;
  Ref<CatchShow> catchShow_;
  std::map<int64_t, Ref<CFHBuffSign>> buffSigns_;
};

}  // namespace hall
