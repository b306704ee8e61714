#include "core/flow/loading.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/number_text.h"
#include "core/flow/scene_change.h"
#include "core/flow/start_up_notices.h"
#include "core/services/audio_manager.h"
#include "core/services/game_modes.h"
#include "core/services/performance_setting.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "resources/bundles/download_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace NotiConst;

constexpr float kPauseBeforeLoad = 0.5f;
constexpr float kLoadedEnough = 0.85f;
constexpr float kBundlesShare = 0.5f;
constexpr int kLoadingIcons = 4;
constexpr int kBackText = 34002;

// The card tables tilt their cards, which shows jagged edges without it.
void ChooseAntiAliasing(std::string_view scene) {
  int& samples = The<Device>().quality.antiAliasing;
  if (scene == Game_Baccarat || scene == Game_BlackJack || scene == Game_VideoPoker) {
    samples = APerformanceSetting::CurQualityLevel() == EGraphicLevel::HIGH ? 2 : 0;
  } else if (scene == Lobby_Scene || scene == Game_Slots) {
    samples = 0;
  }
}

}  // namespace

std::string Loading::GetRandSign() {
  return fmt::format("ico_loading_{}", The<Random>().Range(1, kLoadingIcons + 1));
}

void Loading::OnCreate() {
  Tween::KillAll();
  globals().CurrentScene = Loading_Scene;
  SceneChange::ReleaseCachedResources();
  // The lobby's background, so that it is ready when the lobby opens.
  SyncLoadManager::Ins().LoadImage("InitialRes/gamelobbyres/image/gamehall/beijing_gaoqing.png", true);
}

void Loading::OnStart() {
  ShowShare(0);
  ShowTip();
  ChooseAntiAliasing(globals().targetSceneName);
  if (curGameModeInfo()) AudioManager::Ins().play("PI_entering_game");
  StartRoutine(LoadTarget());
}

void Loading::OnDestroy() { AudioManager::Ins().stopAll(); }

void Loading::ShowTip() {
  const auto tips =
      curGameModeInfo() ? LanUtil::GetLoadingTips(globals().current_gamemode) : std::vector<std::string>();
  LoadingTips_->SetText(tips.empty() ? "" : The<Random>().Pick(tips));
}

Routine Loading::WaitForBundles() {
  const std::vector<std::string> bundles = globals().loadingCheckRes;
  Log::Info("检查资源：{}", bundles.size());
  if (bundles.empty()) co_return;

  DownloadManager& downloads = DownloadManager::Instance();
  const auto isLoaded = [&](const std::string& bundle) {
    return downloads.GetAssetBundle(bundle) != nullptr;
  };
  const auto isFailed = [&](const std::string& bundle) { return downloads.IsBundleFailed(bundle); };
  const auto isSettled = [&](const std::string& bundle) { return downloads.IsBundleSettled(bundle); };
  const auto isDamaged = [&](const std::string& bundle) { return downloads.IsBundleDamaged(bundle); };
  for (bool loaded = false; !loaded;) {
    co_await EndOfFrame();
    if (std::ranges::any_of(bundles, isFailed)) {
      // Start-up needs none of them, and fetches its own.
      if (globals().targetSceneName == Update_Scene) co_return;
      // The others may still be in their own retries: one answer covers them all once they are done.
      if (!std::ranges::all_of(bundles, isSettled)) continue;
      // As at start-up, an index that came unreadable counts as a damaged download.
      co_await OfferRetryOrLeave(downloads.IsIndexUnusable() || std::ranges::any_of(bundles, isDamaged));
      downloads.Refetch(bundles);
      continue;
    }
    loaded = std::ranges::count_if(bundles, isLoaded) == std::ssize(bundles);
    if (globals().targetSceneName == Update_Scene) continue;
    curResProgress_ = kBundlesShare * downloads.ModelLoadProgress(bundles);
    ShowShare(curResProgress_);
  }
}

// A bundle that stays unfetched or damaged after its retries: the player tries again, or leaves the game for
// the lobby.
Routine Loading::OfferRetryOrLeave(bool damaged) {
  retryChosen_ = false;
  const auto leave = [] {
    facade().SendNotification(fightendEvent);
    SceneChange::Ins().GameToLobbyScene();
  };
  UIManager::Ins().ShowPopUp(TextOf(StartUpText::Title),
                             TextOf(damaged ? StartUpText::DamagedDownload : StartUpText::CannotConnect),
                             TextOf(StartUpText::Sure), LanUtil::getValue(kBackText),
                             {*this, [this] { retryChosen_ = true; }}, {*this, leave});
  while (!retryChosen_) co_await NextFrame();
}

Routine Loading::LoadTarget() {
  const std::string target = globals().targetSceneName;
  if (target != Lobby_Scene) co_await WaitForBundles();
  co_await Seconds(kPauseBeforeLoad);
  // A newer change of scene is on its way, and loading this one would take its place.
  if (target != globals().targetSceneName) co_return;

  const float start = Time::Now();
  const auto load = The<Scenes>().LoadInBackground(target);
  load->allowActivation = false;
  for (float time = 0; time < 1 || load->progress() < kLoadedEnough;) {
    co_await NextFrame();
    if (load->IsDone()) co_return;  // It has failed, or been replaced.
    time = std::min((Time::Now() - start) / loadingMinTime_, 1.0f);
    ShowShare(curResProgress_ + time * (curResProgress_ == 0 ? 1 : 1 - kBundlesShare));
  }
  globals().CurrentScene = target;
  load->allowActivation = true;
  SceneChange::ReleaseCachedResources();
}

void Loading::ShowShare(float share) {
  progressFore_->SetValue(share);
  progressLabel_->SetText(fmt::format("{}%", RoundHalfEven(share * 100)));
}

void Loading::Describe(Type<Loading>& type) {
  type.Field("LoadingTips", &Loading::LoadingTips_).Field("loadingMinTime", &Loading::loadingMinTime_);
  type.Field("progressLabel", &Loading::progressLabel_).Field("progressFore", &Loading::progressFore_);
  type.Static("GetRandSign", &Loading::GetRandSign);
}

}  // namespace hall
