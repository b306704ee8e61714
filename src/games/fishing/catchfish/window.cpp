/*
 * Lays the CatchFish interface over the sea: it seats the players given to Show, opens settings
 * and help, puts up the banners for boss and tide, hands catches to the CatchShow layer and keeps
 * signs on buff fish. CatchFishGame drives most of it, from the sea's events and the server's
 * pushes. A sign is stored under its fish's gid by buffFishSign and stays there until
 * cancleBuffFishSign is called with the same gid.
 */
#include "games/fishing/catchfish/window.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/label.h"
#include "games/fishing/catchfish/buffs.h"
#include "games/fishing/catchfish/catch_show.h"
#include "games/fishing/catchfish/game.h"
#include "games/fishing/catchfish/help.h"
#include "games/fishing/catchfish/seat.h"
#include "games/fishing/common/view/brief_effect.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/games/fishing.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kHelpSeenKey[] = "CatchFishDesc";
constexpr int kBossEffect = 1066, kTideEffect = 1071, kBossOutEffect = 1072, kBuffSignEffect = 1074;
constexpr float kBossOutSeconds = 3;
constexpr int kBossCaughtEffect = 1070;
constexpr float kBossCaughtSeconds = 4, kBossCaughtRollSeconds = 3;
constexpr char kBossCaughtSound[] = "MegaBigWinBackground";

void OpenHelp(E_CFHTogType page) { UIManager::Ins().Show("CatchFishHelp", page); }

}  // namespace

void CatchFishWindow::OnCreate() {
  FishingWindow::OnCreate();
  OnTap(*this, btnSetting_, [] { UIManager::Ins().Show("SystemSetting"); });
  // The button opens the buff page, unlike the first showing of the window, which opens the skill
  // page.
  OnTap(*this, btnHelp_, [] { OpenHelp(E_CFHTogType::E_Buff); });
}

void CatchFishWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  FishingWindow::Show(key, openParam, callBack);
  roles().AddMediator<Mediator>("CatchFishWindowMediator");
  SeatPlayers(openParam);
  PublicProxy::Ins().RequestFreeInfo();
  // The key's presence is what counts, not its value. It is set as the help opens, so the help
  // comes up by itself once and not again while the preference is kept.
  if (Preferences& preferences = The<Preferences>(); !preferences.HasKey(kHelpSeenKey)) {
    preferences.SetInt(kHelpSeenKey, 1);
    OpenHelp(E_CFHTogType::E_Skill);
  }
}

void CatchFishWindow::ShowBossFx(const std::string& multiple, float seconds) {
  // The text is captured by value, because the caller passes a piece of a temporary list that is
  // gone once the call returns. An effect without a label is shown without the multiple.
  BannerEffect("boss", kBossEffect, seconds, [multiple](Object& effect) {
    if (Label* label = effect.GetComponentInChildren<Label>()) {
      ChipFigure::ShowText(label, kMultipleText, {multiple});
    }
  });
}

void CatchFishWindow::ShowYuZhenFx(float seconds) { BannerEffect("tide", kTideEffect, seconds); }

void CatchFishWindow::ShowBossOutFx() { BannerEffect("boss-out", kBossOutEffect, kBossOutSeconds); }

// Each catch is news of its own: a later one takes the place of the one up or waiting.
void CatchFishWindow::ShowBossCaught(int64_t prize) {
  // Beside the catches' layer rather than in it, so that the chips and tips that follow stay behind the
  // panel.
  Object* beside = catchShow_ ? catchShow_->object().parent() : nullptr;
  // The prize rolls for three of the panel's four seconds, which leaves one second to read the
  // final amount. The sound starts with the panel and is stopped by `ends`, so it does not outlast
  // it.
  BannerEffect("boss-caught", {.effect = kBossCaughtEffect,
                               .seconds = kBossCaughtSeconds,
                               .then =
                                   [prize](Object& panel) {
                                     if (auto* number = panel.GetComponentInChildren<UINumberChange>()) {
                                       RollUp(*number, prize, kBossCaughtRollSeconds);
                                     }
                                     AudioManager::Ins().play(kBossCaughtSound);
                                   },
                               .parent = beside,
                               .renews = true,
                               .ends = [] { AudioManager::Ins().stop(kBossCaughtSound); }});
}

void CatchFishWindow::ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& push) {
  // The cast gives null both for no seat and for a seat of another type, and the catch then goes
  // without a show. The fish must still be in the sea here, since Present passes over those that
  // are not.
  if (auto* catcher = dynamic_cast<CatchFishPlayer*>(GetPlayerById(push.iplayerid()))) {
    catchShow_->Present(push, *catcher, *this);
  }
}

void CatchFishWindow::ShowTipBuff(int tag, int playerID, int64_t chips, int time) {
  // The tip belongs to the seat of the player who made the catch, so without such a seat nothing
  // is shown.
  if (auto* seat = dynamic_cast<CatchFishPlayer*>(GetPlayerById(playerID))) seat->showBuff(tag, time, chips);
}

void CatchFishWindow::buffFishSign(SeaFish& fish) {
  Object* effect = AUIFxManager::PlayUIFx(kBuffSignEffect, CatchFishBG::Instance()->buffSign_parent, false,
                                          controller().setup().bundle);
  // Without an effect no entry is made, so SignedBuffOf answers null for this fish and cancelling
  // its sign does nothing.
  if (!effect) return;
  effect->SetActive(true);
  (buffSigns_[fish.gid()] = effect->Get<CFHBuffSign>())->setTarget(fish);
}

void CatchFishWindow::cancleBuffFishSign(const SeaFish& fish) {
  // Extracting removes the entry and hands it over in one step, so the map keeps no sign that is
  // being cancelled. An unknown gid gives an empty node, and the second test passes over an entry
  // whose reference is null.
  const auto entry = buffSigns_.extract(fish.gid());
  if (entry && entry.mapped()) AUIFxManager::CancelUIFx(&entry.mapped()->object());
}

const rows::BuffRow* CatchFishWindow::SignedBuffOf(const SeaFish& fish) const {
  const auto found = buffSigns_.find(fish.gid());
  // An entry alone is not enough: its reference is tested too before the sign is asked for its
  // row, and that row may itself be null.
  return found != buffSigns_.end() && found->second ? found->second->GetBuffConfigData() : nullptr;
}

void CatchFishWindow::Describe(Type<CatchFishWindow>& type) {
  using Self = CatchFishWindow;
  type.Base<FishingWindow>().Field("btnSetting", &Self::btnSetting_).Field("btn_Help", &Self::btnHelp_);
  type.Field("catchShow", &Self::catchShow_).Method("ShowTipBuff", &Self::ShowTipBuff);
}

}  // namespace hall
