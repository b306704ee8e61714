// One button in a table's row of betting chips. The table fills, selects and unselects its buttons, and
// listens for taps on `chipsIcon`. `kit.ChipButton` makes one.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "ui/chips/chip_rows.h"

namespace hall {

class Chips : public Component {
 public:
  static constexpr int kGlowEffect = 1003;
  static constexpr float kGlowScale = 1.5f;

  Ref<Sprite> chipsIcon;
  std::string chipsAudio;
  Ref<Object> chipsParticle;     // The selection's glow.
  Ref<Object> squareChipEffect;  // Shown with it for a square chip.
  bool isSquare = false;
  int chipsID = 0;

  // An id or a price without a row leaves the button as it looks.
  void SetChipsInfoById(int id);
  void SetChipsInfoByPrice(int price);

  // At a banker table, which remembers the choice for the room.
  void SelectChips();
  // Makes the glow when there is none.
  void VpSelectChips();
  void BlackJackSelectChips();
  void UnSelectChips();

  void DisableChipsIcon();
  void EnableChipsIcon();

  int chipsPrice() const { return price_; }
  Vec3 chipsPos() const { return object().localPosition(); }

  // The preference that holds the id last selected in a room; empty for a game that remembers none.
  static std::string SelectionKey(int gameMode, int roomId);

  static void Describe(Type<Chips>& type);

 protected:
  void OnCreate() override;

 private:
  void Fill(const rows::ChipsInfo& row);
  void PlaySound() const;
  void ShowSelection(bool shown);

  int price_ = 0;
};

}  // namespace hall
