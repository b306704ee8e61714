/*
 * Fits a pooled chip out for the price it carries and picks where it lands. SetChipsInfo comes
 * first: it stores the bet area that chipsPos reads and the shape that ShowFangzhuanFX tests. The
 * price leads to a table row, and the row gives the picture, the sound and the shape. Callers move
 * the chip themselves, with the tweens from Tpos and Trot.
 */
#include "ui/chips/fly_chips.h"

#include "core/services/mem_pool.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/chips/chip_rows.h"

namespace hall {
namespace {

constexpr int64_t kBrickPrice = 1'000'000;  // Always a brick, whatever its row says.
constexpr float kBrickSide = 32, kChipSide = 64;
constexpr int kCullAbove = 100;

// By bet area, from 1. The upper bounds are left out.
struct Band {
  int left, right, bottom, top;
};
constexpr Band kSpreads[] = {{96, 248, -130, -30},
                             {-244, -96, -130, -30},
                             {-30, 30, -110, -44},
                             {275, 370, 20, 86},
                             {-370, -290, 20, 86}};
constexpr Vec3 kOtherLanding{0, 140, 0};

// By chip button, from 1.
constexpr Vec3 kButtonPlaces[] = {{-166, -292, 0}, {-55, -308, 0}, {55, -312, 0}, {164, -289, 0}};

// The first row is taken whatever its price, so a price under the cheapest chip still gets that
// chip; null comes back just for an empty table. With rows of 10, 50 and 100, a price of 70 gives
// 50 and a price of 5 gives 10. This counts on ByPrice running from cheap to dear.
const rows::ChipsInfo* NearestBelow(int64_t price) {
  const rows::ChipsInfo* nearest = nullptr;
  for (const rows::ChipsInfo* row : ChipRows::ByPrice()) {
    if (!nearest || row->iprice() <= price) nearest = row;
  }
  return nearest;
}

}  // namespace

void FlyChips::SetChipsInfo(int64_t price, int type, int playersid) {
  price_ = price;
  chipsType = type;
  userId = playersid;
  isFlying = false;
  glitter_.Refill();
  const rows::ChipsInfo* row = ChipRows::Ins().FindForScene(price);
  if (!row) row = NearestBelow(price);
  // The fixed price is compared with the price asked for, not with the row's, so this test holds
  // even when the table is empty.
  isFangzhuan_ = price == kBrickPrice || (row && row->ishape() == kBrickShape);
  chipsIcon->SetPicture(row ? ChipRows::PictureOf(*row) : nullptr);
  chipsIcon->SetSize(Vec2(isFangzhuan_ ? kBrickSide : kChipSide));
  chipsAudio = row ? row->szaudio() : "";
}

PositionTween& FlyChips::Tpos() const { return RestingTween<PositionTween>(object()); }

RotationTween& FlyChips::Trot() const { return RestingTween<RotationTween>(object()); }

Vec3 FlyChips::chipsPos() const {
  // An area without a band gets one fixed point instead of a random one.
  if (chipsType < 1 || chipsType > std::ssize(kSpreads)) return kOtherLanding;
  const Band& spread = kSpreads[chipsType - 1];
  // x is drawn in its own statement because C++ leaves the order of evaluating arguments open;
  // this way x is drawn before y.
  const int x = The<Random>().Range(spread.left, spread.right);
  return Vec3(x, The<Random>().Range(spread.bottom, spread.top), 0);
}

std::optional<FlyChips::Spread> FlyChips::SpreadOf(int type) {
  if (type < 1 || type > std::ssize(kSpreads)) return std::nullopt;
  // A band lists both x bounds before both y bounds, so they are paired anew here: area 4 gives
  // min (275, 20) and limit (370, 86).
  const auto& [left, right, bottom, top] = kSpreads[type - 1];
  return Spread{.min = Vec2(left, bottom), .limit = Vec2(right, top)};
}

Vec3 FlyChips::fixPos() const {
  // Index 3 gives the third place; an index outside 1 to 4, such as the default 0, falls back to
  // the first button.
  return kButtonPlaces[chipsIndex >= 1 && chipsIndex <= std::ssize(kButtonPlaces) ? chipsIndex - 1 : 0];
}

Routine FlyChips::ShowFangzhuanFX(float time) {
  if (isFangzhuan_) co_await glitter_.PlayAfter(*this, time);
}

void FlyChips::PreCreatePoolObj() const {
  const Object* const prototype = ResourcesLoadManager::Ins().Load(flychipspath, true).Get<Object>();
  // Without a prototype no pool is made, and the log entry is the only sign of it.
  if (!prototype) return Log::Error("The preload path \"{}\" is wrong", flychipspath);
  AMemPool::CreatePrefabPool(prototype, EMemPoolType::Default, preloadcount, false, kCullAbove);
}

void FlyChips::Describe(Type<FlyChips>& type) {
  using Self = FlyChips;
  type.Field("flychipspath", &Self::flychipspath).Field("preloadcount", &Self::preloadcount);
  type.Field("chipsIcon", &Self::chipsIcon).Field("chipsAudio", &Self::chipsAudio);
  type.Field("recovered", &Self::recovered)
      .Field("isFlying", &Self::isFlying)
      .Field("chipsType", &Self::chipsType);
  type.Field("userId", &Self::userId).Field("chipsIndex", &Self::chipsIndex);
  type.Computed("curPrice", &Self::curPrice).Computed("isFangzhuan", &Self::isFangzhuan);
  // Reading this property can change the object, since Tpos adds a tween where there is none.
  type.Computed("Tpos", [](const Self& self) { return &self.Tpos(); });
  type.Computed("Trot", [](const Self& self) { return &self.Trot(); });
  type.Computed("curPos", &Self::curPos)
      .Computed("chipsPos", &Self::chipsPos)
      .Computed("fixPos", &Self::fixPos);
  type.Computed("niuFixPos", [](const Self&) { return niuFixPos; });
  type.Computed("cowFixPos", [](const Self&) { return cowFixPos; });
  type.Method("SetChipsInfo", &Self::SetChipsInfo).Method("PreCreatePoolObj", &Self::PreCreatePoolObj);
  type.Method("ShowFangzhuanFX",
              [](Self& self, float time) { self.StartRoutine(self.ShowFangzhuanFX(time)); });
}

}  // namespace hall
