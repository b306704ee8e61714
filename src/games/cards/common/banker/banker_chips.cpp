#include "games/cards/common/banker/banker_table.h"

#include <algorithm>

#include "core/services/audio_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/base/random.h"
#include "engine/widgets/widget.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/table_seat.h"
#include "ui/chips/fly_chips.h"
#include "ui/effects/ui_fx.h"

// The chips on the table and their flights: where each part of the table lies among the chips, a chip out
// onto its area, a withdrawal's chips home, and a chip's last flight back to the pool.

namespace hall {
namespace {

using banker::Bet;

// A chip's tilt on the table, in whole degrees either way.
constexpr int kTilt = 90;

}  // namespace

int64_t TableChip::Price() const { return chip ? chip->curPrice() : 0; }
int TableChip::Area() const { return chip ? chip->chipsType : 0; }
int TableChip::Owner() const { return chip ? chip->userId : 0; }
bool TableChip::Returning() const { return chip && chip->recovered; }

// Where an object of the window lies among the chips, whatever its parents and anchors.
Vec3 BankerTable::TablePoint(const Object& object) const {
  if (!flychip_parent) return object.localPosition();
  const Vec3 point = flychip_parent->InverseTransformPoint(object.position());
  return Vec3(point.x, point.y, 0);
}

const Object* BankerTable::AreaObject(int area) const {
  const int slot = setup_.Slot(area);
  if (slot < 0 || slot >= std::ssize(xiazhuBtnList)) return nullptr;
  return xiazhuBtnList[static_cast<size_t>(slot)].get();
}

Vec3 BankerTable::AreaPoint(int area) const {
  const Object* felt = AreaObject(area);
  if (!felt) return Vec3(0);
  // Where the area's chips land: its part "ChipsAt" when it has one, else its middle.
  const Object* landing = felt->Find("ChipsAt");
  return TablePoint(landing ? *landing : *felt);
}

// The bed of the area's chips, clear of its words: the size of its part "ChipsAt", where that has one.
std::optional<Vec2> BankerTable::AreaBed(int area) const {
  const Object* felt = AreaObject(area);
  const Object* landing = felt ? felt->Find("ChipsAt") : nullptr;
  const Widget* bed = landing ? landing->GetComponent<Widget>() : nullptr;
  if (!bed) return std::nullopt;
  return bed->size();
}

std::optional<Vec3> BankerTable::PickerPoint(int64_t price) const {
  for (size_t i = 0; i < fixChips.size() && i < roomChips_.size(); ++i) {
    if (roomChips_[i] == price && fixChips[i]) return TablePoint(*fixChips[i]);
  }
  return std::nullopt;
}

Vec3 BankerTable::DealerPoint() const {
  return dealer ? TablePoint(*dealer) : Vec3(setup_.layout.collect, 0);
}

// A chip onto its area: from the picker for the player's own, from the dealer for the banker's payout, else
// from the standing players. A negative delay lays it there at once.
void BankerTable::FlyOut(const Bet& bet, float delay, bool needConfirm) {
  Object* object = flyPrototype_ ? AGameFxMgr::Spawn(flyPrototype_, flychip_parent) : nullptr;
  FlyChips* chip = object ? object->GetComponent<FlyChips>() : nullptr;
  if (!chip) return;
  object->ResetTransform();
  chip->SetChipsInfo(bet.amount, bet.area, bet.player);
  // Each chip lies in its area's bed, below the area's name and above its totals.
  Vec2 offset = banker::LandingOffset(setup_.layout.scatter, seed_);
  if (const std::optional<Vec2> bed = AreaBed(bet.area)) {
    const banker::Landing fitted = banker::InBed(offset, setup_.layout.scatter, *bed);
    offset = fitted.offset;
    object->SetUniformScale(fitted.scale);
  }
  const Vec3 landing = AreaPoint(bet.area) + Vec3(offset, 0);
  seed_ = banker::NextSeed(setup_.layout.scatter, seed_);
  Vec3 start = GetSeatPosByID(bet.player);
  if (bet.player == desk_.me())
    start = PickerPoint(bet.amount).value_or(landing);  // a value no button has shows up where it lands
  else if (bet.player == setup_.layout.dealerOwner && dealer)
    start = DealerPoint();
  PositionTween& flight = chip->Tpos();
  flight.from = delay < 0 ? landing : start;
  flight.to = landing;
  flight.delay = std::max(0.0f, delay);
  flight.ClearOnFinished();
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  // Each chip lands at a tilt of its own; one laid at once lies so at once.
  const float tilt = static_cast<float>(The<Random>().Range(-kTilt, kTilt));
  if (delay < 0) {
    object->SetLocalEulerAngles(Vec3(0, 0, tilt));
  } else {
    RotationTween& turn = chip->Trot();
    turn.from = Vec3(0);
    turn.to = Vec3(0, 0, tilt);
    turn.delay = delay;
    turn.ResetToBeginning();
    turn.SetEnabled(true);
    turn.PlayForward();
    // A square chip glitters once it has set off; every chip sounds as it sets off.
    StartRoutine(chip->ShowFangzhuanFX(delay + 0.2f));
    steps_.Do(delay, [audio = setup_.sounds.chipOut ? std::string(setup_.sounds.chipOut) : chip->chipsAudio] {
      AudioManager::Ins().play(audio);
    });
  }
  chipSlots_.push_back({chip});
  chips_.Save(bet.area, chipSlots_.back(), needConfirm);
}

void BankerTable::Free(TableChip& chip) {
  if (chip.chip) AGameFxMgr::Despawn(&chip.chip->object());
  chipSlots_.remove_if([&chip](const TableChip& slot) { return &slot == &chip; });
}

// A withdrawal: the player's chips go home and are given back.
void BankerTable::FlyHome(int player) {
  for (const auto& [area, list] : chips_.lying()) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      TableChip* slot = list[static_cast<size_t>(i)];
      FlyChips* chip = slot->chip;
      if (!chip || chip->userId != player || chip->isFlying) continue;
      chip->isFlying = chip->recovered = true;
      PositionTween& flight = chip->Tpos();
      flight.from = chip->curPos();
      flight.to = player == desk_.me() ? Vec3(setup_.layout.ownHome, 0) : GetSeatPosByID(player);
      flight.delay = banker::StartDelay(i, count);
      flight.SetOnFinished(*this, [this, area, slot] {
        chips_.Remove(area, *slot);
        Free(*slot);
      });
      flight.ResetToBeginning();
      flight.SetEnabled(true);
      flight.PlayForward();
      desk_.Move({.area = area, .amount = chip->curPrice(), .player = player}, false);
    }
  }
}

// A chip on its last flight, from where it lies; its flight's end hands it back to the pool.
void BankerTable::FlyAway(TableChip* tableChip, int area, Vec3 to, float delay, bool sound) {
  FlyChips* chip = tableChip->chip;
  if (!chip || chip->recovered) return;
  chip->recovered = true;
  PositionTween& flight = chip->Tpos();
  flight.from = chip->curPos();
  flight.to = to;
  flight.delay = delay;
  flight.SetOnFinished(*this, [this, area, tableChip] {
    chips_.Remove(area, *tableChip);
    Free(*tableChip);
  });
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  if (sound) steps_.Do(delay, [audio = chip->chipsAudio] { AudioManager::Ins().play(audio); });
}

}  // namespace hall
