// The layer of the CatchFish window on which catches are celebrated: tips, effects, lightning, flying chips
// and amounts. It is all show; the chips themselves come from the server.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "resources/tables/rows.h"

namespace hall {

namespace pb {
class CatchFish_RemoveFishRes;
}

class CatchFishPlayer;
class CatchFishWindow;
class FishingGame;
class FishingSeat;
class Label;
class SeaFish;

class CatchShow : public Component {
 public:
  // Before the sea takes the fish away. One that is not in it is passed over, with its prize.
  void Present(const pb::CatchFish_RemoveFishRes& push, CatchFishPlayer& catcher, CatchFishWindow& window);

  static void Describe(Type<CatchShow>& type);

 private:
  void ShowFishTip(const SeaFish& fish, int64_t prize, const CatchFishPlayer& catcher);
  void showGetFishFx(FishingGame& game, int id, Vec2 point);
  void playBuffFx(FishingGame& game, const rows::BuffRow& buff);
  void DrawShanDianLine(FishingGame& game, Vec2 from, Vec2 to);
  void showFlyText(int64_t chips, Vec2 point, int seat, std::vector<Rect> kept);
  // What a catch of that seat keeps clear of, in this layer: the other seats' own parts (all of them, for
  // none) and the buttons along the sides; and the screen.
  std::vector<Rect> KeptClear(const CatchFishWindow& window, const FishingSeat* catcher) const;
  Rect Bounds() const;

  Ref<Object> fishTip_;
  Ref<Label> flyText_;
  Vec2 lastBuffPoint_{0};
  // The amounts that rise, with where their way lies.
  std::vector<std::pair<Ref<Object>, Rect>> amounts_;
};

}  // namespace hall
