#include "games/fishing/newjinchan/lagoon.h"

#include <algorithm>
#include <cmath>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/actions/paths.h"
#include "games/fishing/newjinchan/game.h"

namespace hall {
namespace {

constexpr int kTunes = 3;
constexpr float kChangeAfter = 1.8f, kSlideSeconds = 3, kWaveGone = -3000;

}  // namespace

int NextSea(int count, std::optional<int> shown, Random& chance) {
  if (count <= 1) return 0;
  const int drawn = chance.Range(0, count - 1);
  return shown && drawn >= *shown ? drawn + 1 : drawn;
}

float OnwardsSeconds(float width) {
  width = std::floor(width > 0 ? width : kSeaSize.x);
  return (width - std::floor(width / 2) + 900) / std::max(1.0f, std::floor(width / 6));
}

Sweep SweepAt(float width, float seconds, float onwards) {
  width = std::floor(width > 0 ? width : kSeaSize.x);
  const float half = std::floor(width / 2);
  if (seconds < kSlideSeconds) {
    const float part = std::max(0.0f, seconds) / kSlideSeconds;
    return {.wave = half - 2 * half * part, .coming = width * (1 - part)};
  }
  const float part = onwards > 0 ? std::min(1.0f, (seconds - kSlideSeconds) / onwards) : 1;
  return {.wave = -half + (kWaveGone + half) * part, .coming = 0};
}

namespace {

// Its anchor, which places it anew whenever the screen changes shape, keeps it where it is put.
void PlaceAlong(Object& object, float x) {
  object.SetLocalXY({x, object.localPosition().y});
  if (Anchor* anchor = object.GetComponent<Anchor>()) anchor->offset.x = x;
}

}  // namespace

void NewJinChanBG::OnStart() {
  Log::Warn("NewJinChanBg start()");
  // The wave waits out of sight for the first change.
  if (bolang_) PlaceAlong(*bolang_, kWaveGone);
  const FishingSetup setup = NewJinChanGame::Constants();
  for (int n = 1; n <= seaCount_; ++n) {
    auto picture = setup.LoadPicture(fmt::format("NewJinChanBg_{}", n));
    Log::Warn("{}.................", picture ? "False" : "True");
    if (picture) seas_.push_back(std::move(picture));
  }
  if (seas_.empty()) return;
  bgIndex_ = NextSea(static_cast<int>(seas_.size()), std::nullopt, The<Random>());
  for (const Ref<Sprite>& layer : {bg1_, bg2_, bg3_}) {
    if (layer) layer->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
  }
}

void NewJinChanBG::SwithBossBackGround(bool) {
  Tween::After(*this, kChangeAfter, [this] { SwithBackGround(); });
}

// The sea below takes the one that showed, so that the new one slides in over it.
void NewJinChanBG::SwithBackGround() {
  Log::Error("切换背景");
  if (!bg3_ || !bolang_) return;
  if (!seas_.empty()) {
    if (bg2_) bg2_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
    bgIndex_ = NextSea(static_cast<int>(seas_.size()), bgIndex_, The<Random>());
    bg3_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
  }
  // A shape of screen that changes meanwhile changes the width of the layers: the sweep is placed at the
  // width of each moment, so that the new sea's edge stays under the middle of the wave at every shape.
  const float onwards = OnwardsSeconds(LayerWidth());
  const float seconds = kSlideSeconds + onwards;
  Tween::KillTarget(*bolang_);
  Tween::Value(*this, 0.0f, seconds, seconds, [this, onwards](float at) { PlaceSweep(at, onwards); })
      .Ease(Ease::Linear)
      .Target(*bolang_);
  PlaceSweep(0, onwards);
}

float NewJinChanBG::LayerWidth() const {
  const Widget* layer = bg3_ ? bg3_->object().GetComponent<Widget>() : nullptr;
  return layer ? layer->width() : kSeaSize.x;
}

void NewJinChanBG::PlaceSweep(float seconds, float onwards) {
  if (!bg3_ || !bolang_) return;
  const Sweep sweep = SweepAt(LayerWidth(), seconds, onwards);
  PlaceAlong(*bolang_, sweep.wave);
  PlaceAlong(bg3_->object(), sweep.coming);
}

void PlayLagoonMusic() {
  AudioManager& audio = AudioManager::Ins();
  audio.stopAll();
  audio.play(fmt::format("newjinchan_fishbg0{}", The<Random>().Range(1, kTunes + 1)));
}

void NewJinChanBG::playBgMusic() { PlayLagoonMusic(); }

void NewJinChanBG::Describe(Type<NewJinChanBG>& type) {
  using Self = NewJinChanBG;
  type.Base<HallBackdrop>().Field("bg1", &Self::bg1_).Field("bg2", &Self::bg2_).Field("bg3", &Self::bg3_);
  type.Field("bolang", &Self::bolang_).Field("seas", &Self::seaCount_).Static("Ins", &Self::Ins);
  type.Computed("bgIndex", &Self::bgIndex).Method("SwithBackGround", [](Self& self) {
    self.SwithBackGround();
  });
}

}  // namespace hall
