#include "games/fishing/bncf/window.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "games/fishing/bncf/game.h"
#include "games/fishing/bncf/sky.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/view/plane.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

// The phoenixes by bird id: how long each flies over the table before its catch pays out.
constexpr std::pair<int, float> kPhoenixes[] = {{30, 3.5f}, {31, 7}, {38, 8.5f}};
constexpr int kRedFlame = 30, kPhoenix = 31, kAuspicious = 38;
constexpr float kReleaseScale = 1.2f;

}  // namespace

void BncfWindow::ShowBossOutFx() {
  if (BncfBG* background = BncfBG::Ins()) background->SwithBossBackGround(false, true);
}

Ref<Object> BncfWindow::PhoenixOf(int id) const {
  switch (id) {
    case kRedFlame: return chiYanFengHuangAnim_;
    case kPhoenix: return fengHuangAnim_;
    case kAuspicious: return tianRuiFengHuangAnim_;
    default: return nullptr;
  }
}

// A phoenix flies over the table first, when the middle is free, and the banner of its amount comes after
// it; its burst, its egg and its tip come when it has flown, where it was caught, and fly to the seat that
// caught it.
void BncfWindow::ShowCatchOf(const SeaFish& fish, BirdSeat& seat, int64_t chips, float multiple,
                             int specialType) {
  const int id = fish.data().iid();
  const auto phoenix = std::ranges::find(kPhoenixes, id, &std::pair<int, float>::first);
  if (phoenix != std::end(kPhoenixes)) FlyPhoenix(fish, seat, chips, phoenix->second);
  BirdWindow::ShowCatchOf(fish, seat, chips, multiple, specialType);
}

void BncfWindow::FlyPhoenix(const SeaFish& fish, BirdSeat& seat, int64_t chips, float seconds) {
  const int id = fish.data().iid();
  if (id != kRedFlame) Log::Error("fish.data.iGetFXId :{}", fish.data().igetfxid());
  game().QuakeCamera();
  // Its flight takes its turn in the middle with the table's banners, and its catch pays out as it ends.
  MakeWayForCatchBanner();
  banners().Add(
      {.kind = fmt::format("phoenix{}", ++phoenixes_),
       .show =
           [flight = PhoenixOf(id), seconds] {
             if (flight) {
               flight->SetActive(false);
               flight->SetActive(true);
             }
             return seconds;
           },
       .hide = [this, id, place = ToWindow(Turned(fish.position())), seat = Ref(&seat),
                tip = fish.data().szhitaniname(), chips] { ReleasePhoenix(id, place, seat, tip, chips); }});
}

void BncfWindow::ReleasePhoenix(int id, Vec2 place, Ref<BirdSeat> seat, std::string tip, int64_t chips) {
  PlayMultipleEffect(place, kReleaseScale);
  if (id == kRedFlame) Log::Error("名字：{}", id);
  if (seat) LayEgg(flock().egg, place, *seat);
  if (const Ref<Object> flight = PhoenixOf(id)) flight->SetActive(false);
  if (seat) LoadBigTip(seat->number(), tip, chips);
}

void BncfWindow::Describe(Type<BncfWindow>& type) {
  using Self = BncfWindow;
  type.Base<BirdWindow>().Field("fengHuangAnim", &Self::fengHuangAnim_);
  type.Field("chiYanFengHuangAnim", &Self::chiYanFengHuangAnim_)
      .Field("tianRuiFengHuangAnim", &Self::tianRuiFengHuangAnim_);
}

}  // namespace hall
