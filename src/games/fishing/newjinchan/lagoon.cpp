#include "games/fishing/newjinchan/lagoon.h"

#include <cmath>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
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

void NewJinChanBG::OnStart() {
  Log::Warn("NewJinChanBg start()");
  // The wave waits out of sight for the first change.
  if (bolang_) bolang_->SetLocalXY({kWaveGone, 0});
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
  Object& top = bg3_->object();
  Tween::KillTarget(*bolang_);
  Tween::KillTarget(top);
  if (!seas_.empty()) {
    if (bg2_) bg2_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
    bgIndex_ = NextSea(static_cast<int>(seas_.size()), bgIndex_, The<Random>());
    bg3_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
  }
  // The layers cover the screen, so that a wider screen widens them: the new sea's edge comes in under the
  // middle of the wave at every shape of screen.
  const Widget* layer = top.GetComponent<Widget>();
  const float width = std::floor(layer && layer->width() > 0 ? layer->width() : kSeaSize.x);
  const float half = std::floor(width / 2);
  const float onwards = (width - half + 900) / std::floor(width / 6);
  bolang_->SetLocalXY({half, 0});
  Tween::Sequence(*this)
      .Append(Tween::LocalMoveX(*this, *bolang_, -half, kSlideSeconds).Ease(Ease::Linear))
      .Append(Tween::LocalMoveX(*this, *bolang_, kWaveGone, onwards).Ease(Ease::Linear))
      .Target(*bolang_);
  top.SetLocalXY({width, 0});
  Tween::LocalMoveX(*this, top, 0, kSlideSeconds).Ease(Ease::Linear);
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
