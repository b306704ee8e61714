/*
 * Fills a chip button from its table row and shows or hides its selection. Both setters end in
 * Fill, which records the price, sound and shape that the later calls rely on: PlaySound needs the
 * sound, ShowSelection the shape. The three ways to select differ in whether they store the choice
 * or create a glow, and UnSelectChips undoes the look of them all.
 */
#include "ui/chips/chips.h"

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/platform/preferences.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

constexpr float kBrickScale = 0.9f;
constexpr Vec3 kBrickPlace{177, -289, 0};

// Game mode and the start of its preference key; SelectionKey appends the room, so mode 1001 in
// room 3 gives "Baccarat_SelectedChips3".
constexpr std::pair<int, std::string_view> kSelectionKeys[] = {
    {1001, "Baccarat_SelectedChips"}, {1006, "Niu_SelectedChips"},         {1007, "HHDZ_SelectedChips"},
    {1008, "CowBoy_SelectedChips"},   {1029, "DragonTiger_SelectedChips"},
};

}  // namespace

void Chips::OnCreate() {
  if (squareChipEffect) squareChipEffect->SetActive(false);
}

void Chips::SetChipsInfoById(int id) {
  // The id is kept even when it has no row, whereas SetChipsInfoByPrice changes nothing in that
  // case.
  chipsID = id;
  const rows::ChipsInfo* const row = tables().p_chipsInfo.FindRecord(id);
  if (!row) return;
  Fill(*row);
  // Only a brick filled by id is moved to this fixed place; filling by price leaves the icon where
  // it is.
  if (row->ishape() == kBrickShape) chipsIcon->object().SetLocalPosition(kBrickPlace);
}

void Chips::SetChipsInfoByPrice(int price) {
  const rows::ChipsInfo* const row = ChipRows::Ins().FindForGameMode(price);
  if (!row) return;
  chipsID = row->keyid();
  Fill(*row);
}

void Chips::Fill(const rows::ChipsInfo& row) {
  chipsIcon->SetPicture(ChipRows::PictureOf(row));
  // Takes its size from the picture, so it must follow SetPicture.
  chipsIcon->SetNativeSize();
  price_ = row.iprice();
  chipsAudio = row.szaudio();
  isSquare = row.ishape() == kBrickShape || row.ishape() == kSquareShape;
  Object& icon = chipsIcon->object();
  icon.SetLocalAngle(0);
  if (isSquare) {
    icon.SetUniformScale(row.ishape() == kBrickShape ? kBrickScale : 1);
  } else if (squareChipEffect) {
    // A button that was a selected square chip may be refilled with a round one, and the square
    // effect must not stay on it.
    squareChipEffect->SetActive(false);
  }
}

void Chips::SelectChips() {
  PlaySound();
  if (chipsParticle) ShowSelection(true);
  const std::string key = SelectionKey(globals().current_gamemode, globals().current_roomID);
  // Stores the id, not the price. Games outside kSelectionKeys have an empty key and store
  // nothing.
  if (!key.empty()) The<Preferences>().SetInt(key, chipsID);
}

void Chips::VpSelectChips() {
  PlaySound();
  // The glow is kept in `chipsParticle`, so later selections show the same one again instead of
  // adding another.
  if (!chipsParticle) chipsParticle = AUIFxManager::PlayUIFx(kGlowEffect, object());
  if (!chipsParticle) return;
  ShowSelection(true);
  chipsParticle->SetUniformScale(kGlowScale);
}

void Chips::BlackJackSelectChips() {
  PlaySound();
  ShowSelection(true);
}

void Chips::UnSelectChips() { ShowSelection(false); }

// Blocks taps only and leaves the icon's look alone; EnableChipsIcon also restores full opacity.
void Chips::DisableChipsIcon() { BoxCollider::Ensure(chipsIcon->object()).SetEnabled(false); }

void Chips::EnableChipsIcon() {
  chipsIcon->SetAlpha(1);
  BoxCollider::Ensure(chipsIcon->object()).SetEnabled(true);
}

std::string Chips::SelectionKey(int gameMode, int roomId) {
  for (const auto& [mode, prefix] : kSelectionKeys) {
    if (mode == gameMode) return fmt::format("{}{}", prefix, roomId);
  }
  return {};
}

void Chips::PlaySound() const {
  if (!chipsAudio.empty()) AudioManager::Ins().play(chipsAudio);
}

void Chips::ShowSelection(bool shown) {
  // The square effect needs both a selection and a square chip, so unselecting hides it for either
  // shape.
  if (squareChipEffect) squareChipEffect->SetActive(shown && isSquare);
  if (chipsParticle) chipsParticle->SetActive(shown);
}

void Chips::Describe(Type<Chips>& type) {
  type.Field("chipsIcon", &Chips::chipsIcon).Field("chipsAudio", &Chips::chipsAudio);
  type.Field("chipsParticle", &Chips::chipsParticle).Field("squareChipEffect", &Chips::squareChipEffect);
  type.Field("isSquare", &Chips::isSquare).Field("chipsID", &Chips::chipsID);
  type.Computed("chipsPrice", &Chips::chipsPrice).Computed("chipsPos", &Chips::chipsPos);
  type.Method("SetChipsInfoById", &Chips::SetChipsInfoById);
  type.Method("SetChipsInfoByPrice", &Chips::SetChipsInfoByPrice);
  type.Method("SelectChips", &Chips::SelectChips).Method("VpSelectChips", &Chips::VpSelectChips);
  type.Method("BlackJackSelectChips", &Chips::BlackJackSelectChips)
      .Method("UnSelectChips", &Chips::UnSelectChips);
  type.Method("DisableChipsIcon", &Chips::DisableChipsIcon)
      .Method("EnableChipsIcon", &Chips::EnableChipsIcon);
}

}  // namespace hall
