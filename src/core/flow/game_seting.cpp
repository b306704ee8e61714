/*
 * Collects back key presses on every frame, but acts on them, and on the timers, only in the
 * frames that the counter lets through.
 */
#include "core/flow/game_seting.h"

#include "core/flow/start_up_notices.h"
#include "core/services/sdk_common.h"
#include "core/services/time_manager.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "net/heartbeat.h"
#include "resources/loaders/asyn_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void GameSeting::Init() {
  The<Device>().KeepScreenAwake(true);
  AsynLoadManager::Ins();
  object().KeepAcrossScenes();
}

void GameSeting::OnUpdate() {
  // The press is latched because two frames out of three return early below and would lose it.
  backPressed_ = backPressed_ || The<Input>().WasBackPressed();
  // The counter reads 0, 1 and 2 in turn; the first two return, and the third resets it and does
  // the work.
  if (frameTimeCount_++ < FrameCount) return;
  frameTimeCount_ = 0;
  TimeManager::frameHandle();
  // Reading the flag also clears it, so one press opens one dialog.
  if (!std::exchange(backPressed_, false)) return;
  UIManager::Ins().ShowPopUp(TextOf(StartUpText::Title), TextOf(StartUpText::AskToQuit),
                             TextOf(StartUpText::Sure), TextOf(StartUpText::Cancel),
                             {*this, &SdkCommon::Quit});
}

void GameSeting::OnApplicationQuit() { NetWorkPing::Ins().AbortGatePing(); }

}  // namespace hall
