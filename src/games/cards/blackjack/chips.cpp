/*
 * Gives a flying chip its picture, size and sound from the chip rows, and answers the blackjack
 * table's questions about chips. A price is the key throughout: it finds the row, is what gets
 * remembered as a room's selection, and leads to a button place. SetChipsInfo has to run before a
 * chip's price or glitter means anything, since both depend on what it stored.
 */
#include "games/cards/blackjack/chips.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/platform/preferences.h"
#include "games/cards/common/chip_split.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/chips/chip_rows.h"

namespace hall {
namespace {

constexpr float kSquareSide = 42, kRoundSide = 64;
// In the order of GetCanUseChipList: the first usable chip has the first place.
constexpr Vec3 kButtonPlaces[] = {{-165, -230, 0}, {-55, -230, 0}, {55, -230, 0}, {165, -230, 50}};
constexpr size_t kFallbackButton = 2;

std::string SelectionKey(int roomId) { return BlackJackUtil::kSelectionKey + std::to_string(roomId); }

}  // namespace

// The first row with this price wins; an unknown price gives null.
const rows::ChipsInfo* BJ_Flychips::GetChipInfoByPrice(int price) {
  for (const rows::ChipsInfo* row : ChipRows::All()) {
    if (row->iprice() == price) return row;
  }
  return nullptr;
}

void BJ_Flychips::SetChipsInfo(int chip_price) {
  // Cleared first, so a reused chip does not keep the brick shape when the new price has no row.
  // Its old picture and sound do stay in that case, while curPrice falls to 0.
  isFangzhuan = false;
  glitter_.Refill();
  ChipInfo = GetChipInfoByPrice(chip_price);
  if (!ChipInfo) return;
  if (chipsIcon) {
    chipsIcon->SetPicture(ChipRows::PictureOf(*ChipInfo));
    isFangzhuan = ChipInfo->ishape() == kBrickShape;
    chipsIcon->SetSize(Vec2(isFangzhuan ? kSquareSide : kRoundSide));
  }
  chipsAudio = ChipInfo->szaudio();
}

int BJ_Flychips::curPrice() const { return ChipInfo ? static_cast<int>(ChipInfo->iprice()) : 0; }

PositionTween& BJ_Flychips::Tpos() const { return RestingTween<PositionTween>(object()); }

RotationTween& BJ_Flychips::Trot() const { return RestingTween<RotationTween>(object()); }

Routine BJ_Flychips::ShowFangzhuanFX(float time) {
  // Round chips finish at once without an effect.
  if (isFangzhuan) co_await glitter_.PlayAfter(*this, time);
}

void BJ_Flychips::Describe(Type<BJ_Flychips>& type) {
  using Self = BJ_Flychips;
  type.FIELD(Self, flychipspath).FIELD(Self, preloadcount).FIELD(Self, chipsIcon).FIELD(Self, chipsAudio);
  type.FIELD(Self, isFangzhuan).Field("userId", &Self::userid);
  type.Computed("curPrice", &Self::curPrice).Computed("curPos", &Self::curPos);
  type.Method("SetChipsInfo", &Self::SetChipsInfo);
}

// The list is collected on first use and shared afterwards. An empty result is not remembered, so
// the rows are searched again on the next call.
const std::vector<const rows::ChipsInfo*>& BlackJackUtil::GetCanUseChipList() {
  auto& usable = The<std::vector<const rows::ChipsInfo*>>();
  if (usable.empty()) {
    for (const rows::ChipsInfo* row : ChipRows::All()) {
      if (row->iblackjack() == 1) usable.push_back(row);
    }
  }
  return usable;
}

// Despite the name, the number kept is the price that StoreSelection wrote. HasSelection tells
// whether one was stored at all.
int BlackJackUtil::GetCurrentSelectedID(int roomId) {
  return The<Preferences>().GetInt(SelectionKey(roomId));
}

bool BlackJackUtil::HasSelection(int roomId) { return The<Preferences>().HasKey(SelectionKey(roomId)); }

void BlackJackUtil::StoreSelection(int roomId, int price) {
  The<Preferences>().SetInt(SelectionKey(roomId), price);
}

// The third usable chip stands at (55, -230, 0). That place also serves a price that is not usable
// and any usable chip after the fourth, which has no place of its own.
Vec3 BlackJackUtil::GetChipPosByPrice(int price) {
  const auto& usable = GetCanUseChipList();
  for (size_t i = 0; i < usable.size() && i < std::size(kButtonPlaces); ++i) {
    if (usable[i]->iprice() == price) return kButtonPlaces[i];
  }
  return kButtonPlaces[kFallbackButton];
}

// Splits the insurance over the prices of all chip rows, not just those marked for blackjack.
std::vector<int> BlackJackUtil::GetInsurList(int64_t insurs) {
  std::vector<int> prices;
  for (const rows::ChipsInfo* row : ChipRows::All()) prices.push_back(static_cast<int>(row->iprice()));
  return SplitIntoChips(insurs, prices);
}

void BlackJackUtil::Describe(Type<BlackJackUtil>& type) {
  using Self = BlackJackUtil;
  type.Static("GetCurrentSelectedID", &Self::GetCurrentSelectedID)
      .Static("GetChipPosByPrice", &Self::GetChipPosByPrice);
  type.Static("GetInsurList", &Self::GetInsurList);
}

}  // namespace hall
