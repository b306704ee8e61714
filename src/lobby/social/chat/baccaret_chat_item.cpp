/*
 * Takes a bubble through fading in, standing, fading out and switching off, each stage leading to
 * the next by a delayed call. Every stage first cancels the calls still pending, so a new line
 * during the old one's time starts afresh and no earlier timer cuts it short.
 */
#include "lobby/social/chat/baccaret_chat_item.h"

#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"
#include "ui/labels/bubble_words.h"

namespace hall {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kShownSeconds = 3;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kGoneAfterSeconds = 0.5f;
constexpr float kNarrowestShare = 0.5f;  // of the bubble's width, to which its words may draw in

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
  // The words break with company on their last line, within the bubble's own width.
  if (wrapWidth_ <= 0) wrapWidth_ = lab->width();
  // The width is measured once, before it is first changed; otherwise each line could only narrow
  // the next. A label 200 wide lets its words take from 100 to 200.
  lab->SetWidth(BubbleWordsWidth(*lab, str, false, wrapWidth_, wrapWidth_ * kNarrowestShare, wrapWidth_));
  lab->SetLiteral(str);
  // The three seconds include the fade-in, which leaves about 2.6 at full strength.
  CallLater("Hide", kShownSeconds, [this] { Hide(); });
}

void BaccaretChatItem::Hide() {
  CancelCalls();
  // Without a tween, as when nothing has been shown yet, there is nothing to fade and the bubble
  // goes off at once.
  if (!tweenAlpha) return afterHide();
  Fade(1, 0, kFadeOutSeconds);
  // The wait of 0.5 seconds outlasts the fade of 0.3, so the object is not switched off while
  // still visible.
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
