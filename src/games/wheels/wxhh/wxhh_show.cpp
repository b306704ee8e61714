/*
 * Drives a table's countdown, its sound and exit buttons, and the reveal of the drawn card. Both
 * ways of starting a countdown meet in Begin, OnUpdate then lowers the remaining time, and
 * ShutCountDown ends it and hands control to the stored callback. The reveal starts in StopAnim,
 * which reads the result from the proxy, so the result must be stored there first. From there a
 * routine paces sounds, tweens and pictures by waiting, and tells the rest of the table how far it
 * has come through notifications.
 */
#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "core/services/game_settings.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/wxhh/wxhh.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "wxhhgameres";
constexpr float kFadeSeconds = 0.3f;
constexpr int kUrgent = 3, kWarning = 5;
constexpr int kMostShown = 99;
constexpr float kShownRounding = 0.99f;
// A server's countdown is trusted up to an hour; past that, or not a number, it is taken as ended.
constexpr float kLongestCountdown = 3600;
constexpr int kCardBacks = 25;
constexpr float kCloseSeconds = 4, kShowAfter = 4.5f, kSlideSeconds = 3;
constexpr int kCardsPerSuit = 13;

std::shared_ptr<const Picture> Load(const std::string& name) {
  return SyncLoadManager::Ins().LoadImage(kBundle, name);
}

// The suit sound of a card, by the first test that holds; empty for none.
const char* SuitSound(int card) {
  const int block = card / kCardsPerSuit;
  // Codes count from 1, so a suit's last card already divides into the next block: 13 / 13 is 1.
  // The extra test keeps it in its own suit, and the order matters, since 13 must be caught here
  // before the test for block 1.
  if (block == 0 || card == 13) return "wxhh_heitao";
  if (block == 1 || card == 26) return "wxhh_hongtao";
  if (block == 2 || card == 39) return "wxhh_meihua";
  if (block == 3 || card == 52) return "wxhh_fakuai";
  return "";
}

}  // namespace

// The countdown

void WxhhCountDown::OnCreate() {
  object().SetActive(false);
  if (framefx) framefx->SetPicture(Load("images/frame_countdown_3.png"));
}

// A full countdown: the total is also the time remaining, so the frame starts full.
void WxhhCountDown::StartCoundDown(int totalTime, Action callBack, CountDownType type) {
  Log::Info("StartCoundDown: totalTime:{}", totalTime);
  Begin(totalTime, static_cast<float>(totalTime), std::move(callBack), type);
}

// Joins a countdown already under way: with a total of 20 and 5 s remaining, the public frame
// starts at 0.25.
void WxhhCountDown::StartCountDownByTime(int iTotalTime, float iRemainderTime, Action callBack,
                                         CountDownType type) {
  Log::Info("StartCountDownByTime: totalTime:{}, iRemainderTime:{}", iTotalTime, iRemainderTime);
  Begin(iTotalTime, iRemainderTime, std::move(callBack), type);
  Log::Info("StartCountDownByTime:CurrentRemainderSec:{}", shownSecond_);
}

// Common start of both entry points. Starting over a countdown that still runs replaces its
// callback, and the old one is not called.
void WxhhCountDown::Begin(int total, float remaining, Action callBack, CountDownType type) {
  type_ = type;
  ShowPart(framefx, false);
  object().SetActive(true);
  DoTweenAlpha(true);
  endCallback_ = std::move(callBack);
  running_ = true;
  total_ = std::clamp(total, 0, static_cast<int>(kLongestCountdown));
  // Finite values are clamped, 5000 to 3600 and -2 to 0, while NaN and infinity become 0. The test
  // has to come before the clamp, which would hand NaN back, and converting NaN to int is
  // undefined.
  remaining_ = std::isfinite(remaining) ? std::clamp(remaining, 0.0f, kLongestCountdown) : 0.0f;
  shownSecond_ = static_cast<int>(remaining_ + kShownRounding);
  if (type_ == CountDownType::Public_countdown) {
    ShowPart(daojishiFX, true);
    // A total of 0 would divide by zero, so the frame is simply emptied.
    SetFillFrame(total_ > 0 ? remaining_ / static_cast<float>(total_) : 0);
  }
  UpdateSecTime();
}

void WxhhCountDown::OnUpdate() {
  if (!running_) return;
  remaining_ -= Time::Delta();
  if (remaining_ <= 0) return ShutCountDown();
  if (type_ == CountDownType::Public_countdown && total_ > 0)
    SetFillFrame(remaining_ / static_cast<float>(total_));
  const int second = static_cast<int>(remaining_ + kShownRounding);
  // Digits and warning sounds change only with the shown second; without this test the sounds
  // would start again on every frame.
  if (second != shownSecond_) {
    shownSecond_ = second;
    UpdateSecTime();
  }
}

// Ends the countdown, whether the time ran out or a caller stops it early; the callback runs in
// both cases. A second call does nothing, because the running flag is already down.
void WxhhCountDown::ShutCountDown() {
  if (!running_) return;
  running_ = false;
  DoTweenAlpha(false);
  ShowPart(daojishiFX, false);
  // The callback is taken out of the field before it is called, so it runs once and may itself
  // start a new countdown without its new callback being wiped afterwards.
  if (Action callBack = std::exchange(endCallback_, nullptr)) {
    Log::Info("ShutCountDown");
    callBack();
  }
}

void WxhhCountDown::SetFillFrame(float rate) {
  if (filledFrame) filledFrame->SetFillAmount(rate);
}

// Shows the current second. The personal kind writes one label; the public kind builds the number
// from digit pictures, so it can show only 0 to 99, and above that the old digits stay until the
// count comes into range.
void WxhhCountDown::UpdateSecTime() {
  const int s = shownSecond_;
  if (type_ == CountDownType::Personal_countdown) {
    if (timeshow) timeshow->SetText(std::to_string(s));
    if (s <= kUrgent)
      AudioManager::Ins().play("effect_daojishijieshu");
    else if (s <= kWarning)
      AudioManager::Ins().play("effect_daojishi");
    return;
  }
  if (s < 0 || s > kMostShown) return Log::Error("wrong time from server!");
  if (!time_Shi || !time_Ge) return;
  if (s >= 10) {
    // The tens may still be hidden from an earlier one-digit number. For 37 they show picture 3
    // and the units picture 7, moved apart to stand side by side.
    time_Shi->object().SetActive(true);
    time_Shi->SetPicture(Load(fmt::format("images/{}", s / 10)));
    time_Ge->SetPicture(Load(fmt::format("images/{}", s % 10)));
    time_Shi->object().SetLocalXY({-15, 0});
    time_Ge->object().SetLocalXY({11, 0});
    return;
  }
  // One digit: the tens are blanked.
  time_Shi->object().SetActive(false);
  time_Ge->SetPicture(Load(fmt::format("images/{}", s)));
  time_Ge->object().SetLocalXY({0, 0});
  // Reached only below 10: 5 and 4 give the warning sound, 3 and less the urgent one with the
  // extra frame effect, which stays on until Begin hides it.
  if (s <= kUrgent) {
    ShowPart(framefx, true);
    AudioManager::Ins().play("effect_daojishijieshu");
  } else if (s <= kWarning) {
    AudioManager::Ins().play("effect_daojishi");
  }
}

void WxhhCountDown::DoTweenAlpha(bool isOpen) {
  Tween::KillTarget(object());
  Tween fade =
      Tween::Value(*this, isOpen ? 0.0f : 1.0f, isOpen ? 1.0f : 0.0f, kFadeSeconds, [this](float alpha) {
        for (const Ref<Sprite>& part : {time_Shi, time_Ge, framefx, filledFrame}) {
          if (part) part->SetAlpha(alpha);
        }
      });
  // The object is switched off only when the fade-out ends; doing it at once would cut the fade
  // short.
  if (!isOpen) fade.OnComplete([this] { object().SetActive(false); });
}

void WxhhCountDown::Describe(Type<WxhhCountDown>& type) {
  using Self = WxhhCountDown;
  type.Field("timeshow", &Self::timeshow).Field("time_Shi", &Self::time_Shi).Field("time_Ge", &Self::time_Ge);
  type.Field("framefx", &Self::framefx)
      .Field("filledFrame", &Self::filledFrame)
      .Field("daojishiFX", &Self::daojishiFX);
  type.Method("ShutCountDown", &Self::ShutCountDown).Method("SetFillFrame", &Self::SetFillFrame);
  // Offered by name with the seconds alone; the callback and the kind take their declared
  // defaults.
  type.Method("StartCoundDown", [](Self& self, int seconds) { self.StartCoundDown(seconds); });
  type.Method("CoutdownRunning", &Self::CoutdownRunning)
      .Method("CurrentRemainderSec", &Self::CurrentRemainderSec);
}

// The setting panel

void WxhhSettingPanel::OnCreate() { ShowSound(); }

// Child 0 stands for sound on and child 1 for muted; a button with fewer than two children is left
// as it is.
void WxhhSettingPanel::ShowSound() {
  if (!m_SoundBtn || m_SoundBtn->ChildCount() < 2) return;
  m_SoundBtn->Child(0).SetActive(!m_isMute);
  m_SoundBtn->Child(1).SetActive(m_isMute);
}

void WxhhSettingPanel::SoundBtnOnClick() {
  // Flipped first, because the icon, both settings and the music below all follow the new value.
  m_isMute = !m_isMute;
  ShowSound();
  AGameSettings::Instance().SetMusic(!m_isMute);
  AGameSettings::Instance().SetSound(!m_isMute);
  if (m_isMute) {
    AudioManager::Ins().stop("wxhh_bg_music");
  } else {
    AudioManager::Ins().play("wxhh_bg_music");
  }
}

void WxhhSettingPanel::ExitRoomBtnOnClick() {
  Log::Info("ExitRoomBtnOnClick");
  WxhhProxy* proxy = WxhhProxy::instance();
  if (!proxy) return;
  // Set before the request goes out, so that the flag already stands when the answer is handled.
  proxy->isOwnQuit = true;
  proxy->SendExitRoomReq();
}

void WxhhSettingPanel::Describe(Type<WxhhSettingPanel>& type) {
  using Self = WxhhSettingPanel;
  type.Field("m_SoundBtn", &Self::m_SoundBtn).Field("m_isMute", &Self::m_isMute);
  type.Method("SoundBtnOnClick", &Self::SoundBtnOnClick)
      .Method("ExitRoomBtnOnClick", &Self::ExitRoomBtnOnClick);
}

// The card reveal

void WxhhIsTheLotteryPanel::delayDo(float time, Action func) { Tween::After(*this, time, std::move(func)); }

// Puts the cards and clip regions back where the reveal starts, since an earlier reveal leaves the
// cards slid aside and the regions closed to height 0. Without a drawn card it returns before
// touching anything, as front() needs a non-empty list.
void WxhhIsTheLotteryPanel::StopAnim() {
  const WxhhProxy* proxy = WxhhProxy::instance();
  if (!proxy || !proxy->result || proxy->result->results.empty()) return;
  if (mBgLotteryPoker) mBgLotteryPoker->object().SetLocalXY({64, 0});
  if (mBgPoker) mBgPoker->SetLocalXY({-224, -2});
  if (mAnimPanel) mAnimPanel->SetClipRegion(5, -77, 300, 450);
  if (mAnimPanel1) mAnimPanel1->SetClipRegion(5, 340, 300, 450);
  sequence_.Kill();
  seq_.Kill();
  StartRoutine(LotteryPokerRun(proxy->result->results.front()));
}

// The reveal's timeline: sounds, card picture and closing regions at 0 s, the result notification
// and the slide at 4.5 s, the new card backs at 7.5 s.
Routine WxhhIsTheLotteryPanel::LotteryPokerRun(int card) {
  // Chosen once and kept across the waits, so that the sliding card and both animated cards get
  // the same back.
  const int back = The<Random>().Range(1, kCardBacks + 1);
  const bool joker = card == wheel::kSmallJoker || card == wheel::kBigJoker;
  if (!joker) {
    if (const char* suit = SuitSound(card); *suit) AudioManager::Ins().play(suit);
    // Half a second later, to follow the suit's sound. The number is the remainder, so a king such
    // as 26 plays sound 0.
    CallLater("RankSound", 0.5f,
              [card] { AudioManager::Ins().play(fmt::format("wxhh_sound_poker_{}", card % kCardsPerSuit)); });
  } else {
    AudioManager::Ins().play(card == wheel::kSmallJoker ? "wxhh_xiaowang" : "wxhh_dawang");
  }
  ShowPart(lotteryPaiEffect, true);
  if (mBgLotteryPoker) {
    if (Object* poker = mBgLotteryPoker->object().Find("Poker")) poker->SetActive(!joker);
    mBgLotteryPoker->SetPicture(Load(fmt::format("images/Spirit_PuKe_0_{}", card)));
  }
  facade().SendNotification(WxhhSetup().names.rotateIcon);
  sequence_ = Tween::Sequence(*this);
  for (const auto& [panel, y] : {std::pair{mAnimPanel, -77.0f}, std::pair{mAnimPanel1, 340.0f}}) {
    if (!panel) continue;
    Panel* clipped = panel.get();
    const float centreY = y;
    // Both regions close together from time 0, at an even pace: the height is 225 after 2 s. The
    // function runs long after the loop has moved on, so it captures copies of the pointer and the
    // centre.
    sequence_.Insert(
        0, Tween::Value(*this, 450.0f, 0.0f, kCloseSeconds,
                        [clipped, centreY](float height) { clipped->SetClipRegion(5, centreY, 300, height); })
               .Ease(Ease::Linear)
               .OnComplete([this] { ShowPart(lotteryPaiEffect, false); }));
  }
  // Half a second longer than the 4 s close, so the regions are shut before the result is
  // announced.
  co_await Seconds(kShowAfter);
  facade().SendNotification(WxhhSetup().names.resultShow);
  mPath = fmt::format("images/backcard{}", back);
  if (mBgPokerPicture) mBgPokerPicture->SetPicture(Load(mPath));
  seq_ = Tween::Sequence(*this);
  if (mBgPoker) seq_.Insert(0, Tween::LocalMoveX(*this, mBgPoker, 64, kSlideSeconds).Ease(Ease::Linear));
  if (mBgLotteryPoker) {
    seq_.Insert(0,
                Tween::LocalMoveX(*this, mBgLotteryPoker->object(), 352, kSlideSeconds).Ease(Ease::Linear));
  }
  // Waits out the slide, so the backs change only once the cards have arrived.
  co_await Seconds(kSlideSeconds);
  for (const Ref<Sprite>& poker : {mAnimPoker, mAnimPoker1}) {
    if (poker) poker->SetPicture(Load(mPath));
  }
}

void WxhhIsTheLotteryPanel::Describe(Type<WxhhIsTheLotteryPanel>& type) {
  using Self = WxhhIsTheLotteryPanel;
  type.Base<WheelShow>().Field("mAnimPanel", &Self::mAnimPanel).Field("mAnimPanel1", &Self::mAnimPanel1);
  type.Field("mAnimPoker", &Self::mAnimPoker).Field("mAnimPoker1", &Self::mAnimPoker1);
  type.Field("mBgPoker", &Self::mBgPoker).Field("mBgPokerPicture", &Self::mBgPokerPicture);
  type.Field("mBgLotteryPoker", &Self::mBgLotteryPoker).Field("lotteryPaiEffect", &Self::lotteryPaiEffect);
  type.Field("mPath", &Self::mPath).Method("delayDo", &Self::delayDo);
}

}  // namespace hall
