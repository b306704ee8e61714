/*
 * Shows the player's saved chips, sends the requests to break or reset the pig, and drives the pig
 * icon of the main page. Opening the window asks for the data; the reply reaches ShowPigInfo,
 * which keeps it in pigData_ for the later break. A successful break plays a timed animation,
 * clears the saving in HallData's UserPayInfo and then announces the change. pigBank reads that
 * same UserPayInfo in UpdatePigState and swaps its icon for a looping or one-off effect to match.
 */
#include "lobby/wallet/pigs/pig_bank_window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/pigs/pig_bank_proxy.h"
#include "protocol/lobby/piggy_bank.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace PigBankNoti;

constexpr char kBundle[] = "gamelobbyres";
constexpr int kFullText = 2915;
constexpr int kExtraText = 3023;
constexpr int kTooLittleText = 10056;
constexpr int kBreakFailedText = 10043;
constexpr int kBrokenTitleText = 2917;
constexpr int kResetTitleText = 2082, kResetText = 2083, kResetConfirmText = 2084, kCancelText = 2014;
constexpr int kShakeEffect = 1023, kBrokenEffect = 1025, kFullEffect = 1005, kSaveEffect = 1006;
constexpr float kSaveRollSeconds = 0.4f, kGainRollSeconds = 2;
constexpr float kSoundSeconds = 0.55f, kBrokenSeconds = 0.75f, kSaveSeconds = 2, kTipSeconds = 0.5f;
// The comparison is strictly greater-than: a ratio of 99 is still Normal and 100 is Full.
constexpr int kFullPercent = 99;

class PigBankMediator : public WindowMediator {
 public:
  explicit PigBankMediator(PigBankWindow& window) : WindowMediator("PigBankMediator", window) {
    Relay(PIGBANK_DATA_RES, window, &PigBankWindow::ShowPigInfo);
    // BuySuccess takes the raw Value because the proxy may send an empty one; ShowPigInfo gets a
    // typed message. A reset reply carries nothing the window reads, it just makes it ask for the
    // data again.
    Listen(getchipByPig_res, window, &PigBankWindow::BuySuccess);
    Listen(PIGBANK_RESET_RES, window, &PigBankWindow::getPigBankData);
  }
};

// The user id is part of the key, so accounts sharing a device keep separate entries.
std::string ClickedKey() { return fmt::format("PigglyBankClicked{}", AccountUtil::UserID()); }

}  // namespace

void PigBankWindow::Describe(Type<PigBankWindow>& type) {
  using W = PigBankWindow;
  type.Base<ListeningWindow>().Field("scatterBtn", &W::scatterBtn_).Field("goodPig", &W::goodPig_);
  type.Field("goodPigIcon", &W::goodPigIcon_)
      .Field("damagedPig", &W::damagedPig_)
      .Field("pigIcon", &W::pigIcon_);
  type.Field("priceLab", &W::priceLab_).Field("extraChips", &W::extraChips_).Field("statTips", &W::statTips_);
  type.Field("showTitle", &W::showTitle_).Field("saveChipsLab", &W::saveChipsLab_);
  type.Field("getChipsLab", &W::getChipsLab_).Field("pigData", &W::pigData_).Field("getchips", &W::getchips_);
  type.METHOD(W, getPigBankData).METHOD(W, ShowPigInfo).METHOD(W, BuyHandler).METHOD(W, BuySuccess);
  type.METHOD(W, resetHandler).METHOD(W, OnClose);
}

void PigBankWindow::OnCreate() {
  damagedPig_->SetActive(false);
  for (const Ref<UINumberChange>& label : {saveChipsLab_, getChipsLab_})
    label->strFormat = UINumberChange::kGrouped;
}

void PigBankWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  // The proxy must be there before getPigBankData, or PigBankCommand drops the request, and the
  // mediator must be there for the reply to reach ShowPigInfo.
  roles().AddProxy<PigBankProxy>();
  roles().AddMediator<PigBankMediator>(*this);
  getPigBankData();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void PigBankWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void PigBankWindow::getPigBankData() {
  pb::PigBankDataReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(PIGBANK_DATA_REQ, request);
}

void PigBankWindow::ShowPigInfo(const pb::PigBankDataRes& res) {
  // BuyHandler and BuySuccess read this long after the notification is over, so the window keeps
  // its own copy.
  pigData_ = std::make_shared<pb::PigBankDataRes>(res);
  // A data reply also follows a reset, when the broken pig may still be on screen, so the whole
  // one is put back.
  damagedPig_->SetActive(false);
  goodPig_->SetActive(true);
  ShowPicture(*pigIcon_, kBundle, "pigbank/ico_pig_1");
  statTips_->SetText(res.fstate() >= 1 ? LanUtil::getValue(kFullText) : "");
  saveChipsLab_->ChangeTo(res.ichipscount(), kSaveRollSeconds);
  priceLab_->SetText(fmt::format("{}", res.fprice()));
  extraChips_->SetText(LanUtil::getValue(kExtraText, res.iextrachip()));
  extraChips_->object().SetActive(res.iextrachip() > 0);
}

// Does nothing until the first data reply. The minimum itself is enough: with a minimum of 1000, a
// saving of 999 gets the toast and 1000 sends the request.
void PigBankWindow::BuyHandler() {
  if (!pigData_) return;
  if (pigData_->ichipscount() < pigData_->imingetchip())
    return ShowToast(LanUtil::getValue(kTooLittleText, pigData_->imingetchip()));
  facade().SendNotification(getchipByPig_req, pb::SQGetChipPig());
}

void PigBankWindow::BuySuccess(const Value& body) {
  const auto* reply = body.Get<pb::SAGetChipPig>();
  if (!reply) return;
  // Any result other than 0 is a failure; it returns before the animation and before the saving is
  // cleared, so the player's state stays as it was.
  if (reply->ret() != 0) return ShowToast(kBreakFailedText);
  // The amount to show comes from the last data reply, not from the break reply. It is kept in a
  // member because the label starts rolling only when the delayed "broken" step runs.
  getchips_ = pigData_ ? pigData_->ichipscount() : 0;
  PlayPigShakeTwn();
  The<Preferences>().DeleteKey(ClickedKey());
  // The local saving is zeroed before the notifications go out, so a listener that calls
  // pigBank::UpdatePigState finds ratio 0 and gets Normal. The Lua side is notified separately.
  if (const auto& info = HallData::Ins().UserPayInfo) {
    info->set_iusersavingpotchips(0);
    info->set_iusersavingpotratio(0);
  }
  facade().SendNotification(PIGBANK_STATECHANGE_RES);
  LuaMgr::SendNotification(PIGBANK_STATECHANGE_RES);
}

// The whole pig shakes under the hammer first. The sound follows at 0.55 s, and at 0.75 s the
// damaged pig replaces the whole one and the gained chips roll up over 2 s.
void PigBankWindow::PlayPigShakeTwn() {
  goodPig_->SetActive(true);
  AUIFxManager::PlayUIFx(kShakeEffect, goodPig_.get(), false, "");
  if (Object* hammer = SyncLoadManager::Ins().LoadPrefab(kBundle, "Prefab/FX/25-hammer")) {
    Object& made = hammer->Clone(goodPigIcon_.get());
    made.SetLocalScale(Vec3(1));
    made.SetLocalPosition(Vec3(0));
  }
  CallLater("sound", kSoundSeconds, [] { AudioManager::Ins().play("effect_piggy"); });
  CallLater("broken", kBrokenSeconds, [this] {
    goodPig_->SetActive(false);
    scatterBtn_->SetActive(false);
    damagedPig_->SetActive(true);
    showTitle_->SetText(LanUtil::getValue(kBrokenTitleText));
    AUIFxManager::PlayUIFx(kBrokenEffect, damagedPig_.get(), false, "");
    getChipsLab_->ChangeTo(getchips_, kGainRollSeconds);
    AudioManager::Ins().play("openLevelUpSound");
  });
}

void PigBankWindow::resetHandler() {
  UIManager::Ins().ShowPopUp(LanUtil::getValue(kResetTitleText), LanUtil::getValue(kResetText),
                             LanUtil::getValue(kResetConfirmText), LanUtil::getValue(kCancelText),
                             {*this,
                              [] {
                                // Runs when the player confirms. The reply comes back through the
                                // mediator to getPigBankData, which refreshes the window.
                                pb::ResetPigLevelReq request;
                                request.set_iplayerid(AccountUtil::UserID());
                                facade().SendNotification(PIGBANK_RESET_REQ, request);
                              }},
                             nullptr);
}

void pigBank::Describe(Type<pigBank>& type) {
  using P = pigBank;
  type.Field("btnPig", &P::btnPig_).Field("pigIcon", &P::pigIcon_).Field("tipsTexture", &P::tipsTexture_);
  type.Field("tipsTweensca", &P::tipsTweensca_).Field("tipsTweenpos", &P::tipsTweenpos_);
  type.METHOD(P, UpdatePigState).METHOD(P, SaveChip).METHOD(P, HideTips);
  type.Computed("CurState", [](const P& pig) { return static_cast<int>(pig.CurState()); });
}

// The position tween is added if the layout has none, but the scale tween is not, and without it
// ShowTips and HideTips do nothing. Both are switched off at the start, and the bubble's resting
// place is recorded for later shows.
void pigBank::OnCreate() {
  if (!tipsTexture_) return;
  Object& tips = tipsTexture_->object();
  if (!tipsTweenpos_) tipsTweenpos_ = tips.GetOrAddComponent<PositionTween>();
  for (TweenComponent* tween : {static_cast<TweenComponent*>(tipsTweenpos_.get()),
                                static_cast<TweenComponent*>(tipsTweensca_.get())}) {
    if (tween) tween->SetEnabled(false);
  }
  originalPos_ = tips.localPosition();
}

void pigBank::UpdatePigState() {
  const auto& info = HallData::Ins().UserPayInfo;
  // Missing pay info counts as Normal, so the pig shows its plain icon until the data is there.
  curstate_ = info && info->iusersavingpotratio() > kFullPercent ? PigState::Full : PigState::Normal;
  Apply();
}

// The references are emptied as well, so a second call finds nothing left to cancel.
void pigBank::CancelEffects() {
  for (Ref<Object>* effect : {&pigShakeFx_, &pigSaveFx_}) {
    if (*effect) AUIFxManager::CancelUIFx(effect->get());
    *effect = nullptr;
  }
}

void pigBank::Apply() {
  // Clearing first keeps repeated updates in the Full state from stacking one effect on another.
  CancelEffects();
  if (curstate_ == PigState::Normal) {
    if (pigIcon_) pigIcon_->SetActive(true);
    // A pot that is no longer full takes its bubble with it.
    if (tipsTexture_) tipsTexture_->object().SetActive(false);
    return;
  }
  if (pigIcon_) pigIcon_->SetActive(false);
  if (Object* effect = AUIFxManager::PlayUIFx(kFullEffect, &object(), false, "")) {
    effect->SetLocalScale(Vec3(1));
    pigShakeFx_ = *effect;
  }
  ShowTips();
}

// Once for each new saving.
void pigBank::ShowTips() {
  const auto& info = HallData::Ins().UserPayInfo;
  if (!tipsTweensca_ || !tipsTweenpos_ || !info) return;
  // The amount last announced lives in the globals, so a pig created anew stays quiet too: after a
  // bubble at 500, another call at 500 returns here, while 800 shows it again.
  if (info->iusersavingpotchips() == globals().pigBankSaveChips) return;
  // A hide still in motion would go on moving and shrinking the bubble, so both tweens stop before
  // position and scale are restored.
  tipsTweensca_->SetEnabled(false);
  tipsTweenpos_->SetEnabled(false);
  globals().pigBankSaveChips = info->iusersavingpotchips();
  Object& tips = tipsTexture_->object();
  ShowPicture(*tipsTexture_, kBundle, "pigbank/frame_pig_2");
  tips.SetLocalPosition(originalPos_);
  tips.SetLocalScale(Vec3(1));
  tips.SetActive(true);
}

// Shrinks the bubble to nothing while it slides from its resting place to the icon, or to the
// local origin without one. The object is switched off when the scale tween ends, and ShowTips
// later undoes the scale and the position.
void pigBank::HideTips() {
  if (!tipsTweensca_ || !tipsTweenpos_) return;
  tipsTweensca_->from = Vec3(1);
  tipsTweensca_->to = Vec3(0);
  tipsTweensca_->SetOnFinished(*this, [this] { tipsTexture_->object().SetActive(false); });
  tipsTweensca_->Restart();
  tipsTweenpos_->from = originalPos_;
  tipsTweenpos_->to = pigIcon_ ? pigIcon_->localPosition() : Vec3(0);
  tipsTweenpos_->duration = kTipSeconds;
  tipsTweenpos_->Restart();
}

void pigBank::SaveChip() {
  // A full pig already runs its own effect in place of the icon, and the saving effect must not
  // cancel it.
  if (curstate_ == PigState::Full) return;
  CancelEffects();
  if (pigIcon_) pigIcon_->SetActive(false);
  if (Object* effect = AUIFxManager::PlayUIFx(kSaveEffect, &object(), false, "")) {
    effect->SetLocalScale(Vec3(1));
    effect->SetLocalPosition(Vec3(0));
    pigSaveFx_ = *effect;
  }
  CallLater("saved", kSaveSeconds, [this] {
    CancelEffects();
    if (pigIcon_) pigIcon_->SetActive(true);
  });
}

}  // namespace hall
