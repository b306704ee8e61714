/*
 * Lets the dealer say a text in a bubble sized to fit it. DealerTalk stores the text's number and
 * ShowTalkContent does the work: it fetches the words, estimates a width from their count, has
 * that refined by the label's own measure, then sets frame and label and books the hiding. The
 * stored number stays, so a later ShowTalkContent repeats the same text with another value.
 */
#include "ui/table/dealer.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/bubble_words.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr float kTalkSeconds = 5;
constexpr double kNarrowestBubble = 170, kBubbleMargins = 60;
// Stands for no bound, so that the same limits can be computed with and without one.
constexpr float kWidestBubble = 1e6f;
constexpr double kCharacterShare = 0.4;  // of the font size

}  // namespace

void Dealer::OnStart() {
  if (dealericon) {
    PicturePtr portrait = SyncLoadManager::Ins().LoadImage("baccaratres", "image/baccarat/ico_dealer.png");
    if (portrait) dealericon->SetPicture(std::move(portrait));
  }
  // A table may have the dealer speak in the frame in which it opens.
  if (!isShowing) HideTalkContent();
}

void Dealer::DealerTalk(int textId, int64_t number) {
  contentId = textId;
  ShowTalkContent(number);
}

void Dealer::ShowTalkContent(int64_t number) {
  isShowing = true;
  const std::string text = LanUtil::getValue(contentId, number);
  // The words fill the bubble less its margins, and break with company on their last line.
  const float inset = std::max(0.0f, talkframe->width() - talkcontent->width());
  const float bound = widest > 0 ? std::max<float>(widest, kNarrowestBubble) : kWidestBubble;
  const float sized = static_cast<float>(SetTalkFrameSize(static_cast<int>(CharacterCount(text))));
  // The label is measured without the margins, so they are taken off each limit here and added
  // again to the frame's width. With an inset of 50 the narrowest words are 170 - 50 = 120 wide.
  const float words = BubbleWordsWidth(*talkcontent, text, true, sized - inset,
                                       static_cast<float>(kNarrowestBubble) - inset, bound - inset);
  talkframe->SetWidth(words + inset);
  talkcontent->SetText(text);
  talkframe->object().SetActive(true);
  CallLater("HideTalkContent", kTalkSeconds, [this] { HideTalkContent(); });
}

void Dealer::HideTalkContent() { talkframe->object().SetActive(false); }

int Dealer::SetTalkFrameSize(int length) const {
  // Twenty characters at size 30 give 20 * 30 * 0.4 + 60 = 300. Five give 120, which is raised to
  // 170.
  const double width = static_cast<double>(length) * fontsize * kCharacterShare + kBubbleMargins;
  // The bound is never below the narrowest bubble, because std::clamp needs its lower limit not to
  // exceed the upper one.
  const double bound = widest > 0 ? std::max<double>(widest, kNarrowestBubble) : double{kWidestBubble};
  return static_cast<int>(std::clamp(width, kNarrowestBubble, bound));
}

void Dealer::Describe(Type<Dealer>& type) {
  type.Field("dealericon", &Dealer::dealericon).Field("talkframe", &Dealer::talkframe);
  type.Field("talkcontent", &Dealer::talkcontent).Field("fontsize", &Dealer::fontsize);
  type.Field("widest", &Dealer::widest);
  type.Field("contentId", &Dealer::contentId).Field("isShowing", &Dealer::isShowing);
  type.Method("DealerTalk", &Dealer::DealerTalk).Method("ShowTalkContent", &Dealer::ShowTalkContent);
  type.Method("HideTalkContent", &Dealer::HideTalkContent)
      .Method("SetTalkFrameSize", &Dealer::SetTalkFrameSize);
}

}  // namespace hall
