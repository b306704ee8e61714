/*
 * Asks for a verification code by text message and runs the countdowns that a form shows
 * meanwhile. Successive requests alternate between two addresses through a flag in the global
 * state. The request and the countdowns know nothing of each other: the caller starts both, and a
 * failed request is logged but stops no countdown.
 */
#include "lobby/signin/sms_code.h"

#include <algorithm>
#include <utility>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/platform/http.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr float kCountdownSeconds = 60;
constexpr int kSecondsLeft = 2256;
constexpr int kSendText = 902019;
constexpr int kAgainText = 902020;

}  // namespace

void RequestVCode(const std::string& phone, const std::string& countryCode) {
  GlobalVariable& state = globals();
  // The exchange hands back the old flag and stores its opposite. From false, the first request
  // goes to address one and leaves true, so the next goes to address two.
  const bool second = std::exchange(state.VCodeUrlIsTab, !state.VCodeUrlIsTab);
  const std::string& url = second ? state.RequestVCodeUrlTwo : state.RequestVCodeUrlOne;
  // The reply may hold the code, so its body is not logged.
  The<Http>().Send(state, HttpRequest::PostForm(url, {{"phone", phone}, {"country_num", countryCode}}),
                   [](const HttpReply& reply) {
                     reply.Ok() ? Log::Info("请求验证码成功") : Log::Error("请求验证码错误：{}", reply.error);
                   });
}

Routine SendVCodeTimer(Ref<Button> button, Ref<Label> label, int time) {
  // Also when the routine is stopped, or the button would stay off for good.
  struct Restore {
    // The button or the label may be gone by the time the routine ends, so each is tested before
    // use.
    ~Restore() {
      if (button) button->SetInteractable(true);
      if (label) label->SetText(LanUtil::getValue(kSendText));
    }
    Ref<Button> button;
    Ref<Label> label;
  } restore{button, label};

  button->SetInteractable(false);
  // Zero is shown for a second too: a `time` of 60 keeps the button off for about 61 seconds. A
  // negative `time` skips the loop, and the button comes back at once.
  for (; time >= 0; --time) {
    label->SetText(LanUtil::getValue(kAgainText, time));
    co_await RealSeconds(1);
  }
}

void CodeCountdown::Start() {
  tickTime = kCountdownSeconds;
  object().SetActive(true);
}

void CodeCountdown::Stop() { object().SetActive(false); }

void CodeCountdown::OnUpdate() {
  tickTime -= Time::Delta();
  // The last frame can take the time below zero, which the maximum hides. The cast drops the
  // fraction, so 59.98 shows as 59.
  txt_tick->SetText(LanUtil::getValue(kSecondsLeft, static_cast<int>(std::max(tickTime, 0.0f))));
  if (tickTime <= 0) Stop();
}

void CodeCountdown::Describe(Type<CodeCountdown>& type) {
  type.FIELD(CodeCountdown, txt_tick).METHOD(CodeCountdown, Start).METHOD(CodeCountdown, Stop);
}

}  // namespace hall
