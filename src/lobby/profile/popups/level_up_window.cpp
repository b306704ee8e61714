/*
 * Runs the level-up announcement from opening to close. `OnCreate` sets the picture and starts the
 * effect; `Show` fills in the level and reward, plays the sound and starts a timer. The timer ends
 * in `closeHandler`, which stops effect and sound, runs the opener's callback once and closes the
 * window.
 */
#include "lobby/profile/popups/level_up_window.h"

#include <utility>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/performance_setting.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/labels/number_change.h"

namespace hall {
namespace {

constexpr int kRichEffect = 1021;
constexpr int kPlainEffect = 1054;
constexpr float kRollSeconds = 1;
constexpr float kShownSeconds = 6;
constexpr char kAutoClose[] = "AutoClose";
constexpr char kOpenSound[] = "openLevelUpSound";
constexpr char kCloseSound[] = "closeLevelUpSound";

}  // namespace

void LevelUpWindow::OnCreate() {
  ShowPicture(*bg, kPublicBundle, "ico_levelup");
  const bool rich = APerformanceSetting::CurQualityLevel() == EGraphicLevel::HIGH;
  levelupFX.Play(rich ? kRichEffect : kPlainEffect, object());
}

void LevelUpWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  // The base gets null in place of the callback, which is kept in `CallBack` for `closeHandler` to
  // run.
  BaseWindow::Show(key, openParam, nullptr);
  CallBack = callBack;
  lastLevel = openParam.Or(0);
  showContent();
  AudioManager::Ins().play(kOpenSound);
  // Drops the timer of an earlier showing, which would otherwise cut this one short.
  CancelCalls(kAutoClose);
  CallLater(kAutoClose, kShownSeconds, [this] { closeHandler(); });
}

void LevelUpWindow::showContent() {
  // The parameter is the old level: 4 shows "5", while the reward comes from the row of level 4.
  // Without such a row the number is not changed.
  level->SetText(std::to_string(int64_t{lastLevel} + 1));
  if (const auto* row = tables().p_expInfo.FindRecord(lastLevel)) num->ChangeTo(row->ichips(), kRollSeconds);
}

void LevelUpWindow::closeHandler() {
  CancelCalls(kAutoClose);
  levelupFX.Cancel();
  AudioManager::Ins().stop(kOpenSound);
  AudioManager::Ins().play(kCloseSound);
  // Emptied before it runs, so a second close, or one started from inside the callback, cannot run
  // it again.
  if (const Action closed = std::exchange(CallBack, nullptr)) Guarded("level-up callback", closed);
  Close();
}

void LevelUpWindow::Dispose() {
  CancelCalls();
  levelupFX.Cancel();
  BaseWindow::Dispose();
}

void LevelUpWindow::Describe(Type<LevelUpWindow>& type) {
  using W = LevelUpWindow;
  type.Base<BaseWindow>().FIELD(W, num).FIELD(W, level).FIELD(W, bg).FIELD(W, lastLevel);
  type.METHOD(W, showContent).METHOD(W, closeHandler).Method(kAutoClose, &W::closeHandler);
}

}  // namespace hall
