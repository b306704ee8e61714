// The seat of a bird table: the lineage's, with two prompts that name what a catch won, the bigger for a
// larger multiple; an own catch beyond them is the window's windfall.
#pragma once

#include <optional>

#include "games/fishing/common/lineage/seat.h"

namespace hall {

class Label;

class BirdSeat : public LineageSeat {
 public:
  virtual void showBlTips(float bl, int64_t number);
  // A prompt that shows goes over a big tip that came after it.
  void BigTipsMoved() override;
  // Also the prompts' place over the cannon.
  void KeptPlaces(std::vector<Rect>& places, bool shownOnly) const override;
  void ShownTips(const Object& space, std::vector<Rect>& tips) const override;
  // The room of a prompt that shows.
  float RoomOverTips() const override;
  // Also the prompt that may come, over all that the seat shows.
  float ColumnReach(float stack) const override;
  // Also its prompts, wherever they stand across.
  float ColumnHalfWidth(float tips) const override;

  static void Describe(Type<BirdSeat>& type);

 protected:
  // How far from the seat what it shows over its cannon reaches now: "You are here" and its big tips.
  virtual float ReachOverCannon() const;
  void HidePrompts() override;

 private:
  void ShowPrompt(const Ref<Object>& shown, const Ref<Object>& hidden, int64_t number);
  // Where a prompt stands: at its home above the cannon, or over all that the seat shows there, so that none
  // of it covers the prompt; but no further than the room over the seat, short of the other seats.
  float PromptHeight(const Object& prompt);

  Ref<Object> prompt1_, prompt2_;
  // Where the prompts stand above the seat when nothing lifts them.
  std::optional<float> promptHome_;
};

// Flies its eggs from a caught bird to the catcher's seat, and goes.
class BirdEggEffect : public Component {
 public:
  // Places in the layer of the catches.
  void SetData(Vec2 start, Vec2 stop);

  static void Describe(Type<BirdEggEffect>& type);

 private:
  std::vector<Ref<Object>> eggTrans_;
};

}  // namespace hall
