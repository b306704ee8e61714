#include "lobby/social/chat/baccaret_chat_item.h"

#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kShownSeconds = 3;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kGoneAfterSeconds = 0.5f;

}  // namespace

void BaccaretChatItem::Describe(Type<BaccaretChatItem>& type) {
  using B = BaccaretChatItem;
  type.FIELD(B, chatGo)
      .FIELD(B, lab)
      .FIELD(B, tweenAlpha)
      .METHOD(B, Show)
      .METHOD(B, Hide)
      .METHOD(B, afterHide);
}

void BaccaretChatItem::Show(const std::string& str) {
  CancelCalls();
  (chatGo ? *chatGo : object()).SetActive(true);
  if (!tweenAlpha) tweenAlpha = object().GetOrAddComponent<AlphaTween>();
  Fade(0, 1, kFadeInSeconds);
  lab->SetLiteral(str);
  CallLater("Hide", kShownSeconds, [this] { Hide(); });
}

void BaccaretChatItem::Hide() {
  CancelCalls();
  if (!tweenAlpha) return afterHide();
  Fade(1, 0, kFadeOutSeconds);
  CallLater("afterHide", kGoneAfterSeconds, [this] { afterHide(); });
}

void BaccaretChatItem::afterHide() {
  CancelCalls();
  (chatGo ? *chatGo : object()).SetActive(false);
}

void BaccaretChatItem::Fade(float from, float to, float seconds) {
  tweenAlpha->from = from;
  tweenAlpha->to = to;
  tweenAlpha->duration = seconds;
  tweenAlpha->Restart();
}

}  // namespace hall
