// The blackjack scene's pieces around the cards: the scene controller that opens the table, the table's
// background with the local player's chips and the chip picker, the action buttons, and the layout for
// tablets.
#pragma once

#include <array>
#include <string>

#include "engine/animation/tween_components.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/card_table.h"
#include "ui/effects/ui_fx.h"

namespace hall {

class Chips;
class UINumberChange;

// Opens the window "BlackJack" when the scene starts.
class BlackjackGame : public Component {
 protected:
  void OnCreate() override;
};

class BlackJackBG : public CardBackground<BlackJackBG> {
 public:
  static constexpr size_t kChipButtons = 4;
  static constexpr int kGlowEffect = 1003;

  Ref<Sprite> deskbg, chipsbg;
  Ref<UINumberChange> myChipsCount;
  Ref<Object> leftInsureIcon, rightInsureIcon, myInsureIcon;
  std::array<Ref<Chips>, kChipButtons> fixChips;
  Ref<PositionTween> chipsIcon;

  void SetCurrentSelect(int price);
  // Marks the button on `go`, if it has one, and tells the table.
  void SelectChipsPrice(Object* go);
  void UpdateMyTotalChips(int64_t counts, bool ischange);
  int64_t GetBGMyTotalChips() const;
  void BGReset() {}
  // The place of the shown button of that value, or -1.
  int ButtonIndexOf(int price) const;
  Chips* Selected() const;

  static void Describe(Type<BlackJackBG>& type);

 protected:
  void OnCreate() override;
};

class BlackJackButton : public Component {
 public:
  static constexpr int kHighlightEffect = 1048;

  void ShowButton(bool ifshow);
  bool shown() const { return object().activeSelf(); }

  static void Describe(Type<BlackJackButton>& type);

 private:
  HeldEffect buttonFX_;
};

// Moves two side buttons where a 4:3 screen has room for them.
class BlackJackForiPad : public Component {
 public:
  Ref<Object> pigbankBtn, shareBtn;

  static void Describe(Type<BlackJackForiPad>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall
