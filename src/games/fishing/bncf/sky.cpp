#include "games/fishing/bncf/sky.h"

#include <cmath>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/bncf/game.h"
#include "games/fishing/bncf/window.h"

namespace hall {
namespace {

constexpr int kSkies = 3;
constexpr char kBossSky[] = "CatchBirdBg_3";
constexpr int kTunes = 3;
constexpr float kBossSkyAfter = 1.8f;

}  // namespace

void BncfBG::OnStart() {
  const FishingSetup setup = BncfGame::Constants();
  for (int n = 1; n <= kSkies; ++n) skies_.push_back(setup.LoadPicture(fmt::format("CatchBirdBg_{}", n)));
  SwithBackGround(false);
  SetBackGroundAnim();
}

void BncfBG::SwithBackGround(bool iBoss) {
  std::shared_ptr<const Picture> picture;
  if (iBoss) {
    picture = BncfGame::Constants().LoadPicture(kBossSky);
  } else if (!skies_.empty()) {
    // The last picture is the boss's.
    picture = skies_[static_cast<size_t>(The<Random>().Range(0, std::max(1, kSkies - 1)))];
  }
  for (const Ref<Object>& panel : panels_) {
    if (Sprite* sprite = panel ? panel->GetComponent<Sprite>() : nullptr) sprite->SetPicture(picture);
  }
  playBgMusic();
}

SkyPanelPlace SkyPanelAt(int n, int count, float step, double travelled) {
  const double start = static_cast<double>(n) * step, lap = static_cast<double>(count) * step;
  const double past = travelled - start - step;
  const double laps = past >= 0 && lap > 0 ? std::floor(past / lap) + 1 : 0;
  return {.x = static_cast<float>(start - travelled + laps * lap),
          .mirrored = (n + static_cast<int64_t>(laps)) % 2 == 1};
}

void BncfBG::SetBackGroundAnim() {
  travelled_ = 0;
  PlacePanels();
}

// Every panel's place follows from how far the sky has drifted, so that rounding never opens a gap between
// two of them.
void BncfBG::OnUpdate() {
  if (singScreenTime_ > 0) travelled_ += static_cast<double>(PanelSize().x / singScreenTime_ * Time::Delta());
  PlacePanels();
}

// Each panel is as large as the rectangle that holds them, which covers the screen at every shape, and a
// pixel taller, so that no band shows above or below it.
Vec2 BncfBG::PanelSize() const {
  for (const Ref<Object>& panel : panels_) {
    if (const Object* holder = panel ? panel->parent() : nullptr) {
      if (const Widget* widget = holder->GetComponent<Widget>()) return widget->size() + Vec2(0, 2);
    }
  }
  return kSeaSize + Vec2(0, 2);
}

void BncfBG::PlacePanels() {
  const int count = static_cast<int>(panels_.size());
  const Vec2 size = PanelSize();
  for (int n = 0; n < count; ++n) {
    if (!panels_[static_cast<size_t>(n)]) continue;
    Object& panel = *panels_[static_cast<size_t>(n)];
    if (Sprite* sprite = panel.GetComponent<Sprite>(); sprite && sprite->size() != size)
      sprite->SetSize(size);
    const SkyPanelPlace place = SkyPanelAt(n, count, size.x - offset_, travelled_);
    panel.SetLocalXY({place.x, panel.localPosition().y});
    panel.SetLocalScale({place.mirrored ? -1.0f : 1.0f, 1, 1});
  }
}

void BncfBG::SwithBossBackGround(bool active, bool playAnim) {
  if (playAnim) {
    if (auto* window =
            BncfGame::instance() ? dynamic_cast<BirdWindow*>(BncfGame::instance()->window()) : nullptr)
      window->PlayQianxiAnim();
  }
  Tween::After(*this, kBossSkyAfter, [this, active] {
    Log::Error("变更图片:{}", active ? "True" : "False");
    SwithBackGround(active);
  });
}

void BncfBG::playBgMusic() {
  AudioManager& audio = AudioManager::Ins();
  const std::span<const std::string_view> phoenixes = BncfGame::PhoenixSounds();
  audio.stopAll(AudioManager::Names(phoenixes.begin(), phoenixes.end()));
  audio.play(fmt::format("bncf_back{}", The<Random>().Range(1, kTunes + 1)));
}

void BncfBG::Describe(Type<BncfBG>& type) {
  using Self = BncfBG;
  type.Base<HallBackdrop>().Field("panels", &Self::panels_).Field("offset", &Self::offset_);
  type.Field("singScreenTime", &Self::singScreenTime_);
}

}  // namespace hall
