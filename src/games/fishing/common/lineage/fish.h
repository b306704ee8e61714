// The fish of a game of the lineage, and the sea behind them: two layers that cross-fade between the pictures
// of the room.
#pragma once

#include <memory>
#include <vector>

#include "games/fishing/common/view/model_fish.h"

namespace hall {

struct Picture;
class Sprite;

// One that a whirlwind gathered cries out as it dies. A touch on a fish goes to the controller, which may
// lock it.
class LineageFishView : public ModelFishView {
 protected:
  void OnDead(int catchTag) override;
  void MakeTouchable(Object& mesh) override;
};

class LineageBackdrop : public Component {
 public:
  void SwithBackGround(bool bFade);
  void AutoSwithBackGround() { SwithBackGround(true); }

  static void Describe(Type<LineageBackdrop>& type);

 protected:
  // How long the layers cross-fade, with a fade asked for or not.
  virtual float FadeSeconds(bool bFade) const = 0;
  // The room's pictures, of which each change takes one at random.
  void SetSeas(std::vector<std::shared_ptr<const Picture>> seas);
  void FadeTo(std::shared_ptr<const Picture> picture, float seconds);

 private:
  std::shared_ptr<const Picture> RandomBG() const;

  Ref<Sprite> front_, back_;
  std::vector<std::shared_ptr<const Picture>> dynamicBGs_;
  bool frontShown_ = true;
};

}  // namespace hall
