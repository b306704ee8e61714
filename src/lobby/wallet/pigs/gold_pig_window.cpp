/*
 * Lets the player spend a hammer to smash a pig for chips. Show asks for the hammers and the pot,
 * smashBtnOnClick sends the smash, and GetChipRes either refuses it or starts two timers, one that
 * breaks the pig and one that puts everything back. The end of the breaking clip brings up the win
 * in between. The requests go to the server or, when offline, to a test component that answers
 * with the same notifications, so both ways share the same handlers.
 */
#include "lobby/wallet/pigs/gold_pig_window.h"

#include <charconv>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/piggy_bank.pb.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kNoHammers = 908202;
constexpr int kSmashRefusedText = 908201;
constexpr char kGetData[] = "GoldPig_GetData";
constexpr char kGetChip[] = "GoldPig_GetChip";
constexpr char kMusic[] = "Rotate_Lobby_BGM";
constexpr char kLobbyTune[] = "music_zhujiemian";
// Breaking and rest are both counted from the answer: the pig breaks at 1.3 seconds and is whole
// again at 5, which leaves 3.7 seconds for the breaking clip and the 2-second rise of the win.
constexpr float kBreakSeconds = 1.3f, kRestSeconds = 5, kRiseSeconds = 2;
constexpr float kWinHeight = 160;
const Vec3 kWinRest{-34, -18, 0};
constexpr float kTilt = 45, kTiltSeconds = 0.1f;
constexpr int kTestHammers = 9, kTestPool = 20, kTestLeast = 1, kTestMost = 100;

class GoldPigMediator : public WindowMediator {
 public:
  explicit GoldPigMediator(GoldPigWindow& window) : WindowMediator("GoldPigMediator", window) {
    Listen(kGetData, window, &GoldPigWindow::RequestDataRes);
    Listen(kGetChip, window, &GoldPigWindow::GetChipRes);
  }
};

// Also checks that the test component exists, so callers may use Instance() without a check of
// their own once this is true.
bool Offline() { return globals().Offline("GoldPig") && GoldPigTestCode::Instance(); }

}  // namespace

void GoldPigWindow::Describe(Type<GoldPigWindow>& type) {
  using W = GoldPigWindow;
  type.Base<ListeningWindow>().Field("smashBtn", &W::smashBtn_).Field("broken_effect", &W::broken_effect_);
  type.Field("armatureComponent", &W::armatureComponent_).Field("chouMaNum", &W::chouMaNum_);
  type.Field("hammerNum", &W::hammerNum_).Field("jackpotNum", &W::jackpotNum_);
  type.Field("jackpotTotalNum", &W::jackpotTotalNum_).OFFER(W, FormatNumsShow);
  type.METHOD(W, RequestDataRes).METHOD(W, GetChipRes).METHOD(W, smashBtnOnClick).METHOD(W, resetBtnOnClick);
  type.METHOD(W, closeBtnOnClick).METHOD(W, delayDo);
}

std::string GoldPigWindow::FormatNumsShow(int64_t num) { return BaccaratUtil::FormatNumsShow(num); }

void GoldPigWindow::OnCreate() {
  // A pig found by name replaces the bound clip player; otherwise the bound one stays.
  if (Object* pig = object().FindDescendant("pig_ani")) armatureComponent_ = pig->GetComponent<ClipPlayer>();
  // Without a clip player nothing is hooked up and OnBroken isn't called from here, but the rest
  // timer still brings the button back.
  if (!armatureComponent_) return;
  armatureComponent_->onFinish.Add(*this, [this](const std::string& clip) { OnBroken(clip); });
  // The hammer's blow lands at the attack's mark "hit".
  armatureComponent_->onMark.Add(*this, [this](const std::string& mark) {
    Object* hammer = object().FindDescendant("collider");
    auto* pig = object().GetComponentInChildren<GoldPigCollider>();
    if (mark == "hit" && hammer && pig) pig->OnTriggerEnter(*hammer);
  });
}

void GoldPigWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  roles().AddMediator<GoldPigMediator>(*this);
  pb::PigBankDataReq request;
  request.set_iplayerid(AccountUtil::UserID());
  // Comes after the mediator is added, because the offline data is sent from inside this call and
  // would find no listener earlier.
  Offline() ? GoldPigTestCode::Instance()->GetData() : PublicProxy::Ins().ResetPigData(request);
  // Stopped first, since stopping everything after the play call would silence the pig's music
  // too.
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kMusic);
}

void GoldPigWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(fmt::format("{}1", kLobbyTune));
}

// The main page's tune would play over the pig's.
void GoldPigWindow::OnUpdate() {
  // Repeated on every update, so a tune that starts after Show is stopped as well.
  AudioManager::Ins().stop(fmt::format("{}{}", kLobbyTune, globals().currentTime));
}

void GoldPigWindow::delayDo(float seconds, Action action) { CallLater({}, seconds, std::move(action)); }

// The label is the store of the count, so it must hold plain digits: "9" gives 9 and an empty text
// gives 0, but a shortened figure such as "1.2K" would be read as 1.
int GoldPigWindow::Hammers() const {
  int hammers = 0;
  const std::string& text = hammerNum_->text();
  std::from_chars(text.data(), text.data() + text.size(), hammers);
  return hammers;
}

void GoldPigWindow::RequestDataRes(const Value& body) {
  const auto* reply = body.Get<pb::PigBankDataRes>();
  if (!reply) return;
  Log::Info("hammerNum:{} iChipsCount:{}", reply->ihammer(), reply->ichipscount());
  hammerNum_->SetText(std::to_string(reply->ihammer()));
  // The full amount is kept apart because the label shows a shortened figure, from which the pot
  // couldn't be reckoned again.
  jackpotTotalNum_ = reply->ichipscount();
  ChipFigure::ShowCompact(jackpotNum_.get(), reply->ichipscount());
}

void GoldPigWindow::smashBtnOnClick() {
  if (Hammers() < 1) return ShowToast(kNoHammers);
  if (armatureComponent_) armatureComponent_->PlayLoop("attack");
  // Hidden until Rest or resetBtnOnClick shows it again, so a second smash can't be clicked while
  // one is under way.
  smashBtn_->SetActive(false);
  // Must come before the request: the offline answer is sent inside the call below, and GetChipRes
  // ignores it unless smash_ is waiting for one.
  smash_.SentInstead();
  Offline() ? GoldPigTestCode::Instance()->GetChidRes()
            : PublicProxy::Ins().SQGetChipPigReq(pb::SQGetChipPig());
}

// A refused smash breaks nothing and costs no hammer: the player is told, and may try again. A smash is one
// answer: the same answer told again costs no second hammer.
void GoldPigWindow::GetChipRes(const Value& body) {
  const auto* reply = body.Get<pb::SAGetChipPig>();
  if (!reply || !smash_.Answered()) return;
  Log::Error("chipType:{}", reply->chiptype());
  int64_t won = 0;
  const std::string& text = reply->pigchip();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), won);
  // The whole text has to be a number that fits: "50" is a win of 50, while an empty text, "50x"
  // or a number too large counts as refused.
  if (reply->ret() != pb::SAGetChipPig::eGetChipPigType_Ok || text.empty() || error != std::errc() ||
      end != text.data() + text.size()) {
    ShowToast(kSmashRefusedText);
    return Rest();
  }
  // Taken off the label itself, 9 becoming 8, so the next click sees the new count without asking
  // the server.
  hammerNum_->SetText(std::to_string(Hammers() - 1));
  ChipFigure::ShowCompact(chouMaNum_.get(), won);
  breaking_ = true;
  // The pot keeps its old figure until the pig breaks, and then a win of 7 turns 20 into 13. A pot
  // of 0 or less is left as it is.
  CallLater("break", kBreakSeconds, [this, won] {
    if (jackpotTotalNum_ > 0) {
      jackpotTotalNum_ -= won;
      ChipFigure::ShowCompact(jackpotNum_.get(), jackpotTotalNum_);
    }
    broken_effect_->SetActive(true);
    // Hides the label's whole group, not just the figure; Rest shows it again.
    jackpotNum_->object().parent()->SetActive(false);
    if (armatureComponent_) armatureComponent_->PlayOnce("broken_1");
  });
  CallLater("rest", kRestSeconds, [this] { Rest(); });
}

void GoldPigWindow::OnBroken(const std::string& clip) {
  // Other clips end here too and are ignored. Clearing breaking_ lets the win appear once per
  // smash, and not at all if Rest has already run.
  if (clip != "broken_1" || !breaking_) return;
  breaking_ = false;
  armatureComponent_->PlayLoop("broken_2");
  chouMaNum_->object().SetActive(true);
  // Rises from the height where Rest left it, -18, to 160.
  Tween::LocalMoveY(*this, chouMaNum_->object(), kWinHeight, kRiseSeconds);
  PublicProxy::Ins().sendShortDataReq();
}

// Ends a smash, whether refused or played out. It leaves the hammers and the pot's amount alone,
// and clearing breaking_ keeps a late end of the breaking clip from showing the win again.
void GoldPigWindow::Rest() {
  breaking_ = false;
  if (armatureComponent_) armatureComponent_->PlayLoop("idle");
  chouMaNum_->object().SetActive(false);
  // Without this the next win would start where the last one stopped, at 160, and have nowhere to
  // rise.
  chouMaNum_->object().SetLocalPosition(kWinRest);
  smashBtn_->SetActive(true);
  jackpotNum_->object().parent()->SetActive(true);
  broken_effect_->SetActive(false);
}

// Does less than Rest: breaking_, the pot's group and the broken effect stay as they are, and
// timers already running go on.
void GoldPigWindow::resetBtnOnClick() {
  if (armatureComponent_) armatureComponent_->PlayLoop("idle");
  chouMaNum_->object().SetActive(false);
  chouMaNum_->object().SetLocalPosition(kWinRest);
  smashBtn_->SetActive(true);
}

void GoldPigWindow::closeBtnOnClick() {
  UIManager::Ins().Hide(Key, true);
  PublicProxy::Ins().sendShortDataReq();
}

void GoldPigCollider::Describe(Type<GoldPigCollider>& type) { type.METHOD(GoldPigCollider, OnTriggerEnter); }

void GoldPigCollider::OnTriggerEnter(Object& other) {
  // A part of the name is enough, so "collider" and "collider_2" both count as the hammer.
  if (other.name().find("collider") == std::string::npos) return;
  // A tilt still running from the last blow would pull against the new one. The new one takes 0.1
  // seconds to reach 45 degrees and 0.1 to come back.
  Tween::KillTarget(object());
  Tween::LocalRotate(*this, object(), Vec3(0, 0, kTilt), kTiltSeconds)
      .Ease(Ease::OutCubic)
      .OnComplete([this] { Tween::LocalRotate(*this, object(), Vec3(0), kTiltSeconds); });
}

// Null until a test component has been created, which is what Offline relies on to tell whether
// there is one.
GoldPigTestCode* GoldPigTestCode::Instance() { return The<Ref<GoldPigTestCode>>().get(); }

void GoldPigTestCode::Describe(Type<GoldPigTestCode>& type) {
  type.OFFER(GoldPigTestCode, Instance).METHOD(GoldPigTestCode, GetData).METHOD(GoldPigTestCode, GetChidRes);
}

// The component created last becomes the instance.
void GoldPigTestCode::OnCreate() { The<Ref<GoldPigTestCode>>() = *this; }

void GoldPigTestCode::GetData() {
  pb::PigBankDataRes reply;
  reply.set_ihammer(kTestHammers);
  reply.set_ichipscount(kTestPool);
  facade().SendNotification(kGetData, reply);
}

void GoldPigTestCode::GetChidRes() {
  pb::SAGetChipPig reply;
  reply.set_ret(0);
  // Sent as text because GetChipRes reads the win from a string; to_string gives bare digits,
  // which pass its check of the whole text.
  reply.set_pigchip(std::to_string(The<Random>().Range(kTestLeast, kTestMost + 1)));
  facade().SendNotification(kGetChip, reply);
}

}  // namespace hall
