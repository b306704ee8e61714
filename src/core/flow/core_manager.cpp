/*
 * Sets up the lasting manager object with its connections, and turns the platform's pause reports
 * into actions for the rest of the client. Going to the background stores a time stamp and lowers
 * the frame rate. Coming back measures the absence against that stamp, then either restarts from
 * the update scene or tells the game, the lobby and the facade that play resumes. Scripts reach
 * the same instance through the names given in Describe.
 */
#include "core/flow/core_manager.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "core/base/time_util.h"
#include "core/flow/log_console.h"
#include "core/flow/scene_change.h"
#include "core/flow/sdk_callback.h"
#include "core/services/game_settings.h"
#include "core/services/performance_setting.h"
#include "engine/base/type.h"
#include "engine/platform/preferences.h"
#include "net/heartbeat.h"

namespace hall {
namespace {

constexpr std::string_view kBackgroundTime = "InBackgroudTime";
constexpr int kBackgroundFrameRate = 1;
// Seconds away after which the player has to sign in again.
constexpr int kLongAbsence = 300;

// The preference has 32 bits; differences of these stay right when they wrap.
uint32_t StampNow() { return static_cast<uint32_t>(TimeUtil::GetTimeStampLong()); }

}  // namespace

// The shared slot is filled by OnCreate, not here. An empty slot leads to a new object, so the
// first caller decides when the manager is made.
CoreManager& CoreManager::Instance() {
  Ref<CoreManager>& instance = The<Ref<CoreManager>>();
  return instance ? *instance : Object::Create("CoreManager").AddComponent<CoreManager>();
}

void CoreManager::OnCreate() {
  // The slot is filled before the other components are added, so a call to Instance during their
  // creation finds this manager and does not make a second one.
  The<Ref<CoreManager>>() = this;
  object().KeepAcrossScenes();
  object().AddComponent<APerformanceSetting>();
  // The flag is read once, here. GameStart copies it from the deployment settings in OnCreate,
  // before its OnStart first asks for the manager.
  if (globals().iOpenDebugTxt) object().AddComponent<LogConsole>();
  mGateConManager = object().AddComponent<GateConnectionManager>();
  mGameConManager = object().AddComponent<GameConnectionManager>();
  mLoginConManager = object().AddComponent<LoginConnectionManager>();
  object().AddComponent<AndroidSdkMgr>();
}

void CoreManager::OnStart() { APerformanceSetting::SetFluentMode(AGameSettings::Instance().bFluency()); }

// The flag starts as false, so a first report of false changes nothing, and a repeated true does
// not overwrite the stored departure time.
void CoreManager::OnApplicationPause(bool paused) {
  Log::Error("paused: {} at {}", paused, DateTimeHelper::NewTime());
  // A return that follows no departure says nothing about how long the player was away.
  if (std::exchange(mIsPause, paused) == paused) return;
  paused ? GoToBackground() : ComeBack();
}

void CoreManager::GoToBackground() {
  // The stamp goes into the preferences as a signed 32-bit value; ComeBack turns it back into an
  // unsigned one before subtracting.
  The<Preferences>().SetInt(kBackgroundTime, static_cast<int>(StampNow()));
  Time::SetTargetFrameRate(kBackgroundFrameRate);
  facade().SendNotification(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT);
}

void CoreManager::ComeBack() {
  Log::Info("游戏进入前台....");
  // This stands before the early returns, so it runs however long the absence was.
  APerformanceSetting::SetFluentMode(true);
  // The subtraction is unsigned and wraps: a departure at 4294967290 and a return at 10 give 16
  // seconds.
  const int away =
      static_cast<int>(StampNow() - static_cast<uint32_t>(The<Preferences>().GetInt(kBackgroundTime)));
  // An absence of 299 seconds resumes, one of 300 restarts. The restart leaves out the resume
  // signals and the end notification.
  if (away >= kLongAbsence) return SceneChange::Ins().BackToAutoUpdate();
  // A negative result means that the clock now reads earlier than the stored stamp, so the length
  // of the absence is unknown.
  if (away < 0) return;

  if (globals().IsGameMode()) {
    Log::Info("是游戏模式....");
    lobbyHooks().resumedInGame.Emit();
    GamePing::CanSend(true);
  }
  if (globals().IsLobby()) {
    Log::Info("刷新个人信息");
    lobbyHooks().resumedInLobby.Emit();
  }
  facade().SendNotification(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT);
}

// Scripts look members up by the quoted names, so a changed spelling here breaks the scripts that
// use it.
void CoreManager::Describe(Type<CoreManager>& type) {
  type.Static("Instance", &CoreManager::Instance).Field("mIsPause", &CoreManager::mIsPause);
  type.Field("mGateConManager", &CoreManager::mGateConManager);
  type.Field("mGameConManager", &CoreManager::mGameConManager);
  type.Field("mLoginConManager", &CoreManager::mLoginConManager);
  // The queue is a plain member and not a reference, so scripts get a pointer into this component,
  // valid only while the component lives.
  type.Computed("mLocalMessageManager", [](CoreManager& self) { return &self.mLocalMessageManager; });
  type.Method("SendBoradcast", &CoreManager::SendBoradcast);
  type.Method("RecieveTradeChipsRes", &CoreManager::RecieveTradeChipsRes);
  type.Method("SendRechargeData", &CoreManager::SendRechargeData);
  type.Method("SendSevenInfoRes", &CoreManager::SendSevenInfoRes);
  type.Method("SendSevenRotateRes", &CoreManager::SendSevenRotateRes);
  type.Method("ShendActiveRes", &CoreManager::ShendActiveRes);
  type.Method("SendUpperOrLoperChips", &CoreManager::SendUpperOrLoperChips);
}

}  // namespace hall
